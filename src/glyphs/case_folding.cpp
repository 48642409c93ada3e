/*
 * Picks the glyph, and the character, that a typeface's picture shows: lower case folds to
 * capitals in capitals-only typefaces, and on a plate to a code page capital with a plate width.
 */
#include "glyphs/case_folding.h"

#include "glyphs/capitals.h"
#include "glyphs/code_page_850.h"
#include "glyphs/plate_width_table.h"

namespace glyphrig {

glyph_code folded_glyph(const typeface& typeface, glyph_code glyph) {
  if (glyph > 0xFF) return glyph;
  const auto byte = static_cast<unsigned char>(glyph);
  // '{' directly follows 'z', so 123 folds to 91.
  if (typeface.capitals_only && byte >= 'a' && byte <= '{') return byte - ('a' - 'A');
  if (typeface.is_plate) {
    if (const auto capital = code_page_850_capital(byte); capital && plate_width_table[*capital]) {
      return *capital;
    }
  }
  return byte;
}

char32_t shown_character(const typeface& typeface, char32_t character) {
  return typeface.capitals_only ? drawn_capital(character) : character;
}

}  // namespace glyphrig
