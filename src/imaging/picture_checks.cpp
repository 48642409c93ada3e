/*
 * Decides, after each image command, whether the picture it left is right, and gives the run's
 * last line when it is not. strip_fault measures the glyph pictures from their headers and
 * compares their sum with result.png, naming a damaged glyph before blaming the tool.
 * run_image_step clears or measures the step's picture before running it, then checks the output
 * afterwards.
 */
#include "imaging/picture_checks.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string_view>
#include <system_error>

#include "glyphs/glyph_pass.h"
#include "imaging/image_commands.h"
#include "imaging/whole_png.h"
#include "imaging/working_tree.h"

namespace glyphrig {
namespace {

std::string could_not_write(std::string_view picture) {
  return "ImageMagick could not write " + std::string(picture) + ": the disk may be full.";
}

std::string size_text(png_size size) {
  return std::to_string(size.width) + " x " + std::to_string(size.height);
}

// An error while looking, such as an unreadable folder, counts as not there.
bool exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

struct glyph_widths {
  int64_t total = 0;
  std::optional<std::string> unreadable;  // a glyph picture there without a PNG header
};

// Widths are keyed by views into pass.pictures, so the map lives no longer than pass. Each picture
// is measured once, and the glyph list then adds a glyph's width each time it appears. A missing
// picture adds nothing and is not named; only the first picture that exists without a readable
// header is named.
glyph_widths measure_glyphs(const glyph_pass_result& pass) {
  std::map<std::string_view, int64_t> width;
  glyph_widths glyphs;
  for (const std::string& path : pass.pictures) {
    if (const auto size = png_header_size(path)) {
      width[path] = size->width;
    } else if (!glyphs.unreadable && exists(path)) {
      glyphs.unreadable = path;
    }
  }
  for (const std::string& path : pass.glyph_list) {
    if (const auto found = width.find(path); found != width.end()) glyphs.total += found->second;
  }
  return glyphs;
}

// The first glyph picture of the line that is there but not whole.
std::optional<std::string> cut_glyph(const glyph_pass_result& pass) {
  for (const std::string& path : pass.pictures) {
    if (!whole_png_size(path) && exists(path)) return path;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> strip_fault(const glyph_pass_result& pass) {
  const glyph_widths glyphs = measure_glyphs(pass);
  if (glyphs.unreadable) return damaged_tree_part(*glyphs.unreadable, "a glyph picture");
  const std::string result(kResultPicture);
  if (!exists(result)) {
    // Pictures written apart mean that ImageMagick could not join them, and
    // has said why; with no picture to join there was nothing to write.
    if (remove_unjoined_pictures(pass.glyph_list.size()) || glyphs.total == 0) return "";
    return could_not_write(result);
  }
  const auto made = whole_png_size(result);
  if (!made) return could_not_write(result);
  // Glyphs of 20, 20 and 30 pixels need a 70-pixel strip. A 50-pixel strip names the first glyph
  // that is not whole, or else gives both widths.
  if (made->width == glyphs.total) return std::nullopt;
  if (const auto cut = cut_glyph(pass)) return damaged_tree_part(*cut, "a glyph picture");
  return "ImageMagick made " + result + " " + std::to_string(made->width) +
         " pixels wide, not the " + std::to_string(glyphs.total) + " of its glyph pictures.";
}

std::optional<std::string> run_image_step(const command_runner& run_command,
                                          const image_step& step) {
  // due stays none when the picture whose size is kept is itself not whole; any whole output then
  // passes.
  std::optional<png_size> due;
  if (step.size_from) {
    due = whole_png_size(*step.size_from);
  } else {
    std::error_code ignored;
    std::filesystem::remove(step.output, ignored);
  }
  // The command layer has already reported a command that never started, so the reason is empty;
  // every other end goes on to the picture check.
  if (run_command(step.run, tool_output::shown) == command_end::not_started) return "";
  const auto made = whole_png_size(step.output);
  if (!made) return could_not_write(step.output);
  if (due && *made != *due) {
    return "ImageMagick could not finish " + step.output + ": it came out " + size_text(*made) +
           " pixels, not " + size_text(*due) + ".";
  }
  return std::nullopt;
}

}  // namespace glyphrig
