#ifndef GLYPHRIG_SYSTEM_COMMAND_H_
#define GLYPHRIG_SYSTEM_COMMAND_H_

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glyphrig {

// What a run starts: ImageMagick's two tools, the clean-up script, and the
// clearing of the console, which starts nothing.
enum class program { convert, composite, clean_up_script, clear_screen };

// One word that a program gets. A path of the working tree is written with
// '/'; where Windows is handed one with '\', the word says so.
struct argument {
  argument(std::string word, bool windows_separators = false)
      : text(std::move(word)), backslashed(windows_separators) {}
  argument(std::string_view word) : argument(std::string(word)) {}
  argument(const char* word) : argument(std::string(word)) {}

  std::string text;
  bool backslashed;

  bool operator==(const argument&) const = default;
};

// A program and its words, as every system hands them over: no shell reads
// them, and no word is ever split.
struct command {
  program tool;
  std::vector<argument> arguments;

  bool operator==(const command&) const = default;
};

// The two commands without words.
inline const command kClearScreen{program::clear_screen, {}};
inline const command kCleanUp{program::clean_up_script, {}};

// The program as Windows names it, from the working directory: its path with
// '\' and the .exe or .bat it has there.
std::string windows_program(program tool);

// The word as Windows hands it to the program.
std::string windows_word(const argument& word);

// The command line that a Windows user would see: the program and its words,
// separated by single spaces.
std::string command_line(const command& step);

// How a command ended. The image steps judge a tool by the picture it leaves,
// not by this; only a check that leaves no picture asks whether it succeeded.
enum class command_end {
  not_started,  // not found, a command line too long for the system, ...: the
                // command layer has said why on the console
  failed,       // started, and ended with a status other than 0 or by a signal
  succeeded,
};

// Whether what the started program writes reaches the console. A check of our
// own keeps the tool's complaints, which are about our words, to itself.
enum class tool_output { shown, hidden };

// Runs one command to completion. The program hands the system's runner in;
// tests hand in one that records each command.
using command_runner = std::function<command_end(const command& step, tool_output output)>;

}  // namespace glyphrig

#endif  // GLYPHRIG_SYSTEM_COMMAND_H_
