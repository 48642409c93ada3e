#include "glyphs/glyph_pass.h"

#include <set>

#include "glyphs/case_folding.h"
#include "glyphs/character_glyphs.h"
#include "glyphs/plate_width_table.h"

namespace glyphrig {
namespace {

// The width of a glyph on a plate, where it has one.
int32_t plate_width(glyph_code glyph) { return glyph > 0xFF ? 0 : plate_width_table[glyph]; }

}  // namespace

bool has_picture(const typeface& typeface, glyph_code glyph) {
  return !typeface.is_plate || plate_width(glyph) != 0;
}

glyph_pass_result glyph_pass(const render_request& request) {
  glyph_pass_result result;
  const typeface& typeface = typeface_of(request.font_kind);
  result.glyph_list.reserve(request.glyphs.size());
  std::set<glyph_code> named_missing;
  std::set<glyph_code> named;
  for (size_t i = 0; i < request.glyphs.size(); ++i) {
    const glyph_code glyph = folded_glyph(typeface, request.glyphs[i]);
    result.text_width += plate_width(glyph);
    if (has_picture(typeface, glyph)) {
      std::string picture;
      append_glyph_picture(picture, typeface.folder, glyph);
      if (named.insert(glyph).second) result.pictures.push_back(picture);
      result.glyph_list.push_back(std::move(picture));
    } else if (named_missing.insert(glyph).second) {
      // Left out of the strip too, so that no tool complains of a picture
      // that was never there.
      result.left_out.push_back(i);
    }
  }
  return result;
}

}  // namespace glyphrig
