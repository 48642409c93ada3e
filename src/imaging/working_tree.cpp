/*
 * Checks the working tree before a run and tidies it after one. It checks that the directory is a
 * tree and can be written. It checks that the font's folder and the backgrounds its backdrop needs
 * are there and whole, and that each glyph picture named is a file. It also measures the sign's
 * pictures and removes the pieces ImageMagick writes apart. Each check gives the first fault it
 * finds as one line to show.
 */
#include "imaging/working_tree.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "glyphs/character_glyphs.h"
#include "imaging/whole_png.h"
#include "system/interrupts.h"

namespace glyphrig {
namespace {

// The backgrounds are checked in this order. A font with no backdrop gets an empty list, so only
// its folder is checked.
std::vector<std::string_view> backgrounds_for(const render_request& request) {
  switch (typeface_of(request.font_kind).backdrop) {
    case backdrop::street_sign:
      return {kStreetBackground, kSignLeft, kSignMiddle, kSignRight};
    case backdrop::licence_plate:
      if (request.auto_adjust) return {kPlateLeft, kPlateMiddle, kPlateRight};
      return {kFixedPlate};
    case backdrop::none:
      break;
  }
  return {};
}

std::string missing(std::string_view path, std::string_view what) {
  return "Missing " + std::string(path) + " (" + std::string(what) +
         "): start glyphrig in the folder unpacked from its archive, which holds alphabet/ and "
         "imagemagick/.";
}

// Makes and removes a file of its own in the folder; an interrupt meanwhile
// would leave it there.
bool can_write_in(const std::filesystem::path& folder) {
  const interrupts_held_back interrupts;
  // A name that no other run starting at the same moment takes.
  const auto stamp =
      static_cast<std::uintmax_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
      reinterpret_cast<std::uintptr_t>(&folder);
  const std::filesystem::path probe = folder / ("glyphrig-" + std::to_string(stamp) + ".tmp");
  // A probe that cannot be created means no write. So does one that cannot be removed, since
  // remove's result is the answer.
  if (!std::ofstream(probe, std::ios::binary)) return false;
  std::error_code error;
  return std::filesystem::remove(probe, error);
}

}  // namespace

std::optional<std::string> no_tree_reason() {
  std::error_code error;
  // An error while reaching the folder counts as no tree.
  if (std::filesystem::is_directory("alphabet", error)) return std::nullopt;
  return "There is no alphabet/ folder here: start glyphrig in its own folder, the one that "
         "holds alphabet/ and imagemagick/.";
}

std::optional<std::string> unwritable_reason() {
  constexpr std::string_view kOwnFolder =
      ", so no picture can be made here: copy or unpack Glyphrig into a folder of your own.";
  // The working directory is tried before alphabet/, so a tree that cannot be written names the
  // outer folder.
  if (!can_write_in(".")) return "This folder cannot be written" + std::string(kOwnFolder);
  if (!can_write_in("alphabet")) {
    return "The alphabet/ folder cannot be written" + std::string(kOwnFolder);
  }
  return std::nullopt;
}

std::string damaged_tree_part(std::string_view path, std::string_view what) {
  return "Damaged " + std::string(path) + " (" + std::string(what) +
         ", not a whole PNG): unpack Glyphrig anew from its archive.";
}

std::optional<std::string> missing_part_reason(const render_request& request) {
  std::error_code error;
  const std::string_view folder = typeface_of(request.font_kind).folder;
  // The font's folder comes before any background, and for each background a missing file comes
  // before a damaged one.
  if (!std::filesystem::is_directory(folder, error)) {
    return missing(folder, "the glyph pictures of this font");
  }
  for (std::string_view background : backgrounds_for(request)) {
    if (!std::filesystem::is_regular_file(background, error)) {
      return missing(background, "a background picture");
    }
    if (!whole_png_size(background)) return damaged_tree_part(background, "a background picture");
  }
  return std::nullopt;
}

// Only the sign and its two ends are measured; the drawn-out middle takes its size from these.
std::optional<sign_art> street_sign_art() {
  const auto sign = whole_png_size(kStreetBackground);
  const auto left = whole_png_size(kSignLeft);
  const auto right = whole_png_size(kSignRight);
  if (!sign || !left || !right) return std::nullopt;
  return sign_art{.sign = *sign, .left = *left, .right = *right};
}

std::optional<std::string> missing_picture_reason(const std::vector<std::string>& pictures) {
  std::error_code error;
  for (const std::string& picture : pictures) {
    if (!std::filesystem::is_regular_file(picture, error)) {
      return "Missing " + picture + " (a glyph picture): unpack Glyphrig anew from its archive.";
    }
  }
  return std::nullopt;
}

// For a line of three glyphs it tries result-0.png, result-1.png and result-2.png. Removing any
// one of them makes the answer true, and a failed removal is ignored.
bool remove_unjoined_pictures(size_t pictures) {
  const std::filesystem::path result(kResultPicture);
  const std::string stem = result.stem().string() + "-";
  const std::string extension = result.extension().string();
  std::error_code ignored;
  bool any = false;
  for (size_t n = 0; n < pictures; ++n) {
    any |= std::filesystem::remove(stem + std::to_string(n) + extension, ignored);
  }
  return any;
}

}  // namespace glyphrig
