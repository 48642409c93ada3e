#ifndef GLYPHRIG_GLYPHS_CASE_FOLDING_H_
#define GLYPHRIG_GLYPHS_CASE_FOLDING_H_

#include "request/font_kind.h"
#include "request/glyph_line.h"

namespace glyphrig {

// How each typeface sets letters in capitals, for the program, which picks
// the picture of each glyph by it, and for the generator, which draws each
// picture by it.

// The glyph whose picture a typeface draws a glyph with: the capitals-only
// typefaces take a to z as A to Z (and, as the fold runs through 123, the left
// brace as the left bracket); a plate also takes an accented lower-case
// letter as its capital, where it has a picture of that capital. The
// characters beyond the code page stay as they are: a capitals-only typeface's
// pictures of their lower case show capitals already.
glyph_code folded_glyph(const typeface& typeface, glyph_code glyph);

// The character that a typeface's picture of `character` shows: in the
// capitals-only typefaces its capital (drawn_capital), so that the accented
// lower-case letters, which keep pictures of their own, show capitals too.
char32_t shown_character(const typeface& typeface, char32_t character);

}  // namespace glyphrig

#endif  // GLYPHRIG_GLYPHS_CASE_FOLDING_H_
