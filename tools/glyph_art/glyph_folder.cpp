#include "glyph_folder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cp850.h"
#include "glyph_ink.h"
#include "glyphs/case_folding.h"
#include "glyphs/character_glyphs.h"
#include "glyphs/plate_width_table.h"
#include "legibility.h"
#include "letters.h"
#include "png_file.h"

namespace glyph_art {
namespace {

// The program sizes a fitted plate from its own width table without measuring any
// picture, so each plate picture is drawn exactly as wide as that table says.
int plate_width(unsigned char byte) { return glyphrig::plate_width_table[byte]; }

struct entry {
  glyphrig::glyph_code glyph;
  letter_recipe recipe;
  glyph_ink ink;
};

char32_t character_of(const folder_look& look, glyphrig::glyph_code glyph) {
  if (look.plate() && glyph == glyphrig::kPlateBoxCorner) return U'\u00DA';
  const char32_t ch = glyph <= 0xFF ? cp850_to_unicode(static_cast<unsigned char>(glyph)) : glyph;
  return glyphrig::shown_character(look.typeface, ch);
}

std::vector<glyphrig::glyph_code> bytes_of(const folder_look& look) {
  std::vector<glyphrig::glyph_code> bytes;
  for (unsigned b = 0; b < 256; ++b) {
    if (!look.plate() || plate_width(static_cast<unsigned char>(b)) > 0) bytes.push_back(b);
  }
  return bytes;
}

// Renders a plate letter condensed just enough to leave a pixel free at either side.
glyph_ink fit_plate_ink(FT_Library library, face_set& faces, const letter_recipe& recipe, int width,
                        double mark_size = 1.0, double mark_height = 1.0) {
  const int room = width >= 7 ? width - 2 : width;
  letter_fit fit;
  fit.mark_size = mark_size;
  fit.mark_height = mark_height;
  // The 1 is narrow on a plate, and its stem alone would thin to two thirds: it keeps the
  // face's stem.
  const bool keeps_stem = recipe.source == letter_source::own && recipe.drawn == U'1';
  glyph_ink ink = draw_letter(library, faces, recipe, 0.0, fit);
  for (int attempt = 0; attempt < 40 && ink.fill.cover.width > room; ++attempt) {
    fit.x_scale *= std::min(0.98, static_cast<double>(room) / ink.fill.cover.width);
    if (keeps_stem) fit.embolden = faces.main().stem_width() * (1.0 - fit.x_scale);
    ink = draw_letter(library, faces, recipe, 0.0, fit);
  }
  return ink;
}

int top_of(const glyph_ink& ink) {
  int top = ink.fill.empty() ? 0 : ink.fill.top;
  if (!ink.border.empty()) top = std::max(top, ink.border.top);
  return top;
}

int bottom_of(const glyph_ink& ink) {
  int bottom = ink.fill.empty() ? 0 : ink.fill.bottom();
  if (!ink.border.empty()) bottom = std::max(bottom, ink.border.bottom());
  return bottom;
}

// Rendered pictures share one height and one baseline, rows from the top.
struct cell_metrics {
  int height;
  int baseline;
  double cap;  // height of the capitals above the baseline
};

bool is_curly_quote(char32_t ch) { return ch >= 0x2018 && ch <= 0x201F; }

// A curly quote fewer than 6 pixels high has its curl in less than a pixel, and its outline
// makes every quote the same blob: it is drawn as much larger as marks set clear, its top
// where it was.
glyph_ink open_quote(FT_Library library, face_set& faces, const folder_look& look,
                     const letter_recipe& recipe, const glyph_ink& ink) {
  if (ink.fill.empty() || ink.fill.cover.height >= 6) return ink;
  letter_fit fit;
  fit.x_scale = look.mark_size;
  fit.flatten = {.from_height = 0, .above = look.mark_size, .below = look.mark_size};
  glyph_ink open = draw_letter(library, faces, recipe, look.outline, fit);
  const int drop = open.fill.top - ink.fill.top;
  open.fill.top -= drop;
  open.border.top -= drop;
  return open;
}

// The glyph's letter as its recipe draws it; a glyph with none draws as a space does.
std::vector<entry> render_entries(const freetype_library& freetype, face_set& faces,
                                  const folder_look& look,
                                  const std::vector<glyphrig::glyph_code>& glyphs,
                                  folder_report& report) {
  const glyph_ink space = render_ink(freetype.get(), faces.main(), U' ', look.outline);
  std::vector<entry> entries;
  for (const glyphrig::glyph_code glyph : glyphs) {
    const letter_recipe recipe = recipe_for(faces, character_of(look, glyph));
    ++report.by_source[static_cast<std::size_t>(recipe.source)];
    glyph_ink ink;
    if (recipe.source == letter_source::none) {
      ink.advance = space.advance;
    } else if (look.plate()) {
      ink = fit_plate_ink(freetype.get(), faces, recipe,
                          plate_width(static_cast<unsigned char>(glyph)));
    } else {
      ink = draw_letter(freetype.get(), faces, recipe, look.outline);
      if (is_curly_quote(recipe.drawn)) ink = open_quote(freetype.get(), faces, look, recipe, ink);
    }
    entries.push_back({.glyph = glyph, .recipe = recipe, .ink = ink});
  }
  return entries;
}

// Tall enough for the highest and the deepest glyph that is drawn whole from a face, so
// nothing is cut. Text laid on a background gets as much room above the capitals as below
// the baseline, so that centring the line centres its capitals.
cell_metrics cell_for(const std::vector<entry>& entries, const folder_look& look, double cap) {
  int above = 0;
  int below = 0;
  for (const entry& e : entries) {
    if (e.recipe.source == letter_source::composed) continue;
    above = std::max(above, top_of(e.ink));
    below = std::max(below, bottom_of(e.ink));
  }
  if (look.typeface.backdrop == glyphrig::backdrop::none) {
    return {.height = above + below, .baseline = above, .cap = cap};
  }
  const int cap_px = static_cast<int>(std::lround(cap));
  const int margin = std::max(above - cap_px, below);
  return {.height = cap_px + 2 * margin, .baseline = margin + cap_px, .cap = cap};
}

// A composed letter, or a letter beyond the code page, that would reach above or below the
// cell (Vietnamese capitals carry two marks, one above the other; Romanian and Latvian
// letters a comma below) has those marks flattened just enough to fit: the cell is set by
// the letters drawn whole, whose pictures stay as they are, and the letter itself keeps its
// size. Returns whether it had to.
bool fit_into_cell(const freetype_library& freetype, face_set& faces, const folder_look& look,
                   const cell_metrics& cell, entry& e) {
  const int above = cell.baseline;
  const int below = cell.height - cell.baseline;
  letter_fit fit{.x_scale = 1.0, .flatten = {.from_height = cell.cap, .above = 1.0, .below = 1.0}};
  bool flattened = false;
  for (int attempt = 0; e.recipe.source != letter_source::none && attempt < 40; ++attempt) {
    const bool too_high = top_of(e.ink) > above;
    const bool too_deep = bottom_of(e.ink) > below;
    if (!too_high && !too_deep) break;
    if (too_high) fit.flatten.above *= 0.9;
    if (too_deep) fit.flatten.below *= 0.9;
    e.ink = draw_letter(freetype.get(), faces, e.recipe, look.outline, fit);
    flattened = true;
  }
  return flattened;
}

canvas draw_entry(const entry& e, const folder_look& look, const cell_metrics& cell);

// Draws a letter with its marks set clear, fitted to a plate's width; on a plate, whose
// cell stays as it is, its marks are flattened until they fit.
glyph_ink draw_clear(const freetype_library& freetype, face_set& faces, const folder_look& look,
                     const cell_metrics& cell, const entry& e, double mark_size) {
  if (!look.plate()) {
    letter_fit fit;
    fit.mark_size = mark_size;
    return draw_letter(freetype.get(), faces, e.recipe, look.outline, fit);
  }
  const int width = plate_width(static_cast<unsigned char>(e.glyph));
  glyph_ink ink = fit_plate_ink(freetype.get(), faces, e.recipe, width, mark_size);
  for (double height = 0.9; height > 0.2 && (top_of(ink) > cell.baseline ||
                                             bottom_of(ink) > cell.height - cell.baseline);
       height *= 0.9) {
    ink = fit_plate_ink(freetype.get(), faces, e.recipe, width, mark_size, height);
  }
  return ink;
}

// Draws again, with its marks set clear, each accented letter that a reader could not tell
// from its base letter or from a letter on the same base, or whose marks run into it.
// Letters that a reader tells apart keep their pictures. Returns how many it drew again.
int set_marks_clear(const freetype_library& freetype, face_set& faces, const folder_look& look,
                    const cell_metrics& cell, std::vector<entry>& entries) {
  // Room enough for any mark, to look at the letters before the cell is set.
  const int room = static_cast<int>(std::ceil(cell.cap * 2));
  const cell_metrics roomy{
      .height = cell.height + 2 * room, .baseline = cell.baseline + room, .cap = cell.cap};
  std::map<char32_t, std::vector<std::size_t>> entries_of;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].recipe.source != letter_source::none) {
      entries_of[character_of(look, entries[i].glyph)].push_back(i);
    }
  }
  std::map<char32_t, std::vector<char32_t>> on_base;
  for (const auto& [ch, at] : entries_of) {
    const char32_t base = base_letter(ch);
    if (base != ch && entries_of.contains(base)) on_base[base].push_back(ch);
  }
  std::map<char32_t, ink_mask> masks;
  const auto mask_of = [&](char32_t ch) {
    masks.insert_or_assign(ch,
                           ink_mask(draw_entry(entries[entries_of.at(ch).front()], look, roomy)));
  };
  for (const auto& [base, letters] : on_base) {
    mask_of(base);
    for (const char32_t ch : letters) mask_of(ch);
  }
  std::set<char32_t> clear;
  std::map<char32_t, double> mark_size;
  constexpr double kLarger = 1.25;
  for (int round = 0; round < 6; ++round) {
    std::set<char32_t> unclear;
    for (const auto& [base, letters] : on_base) {
      const ink_mask& base_mask = masks.at(base);
      for (std::size_t i = 0; i < letters.size(); ++i) {
        const ink_mask& mask = masks.at(letters[i]);
        if (!told_apart(mask, base_mask, base_mask) ||
            !marks_stand_clear(mask, marks_apart(letters[i]))) {
          unclear.insert(letters[i]);
        }
        for (std::size_t j = i + 1; j < letters.size(); ++j) {
          if (told_apart(mask, masks.at(letters[j]), base_mask)) continue;
          unclear.insert(letters[i]);
          unclear.insert(letters[j]);
        }
      }
    }
    bool drawn_again = false;
    for (const char32_t ch : unclear) {
      // Marks set clear that are still too like another letter's are drawn larger.
      double& size = mark_size.try_emplace(ch, look.mark_size / kLarger).first->second;
      if (size >= look.mark_size * kLarger * kLarger) continue;
      size *= kLarger;
      clear.insert(ch);
      const auto recipe = clear_recipe_for(faces, ch);
      if (!recipe) continue;
      for (const std::size_t i : entries_of.at(ch)) {
        entries[i].recipe = *recipe;
        entries[i].ink = draw_clear(freetype, faces, look, cell, entries[i], size);
      }
      mask_of(ch);
      drawn_again = true;
    }
    if (!drawn_again) break;
  }
  return static_cast<int>(std::count_if(clear.begin(), clear.end(), [&](char32_t ch) {
    return entries[entries_of.at(ch).front()].recipe.marks_clear;
  }));
}

// The cell grown to hold every letter whose marks are set clear: each picture of the
// font gains the same transparent rows. A plate's cell stays as it is.
cell_metrics cell_with_marks(const std::vector<entry>& entries, const folder_look& look,
                             const cell_metrics& cell) {
  if (look.plate()) return cell;
  int above = cell.baseline;
  int below = cell.height - cell.baseline;
  for (const entry& e : entries) {
    if (!e.recipe.marks_clear) continue;
    above = std::max(above, top_of(e.ink));
    below = std::max(below, bottom_of(e.ink));
  }
  if (look.typeface.backdrop == glyphrig::backdrop::none) {
    return {.height = above + below, .baseline = above, .cap = cell.cap};
  }
  const int cap_px = static_cast<int>(std::lround(cell.cap));
  const int margin = std::max(above - cap_px, below);
  return {.height = cap_px + 2 * margin, .baseline = margin + cap_px, .cap = cell.cap};
}

canvas draw_entry(const entry& e, const folder_look& look, const cell_metrics& cell) {
  const glyph_ink& ink = e.ink;
  int origin = 0;
  int width = 0;
  if (look.plate()) {
    width = plate_width(static_cast<unsigned char>(e.glyph));
    origin = ink.fill.empty() ? 0 : (width - ink.fill.cover.width) / 2 - ink.fill.left;
  } else {
    int leftmost = ink.fill.empty() ? 0 : ink.fill.left;
    int rightmost = ink.fill.empty() ? 0 : ink.fill.left + ink.fill.cover.width;
    if (!ink.border.empty()) {
      leftmost = std::min(leftmost, ink.border.left);
      rightmost = std::max(rightmost, ink.border.left + ink.border.cover.width);
    }
    // Outlines eat into the side bearings; half an outline of extra room keeps
    // neighbours' outlines from merging without spreading a small font apart.
    const int gap = static_cast<int>(std::lround(look.outline / 2));
    origin = std::max(0, -leftmost);
    width = std::max({origin + ink.advance + gap, origin + rightmost, 1});
  }
  canvas picture(width, cell.height);
  if (!ink.border.empty()) {
    picture.paint(ink.border.cover, origin + ink.border.left, cell.baseline - ink.border.top,
                  look.border);
  }
  if (!ink.fill.empty()) {
    const double cap_row = cell.baseline - cell.cap;
    picture.paint(
        ink.fill.cover, origin + ink.fill.left, cell.baseline - ink.fill.top,
        [&](int row) { return mix(look.fill_top, look.fill_bottom, (row - cap_row) / cell.cap); });
  }
  return picture;
}

}  // namespace

folder_report write_glyph_folder(const freetype_library& freetype, const folder_look& look,
                                 const std::filesystem::path& alphabet) {
  face_set faces(freetype, look.main, look.fallback, look.pixels, !look.plate());
  folder_report report;
  std::vector<entry> entries = render_entries(freetype, faces, look, bytes_of(look), report);
  if (look.typeface.beyond_code_page) {
    std::vector<entry> beyond =
        render_entries(freetype, faces, look, glyphrig::characters_beyond_code_page(), report);
    entries.insert(entries.end(), beyond.begin(), beyond.end());
  }
  const std::size_t code_page = look.plate() ? entries.size() : 256;
  const cell_metrics first_cell =
      cell_for({entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(code_page)}, look,
               faces.cap_height());
  const cell_metrics& cell = first_cell;
  // What the cell was not set by fits into it; a plate's letters are condensed into their
  // widths and keep their height.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    entry& e = entries[i];
    const bool sets_cell = i < code_page && e.recipe.source != letter_source::composed;
    if (!sets_cell && fit_into_cell(freetype, faces, look, cell, e)) ++report.flattened;
  }
  report.marks_set_clear = set_marks_clear(freetype, faces, look, first_cell, entries);
  const cell_metrics grown = cell_with_marks(entries, look, first_cell);
  report.height = grown.height;

  const auto folder = alphabet / look.folder();
  // Start empty: a picture left from an earlier set would name a byte the set no longer has.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (const entry& e : entries) {
    const canvas picture = draw_entry(e, look, grown);
    std::string name;
    glyphrig::append_glyph_picture(name, "", e.glyph);
    const auto file = folder / name;
    write_png(file, picture);
    report.files.push_back(file);
    report.glyphs.push_back(e.glyph);
    if (e.glyph >= 'A' && e.glyph <= 'Z') report.capital_width += picture.width() / 26.0;
  }
  return report;
}

}  // namespace glyph_art
