/*
 * Holds how each glyph folder is drawn. looks() builds one static table on its first call and
 * returns it by reference, so every caller shares the same entries. Each entry pairs the program's
 * typeface with a main and a fallback font file, an em size, an outline width and its colours.
 * folder() derives the folder's name from the typeface's path.
 */
#include "looks.h"

#include "font_files.h"

namespace glyph_art {
namespace {

constexpr rgb kWhite{.r = 255, .g = 255, .b = 255};
constexpr rgb kLightGrey{.r = 200, .g = 200, .b = 200};
constexpr rgb kInk{.r = 20, .g = 20, .b = 24};

}  // namespace

std::string folder_look::folder() const {
  // The program names the folder as the command lines do, "alphabet/large/".
  std::string_view path = typeface.folder;
  // Dropping the trailing slash turns "alphabet/large/" into "alphabet/large"; rfind then finds
  // the slash before "large", and substr starts one past it.
  path.remove_suffix(1);
  return std::string(path.substr(path.rfind('/') + 1));
}

const std::vector<folder_look>& looks() {
  // The street and car looks have no outline and use one colour for both fill_top and fill_bottom,
  // so their letters are flat and unshaded.
  static const std::vector<folder_look> all = {
      {
          .typeface = glyphrig::typeface_of(glyphrig::font_kind::normal),
          .main = kDejaVuBold,
          .fallback = kDejaVuBold,
          .pixels = 10.0,
          .outline = 1.2,
          .fill_top = kWhite,
          .fill_bottom = kLightGrey,
          .border = kInk,
      },
      {
          .typeface = glyphrig::typeface_of(glyphrig::font_kind::large),
          .main = kBebasBold,
          .fallback = kDejaVuBold,
          .pixels = 48.0,
          .outline = 3.5,
          .fill_top = kWhite,
          .fill_bottom = kLightGrey,
          .border = kInk,
      },
      {
          .typeface = glyphrig::typeface_of(glyphrig::font_kind::menu),
          .main = kSpartanBold,
          .fallback = kDejaVuBold,
          .pixels = 26.0,
          .outline = 2.0,
          .fill_top = kWhite,
          .fill_bottom = kLightGrey,
          .border = kInk,
      },
      {
          .typeface = glyphrig::typeface_of(glyphrig::font_kind::street),
          .main = kRoadgeekD,
          .fallback = kDejaVuCondensedBold,
          .pixels = 40.0,
          .outline = 0.0,
          .fill_top = kWhite,
          .fill_bottom = kWhite,
          .border = kWhite,
      },
      {
          .typeface = glyphrig::typeface_of(glyphrig::font_kind::car),
          .main = kOpenDin,
          .fallback = kDejaVuCondensedBold,
          .pixels = 30.0,
          .outline = 0.0,
          .fill_top = kInk,
          .fill_bottom = kInk,
          .border = kInk,
      },
  };
  return all;
}

}  // namespace glyph_art
