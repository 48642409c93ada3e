#include "letters.h"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "glyphs/capitals.h"

namespace glyph_art {
namespace {

hb_unicode_funcs_t* unicode() { return hb_unicode_funcs_get_default(); }

// The character that a face may draw a combining mark as where it lacks the mark itself:
// its spacing form, or the sign it is built from (a comma below is a comma, a dot below
// the dot above).
char32_t spacing_form(char32_t mark) {
  constexpr std::pair<char32_t, char32_t> kSpacing[] = {
      {0x0300, 0x0060}, {0x0301, 0x00B4}, {0x0302, 0x02C6}, {0x0303, 0x02DC}, {0x0304, 0x00AF},
      {0x0306, 0x02D8}, {0x0307, 0x02D9}, {0x0308, 0x00A8}, {0x030A, 0x02DA}, {0x030B, 0x02DD},
      {0x030C, 0x02C7}, {0x0323, 0x02D9}, {0x0326, 0x002C}, {0x0327, 0x00B8}, {0x0328, 0x02DB},
  };
  for (const auto& [combining, spacing] : kSpacing) {
    if (combining == mark) return spacing;
  }
  return 0;
}

bool is_lower(char32_t ch) {
  return hb_unicode_general_category(unicode(), ch) == HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER;
}

bool is_letter(char32_t ch) {
  switch (hb_unicode_general_category(unicode(), ch)) {
    case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
      return true;
    default:
      return false;
  }
}

bool letter_like(char32_t ch) {
  return is_letter(ch) || hb_unicode_combining_class(unicode(), ch) != 0;
}

// A mark, from the face where it has it, as a combining mark or in its spacing form, else
// from the fallback.
struct mark_drawing {
  font_face* face = nullptr;
  char32_t drawn = 0;
};

mark_drawing mark_from(face_set& faces, char32_t mark) {
  if (faces.main().has(mark)) return {.face = &faces.main(), .drawn = mark};
  if (const char32_t spacing = spacing_form(mark); spacing != 0 && faces.main().has(spacing)) {
    return {.face = &faces.main(), .drawn = spacing};
  }
  if (faces.fallback().has(mark)) return {.face = &faces.fallback(), .drawn = mark};
  return {};
}

// Latvian writes a comma below K, L, N, G and R where Unicode names a cedilla; the cedilla
// stays with Turkish and Romanian S and T.
char32_t mark_on(char32_t base, char32_t mark) {
  constexpr std::u32string_view kCommaBelow = U"KLNGRklnr";
  if (mark == 0x0327 && kCommaBelow.find(base) != std::u32string_view::npos) return 0x0326;
  return mark;
}

// The main face's character for a base letter: its own, or its Latin twin.
std::optional<char32_t> main_base(face_set& faces, char32_t base) {
  if (faces.main().has(base)) return base;
  if (const auto latin = glyphrig::latin_twin(base)) return static_cast<char32_t>(*latin);
  return std::nullopt;
}

// The letter taken apart by its canonical decomposition, as far as it takes to reach a
// letter of the main face (É to E and the acute; Ế to Ê and the acute where the face has
// Ê, else to E, the circumflex and the acute).
std::optional<letter_recipe> composed(face_set& faces, char32_t ch) {
  std::vector<char32_t> marks;
  char32_t base = ch;
  std::optional<char32_t> drawn;
  for (hb_codepoint_t a = 0, b = 0; !drawn && hb_unicode_decompose(unicode(), base, &a, &b);) {
    marks.insert(marks.begin(), mark_on(base_letter(a), b));
    base = a;
    drawn = main_base(faces, base);
  }
  if (!drawn) return std::nullopt;
  for (const char32_t mark : marks) {
    if (mark_from(faces, mark).face == nullptr) return std::nullopt;
  }
  return letter_recipe{.source = letter_source::composed, .drawn = *drawn, .marks = marks};
}

// The main face's letters are drawn as they are, but for the fit.
shaping main_shaping(const letter_fit& fit, const squeeze& flatten) {
  shaping shape;
  shape.x_scale = fit.x_scale;
  shape.embolden = fit.embolden;
  shape.flatten = flatten;
  return shape;
}

// A letter from the fallback is condensed and thickened as the face set says; signs,
// shades and lines keep the fallback's own shape.
shaping fallback_shaping(face_set& faces, char32_t ch, const letter_fit& fit) {
  shaping shape = main_shaping(fit, fit.flatten);
  if (letter_like(ch)) {
    shape.x_scale *= faces.fallback_x_scale();
    shape.embolden = faces.fallback_embolden() * fit.x_scale;
  }
  return shape;
}

int ink_right(const placed_coverage& ink) { return ink.left + ink.cover.width; }
int ink_bottom(const placed_coverage& ink) { return ink.top - ink.cover.height; }

// Places each mark on the base letter, as type designers do: marks above are centred over
// the letter and stacked one above the other, marks below hang under it, a cedilla and an
// ogonek hold on to its foot, a horn to its right shoulder, and the caron of L stands
// beside its stem.
void place_marks(FT_Library library, face_set& faces, const letter_recipe& recipe, double outline,
                 const letter_fit& fit, glyph_ink& letter) {
  const double cap = faces.cap_height();
  const int gap = std::max(1, static_cast<int>(std::lround(cap * 0.08)));
  int top = letter.fill.top;
  int bottom = std::min(0, ink_bottom(letter.fill));
  const int left = letter.fill.left;
  const int right = ink_right(letter.fill);
  for (const char32_t mark : recipe.marks) {
    const mark_drawing from = mark_from(faces, mark);
    const auto combining = hb_unicode_combining_class(unicode(), mark);
    const bool above = combining != HB_UNICODE_COMBINING_CLASS_BELOW &&
                       combining != HB_UNICODE_COMBINING_CLASS_ATTACHED_BELOW;
    shaping shape =
        from.face == &faces.main() ? main_shaping(fit, {}) : fallback_shaping(faces, mark, fit);
    shape.y_scale = above ? fit.flatten.above : fit.flatten.below;
    const int space = static_cast<int>(std::lround(gap * shape.y_scale));
    const bool beside_stem = mark == 0x030C && recipe.drawn == 'L' && from.face->has(U'\'');
    const glyph_ink ink =
        render_ink(library, *from.face, beside_stem ? U'\'' : from.drawn, outline, shape);
    if (ink.fill.empty()) continue;
    const int width = ink.fill.cover.width;
    const int height = ink.fill.cover.height;
    int x = (left + right - width) / 2;  // the mark's ink's left column
    int y = 0;                           // its top row, above the baseline
    if (beside_stem) {
      x = left + static_cast<int>(std::lround(faces.main().stem_width() * fit.x_scale)) + gap;
      y = letter.fill.top;
    } else if (combining == HB_UNICODE_COMBINING_CLASS_ATTACHED_ABOVE_RIGHT) {  // the horn
      x = right - width / 4;
      y = letter.fill.top + space;
    } else if (above) {
      y = top + space + height;
      top = y;
    } else if (combining == HB_UNICODE_COMBINING_CLASS_ATTACHED_BELOW) {
      if (mark == 0x0328) x = right - width;  // the ogonek, at the right foot
      y = 1;
      bottom = std::min(bottom, y - height);
    } else {
      y = bottom - space;
      bottom = y - height;
    }
    overlay(letter, ink, x - ink.fill.left, y - ink.fill.top);
  }
}

// What a reader sees of a letter: its outline where it has one, else its fill.
const placed_coverage& seen(const glyph_ink& ink) {
  return ink.border.empty() ? ink.fill : ink.border;
}

// The rows of a coverage that hold ink (more than half covered), as rows from its top;
// none where it holds no ink.
std::optional<std::pair<int, int>> ink_rows(const placed_coverage& placed) {
  std::optional<std::pair<int, int>> rows;
  for (int y = 0; y < placed.cover.height; ++y) {
    for (int x = 0; x < placed.cover.width; ++x) {
      if (placed.cover.at(x, y) <= 127) continue;
      if (!rows) rows = std::pair{y, y};
      rows->second = y;
      break;
    }
  }
  return rows;
}

bool is_horn(char32_t mark) { return mark == 0x031B; }

// How much a horn is thickened to the weight of the stem. Its stroke is taken as twice the
// times its ink can be worn down by a pixel on every side before none is left.
double horn_embolden(FT_Library library, font_face& face, char32_t drawn, const shaping& shape,
                     int stem) {
  const glyph_ink horn = render_ink(library, face, drawn, 0.0, shape);
  const coverage& cover = horn.fill.cover;
  std::vector<bool> ink(cover.values.size());
  for (std::size_t i = 0; i < ink.size(); ++i) ink[i] = cover.values[i] > 127;
  const auto at = [&](const std::vector<bool>& mask, int x, int y) {
    return x >= 0 && y >= 0 && x < cover.width && y < cover.height &&
           mask[static_cast<std::size_t>(y) * cover.width + x];
  };
  int worn = 0;
  while (std::find(ink.begin(), ink.end(), true) != ink.end()) {
    std::vector<bool> left(ink.size());
    for (int y = 0; y < cover.height; ++y) {
      for (int x = 0; x < cover.width; ++x) {
        left[static_cast<std::size_t>(y) * cover.width + x] =
            at(ink, x, y) && at(ink, x - 1, y) && at(ink, x + 1, y) && at(ink, x, y - 1) &&
            at(ink, x, y + 1);
      }
    }
    ink = std::move(left);
    ++worn;
  }
  return std::max(0.0, (stem - 2.0 * worn) * 0.8);
}

bool joins_foot(char32_t mark) { return mark == 0x0327 || mark == 0x0328; }

// Sets each mark a clear pixel (more in a large face) off the letter's ink, and each mark
// above off the marks below it, so that no outline runs into another. A mark wider than
// the letter is drawn narrower, to the letter's width, so that a narrow letter keeps its
// width. Cedillas and ogoneks hold on to the foot, horns to the right shoulder, as the
// face's own letters hold them.
void place_marks_clear(FT_Library library, face_set& faces, const letter_recipe& recipe,
                       double outline, const letter_fit& fit, glyph_ink& letter) {
  const int clear = std::max(1, static_cast<int>(std::lround(faces.cap_height() * 0.04)));
  const auto letter_rows = ink_rows(seen(letter));
  if (!letter_rows) return;
  // Edges of the ink, in pixels above the baseline.
  int top = seen(letter).top - letter_rows->first;
  int bottom = seen(letter).top - letter_rows->second - 1;
  const int left = letter.fill.left;
  const int right = ink_right(letter.fill);
  const int stem =
      std::max(1, static_cast<int>(std::lround(faces.main().stem_width() * fit.x_scale)));
  // The columns of the base letter's picture, which marks above and below keep within, so
  // that the letter is as wide as its base and nothing overhangs a neighbour in the strip.
  const int picture_left = std::min({0, letter.fill.left, seen(letter).left});
  const int picture_right = std::max({letter.advance + static_cast<int>(std::lround(outline / 2)),
                                      ink_right(letter.fill), ink_right(seen(letter))});
  for (const char32_t mark : recipe.marks) {
    const mark_drawing from = mark_from(faces, mark);
    const auto combining = hb_unicode_combining_class(unicode(), mark);
    const bool below = combining == HB_UNICODE_COMBINING_CLASS_BELOW ||
                       combining == HB_UNICODE_COMBINING_CLASS_ATTACHED_BELOW;
    shaping shape =
        from.face == &faces.main() ? main_shaping(fit, {}) : fallback_shaping(faces, mark, fit);
    const bool beside_stem = mark == 0x030C && recipe.drawn == 'L' && from.face->has(U'\'');
    if (!beside_stem) {
      shape.x_scale *= fit.mark_size;
      shape.y_scale = fit.mark_size * fit.mark_height;
    }
    if (is_horn(mark)) {
      shape.embolden += horn_embolden(library, *from.face, from.drawn, shape, stem);
    }
    const char32_t drawn = beside_stem ? U'\'' : from.drawn;
    // Outlines close the gap between the two dots of a diaeresis, which then reads as a
    // macron: the dots are drawn one by one, a clear pixel apart.
    const mark_drawing dot = mark_from(faces, 0x0307);
    const bool dot_by_dot = mark == 0x0308 && outline > 0 && dot.face != nullptr;
    double mark_outline = outline;
    const auto draw = [&] {
      if (!dot_by_dot) return render_ink(library, *from.face, drawn, mark_outline, shape);
      glyph_ink pair = render_ink(library, *dot.face, dot.drawn, mark_outline, shape);
      const glyph_ink second = pair;
      overlay(pair, second, seen(second).cover.width + clear, 0);
      return pair;
    };
    glyph_ink ink = draw();
    if (ink.fill.empty()) continue;
    // A lower-case letter as narrow as a dotless i leaves no room for a mark narrowed to it:
    // its picture grows to the mark at the face's own size.
    int room = picture_right - picture_left;
    if (is_lower(recipe.drawn) && fit.mark_size > 1.0) {
      shaping own = shape;
      own.x_scale /= fit.mark_size;
      own.y_scale /= fit.mark_size;
      std::swap(shape, own);
      room = std::max(room, seen(draw()).cover.width);
      std::swap(shape, own);
    }
    // A mark too wide for its letter is drawn narrower, to a third; beyond that, on a
    // letter as narrow as I, its outline is drawn thinner, to a pixel.
    const double mark_x_scale = shape.x_scale;
    for (int attempt = 0; attempt < 16 && !beside_stem && !is_horn(mark); ++attempt) {
      const int too_wide = seen(ink).cover.width - room;
      if (too_wide <= 0) break;
      if (shape.x_scale > mark_x_scale * 0.3) {
        const int width = seen(ink).cover.width;
        shape.x_scale *= std::min(0.95, static_cast<double>(width - too_wide) / width);
      } else if (mark_outline > 1.0) {
        mark_outline = std::max(1.0, mark_outline * 0.75);
      } else {
        break;
      }
      ink = draw();
    }
    const auto rows = ink_rows(seen(ink));
    if (!rows) continue;
    const int mark_top = seen(ink).top - rows->first;
    const int mark_bottom = seen(ink).top - rows->second - 1;
    int dx = (left + right - ink.fill.cover.width) / 2 - ink.fill.left;
    int dy = 0;
    const int outlines = static_cast<int>(std::ceil(2 * outline));
    if (beside_stem) {
      dx = left + stem + outlines + 2 * clear - ink.fill.left;
      dy = letter.fill.top - ink.fill.top;
    } else if (is_horn(mark)) {
      // Its foot on the right shoulder, inside the stroke, so that it grows out of it.
      dx = right - stem - ink.fill.left;
      dy = letter.fill.top - stem - (ink.fill.top - ink.fill.cover.height);
      top = std::max(top, mark_top + dy);  // marks above it stand clear of it too
    } else {
      if (joins_foot(mark)) {
        if (mark == 0x0328) dx = right - ink.fill.cover.width - ink.fill.left;
        dy = 1 - ink.fill.top;
      } else if (below) {
        dy = bottom - clear - mark_top;
        bottom = mark_bottom + dy;
      } else {
        dy = top + clear - mark_bottom;
        top = mark_top + dy;
      }
      const int mark_left = seen(ink).left + dx;
      const int mark_right = mark_left + seen(ink).cover.width;
      if (mark_right - mark_left > picture_right - picture_left) {
        // wider than the letter's picture: centred on it, which grows to hold it
      } else if (mark_left < picture_left) {
        dx += picture_left - mark_left;
      } else if (mark_right > picture_right) {
        dx -= mark_right - picture_right;
      }
    }
    overlay(letter, ink, dx, dy);
  }
}

}  // namespace

char32_t base_letter(char32_t ch) {
  for (hb_codepoint_t a = 0, b = 0; hb_unicode_decompose(unicode(), ch, &a, &b);) ch = a;
  return ch;
}

int marks_apart(char32_t ch) {
  int apart = 0;
  for (hb_codepoint_t a = 0, b = 0; hb_unicode_decompose(unicode(), ch, &a, &b); ch = a) {
    const char32_t mark = mark_on(base_letter(a), b);
    const auto combining = hb_unicode_combining_class(unicode(), mark);
    apart += combining == HB_UNICODE_COMBINING_CLASS_ABOVE ||
             combining == HB_UNICODE_COMBINING_CLASS_BELOW;
  }
  return apart;
}

std::optional<letter_recipe> clear_recipe_for(face_set& faces, char32_t ch) {
  std::vector<char32_t> marks;
  char32_t base = ch;
  for (hb_codepoint_t a = 0, b = 0; hb_unicode_decompose(unicode(), base, &a, &b); base = a) {
    marks.insert(marks.begin(), mark_on(base_letter(a), b));
  }
  auto drawn = main_base(faces, base);
  if (marks.empty() || !drawn) return std::nullopt;
  // Marks above i and j take the place of its dot.
  const bool above = std::any_of(marks.begin(), marks.end(), [](char32_t mark) {
    const auto combining = hb_unicode_combining_class(unicode(), mark);
    return combining == HB_UNICODE_COMBINING_CLASS_ABOVE;
  });
  if (above && *drawn == U'i' && faces.main().has(0x0131)) drawn = 0x0131;
  if (above && *drawn == U'j' && faces.main().has(0x0237)) drawn = 0x0237;
  for (const char32_t mark : marks) {
    if (mark_from(faces, mark).face == nullptr) return std::nullopt;
  }
  return letter_recipe{
      .source = letter_source::composed, .drawn = *drawn, .marks = marks, .marks_clear = true};
}

letter_recipe recipe_for(face_set& faces, char32_t ch) {
  if (ch == 0) return {};
  if (faces.main().has(ch)) return {.source = letter_source::own, .drawn = ch, .marks = {}};
  if (faces.builds_letters()) {
    if (const auto latin = glyphrig::latin_twin(ch)) {
      return {.source = letter_source::twin, .drawn = static_cast<char32_t>(*latin), .marks = {}};
    }
    if (auto recipe = composed(faces, ch)) return *recipe;
  }
  if (faces.fallback().has(ch)) {
    return {.source = letter_source::fallback, .drawn = ch, .marks = {}};
  }
  return {};
}

glyph_ink draw_letter(FT_Library library, face_set& faces, const letter_recipe& recipe,
                      double outline, const letter_fit& fit) {
  switch (recipe.source) {
    case letter_source::own:
    case letter_source::twin:
      return render_ink(library, faces.main(), recipe.drawn, outline,
                        main_shaping(fit, fit.flatten));
    case letter_source::composed: {
      if (recipe.marks_clear) {
        glyph_ink letter =
            render_ink(library, faces.main(), recipe.drawn, outline, main_shaping(fit, {}));
        place_marks_clear(library, faces, recipe, outline, fit, letter);
        return letter;
      }
      glyph_ink letter =
          render_ink(library, faces.main(), recipe.drawn, outline, main_shaping(fit, fit.flatten));
      place_marks(library, faces, recipe, outline, fit, letter);
      return letter;
    }
    case letter_source::fallback: {
      if (letter_like(recipe.drawn)) {
        return render_ink(library, faces.fallback(), recipe.drawn, outline,
                          fallback_shaping(faces, recipe.drawn, fit));
      }
      faces.fallback().set_size(faces.fallback_sign_size());
      glyph_ink sign = render_ink(library, faces.fallback(), recipe.drawn, outline,
                                  fallback_shaping(faces, recipe.drawn, fit));
      faces.fallback().set_size(faces.fallback_letter_size());
      return sign;
    }
    case letter_source::none:
      break;
  }
  return {};
}

}  // namespace glyph_art
