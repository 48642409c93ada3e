#ifndef GLYPHRIG_TESTING_COMMAND_TABLE_H_
#define GLYPHRIG_TESTING_COMMAND_TABLE_H_

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glyphrig {

// The command line of a row of tests/command_lines.txt, the one table of the
// image steps' command lines as Windows shows them, with {1}, {2}, ... filled
// in from `words`. A row that is not there throws, failing the test that asks.
std::string expected_line(std::string_view name, const std::vector<std::string>& words = {});

// The strip of the pictures of `bytes` in a font's folder ("car" for
// alphabet/car/).
std::string expected_strip(std::string_view folder, const std::vector<int>& bytes);
// ... or of pictures by their names without .png: "65", "u0416".
std::string expected_strip_of(std::string_view folder, const std::vector<std::string>& names);

// What the stand-in tools of a POSIX working tree record for these command
// lines, one line a call: the program's name without .exe or .bat, and each
// word in brackets, its '\\' handed over as '/'.
std::string stand_in_calls(const std::vector<std::string>& lines);

// Every row of the table: its name and its line, {1}, {2}, ... and all.
std::vector<std::pair<std::string, std::string>> expected_rows();

}  // namespace glyphrig

#endif  // GLYPHRIG_TESTING_COMMAND_TABLE_H_
