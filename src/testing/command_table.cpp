/*
 * Turns the table of expected command lines into the text tests compare against. Each row is a
 * name and a line split at the first tab; expected_line fills a row's {1}, {2}, ... marks, the
 * strip helpers fill row "strip", and stand_in_calls rewrites command lines the way the recording
 * tools log them.
 */
#include "testing/command_table.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "testing/build_paths.h"

namespace glyphrig {
namespace {

std::map<std::string, std::string, std::less<>> read_table() {
  std::map<std::string, std::string, std::less<>> rows;
  std::ifstream table(std::string(build_paths::source()) + "/tests/command_lines.txt");
  // A missing table gives no rows, so every expected_line then throws; a line with no tab is
  // skipped, and for a repeated name emplace keeps the first row.
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line.front() == '#') continue;
    const size_t tab = line.find('\t');
    if (tab != std::string::npos) rows.emplace(line.substr(0, tab), line.substr(tab + 1));
  }
  return rows;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> expected_rows() {
  const auto rows = read_table();
  return {rows.begin(), rows.end()};
}

std::string expected_line(std::string_view name, const std::vector<std::string>& words) {
  // Read on the first call and kept for the run; std::less<> lets find take the string_view as it
  // is.
  static const auto rows = read_table();
  const auto row = rows.find(name);
  if (row == rows.end()) {
    throw std::runtime_error("tests/command_lines.txt has no row \"" + std::string(name) + "\"");
  }
  std::string line = row->second;
  // Example: row "x {1} {2}" with words {"a.png", "b.png"} gives "x a.png b.png"; a mark with no
  // word stays in the line.
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string mark = "{" + std::to_string(i + 1) + "}";
    for (size_t at = line.find(mark); at != std::string::npos;
         at = line.find(mark, at + words[i].size())) {
      line.replace(at, mark.size(), words[i]);
    }
  }
  return line;
}

std::string expected_strip_of(std::string_view folder, const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) {
    if (!list.empty()) list += ' ';
    list += "alphabet/" + std::string(folder) + "/" + name + ".png";
  }
  return expected_line("strip", {list});
}

std::string expected_strip(std::string_view folder, const std::vector<int>& bytes) {
  std::vector<std::string> names;
  for (const int byte : bytes) names.push_back(std::to_string(byte));
  return expected_strip_of(folder, names);
}

std::string stand_in_calls(const std::vector<std::string>& lines) {
  std::string calls;
  for (std::string line : lines) {
    std::replace(line.begin(), line.end(), '\\', '/');
    std::istringstream words(line);
    std::string program;
    words >> program;
    // Example: tools\convert.exe a b becomes "convert [a] [b]"; a name with no '/' or '.' stays
    // whole, as npos + 1 wraps to 0 and substr(0, npos) takes everything.
    program = program.substr(program.rfind('/') + 1);
    program = program.substr(0, program.rfind('.'));
    calls += program;
    for (std::string word; words >> word;) calls += " [" + word + "]";
    calls += '\n';
  }
  return calls;
}

}  // namespace glyphrig
