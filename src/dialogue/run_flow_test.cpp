/*
 * Drives run_glyphrig end to end inside a scratch working tree. Each test feeds typed input
 * through an istringstream and captures the screen in an ostringstream. The command runner and the
 * pause are replaced by lambdas that record every command line and pause length instead of running
 * tools or sleeping. The RunFlow fixture lays out a bare tree and makes it the current directory,
 * so relative paths such as kResultPicture resolve inside it. Expectations compare the whole
 * screen text, the exact command list and the exit status. Later tests make the recorder fail,
 * skip, truncate or raise signals at chosen commands to reach the failure and interrupt paths.
 */
#include "dialogue/run_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "request/tree_paths.h"
#include "testing/command_table.h"
#include "testing/scratch_tree.h"
#include "testing/screens.h"
#include "testing/stand_in_pictures.h"

namespace glyphrig {
namespace {

using namespace expected;

// Built once at namespace scope with the same expected_line helper that tint and check use, so
// every case list compares plain strings.
const std::string kCls = expected_line("clear screen");
const std::string kCleanUp = expected_line("clean up");
const std::string kOnSign = expected_line("on the street sign");
const std::string kOnFixedPlate = expected_line("on the fixed plate");
const std::string kOnJoined = expected_line("on the joined background");

// Cases that answer colour 0, and the street sign and plate paths, list no tint, so a tint's
// absence is checked as strictly as its presence.
std::string tint(const std::string& colour) { return expected_line("tint", {colour}); }

// The check of a typed colour code; the stand-in knows every code but these.
std::string check(const std::string& colour) { return expected_line("colour check", {colour}); }
// The runner in run answers the colour check of exactly these two codes with command_end::failed,
// which makes the run ask for the code again; every other check succeeds.
const std::string kUnknownColours[] = {"reed", "#ff00001"};

// One in-process run with every command and pause recorded.
struct run_record {
  // Starts at -1, which run_glyphrig never returns in these tests, so a record that was never
  // filled stands out.
  int status = -1;
  std::string output;
  std::vector<std::string> commands;
  std::vector<size_t> command_offsets;  // how much had been written when each command ran
  std::vector<int> pauses;
};

// Hands run_glyphrig the whole input at once. Because the runner reads out.str() at each call,
// command_offsets shows where in the screen text each command fell.
run_record run(const std::string& input) {
  run_record record;
  std::istringstream in(input);
  std::ostringstream out;
  // The tool_output argument is ignored. The command is recorded before its end is decided, so
  // failed colour checks still appear in the command list.
  const command_runner runner = [&](const command& step, tool_output) {
    const std::string command = command_line(step);
    record.commands.push_back(command);
    record.command_offsets.push_back(out.str().size());
    for (const std::string& colour : kUnknownColours) {
      // Returning before draw_as_image_tools leaves no picture behind for a refused code.
      if (command == check(colour)) return command_end::failed;
    }
    // The tools draw their pictures, of the sizes the run checks.
    draw_as_image_tools(step);
    return command_end::succeeded;
  };
  // Nothing sleeps: each requested length is stored in milliseconds, and the tests expect 900
  // after a finished picture and 3000 after a refusal or failure.
  const pause_function pause = [&](std::chrono::milliseconds ms) {
    record.pauses.push_back(static_cast<int>(ms.count()));
  };
  // Both lambdas capture record and out by reference; they are only called within this call,
  // before record.output is read.
  record.status = run_glyphrig(in, out, runner, pause);
  record.output = out.str();
  return record;
}

// The numbers are the glyph codes the run is expected to pass for the typed line, not the typed
// bytes. In the UTF-8 cases, one multi-byte character yields one code.
std::string strip(const std::string& folder, const std::vector<int>& bytes) {
  return expected_strip(folder, bytes);
}

// cwd_ is declared after dir_ because its initialiser reads dir_.path(). Members are built in
// declaration order and destroyed in reverse, so cwd_ goes before the directory does.
class RunFlow : public ::testing::Test {
 protected:
  // Runs after both members exist, so every test starts inside a complete bare tree; tests that
  // remove parts call it again for each case.
  RunFlow() { lay_out_bare_tree(dir_.path()); }

  scratch_dir dir_;
  current_dir_in cwd_{dir_.path()};
};

// output leaves out kFontScreen, which the loop prepends. status defaults to 0, so only failing
// cases spell it out.
struct dialogue_case {
  const char* name;
  std::string input;
  std::string output;  // after the font screen
  std::vector<std::string> commands;
  int status = 0;
};

TEST_F(RunFlow, WholeDialoguesWriteTheirScreensAndRunTheirCommands) {
  const std::string after_text = kWorking;
  const dialogue_case cases[] = {
      {"large, Krishna",
       "1\n10\nGo now\n",
       kColourScreen + kTextPrompt + kWorking + kDone,
       {kCls, kCls, strip("large", {71, 79, 32, 78, 79, 87}), tint("#ff6312"), kCleanUp}},
      {"chat untinted keeps lower case and the left brace",
       "0\n0\nHi{\n",
       kColourScreen + kTextPrompt + kWorking + kDone,
       {kCls, kCls, strip("normal", {72, 105, 123}), kCleanUp}},
      {"letters that no font has: the nearest letters, named before the strip",
       "0\n0\n\xC7\x8D\xC3\xB3"
       "d\xC7\x8E\n",
       kColourScreen + kTextPrompt + kWorking +
           "Drawn with the nearest letters the font has: \xC7\x8D\xE2\x86\x92"
           "A \xC7\x8E\xE2\x86\x92"
           "a\n" +
           kDone,
       {kCls, kCls, strip("normal", {65, 162, 100, 97}), kCleanUp}},
      {"menu, custom code with more words on its line",
       "2\n8\n#00ff00 and more\nok\n",
       kColourScreen + kCodePrompt + kTextPrompt + kWorking + kDone,
       {kCls, kCls, check("#00ff00"), strip("menu", {79, 75}), tint("#00ff00"), kCleanUp}},
      {"a code that the tool does not know is asked again; bare hex gets its #",
       "1\n8\nreed and more\n\nff0000 more\nA\n",
       kColourScreen + kCodePrompt + kCodeRetry + kTextPrompt + kWorking + kDone,
       {kCls, kCls, check("reed"), check("#ff0000"), strip("large", {65}), tint("#ff0000"),
        kCleanUp}},
      {"input ends at the colour code asked again",
       "0\n8\n#ff00001\n",
       kColourScreen + kCodePrompt + kCodeRetry + "\n",
       {kCls, kCls, check("#ff00001")},
       1},
      {"custom code typed on the colour line is discarded",
       "1\n8 #ff0000\nred\nA\n",
       kColourScreen + kCodePrompt + kTextPrompt + kWorking + kDone,
       {kCls, kCls, check("red"), strip("large", {65}), tint("red"), kCleanUp}},
      {"font and colour on one line",
       "1 2\nx\n",
       kColourScreen + kTextPrompt + kWorking + kDone,
       {kCls, kCls, strip("large", {88}), tint("white"), kCleanUp}},
      {"retries at both menus, blank line at the colour prompt, an empty text line",
       "7\n-1\nabc\n99999999999\n7 2\n2\n\n19\n18\n\n",
       kRetry + kRetry + kRetry + kRetry + kRetry + kColourScreen + kRetry + kTextPrompt +
           kWorking + "The text line was empty: there is nothing to draw.\n",
       {kCls, kCls, kCleanUp},
       1},
      {"street sign after a word on the font line",
       "3 hello\nMain st{\n",
       kTextPrompt + kWorking + kDone,
       {kCls, strip("street", {77, 65, 73, 78, 32, 83, 84, 91}), kOnSign, kCleanUp}},
      // 18 pictures of 3 pixels fit the sign with its 3 pixels beside them, 19 do not.
      {"a street sign as long as it can be",
       "3\n" + std::string(18, 'A') + "\n",
       kTextPrompt + kWorking + kDone,
       {kCls, strip("street", std::vector<int>(18, 65)), kOnSign, kCleanUp}},
      {"a street sign that grows with its line",
       "3\n" + std::string(19, 'A') + "\n",
       kTextPrompt + kWorking + kDone,
       {kCls, strip("street", std::vector<int>(19, 65)), expected_line("sign middle", {"53", "10"}),
        expected_line("sign joined"), kOnJoined, kCleanUp}},
      {"plate on the fixed background after ignored answers",
       "4\nabc\nY\nyes\n y\n\nn\n",
       kPlatePrompts + kFitPrompt + kWorking + kDone,
       {kCls, strip("car", {65, 66, 67}), kOnFixedPlate, kCleanUp}},
      {"fitted plate",
       "4\nAB 12\ny\n",
       kPlatePrompts + kFitPrompt + kWorking + kDone,
       {kCls, strip("car", {65, 66, 32, 49, 50}), expected_line("plate left cut", {"101"}),
        expected_line("plate right cut", {"45"}), expected_line("plate two pieces"), kOnJoined,
        kCleanUp}},
      {"plate too wide to fit",
       "4\n" + std::string(15, 'w') + "i\ny\n",
       kPlatePrompts + kFitPrompt + kWorking + kRefusal,
       {kCls, strip("car", {87, 87, 87, 87, 87, 87, 87, 87, 87, 87, 87, 87, 87, 87, 87, 73}),
        expected_line("plate right whole"), expected_line("plate left whole"), kCleanUp},
       1},
      {"the fixed plate refuses a line wider than its lettering",
       "4\n" + std::string(14, 'W') + "\nn\n",
       kPlatePrompts + kFitPrompt + kWorking + kRefusal,
       {kCls, strip("car", std::vector<int>(14, 87)), kCleanUp},
       1},
      {"a plate names what it has no letter like at once",
       "4\n\xE6\xBC\xA2\xE5\xAD\x97\nn\n",  // 漢字
       kPlatePrompts + kFitPrompt + kWorking +
           "Left out, as this font has no letter like them: \xE6\xBC\xA2 \xE5\xAD\x97\n"
           "None of these characters has a picture in this font: there is nothing to draw.\n",
       {kCls, kCleanUp},
       1},
      {"a plate draws ü as Ü, names what it has no picture for and draws the rest",
       "4\n\xC3\xBC{b\xC3\xBC\x81\nn\n",
       kPlatePrompts + kFitPrompt + kWorking +
           "Left out, as this font has no picture for them: {\n" + kDone,
       {kCls, strip("car", {154, 66, 154, 154}), kOnFixedPlate, kCleanUp}},
      {"a fitted plate of characters without pictures draws nothing and says why",
       "4\n@{\ny\n",
       kPlatePrompts + kFitPrompt + kWorking +
           "Left out, as this font has no picture for them: @ {\n"
           "None of these characters has a picture in this font: there is nothing to draw.\n",
       {kCls, kCleanUp},
       1},
      {"a plate typed in UTF-8: the width of byte 142 is 12",
       "4\n\xC3\x84\ny\n",
       kPlatePrompts + kFitPrompt + kWorking + kDone,
       {kCls, strip("car", {142}), expected_line("plate left cut", {"101"}),
        expected_line("plate right cut", {"89"}), expected_line("plate two pieces"), kOnJoined,
        kCleanUp}},
      {"a line end missing at the end of input",
       "1\n0\nHello",
       kColourScreen + kTextPrompt + kWorking + kDone,
       {kCls, kCls, strip("large", {72, 69, 76, 76, 79}), kCleanUp}},
  };
  // All cases share one fixture and so one tree. Each run replaces the previous result picture,
  // and the case name goes into each failure message to tell them apart.
  for (const auto& c : cases) {
    const run_record record = run(c.input);
    EXPECT_EQ(record.status, c.status) << c.name;
    EXPECT_EQ(record.output, kFontScreen + c.output) << c.name;
    EXPECT_EQ(record.commands, c.commands) << c.name;
  }
}

// One pause per run. With the fitted plate (y), 14 W's are drawn and paused 900 ms, while 16 are
// refused and paused 3000 ms. With the fixed plate (n), 13 are drawn; the main test shows it
// refusing 14.
TEST_F(RunFlow, PausesBrieflyBeforeExitAndLongerAfterARefusal) {
  EXPECT_EQ(run("3\nA\n").pauses, std::vector<int>{900});
  EXPECT_EQ(run("4\n" + std::string(14, 'W') + "\ny\n").pauses, std::vector<int>{900});
  EXPECT_EQ(run("4\n" + std::string(16, 'W') + "\ny\n").pauses, std::vector<int>{3000});
  EXPECT_EQ(run("4\n" + std::string(13, 'W') + "\nn\n").pauses, std::vector<int>{900});
}

// The first clear screen comes before anything is written. The second comes exactly when the font
// screen has been written in full, so each menu starts on a clean screen.
TEST_F(RunFlow, ClearsTheScreenBeforeEachMenu) {
  const run_record record = run("0\n5\nx\n");
  ASSERT_GE(record.commands.size(), 2u);
  EXPECT_EQ(record.command_offsets[0], 0u);
  EXPECT_EQ(record.command_offsets[1], kFontScreen.size());
}

// Only one line is typed: 3, a thousand spaces, then AB. The strip at commands.at(1), right after
// the street path's single clear screen, shows those letters are still drawn.
TEST_F(RunFlow, TakesTheTextAfterMoreThanAThousandLeftoverCharacters) {
  const run_record record = run("3" + std::string(1000, ' ') + "AB\n");
  EXPECT_EQ(record.commands.at(1), strip("street", {65, 66}));
}

// Four commands are expected: clear, clear, strip and clean-up, with no tint for colour 0. Each of
// the 100,000 bytes names its own picture in the one strip command.
TEST_F(RunFlow, AHundredThousandByteLineNamesAPictureForEachByte) {
  const run_record record = run("0\n0\n" + std::string(100'000, 'x') + "\n");
  ASSERT_EQ(record.commands.size(), 4u);
  EXPECT_EQ(record.commands[2], strip("normal", std::vector<int>(100'000, 120)));
}

// Each input stops at a different prompt. Blank or space-only lines at the code prompt print no
// retry, and the Y and yes answers at the fit prompt are not taken. Ending input gives status 1, a
// newline after the last screen, clear screens only and no pause.
TEST_F(RunFlow, EndOfInputAtAnyPromptEndsTheRunWithoutRunningAnything) {
  const std::pair<const char*, std::string> cases[] = {
      {"", kFontScreen},
      {"9\n", kFontScreen + kRetry},
      {"1\n", kFontScreen + kColourScreen},
      {"1\n8\n", kFontScreen + kColourScreen + kCodePrompt},
      {"1\n8\n\n \n", kFontScreen + kColourScreen + kCodePrompt},
      {"2\n3\n", kFontScreen + kColourScreen + kTextPrompt},
      {"3\n", kFontScreen + kTextPrompt},
      {"4\n", kFontScreen + kPlatePrompts},
      {"4\nABC\n", kFontScreen + kPlatePrompts + kFitPrompt},
      {"4\nABC\nY\nyes\n", kFontScreen + kPlatePrompts + kFitPrompt},
  };
  for (const auto& [input, screen] : cases) {
    // An earlier picture is written first, so the final check shows that a run ending during the
    // questions removes nothing.
    std::ofstream(std::string(kResultPicture)) << "an earlier picture";
    const run_record record = run(input);
    EXPECT_EQ(record.status, 1) << input;
    EXPECT_EQ(record.output, screen + "\n") << input;
    for (const std::string& command : record.commands) EXPECT_EQ(command, kCls) << input;
    EXPECT_TRUE(record.pauses.empty()) << input;
    EXPECT_TRUE(std::filesystem::exists(std::string(kResultPicture))) << input;
  }
}

// Each case removes one part that the chosen path reads. The run must name it with the hint and
// return 1. It must run a clear screen and then the clean-up last, pause 3000 ms, and leave no
// result picture, since the old one was removed before drawing.
TEST_F(RunFlow, AMissingPartOfTheTreeIsNamedAndNothingIsDrawn) {
  const std::string hint =
      "): start glyphrig in the folder unpacked from its archive, which holds alphabet/ and "
      "imagemagick/.\n";
  const struct {
    const char* input;
    std::string removed;
    std::string screens;
    std::string message;
  } cases[] = {
      {"2\n0\nA\n", "alphabet/menu", kColourScreen + kTextPrompt,
       "Missing alphabet/menu/ (the glyph pictures of this font"},
      {"3\nA\n", std::string(kStreetBackground), kTextPrompt,
       "Missing " + std::string(kStreetBackground) + " (a background picture"},
      {"4\nA\nn\n", std::string(kFixedPlate), kPlatePrompts + kFitPrompt,
       "Missing " + std::string(kFixedPlate) + " (a background picture"},
      {"4\nA\ny\n", std::string(kPlateMiddle), kPlatePrompts + kFitPrompt,
       "Missing " + std::string(kPlateMiddle) + " (a background picture"},
  };
  for (const auto& c : cases) {
    // Rebuilt every case because the previous case removed a part of the tree.
    lay_out_bare_tree(dir_.path());
    std::filesystem::remove_all(c.removed);
    std::ofstream(std::string(kResultPicture)) << "an earlier picture";
    const run_record record = run(c.input);
    EXPECT_EQ(record.status, 1) << c.removed;
    EXPECT_EQ(record.output, kFontScreen + c.screens + kWorking + c.message + hint) << c.removed;
    EXPECT_EQ(record.commands.back(), kCleanUp) << c.removed;
    // end()[-2] is the command just before the last: a clear screen ahead of the clean-up.
    EXPECT_EQ(record.commands.end()[-2], kCls) << c.removed;
    EXPECT_EQ(record.pauses, std::vector<int>{3000}) << c.removed;
    EXPECT_FALSE(std::filesystem::exists(std::string(kResultPicture))) << c.removed;
  }
}

// With both fixed backgrounds gone, a fitted plate and a coloured line still end with 0, so only
// the backgrounds a path reads are required.
TEST_F(RunFlow, OnlyTheBackgroundsThatTheRunReadsMustBeThere) {
  std::filesystem::remove(std::string(kFixedPlate));
  std::filesystem::remove(std::string(kStreetBackground));
  EXPECT_EQ(run("4\nA\ny\n").status, 0);
  EXPECT_EQ(run("1\n0\nA\n").status, 0);
}

// Each case picks at most one fault by matching part of a command line: that tool draws nothing,
// cannot start, or leaves its last argument's file at half size. commands_run counts up to the
// failing command, and the clean-up must follow it directly.
TEST_F(RunFlow, AStepThatMakesNoPictureOrCannotStartEndsTheRunWithoutDone) {
  const std::string empty_line = "The text line was empty: there is nothing to draw.\n";
  const std::string full =
      "ImageMagick could not write " + std::string(kResultPicture) + ": the disk may be full.\n";
  // Each string names a command by a part of it.
  const struct {
    const char* name;
    std::string input;
    std::string undrawn;       // the command whose tool draws nothing
    std::string cannot_start;  // the command whose tool cannot be started
    std::string cut_short;     // the command whose picture comes out cut short
    std::string after_working;
    size_t commands_run;  // before the clean-up, the failing one included
  } cases[] = {
      {"the join makes no picture", "4\nAB\ny\n", std::string(kResultPicture), "", "", full, 2},
      {"an empty line makes no picture", "1\n0\n\n", "", "", "", empty_line, 2},  // no tool
      {"no tool for the join", "1\n0\nA\n", "", "+append +repage " + std::string(kResultPicture),
       "", "", 3},
      {"no tool for the tint", "1\n5\nA\n", "", "+level-colors", "", "", 4},
      {"no tool for a plate piece", "4\nAB\ny\n", "", std::string(kLeftPiece), "", "", 3},
      {"the tint cut short", "1\n5\nA\n", "", "", "+level-colors", full, 4},
      {"the sign not laid on its background", "3\nA\n", std::string(kStreetBackground), "", "",
       "ImageMagick could not finish " + std::string(kResultPicture) +
           ": it came out 3 x 4 pixels, not 60 x 10.\n",
       3},
      {"a plate piece cut short", "4\nAB\ny\n", "", "", std::string(kRightPiece),
       "ImageMagick could not write " + std::string(kRightPiece) + ": the disk may be full.\n", 4},
  };
  // An empty part matches no command, so a field left empty turns that fault off.
  const auto names = [](const std::string& command, const std::string& part) {
    return !part.empty() && command.find(part) != std::string::npos;
  };
  for (const auto& c : cases) {
    std::ofstream(std::string(kResultPicture)) << "an earlier picture";
    std::vector<std::string> commands;
    std::istringstream in(c.input);
    std::ostringstream out;
    std::vector<int> pauses;
    const int status = run_glyphrig(
        in, out,
        [&](const command& step, tool_output) {
          const std::string command = command_line(step);
          commands.push_back(command);
          // not_started returns before drawing, so nothing of that step is written.
          if (names(command, c.cannot_start)) return command_end::not_started;
          if (!names(command, c.undrawn)) draw_as_image_tools(step);
          // The last argument is taken as the picture the step writes. Halving that file makes the
          // run report it as unwritten, as on a full disk.
          if (names(command, c.cut_short)) {
            const std::string picture = step.arguments.back().text;
            std::filesystem::resize_file(picture, std::filesystem::file_size(picture) / 2);
          }
          return command_end::succeeded;
        },
        [&](std::chrono::milliseconds ms) { pauses.push_back(static_cast<int>(ms.count())); });
    // Every fault ends with status 1, the message right after the working line, the clean-up, a
    // 3000 ms pause and no result picture.
    EXPECT_EQ(status, 1) << c.name;
    EXPECT_TRUE(out.str().ends_with(kWorking + c.after_working)) << c.name << ": " << out.str();
    ASSERT_EQ(commands.size(), c.commands_run + 1) << c.name;
    EXPECT_EQ(commands.back(), kCleanUp) << c.name;
    EXPECT_EQ(pauses, std::vector<int>{3000}) << c.name;
    EXPECT_FALSE(std::filesystem::exists(std::string(kResultPicture))) << c.name;
  }
}

// Signals are raised from inside the runner or the pause. Before done, the run must clean up,
// print the stopped line and return 130, 129 or 143 for SIGINT, SIGHUP or SIGTERM. After a refusal
// the status stays 1, and after done it stays 0 with the picture kept.
TEST_F(RunFlow, AnInterruptWhileDrawingLeavesNothingDrawnAndAfterDoneOnlyCutsThePauseShort) {
  const std::string stopped =
      "Stopped before the picture was finished: no " + std::string(kResultPicture) + " is left.\n";
  // Each case names the command during which the signal comes, by a part of
  // it, or the pause by its length.
  const struct {
    const char* name;
    std::string input;
    int signal;
    std::string during;
    int status;
  } cases[] = {
      {"Ctrl+C at the strip", "1\n5\nA\n", SIGINT, "+append +repage " + std::string(kResultPicture),
       130},
      {"a closed terminal at the tint", "1\n5\nA\n", SIGHUP, "+level-colors", 129},
      {"SIGTERM at a plate piece", "4\nAB\ny\n", SIGTERM, std::string(kRightPiece), 143},
      {"Ctrl+C at the plate", "4\nAB\ny\n", SIGINT,
       std::string(kJoinedBackground) + " " + std::string(kResultPicture), 130},
      {"Ctrl+C at the clean-up", "3\nA\n", SIGINT, kCleanUp, 130},
      // The run has cleaned up and said why already: the pause is only cut short.
      {"Ctrl+C at a refusal's pause", "4\n" + std::string(16, 'W') + "\ny\n", SIGINT, "3000", 1},
      {"Ctrl+C at a refusal's clean-up", "4\n" + std::string(16, 'W') + "\ny\n", SIGINT, kCleanUp,
       1},
      {"Ctrl+C after done", "4\nAB\ny\n", SIGINT, "900", 0},
  };
  for (const auto& c : cases) {
    std::vector<std::string> commands;
    std::istringstream in(c.input);
    std::ostringstream out;
    const int status = run_glyphrig(
        in, out,
        [&](const command& step, tool_output) {
          const std::string command = command_line(step);
          commands.push_back(command);
          draw_as_image_tools(step);
          // Only the first time: the clean-up runs again after the interrupt.
          if (command.find(c.during) != std::string::npos &&
              std::count(commands.begin(), commands.end(), command) == 1) {
            raise(c.signal);
          }
          return command_end::succeeded;
        },
        [&](std::chrono::milliseconds ms) {
          // The pause is matched by its length written as text, so 3000 picks a refusal's pause
          // and 900 the closing one.
          if (std::to_string(ms.count()) == c.during) raise(c.signal);
        });
    // Resetting the three signals to their default after each run keeps the next case from
    // starting under a handler this run set.
    for (const int signal : {SIGINT, SIGHUP, SIGTERM}) std::signal(signal, SIG_DFL);
    EXPECT_EQ(status, c.status) << c.name;
    if (c.status == 0) {
      EXPECT_TRUE(out.str().ends_with("done\n")) << c.name;
      EXPECT_TRUE(std::filesystem::exists(std::string(kResultPicture))) << c.name;
      continue;
    }
    if (c.status == 1) {
      // A refusal has already cleaned up, so neither the picture nor either plate piece may
      // remain, even when the signal came during its pause or clean-up.
      EXPECT_TRUE(out.str().ends_with(kRefusal)) << c.name << ": " << out.str();
      for (const std::string& left :
           {std::string(kResultPicture), std::string(kLeftPiece), std::string(kRightPiece)}) {
        EXPECT_FALSE(std::filesystem::exists(left)) << c.name << ": " << left;
      }
      continue;
    }
    // The stopped line and a final clean-up must come, and every intermediate picture, including
    // the joined background, must be gone.
    EXPECT_TRUE(out.str().ends_with(stopped)) << c.name << ": " << out.str();
    EXPECT_EQ(commands.back(), kCleanUp) << c.name;
    for (const std::string& left : {std::string(kResultPicture), std::string(kLeftPiece),
                                    std::string(kRightPiece), std::string(kJoinedBackground)}) {
      EXPECT_FALSE(std::filesystem::exists(left)) << c.name << ": " << left;
    }
  }
}

// With alphabet/ gone, the run stops before the font screen. The message is the only output, and
// no command, not even a clear screen, is run.
TEST_F(RunFlow, OutsideAWorkingTreeSaysWhereToStartBeforeAskingAnything) {
  std::filesystem::remove_all("alphabet");
  const run_record record = run("1\n0\nA\n");
  EXPECT_EQ(record.status, 1);
  EXPECT_EQ(record.output,
            "There is no alphabet/ folder here: start glyphrig in its own folder, the one that "
            "holds alphabet/ and imagemagick/.\n");
  EXPECT_TRUE(record.commands.empty());
}

}  // namespace

}  // namespace glyphrig
