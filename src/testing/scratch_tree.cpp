#include "testing/scratch_tree.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "glyphs/character_glyphs.h"
#include "glyphs/plate_width_table.h"
#include "request/font_kind.h"
#include "request/tree_paths.h"
#include "testing/build_paths.h"
#include "testing/stand_in_pictures.h"

namespace fs = std::filesystem;

scratch_dir::scratch_dir() {
  std::string pattern = (fs::temp_directory_path() / "glyphrig-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place and creates the folder, so path_ takes the changed
  // pattern; on failure it throws before keeping any path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch directory");
  path_ = pattern;
}

scratch_dir::~scratch_dir() {
  std::error_code ignored;
  // The error_code form keeps the destructor from throwing when removal fails.
  fs::remove_all(path_, ignored);
}

void scratch_dir::write(const std::string& relative, std::string_view content,
                        bool executable) const {
  const fs::path file = path_ / relative;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  if (executable) {
    fs::permissions(file, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add);
  }
}

std::string scratch_dir::read(const std::string& relative) const {
  std::ifstream file(path_ / relative, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

bool scratch_dir::exists(const std::string& relative) const { return fs::exists(path_ / relative); }

// previous_ is taken before the change, so the destructor returns to where the test started; if
// the change throws, no object exists and nothing is put back.
current_dir_in::current_dir_in(const fs::path& path) : previous_(fs::current_path()) {
  fs::current_path(path);
}

current_dir_in::~current_dir_in() { fs::current_path(previous_); }

void lay_out_bare_tree(const fs::path& root) {
  constexpr int kHeight = 4;
  // Every byte of the screen and street fonts and every character beyond the code page,
  // one to three pixels wide; the plate font as the real one: only the bytes of the width
  // table, that wide.
  const std::string glyphs[] = {blank_png(1, kHeight), blank_png(2, kHeight),
                                blank_png(3, kHeight)};
  for (const glyphrig::typeface& typeface : glyphrig::kTypefaces) {
    fs::create_directories(root / typeface.folder);
    // append_glyph_picture fills the empty name with the picture's path, which is then taken
    // relative to root.
    const auto write = [&](glyphrig::glyph_code glyph, const std::string& png) {
      std::string name;
      glyphrig::append_glyph_picture(name, typeface.folder, glyph);
      std::ofstream(root / name, std::ios::binary) << png;
    };
    for (glyphrig::glyph_code byte = 0; byte < 256; ++byte) {
      if (!typeface.is_plate) {
        // Widths cycle 1, 2, 3 with the byte: byte 65 gives 65 % 3 = 2, a 3-pixel picture.
        write(byte, glyphs[byte % 3]);
      } else if (const int32_t width = glyphrig::plate_width_table[byte]) {
        write(byte, blank_png(width, kHeight));
      }
    }
    // Only typefaces marked beyond_code_page also get the characters past the 256 bytes, their
    // widths cycling the same way.
    if (!typeface.beyond_code_page) continue;
    for (const char32_t character : glyphrig::characters_beyond_code_page()) {
      write(character, glyphs[character % 3]);
    }
  }
  // The plate's end pieces wider than 101 pixels and its middle wider than 113; a sign with
  // 3 pixels above and below its line, and so beside it: a line up to 54 pixels fits.
  const std::tuple<std::string_view, int, int> backgrounds[] = {
      {glyphrig::kStreetBackground, 60, kHeight + 6}, {glyphrig::kSignLeft, 5, kHeight + 6},
      {glyphrig::kSignMiddle, 1, kHeight + 6},        {glyphrig::kSignRight, 5, kHeight + 6},
      {glyphrig::kFixedPlate, 70, kHeight},           {glyphrig::kPlateLeft, 110, kHeight},
      {glyphrig::kPlateMiddle, 120, kHeight},         {glyphrig::kPlateRight, 110, kHeight}};
  for (const auto& [background, width, height] : backgrounds) {
    std::ofstream(root / background, std::ios::binary) << blank_png(width, height);
  }
}

std::string recording_tool(std::string_view name, std::string_view before) {
  return "#!/bin/sh\n" + std::string(before) + "exec '" + glyphrig::build_paths::stand_in_tool() +
         "' '" + std::string(name) + "' \"$@\"\n";
}

void lay_out_recording_tree(const scratch_dir& dir) {
  lay_out_bare_tree(dir.path());
  // The tools go under their .exe names and get execute bits, so they can run as programs.
  dir.write(std::string(glyphrig::kConvertTool) + ".exe", recording_tool("convert"), true);
  dir.write(std::string(glyphrig::kCompositeTool) + ".exe", recording_tool("composite"), true);
  // The clean-up script gets no execute bits, so it runs only when handed to a shell.
  dir.write(std::string(glyphrig::kCleanUpScript) + ".sh", recording_tool("remove_temp"));
}
