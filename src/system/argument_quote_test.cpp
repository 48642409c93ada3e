/*
 * Checks that words quoted by quote_argument and joined by spaces split back into the same words.
 * The splitting follows the C runtime's rules, as runtime_arguments models them. Each colour code
 * is full of quotes, backslashes, percent signs, carets or redirections, and sits in a convert
 * line between two result pictures.
 */
#include "system/argument_quote.h"

#include <gtest/gtest.h>

#include <vector>

#include "request/tree_paths.h"
#include "system/command.h"

namespace glyphrig {
namespace {

// How the C runtime of the started program splits its command line. (Its rule
// for two quotation marks inside a quoted stretch is left out: an escaped line
// never holds three in a row.)
std::vector<std::string> runtime_arguments(const std::string& line) {
  std::vector<std::string> args;
  std::string arg;
  bool in_arg = false, quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    size_t backslashes = 0;
    while (i < line.size() && line[i] == '\\') ++backslashes, ++i;
    if (i < line.size() && line[i] == '"') {
      // Backslashes before a quotation mark are halved. An odd count makes the mark a character,
      // and an even count opens or closes a quoted stretch. Three backslashes and a quote give one
      // backslash and a quote.
      arg.append(backslashes / 2, '\\');
      in_arg = true;
      if (backslashes % 2 == 1) {
        arg += '"';
      } else {
        quoted = !quoted;
      }
      continue;
    }
    // Backslashes elsewhere are kept as they stand.
    arg.append(backslashes, '\\');
    if (backslashes > 0) in_arg = true;
    if (i == line.size()) break;
    // A space outside quotes ends a word, and the trailing space ends the last one.
    if (line[i] == ' ' && !quoted) {
      if (in_arg) args.push_back(arg);
      arg.clear();
      in_arg = false;
    } else {
      arg += line[i];
      in_arg = true;
    }
  }
  if (in_arg) args.push_back(arg);
  return args;
}

TEST(ArgumentQuote, HostileColourCodesReachTheToolVerbatim) {
  const std::string codes[] = {
      "x&echo.>pwned.txt",
      "x|calc",
      "x>pwned",
      "x<in",
      "(x)",
      "%PATH%",
      "%PATH:a=b%",
      "%PATH:~0,3%",
      "%%",
      "%",
      "^&",
      "^",
      "a\"b",
      "x\"&calc&\"",
      "\"",
      "\\\"",
      "a\\\\\"b",
      "a\\",
      "%\"",
      "\"%PATH%\"",
      "x^&calc",
      "%a\"\"b%",
      "!PATH!",
      "#ffc100",
      "red",
  };
  for (const std::string& code : codes) {
    const std::vector<std::string> expected = {windows_program(program::convert),
                                               std::string(kResultPicture), "black," + code,
                                               std::string(kResultPicture)};
    std::string line;
    for (const std::string& word : expected) line += quote_argument(word) + " ";
    EXPECT_EQ(runtime_arguments(line), expected) << code;
  }
}

}  // namespace

}  // namespace glyphrig
