/*
 * Checks the POSIX command runner inside a scratch working tree. Each test lays out small
 * executable scripts where the runner looks for its programs and runs one command. It then
 * compares what the scripts wrote to calls.log, and what reached the error stream, with what it
 * expects. During a run PATH holds only the tree's bin/, so a program is found only where a test
 * put it.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "request/tree_paths.h"
#include "system/process.h"
#include "testing/scratch_tree.h"

namespace glyphrig {
namespace {

// Sets PATH for one test and puts the old one back.
class path_set_to {
 public:
  explicit path_set_to(const std::string& value) : previous_(std::getenv("PATH")) {
    setenv("PATH", value.c_str(), 1);
  }
  ~path_set_to() { setenv("PATH", previous_.c_str(), 1); }

 private:
  std::string previous_;
};

class SystemCommand : public ::testing::Test {
 protected:
  // Runs one command in the scratch tree, with PATH holding only its bin/.
  std::string run(const command& step) {
    // With PATH narrowed to bin/, find_on_path searches only there, so no ImageMagick installed on
    // the machine answers a case.
    path_set_to path((dir_.path() / "bin").string());
    std::ostringstream console;
    ended_ = run_system_command(step, tool_output::shown, console, errors_);
    // The runner only flushes this stream before a program starts, and the program writes to the
    // real standard output, so nothing should land here.
    EXPECT_EQ(console.str(), "");
    return dir_.read("calls.log");
  }

  scratch_dir dir_;
  current_dir_in cwd_{dir_.path()};
  std::ostringstream errors_;
  command_end ended_ = command_end::not_started;
};

struct launch_case {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;  // executable files to lay out
  command step;
  std::string calls;
  // The exact error text, where empty means the program must have started.
  std::string errors;
};

TEST_F(SystemCommand, FindsEachProgramTheWayTheWorkingTreeNamesIt) {
  const std::string im = recording_tool("local");
  const std::string missing_tool =
      "glyphrig: cannot run \"imagemagick/convert\": not found; install ImageMagick (Debian: "
      "apt-get install imagemagick)\n";
  // Worked case, the system's magick before convert: both sit in bin/. resolve finds nothing in
  // the tree, then finds magick on PATH first and runs it with no tool word. The log therefore
  // reads magick [a.png] [r.png], and the legacy convert never runs.
  const launch_case cases[] = {
      {"the tool in the tree, with a word that Windows gets with backslashes",
       {{std::string(kConvertTool) + ".exe", im}},
       {program::convert, {argument(std::string(kPlateRight), true), "-crop", "+0+0", "x.png"}},
       "local [" + std::string(kPlateRight) + "] [-crop] [+0+0] [x.png]\n",
       ""},
      {"the tool without its .exe",
       {{"imagemagick/composite", im}},
       {program::composite, {"-gravity", "center", "a.png", "b.png", "a.png"}},
       "local [-gravity] [center] [a.png] [b.png] [a.png]\n",
       ""},
      {"the system's tool",
       {{"bin/convert", recording_tool("system")}},
       {program::convert, {"+append", "+repage", std::string(kResultPicture)}},
       "system [+append] [+repage] [" + std::string(kResultPicture) + "]\n",
       ""},
      // There convert is ImageMagick 7's legacy name, which warns on every call.
      {"the system's magick before the system's convert",
       {{"bin/convert", recording_tool("legacy")}, {"bin/magick", recording_tool("magick")}},
       {program::convert, {"a.png", "r.png"}},
       "magick [a.png] [r.png]\n",
       ""},
      {"the tree's tool before the system's magick",
       {{"imagemagick/composite", im}, {"bin/magick", recording_tool("magick")}},
       {program::composite, {"a.png", "r.png"}},
       "local [a.png] [r.png]\n",
       ""},
      {"ImageMagick 7 as composite",
       {{"bin/magick", recording_tool("magick")}},
       {program::composite, {"-gravity", "center", "r.png"}},
       "magick [composite] [-gravity] [center] [r.png]\n",
       ""},
      // "magick convert" would warn on every call.
      {"ImageMagick 7 as convert",
       {{"bin/magick", recording_tool("magick")}},
       {program::convert, {"a.png", "+append", "+repage", "r.png"}},
       "magick [a.png] [+append] [+repage] [r.png]\n",
       ""},
      {"ImageMagick 7 in the tree before the system's tool",
       {{std::string(kMagickTool) + ".exe", recording_tool("tree-magick")},
        {"bin/convert", recording_tool("system")}},
       {program::convert, {"a.png", "r.png"}},
       "tree-magick [a.png] [r.png]\n",
       ""},
      {"ImageMagick 7 in the tree before the legacy name beside it",
       {{"imagemagick/magick", recording_tool("tree-magick")},
        {"imagemagick/composite", recording_tool("legacy")}},
       {program::composite, {"-gravity", "center", "a.png", "r.png"}},
       "tree-magick [composite] [-gravity] [center] [a.png] [r.png]\n",
       ""},
      {"no tool anywhere", {}, {program::convert, {"a.png", "b.png"}}, "", missing_tool},
      {"the script beside the .bat",
       {{std::string(kCleanUpScript) + ".sh", recording_tool("script")}},
       {program::clean_up_script, {}},
       "script\n",
       ""},
      {"no script",
       {},
       {program::clean_up_script, {}},
       "",
       "glyphrig: cannot run \"" + std::string(kCleanUpScript) + ".sh" +
           "\": not found; start glyphrig in its "
           "working tree, where alphabet/ holds it\n"},
  };
  for (const auto& c : cases) {
    // Keeps bin/ in place even for a case with no files there, so PATH names an existing folder.
    dir_.write("bin/.keep", "");
    for (const auto& [path, content] : c.files) dir_.write(path, content, true);
    EXPECT_EQ(run(c.step), c.calls) << c.name;
    EXPECT_EQ(errors_.str(), c.errors) << c.name;
    // A case without error text must have started its program, whether it then succeeded or
    // failed; a case with error text must end as not_started.
    EXPECT_EQ(ended_ != command_end::not_started, c.errors.empty()) << c.name;
    // Every laid-out folder and the log go before the next case, since a leftover file would
    // change which program that case finds.
    std::filesystem::remove_all(dir_.path() / "bin");
    std::filesystem::remove_all(dir_.path() / "imagemagick");
    std::filesystem::remove_all(dir_.path() / "alphabet");
    std::filesystem::remove(dir_.path() / "calls.log");
    errors_.str("");
  }
}

TEST_F(SystemCommand, HandsEveryWordToTheToolVerbatimWithoutAShell) {
  dir_.write(std::string(kConvertTool) + ".exe", recording_tool("convert"), true);
  // Each word would run a command or make a file named pwned if a shell read it.
  const std::string hostile[] = {
      "black,x;touch${IFS}pwned", "black,$(touch${IFS}pwned)",  "black,`touch${IFS}pwned`",
      "black,x|touch${IFS}pwned", "black,x&&touch${IFS}pwned&", "black,x>pwned",
      "black,'\"x\"'*?~%^!",
  };
  for (const std::string& word : hostile) {
    // posix_spawn hands each word over as one argument, so the log shows it whole and no pwned
    // file appears.
    EXPECT_EQ(
        run({program::convert, {std::string(kResultPicture), "+level-colors", word, "r.png"}}),
        "convert [" + std::string(kResultPicture) + "] [+level-colors] [" + word + "] [r.png]\n");
    EXPECT_FALSE(dir_.exists("pwned")) << word;
    std::filesystem::remove(dir_.path() / "calls.log");
  }
}

TEST_F(SystemCommand, WaitsForTheProgramAndTellsHowItEnded) {
  // kill -KILL $$ ends the script by a signal, so WIFEXITED is false and the run counts as failed,
  // just as a nonzero status does.
  const std::pair<const char*, command_end> endings[] = {
      {"exit 0", command_end::succeeded},
      {"exit 3", command_end::failed},
      {"kill -KILL $$", command_end::failed},
  };
  for (const auto& [how, ended] : endings) {
    dir_.write(std::string(kConvertTool) + ".exe",
               "#!/bin/sh\necho finished > calls.log; " + std::string(how) + "\n", true);
    // The log line shows the runner waited until the script had run.
    EXPECT_EQ(run({program::convert, {}}), "finished\n") << how;
    EXPECT_EQ(ended_, ended) << how;
  }
}

TEST_F(SystemCommand, SaysWhyAProgramCouldNotStart) {
  // The file is executable but has no #! line, so exec fails with ENOEXEC inside posix_spawn. The
  // runner then names the file it tried along with strerror's text for that error.
  dir_.write(std::string(kConvertTool) + ".exe", "no interpreter line", true);
  run({program::convert, {"a"}});
  EXPECT_EQ(errors_.str(), "glyphrig: cannot run \"" + std::string(kConvertTool) + ".exe" +
                               "\": Exec format error\n");
}

// The console text of "cls" with standard output swapped for `fd`.
std::string cls_with_standard_output(int fd) {
  // run_system_command checks isatty on descriptor 1 itself, so the real standard output points at
  // fd for the call and is restored from a saved copy afterwards.
  const int saved = dup(STDOUT_FILENO);
  dup2(fd, STDOUT_FILENO);
  std::ostringstream console, errors;
  EXPECT_EQ(run_system_command(kClearScreen, tool_output::shown, console, errors),
            command_end::succeeded);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  EXPECT_EQ(errors.str(), "");
  return console.str();
}

TEST(SystemCommandCls, ClearsOnlyATerminal) {
  // A pseudo-terminal pair gives a real terminal without one attached to the test; its other end
  // becomes standard output.
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  EXPECT_EQ(cls_with_standard_output(terminal), "\x1b[H\x1b[2J\x1b[3J");
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  // A pipe is no terminal, so nothing is written, though the command still counts as succeeded.
  EXPECT_EQ(cls_with_standard_output(pipe_ends[1]), "");
  for (const int fd : {terminal, master, pipe_ends[0], pipe_ends[1]}) close(fd);
}

}  // namespace

}  // namespace glyphrig
