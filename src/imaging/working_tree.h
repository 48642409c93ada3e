#ifndef GLYPHRIG_IMAGING_WORKING_TREE_H_
#define GLYPHRIG_IMAGING_WORKING_TREE_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "imaging/image_commands.h"
#include "request/render_request.h"
#include "request/tree_paths.h"

namespace glyphrig {

// Whether the working directory is no working tree at all (it has no
// alphabet folder); if so, the one line that says where to start glyphrig.
std::optional<std::string> no_tree_reason();

// Whether the working directory or its alphabet folder cannot be written, as
// under Program Files on Windows; if so, the one line that says so. Found out
// by making and removing a file of our own: permission bits say nothing for
// root, nor for Windows' access lists.
std::optional<std::string> unwritable_reason();

// Whether the working directory lacks a folder or a background that this
// run's commands read, or holds a background that is no whole PNG; if so, the
// one line that says what is missing or damaged and how to get it. The tools
// themselves are found, or missed, by the command layer.
std::optional<std::string> missing_part_reason(const render_request& request);

// Whether a glyph picture that the strip names is missing from the font's
// folder, as in a tree laid out before the program drew those characters;
// if so, the one line that names the first.
std::optional<std::string> missing_picture_reason(const std::vector<std::string>& pictures);

// The sizes of the street sign's pictures, or none where one is no whole PNG.
std::optional<sign_art> street_sign_art();

// The line that names a damaged picture of the tree, `what` saying which kind.
std::string damaged_tree_part(std::string_view path, std::string_view what);

// When ImageMagick cannot join the pictures it writes each one apart, as
// result-0.png, result-1.png and so on; removes those of a line of
// `pictures` glyphs, and says whether there were any.
bool remove_unjoined_pictures(size_t pictures);

}  // namespace glyphrig

#endif  // GLYPHRIG_IMAGING_WORKING_TREE_H_
