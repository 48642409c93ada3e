// Starts the built program in scratch working trees whose tools and clean-up
// script only record how they were called.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "request/tree_paths.h"
#include "testing/build_paths.h"
#include "testing/command_table.h"
#include "testing/scratch_tree.h"
#include "testing/screens.h"

namespace {

using glyphrig::expected_line;
using glyphrig::expected_strip;
using glyphrig::expected_strip_of;
using glyphrig::stand_in_calls;

using namespace expected;

// status is -1 when the shell did not exit normally, and calls holds what the recording tools
// wrote to calls.log.
struct outcome {
  int status = -1;
  std::string output;
  std::string errors;
  std::string calls;
};

// The single quotes keep a build path that has spaces as one shell word.
const std::string kProgram = "'" + std::string(glyphrig::build_paths::program()) + "'";

class Binary : public ::testing::Test {
 protected:
  // The fixture is built anew for every test, so every test starts with its own freshly laid-out
  // tree.
  Binary() { lay_out_recording_tree(dir_); }

  // Starts the program through the shell command `program`, in the scratch
  // tree, with `input` as its standard input.
  outcome run(const std::string& input, const std::string& program = kProgram) {
    // Input goes through a file, and stdout and stderr go to separate files, so a test can compare
    // each one exactly.
    dir_.write("stdin.txt", input);
    const std::string command =
        "cd '" + dir_.path().string() + "' && " + program + " <stdin.txt >stdout.txt 2>stderr.txt";
    const int raw = std::system(command.c_str());
    outcome result;
    // A run ended by a signal gives no exit code and is reported as -1.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.output = dir_.read("stdout.txt");
    result.errors = dir_.read("stderr.txt");
    result.calls = dir_.read("calls.log");
    return result;
  }

  scratch_dir dir_;
};

TEST_F(Binary, DrawsALargeTintedLine) {
  const outcome result = run("1\n10\nGo now\n");
  EXPECT_EQ(result.status, 0);
  // "Go now" is drawn from the capital letters' glyphs 71 79 32 78 79 87, and colour 10 reaches
  // the tint as #ff6312.
  EXPECT_EQ(result.calls,
            stand_in_calls({expected_strip("large", {71, 79, 32, 78, 79, 87}),
                            expected_line("tint", {"#ff6312"}), expected_line("clean up")}));
  EXPECT_EQ(result.errors, "");
  // Not a terminal: the screen is never cleared.
  EXPECT_EQ(result.output, kFontScreen + kColourScreen + kTextPrompt + kWorking + kDone);
}

TEST_F(Binary, FitsAPlateAndCleansUp) {
  // "maybe" is not a yes or no answer, so the question is asked again and "y" answers it.
  const outcome result = run("4\nab 12\nmaybe\ny\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(
      result.calls,
      stand_in_calls({expected_strip("car", {65, 66, 32, 49, 50}),
                      expected_line("plate left cut", {"101"}),
                      expected_line("plate right cut", {"45"}), expected_line("plate two pieces"),
                      expected_line("on the joined background"), expected_line("clean up")}));
}

TEST_F(Binary, RefusesAPlateTooWideAndSaysSoInItsStatus) {
  const outcome result = run("4\nWWWWWWWWWWWWWWWW\ny\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.output, kFontScreen + kPlatePrompts + kFitPrompt + kWorking + kRefusal);
  // Everything before the first newline is dropped, which skips the first recorded call; the
  // comparison covers only the calls after it.
  EXPECT_EQ(result.calls.substr(result.calls.find('\n') + 1),
            stand_in_calls({expected_line("plate right whole"), expected_line("plate left whole"),
                            expected_line("clean up")}));
}

TEST_F(Binary, TypedColourCodesReachTheToolAsOneWordAndRunNothing) {
  // Each code holds shell metacharacters. The test passes only if the tool gets the code as one
  // argument and no pwned file appears.
  const std::string codes[] = {
      "x;touch${IFS}pwned",
      "$(touch${IFS}pwned)",
      "`touch${IFS}pwned`",
      "x|touch${IFS}pwned",
      "x&touch${IFS}pwned",
      "x>pwned",
      "'\"%^!*",
  };
  for (const std::string& code : codes) {
    const outcome result = run("2\n8\n" + code + "\nA\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output,
              kFontScreen + kColourScreen + kCodePrompt + kTextPrompt + kWorking + kDone);
    EXPECT_EQ(result.calls,
              stand_in_calls({expected_line("colour check", {code}), expected_strip("menu", {65}),
                              expected_line("tint", {code}), expected_line("clean up")}))
        << code;
    EXPECT_FALSE(dir_.exists("pwned")) << code;
    // calls.log is cleared between cases so that each comparison sees only its own run's calls.
    std::filesystem::remove(dir_.path() / "calls.log");
  }
}

TEST_F(Binary, EndOfInputAtAnyPromptRunsNothingAndExitsWithOne) {
  // Each input ends at a different prompt, from the font menu to the plate question.
  const std::string inputs[] = {"",       "x\n", "0\n", "0\n8\n",   "0\n8\n#fff",
                                "1\n1\n", "3\n", "4\n", "4\nabc\n", "4\nabc\nN\n"};
  for (const std::string& input : inputs) {
    // The earlier picture must still be there afterwards: input that ends early leaves the old
    // result alone.
    dir_.write(std::string(glyphrig::kResultPicture), "an earlier picture");
    std::filesystem::remove(dir_.path() / "calls.log");
    const outcome result = run(input);
    EXPECT_EQ(result.status, 1) << input;
    // A typed code is only asked about.
    EXPECT_EQ(result.calls, input.ends_with("#fff")
                                ? "convert [-quiet] [xc:#fff] [+level-colors] [black,#fff] "
                                  "[null:]\n"
                                : "")
        << input;
    // Even when input ends in the middle of a prompt, the output still ends with a newline.
    EXPECT_EQ(result.output.back(), '\n') << input;
    EXPECT_EQ(result.output.find("Working..."), std::string::npos) << input;
    EXPECT_EQ(dir_.read(std::string(glyphrig::kResultPicture)), "an earlier picture") << input;
  }
}

TEST_F(Binary, AStripThatMakesNoPictureLeavesNoOldOneAndDoesNotSayDone) {
  dir_.write(std::string(glyphrig::kResultPicture), "an earlier picture");
  // This convert only complains and writes nothing. The run must then remove the old picture, call
  // only the clean-up script and give the reason.
  dir_.write(std::string(glyphrig::kConvertTool) + ".exe",
             "#!/bin/sh\necho convert: no picture for you >&2\n", true);
  const outcome result = run("3\nMain St\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_FALSE(dir_.exists(std::string(glyphrig::kResultPicture)));
  EXPECT_EQ(result.calls, "remove_temp\n");
  EXPECT_EQ(result.output, kFontScreen + kTextPrompt + kWorking + "ImageMagick could not write " +
                               std::string(glyphrig::kResultPicture) + ": the disk may be full.\n");
  EXPECT_EQ(result.errors, "convert: no picture for you\n");
}

TEST_F(Binary, TextComesBeforeWhatTheToolsWriteToTheSameOutput) {
  // The tool's own line must come after "Working...", so the program's text has to reach the
  // shared output before the tool starts.
  dir_.write(std::string(glyphrig::kConvertTool) + ".exe",
             recording_tool("convert", "echo tool-output\n"), true);
  const outcome result = run("0\n0\nA\n");
  const std::string tail = "\nWorking...\n\ntool-output\ndone\n";
  EXPECT_EQ(result.output.substr(result.output.size() - tail.size()), tail);
}

TEST_F(Binary, ToolsThatCannotBeStartedGetOneClearLineAndTheRunEnds) {
  const std::regex not_found(
      "glyphrig: cannot run \"imagemagick/convert\": not found; install ImageMagick "
      "\\(Debian: apt-get install imagemagick\\)\n");
  // 100,000 glyph paths make a command line of about three megabytes, more
  // than Linux takes with the usual 8 MB stack.
  const std::regex too_long(
      "glyphrig: the text is too long to hand to the image tool: its command line of [0-9]+ "
      "bytes is more than this system accepts\n");
  const struct {
    const char* name;
    std::string input;
    std::string program;
    bool without_convert;
    std::regex errors;
  } cases[] = {
      {"no convert anywhere", "0\n0\nA\n", "PATH=/nonexistent " + kProgram, true, not_found},
      {"a line too long for one command", "0\n0\n" + std::string(100'000, 'A') + "\n",
       "ulimit -s 8192 && " + kProgram, false, too_long},
  };
  for (const auto& c : cases) {
    // Both the tool in the tree and the PATH are taken away, so convert cannot be found anywhere.
    if (c.without_convert)
      std::filesystem::remove(dir_.path() / (std::string(glyphrig::kConvertTool) + ".exe"));
    dir_.write(std::string(glyphrig::kResultPicture), "an earlier picture");
    const outcome result = run(c.input, c.program);
    EXPECT_EQ(result.status, 1) << c.name;
    EXPECT_TRUE(std::regex_match(result.errors, c.errors)) << c.name << ": " << result.errors;
    EXPECT_EQ(result.calls, "remove_temp\n") << c.name;
    EXPECT_EQ(result.output, kFontScreen + kColourScreen + kTextPrompt + kWorking) << c.name;
    EXPECT_FALSE(dir_.exists(std::string(glyphrig::kResultPicture))) << c.name;
    // calls.log is cleared here so that the next case records only its own calls.
    std::filesystem::remove(dir_.path() / "calls.log");
  }
}

// The rows of the table of typed lines that glyphrig.exe runs through too.
struct typed_case {
  std::string name;
  std::string typed;
  // These names are compared as the recorded strip's glyphs.
  std::vector<std::string> glyphs;  // the strip's pictures: their names without .png
};

std::vector<typed_case> typed_text_cases() {
  // If the table cannot be opened, no rows are read, and the check on the case count in the test
  // fails.
  std::ifstream table(std::string(glyphrig::build_paths::source()) + "/tests/typed_text_cases.tsv");
  std::vector<typed_case> cases;
  for (std::string row; std::getline(table, row);) {
    if (row.empty() || row[0] == '#') continue;
    std::istringstream fields(row);
    typed_case c;
    std::string escaped;
    std::getline(fields, c.name, '\t');
    std::getline(fields, escaped, '\t');
    // The typed field is turned from \xHH escapes into bytes: "caf\xC3\xA9" becomes five bytes.
    // Everything else is copied as it is.
    for (size_t i = 0; i < escaped.size(); ++i) {
      if (escaped.compare(i, 2, "\\x") == 0) {
        c.typed += static_cast<char>(std::stoi(escaped.substr(i + 2, 2), nullptr, 16));
        // Skipping 3 here, plus the loop's ++i, steps over all four characters of \xHH.
        i += 3;
      } else {
        c.typed += escaped[i];
      }
    }
    // The remaining fields are read with >>, so either tabs or spaces separate the glyph names.
    for (std::string glyph; fields >> glyph;) c.glyphs.push_back(glyph);
    cases.push_back(std::move(c));
  }
  return cases;
}

TEST_F(Binary, TypedLinesNameTheGlyphsOfTheirLetters) {
  const std::vector<typed_case> cases = typed_text_cases();
  // This stops an empty or unreadable table from passing without testing anything.
  ASSERT_GT(cases.size(), 10u);
  for (const typed_case& c : cases) {
    const outcome result = run("0\n0\n" + c.typed + "\n");
    EXPECT_EQ(result.calls,
              stand_in_calls({expected_strip_of("normal", c.glyphs), expected_line("clean up")}))
        << c.name;
    std::filesystem::remove(dir_.path() / "calls.log");
  }
}

}  // namespace
