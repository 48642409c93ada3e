#ifndef GLYPHRIG_TOOLS_GLYPH_ART_LEGIBILITY_H_
#define GLYPHRIG_TOOLS_GLYPH_ART_LEGIBILITY_H_

#include <vector>

#include "canvas.h"

namespace glyph_art {

// What a reader sees of a picture: its pixels more than half opaque.
struct ink_mask {
  int width = 0;
  int height = 0;
  std::vector<bool> on;

  explicit ink_mask(const canvas& picture);
  bool at(int x, int y) const {
    return x >= 0 && x < width && y >= 0 && y < height &&
           on[static_cast<std::size_t>(y) * width + x];
  }
  int count() const;
};

// Whether a reader tells two letters on one base apart: their ink differs, however the two
// are moved a column or two against each other, in at least 6% of the base's ink pixels
// and never in fewer than 6.
bool told_apart(const ink_mask& a, const ink_mask& b, const ink_mask& base);

// Whether a letter's ink, but for its largest piece, the letter itself, falls into at least
// `marks` pieces that keep a clear pixel from it and from each other.
bool marks_stand_clear(const ink_mask& letter, int marks);

}  // namespace glyph_art

#endif  // GLYPHRIG_TOOLS_GLYPH_ART_LEGIBILITY_H_
