#ifndef GLYPHRIG_REQUEST_TREE_PATHS_H_
#define GLYPHRIG_REQUEST_TREE_PATHS_H_

#include <string_view>

namespace glyphrig {

// Every path of the working tree that the program, its generator, its
// packaging and its checks name, relative to the folder that glyphrig starts
// in and written with '/'. CMake and the checks read this file too: one
// path to a line, in the shape `kName = "path";`.

// The folders of a working tree: the glyph pictures and backgrounds, and the
// image tools.
inline constexpr std::string_view kAlphabetFolder = "alphabet";
inline constexpr std::string_view kToolFolder = "imagemagick";

// The image tools, without the .exe that Windows gives them. ImageMagick 7
// brings magick alone, which stands in for both.
inline constexpr std::string_view kConvertTool = "imagemagick/convert";
inline constexpr std::string_view kCompositeTool = "imagemagick/composite";
inline constexpr std::string_view kMagickTool = "imagemagick/magick";

// The clean-up script that every run ends with, without its .bat (Windows)
// or .sh (POSIX systems): its contents are the user's to change.
inline constexpr std::string_view kCleanUpScript = "alphabet/remove_temp";

// The picture each run writes anew and every finishing step rewrites.
inline constexpr std::string_view kResultPicture = "result.png";

// The backgrounds: the street sign and the pieces that a sign for a longer
// line is joined from; the fixed plate and the pieces of a fitted plate.
inline constexpr std::string_view kStreetBackground = "alphabet/street/background_street.png";
inline constexpr std::string_view kSignLeft = "alphabet/street/background_left.png";
inline constexpr std::string_view kSignMiddle = "alphabet/street/background_middle.png";
inline constexpr std::string_view kSignRight = "alphabet/street/background_right.png";
inline constexpr std::string_view kFixedPlate = "alphabet/car/background_car.png";
inline constexpr std::string_view kPlateLeft = "alphabet/car/background_left.png";
inline constexpr std::string_view kPlateMiddle = "alphabet/car/background_middle.png";
inline constexpr std::string_view kPlateRight = "alphabet/car/background_right.png";

// The pieces cut for a plate or drawn out for a sign, and the background
// joined from them; the clean-up script removes them.
inline constexpr std::string_view kLeftPiece = "alphabet/left.png";
inline constexpr std::string_view kMiddlePiece = "alphabet/mid.png";
inline constexpr std::string_view kRightPiece = "alphabet/right.png";
inline constexpr std::string_view kJoinedBackground = "alphabet/background.png";

// The file that a run holds locked while it draws.
inline constexpr std::string_view kRunLock = "alphabet/run.lock";

}  // namespace glyphrig

#endif  // GLYPHRIG_REQUEST_TREE_PATHS_H_
