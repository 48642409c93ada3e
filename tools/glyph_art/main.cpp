// Draws the glyph pictures and backgrounds of Glyphrig's working tree.
// Usage: glyph_art <alphabet folder> [<contact sheet folder>]
// With a contact sheet folder, it also lists each font's pictures there, one file name a
// line in byte order (<font>.txt), and the pictures of each script apart
// (<font>-<script>.txt), for ImageMagick's montage to read.

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backgrounds.h"
#include "faces.h"
#include "glyph_folder.h"
#include "looks.h"

namespace {

// Every missing font is named before anything is drawn, so one apt-get fixes them all.
bool fonts_installed() {
  std::set<std::string> missing;
  for (const glyph_art::folder_look& look : glyph_art::looks()) {
    for (const glyph_art::font_file& font : {look.main, look.fallback}) {
      if (!std::filesystem::exists(font.path)) {
        std::cerr << "glyph_art: font file " << font.path << " is missing (Debian package "
                  << font.package << ")\n";
        missing.insert(font.package);
      }
    }
  }
  if (missing.empty()) return true;
  std::cerr << "glyph_art: install the fonts with: apt-get install";
  for (const std::string& package : missing) std::cerr << ' ' << package;
  std::cerr << '\n';
  return false;
}

// The scripts that each have a contact sheet of their own, by the glyph's code point: the
// code page's bytes, then the characters beyond it.
struct script_range {
  const char* name;
  glyphrig::glyph_code first;
  glyphrig::glyph_code last;
};
constexpr script_range kScripts[] = {
    {"code-page-850", 0x00, 0xFF}, {"latin-extended", 0x100, 0x24F}, {"greek", 0x370, 0x3FF},
    {"cyrillic", 0x400, 0x4FF},    {"vietnamese", 0x1E00, 0x1EFF},   {"signs", 0x2000, 0x20FF},
};

void write_list(const std::filesystem::path& file, const glyph_art::folder_report& report,
                glyphrig::glyph_code first, glyphrig::glyph_code last) {
  std::ofstream list(file);
  for (std::size_t i = 0; i < report.files.size(); ++i) {
    if (report.glyphs[i] >= first && report.glyphs[i] <= last) {
      list << report.files[i].string() << '\n';
    }
  }
  if (!list) throw std::runtime_error("cannot write the list " + file.string());
}

void write_lists(const std::filesystem::path& sheets, const glyph_art::folder_look& look,
                 const glyph_art::folder_report& report) {
  write_list(sheets / (look.folder() + ".txt"), report, 0, 0x10FFFF);
  for (const script_range& script : kScripts) {
    write_list(sheets / (look.folder() + "-" + script.name + ".txt"), report, script.first,
               script.last);
  }
}

void draw(const std::filesystem::path& alphabet,
          const std::optional<std::filesystem::path>& sheets) {
  const glyph_art::freetype_library freetype;
  if (sheets) std::filesystem::create_directories(*sheets);
  std::vector<std::pair<const glyph_art::folder_look*, glyph_art::folder_report>> drawn;
  for (const glyph_art::folder_look& look : glyph_art::looks()) {
    glyph_art::folder_report report = glyph_art::write_glyph_folder(freetype, look, alphabet);
    const auto count = [&report](glyph_art::letter_source source) {
      return report.by_source[static_cast<std::size_t>(source)];
    };
    std::cout << "glyph_art: " << look.folder() << ": " << report.files.size() << " pictures, "
              << report.height << " px high; drawn from the face "
              << count(glyph_art::letter_source::own) << ", composed "
              << count(glyph_art::letter_source::composed) << ", twinned "
              << count(glyph_art::letter_source::twin) << ", from the fallback "
              << count(glyph_art::letter_source::fallback) << ", blank "
              << count(glyph_art::letter_source::none) << "; " << report.flattened
              << " with their marks flattened to fit, " << report.marks_set_clear
              << " with their marks set clear\n";
    if (sheets) write_lists(*sheets, look, report);
    drawn.emplace_back(&look, std::move(report));
  }
  // The build takes the backgrounds for the whole set, so they are written last: a run that
  // stops early leaves them missing and the build draws everything again.
  for (const auto& [look, report] : drawn) {
    glyph_art::write_background(freetype, *look, report, alphabet);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: glyph_art <alphabet folder> [<contact sheet folder>]\n";
    return 2;
  }
  if (!fonts_installed()) return 1;
  try {
    draw(argv[1], argc == 3 ? std::optional<std::filesystem::path>(argv[2]) : std::nullopt);
  } catch (const std::exception& e) {
    std::cerr << "glyph_art: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
