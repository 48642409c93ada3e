/*
 * Turns pictures into masks of their pixels that are more than half opaque, then judges two things
 * from those masks. told_apart compares two letters at shifts of up to two columns each way and
 * requires a difference in enough pixels, measured against a base's ink. marks_stand_clear counts
 * the 8-connected pieces of a letter's ink and treats one piece as the letter itself.
 */
#include "legibility.h"

#include <algorithm>
#include <cmath>

namespace glyph_art {

ink_mask::ink_mask(const canvas& picture)
    : width(picture.width()),
      height(picture.height()),
      on(static_cast<std::size_t>(picture.width()) * picture.height()) {
  // Byte 3 of each four-byte RGBA pixel is its alpha, so more than 127 means more than half
  // opaque.
  for (std::size_t i = 0; i < on.size(); ++i) on[i] = picture.rgba()[i * 4 + 3] > 127;
}

int ink_mask::count() const { return static_cast<int>(std::count(on.begin(), on.end(), true)); }

namespace {

// The pixels where two pictures' ink differs, b moved right by dx.
int ink_apart(const ink_mask& a, const ink_mask& b, int dx) {
  int apart = 0;
  const int right = std::max(a.width, b.width + dx);
  for (int y = 0; y < std::max(a.height, b.height); ++y) {
    // x starts at min(0, dx) so that b's columns moved left of zero are still compared; at() is
    // false outside a mask, so ink on either side of a picture's edge counts as a difference.
    for (int x = std::min(0, dx); x < right; ++x) apart += a.at(x, y) != b.at(x - dx, y);
  }
  return apart;
}

// Letters may sit a column or two apart in their pictures; a reader sees only their shapes.
int least_apart(const ink_mask& a, const ink_mask& b) {
  int least = ink_apart(a, b, 0);
  // The smallest difference over shifts of -2 to 2 columns.
  for (int dx = -2; dx <= 2; ++dx) least = std::min(least, ink_apart(a, b, dx));
  return least;
}

// How many 8-connected pieces the ink falls into.
int ink_pieces(const ink_mask& ink) {
  std::vector<bool> seen(ink.on.size(), false);
  int count = 0;
  for (std::size_t start = 0; start < ink.on.size(); ++start) {
    if (!ink.on[start] || seen[start]) continue;
    ++count;
    seen[start] = true;
    std::vector<std::size_t> open = {start};
    while (!open.empty()) {
      const std::size_t i = open.back();
      open.pop_back();
      const int x = static_cast<int>(i % static_cast<std::size_t>(ink.width));
      const int y = static_cast<int>(i / static_cast<std::size_t>(ink.width));
      for (int ny = y - 1; ny <= y + 1; ++ny) {
        for (int nx = x - 1; nx <= x + 1; ++nx) {
          // at() rejects neighbours that are off the mask or blank, so n is always a valid index;
          // the centre pixel is already seen.
          if (!ink.at(nx, ny)) continue;
          const std::size_t n = static_cast<std::size_t>(ny) * ink.width + nx;
          if (!seen[n]) {
            seen[n] = true;
            open.push_back(n);
          }
        }
      }
    }
  }
  return count;
}

}  // namespace

bool told_apart(const ink_mask& a, const ink_mask& b, const ink_mask& base) {
  // With 50 base pixels, ceil(3.0) = 3 is raised to 6; with 200 base pixels the threshold is 12.
  const int least = std::max(6, static_cast<int>(std::ceil(0.06 * base.count())));
  return least_apart(a, b) >= least;
}

bool marks_stand_clear(const ink_mask& letter, int marks) {
  // One piece is taken off for the letter; an Ä of body and two dots gives 3 - 1 = 2 marks.
  return ink_pieces(letter) - 1 >= marks;
}

}  // namespace glyph_art
