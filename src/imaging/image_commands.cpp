#include "imaging/image_commands.h"

#include "request/tree_paths.h"
#include "util/decimal.h"

namespace glyphrig {
namespace {

// A plate piece, written anew from its source by `words`.
image_step piece(std::vector<argument> words, std::string_view output) {
  words.emplace_back(output);
  return {{program::convert, std::move(words)}, std::string(output), {}};
}

// Joins the pictures side by side, into a picture written anew. The joined
// picture would keep its first part's size as its page, and whatever honours
// the page (flattening onto a colour, say) would cut the picture to it;
// +repage makes its own size its page.
image_step joined(std::vector<argument> pictures, std::string_view output) {
  pictures.emplace_back("+append");
  pictures.emplace_back("+repage");
  return piece(std::move(pictures), output);
}

// Lays result.png over the middle of a background, keeping the background's size.
image_step centre_on(std::string_view background) {
  return {{program::composite, {"-gravity", "center", kResultPicture, background, kResultPicture}},
          std::string(kResultPicture),
          std::string(background)};
}

// The plate grows one pixel for each pixel of text: the left piece alone
// makes room for 101 pixels, a left and a right piece for 202, and the middle
// piece for 114 more.
constexpr int32_t kLeftRoom = 101;
constexpr int32_t kTwoPiecesRoom = 202;
constexpr int32_t kMiddleRoom = 114;
constexpr int32_t kThreePiecesRoom = kTwoPiecesRoom + kMiddleRoom;
// The fixed plate does not grow: its lettering lies between its bolts,
// columns 18 to 311 of its 330.
constexpr int32_t kFixedPlateRoom = 294;

// Crops a piece to `offset` pixels from its left edge (+) or its right edge
// (-), keeping its height.
std::string crop(char edge, int32_t offset) { return edge + int_to_decimal(offset) + "+0"; }

}  // namespace

image_step strip_step(const std::vector<std::string>& glyph_list) {
  return joined({glyph_list.begin(), glyph_list.end()}, kResultPicture);
}

std::optional<image_step> tint_step(const render_request& request) {
  if (!typeface_of(request.font_kind).tinted || !request.colour_value) return std::nullopt;
  // ImageMagick 7 applies the operators to the alpha channel too, which
  // would turn the transparent ground opaque; only the colours are tinted.
  const std::string result(kResultPicture);
  return image_step{{program::convert,
                     {kResultPicture, "-channel", "RGB", "-colorspace", "Gray", "-normalize",
                      "+level-colors", "black," + *request.colour_value, kResultPicture}},
                    result,
                    result};
}

std::vector<image_step> sign_steps(png_size strip, const sign_art& art) {
  const uint32_t room = art.sign.height > strip.height ? art.sign.height - strip.height : 0;
  const uint32_t width = strip.width + room;
  if (width <= art.sign.width) return {centre_on(kStreetBackground)};
  // Every column of the middle is alike, so drawing it out by repeating its
  // one column leaves no seam.
  const uint32_t middle = width - art.left.width - art.right.width;
  return {piece({kSignMiddle, "-sample",
                 std::to_string(middle) + "x" + std::to_string(art.sign.height) + "!"},
                kMiddlePiece),
          joined({kSignLeft, kMiddlePiece, kSignRight}, kJoinedBackground),
          centre_on(kJoinedBackground)};
}

command colour_check_command(std::string_view code) {
  // Of an unknown colour xc: makes no picture, and the tint then fails for
  // want of one, in ImageMagick 6 and 7 alike. Warnings are not counted as
  // failures: a tool that misses its colors.xml warns on every call, and
  // still knows every colour. -quiet keeps such warnings off the screen.
  const std::string colour(code);
  return {program::convert,
          {"-quiet", "xc:" + colour, "+level-colors", "black," + colour, "null:"}};
}

plate_plan plate_steps(bool auto_adjust, int32_t text_width) {
  plate_plan plan;
  auto& steps = plan.steps;
  if (!auto_adjust) {
    if (text_width > kFixedPlateRoom) {
      plan.refused = true;
    } else {
      steps.push_back(centre_on(kFixedPlate));
    }
    return plan;
  }

  // Each cut trims a piece where it meets the next one: the left piece on its
  // right, the middle and right pieces on their left.
  const bool three_piece = text_width > kTwoPiecesRoom;
  if (text_width <= kLeftRoom) {
    steps.push_back(piece({kPlateLeft, "-crop", crop('-', kLeftRoom)}, kLeftPiece));
    // This one source path is handed to Windows with backslashes.
    steps.push_back(piece(
        {argument(std::string(kPlateRight), true), "-crop", crop('+', kLeftRoom - text_width)},
        kRightPiece));
  } else if (text_width <= kTwoPiecesRoom) {
    steps.push_back(piece({kPlateRight}, kRightPiece));
    steps.push_back(
        piece({kPlateLeft, "-crop", crop('-', kTwoPiecesRoom - text_width)}, kLeftPiece));
  } else {
    steps.push_back(piece({kPlateRight}, kRightPiece));
    steps.push_back(piece({kPlateLeft}, kLeftPiece));
    if (text_width > kThreePiecesRoom) {
      plan.refused = true;
      return plan;
    }
    steps.push_back(
        piece({kPlateMiddle, "-crop", crop('+', kThreePiecesRoom - text_width)}, kMiddlePiece));
  }

  std::vector<argument> pieces{kLeftPiece};
  if (three_piece) pieces.emplace_back(kMiddlePiece);
  pieces.emplace_back(kRightPiece);
  steps.push_back(joined(std::move(pieces), kJoinedBackground));
  steps.push_back(centre_on(kJoinedBackground));
  return plan;
}

}  // namespace glyphrig
