#ifndef GLYPHRIG_GLYPHS_GLYPH_PASS_H_
#define GLYPHRIG_GLYPHS_GLYPH_PASS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "request/render_request.h"

namespace glyphrig {

// Whether the typeface has a picture of a glyph (as the pass folds it): a
// plate has pictures only of the characters it has widths for.
bool has_picture(const typeface& typeface, glyph_code glyph);

struct glyph_pass_result {
  // The picture of each glyph of the line that the font has a picture for,
  // in the order of the line: the strip joins them.
  std::vector<std::string> glyph_list;
  // Each of those pictures once, in the order of the line.
  std::vector<std::string> pictures;
  int32_t text_width = 0;  // the line's width on a licence plate, in pixels
  // Where the line first holds each glyph that the font has no picture for:
  // the plate font draws only the bytes that have a plate width.
  std::vector<size_t> left_out;
};

// Folds the line's glyphs as its typeface draws them (a..z and the left
// brace to upper case in the capitals-only typefaces, and accented lower case to
// its capital on a plate), and names the picture of each.
glyph_pass_result glyph_pass(const render_request& request);

}  // namespace glyphrig

#endif  // GLYPHRIG_GLYPHS_GLYPH_PASS_H_
