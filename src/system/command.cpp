/*
 * Turns a command into the text Windows would run: a tree path gets '\' and the program gets its
 * .exe or .bat, and the words follow one space apart.
 */
#include "system/command.h"

#include <algorithm>

#include "request/tree_paths.h"

namespace glyphrig {
namespace {

std::string with_backslashes(std::string_view path) {
  std::string text(path);
  std::replace(text.begin(), text.end(), '/', '\\');
  return text;
}

}  // namespace

std::string windows_program(program tool) {
  switch (tool) {
    case program::convert:
      return with_backslashes(kConvertTool) + ".exe";
    case program::composite:
      return with_backslashes(kCompositeTool) + ".exe";
    case program::clean_up_script:
      return with_backslashes(kCleanUpScript) + ".bat";
    case program::clear_screen:
      break;
  }
  // Only clear_screen breaks out of the switch, so it alone becomes cls.
  return "cls";
}

std::string windows_word(const argument& word) {
  return word.backslashed ? with_backslashes(word.text) : word.text;
}

std::string command_line(const command& step) {
  std::string line = windows_program(step.tool);
  for (const argument& word : step.arguments) line += ' ' + windows_word(word);
  return line;
}

}  // namespace glyphrig
