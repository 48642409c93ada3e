#include "testing/command_table.h"

#include <fstream>
#include <map>
#include <stdexcept>

#include "testing/build_paths.h"

namespace glyphrig {
namespace {

std::map<std::string, std::string, std::less<>> read_table() {
  std::map<std::string, std::string, std::less<>> rows;
  std::ifstream table(std::string(build_paths::source()) + "/tests/command_lines.txt");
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
  static const auto rows = read_table();
  const auto row = rows.find(name);
  if (row == rows.end()) {
    throw std::runtime_error("tests/command_lines.txt has no row \"" + std::string(name) + "\"");
  }
  std::string line = row->second;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string mark = "{" + std::to_string(i + 1) + "}";
    for (size_t at = line.find(mark); at != std::string::npos;
         at = line.find(mark, at + words[i].size())) {
      line.replace(at, mark.size(), words[i]);
    }
  }
  return line;
}

}  // namespace glyphrig
