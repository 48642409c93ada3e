// Windows starts the image tools itself, as the Linux layer does: each word
// goes to CreateProcess as it is written, quoted only for the tool's own
// argument splitter. No command interpreter ever reads the typed colour code,
// and cmd.exe's limit of 8,191 characters does not apply. The clean-up script
// holds nothing typed, and goes through cmd.exe, as its contents are the
// user's to change. "cls" starts no program: a busy system may fail to start
// one, and the console can be cleared directly.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <vector>

#include "request/tree_paths.h"
#include "system/argument_quote.h"
#include "system/interrupts.h"
#include "system/process.h"

namespace glyphrig {
namespace {

// CreateProcess takes a command line of at most this many characters.
constexpr size_t kLongestCommandLine = 32'767 - 1;

bool is_file(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

command_end cannot_run(std::ostream& errors, const std::string& program, const std::string& why) {
  errors << "glyphrig: cannot run \"" << program << "\": " << why << '\n' << std::flush;
  return command_end::not_started;
}

// What to start for a tool: the program file and the whole command line,
// whose first word names it.
struct launch {
  std::string file;
  std::string command_line;
};

// The tool in the working tree, or ImageMagick 7's magick.exe beside it:
// itself for convert, "magick composite" for composite. `words` are the
// quoted arguments, each after a space.
std::optional<launch> find_tool(program tool, const std::string& words) {
  const std::string path = windows_program(tool);
  if (is_file(path)) return launch{path, path + words};
  const std::string magick = windows_word(argument(std::string(kMagickTool), true)) + ".exe";
  if (is_file(magick)) {
    return launch{magick, magick + (tool == program::convert ? "" : " composite") + words};
  }
  return std::nullopt;
}

// The child writes to and reads from the same console, file or pipe as the
// program.
STARTUPINFOA shared_standard_handles() {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
    SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  }
  return startup;
}

std::string system_message(DWORD error) {
  char* text = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string message = length ? std::string(text, length) : "error " + std::to_string(error);
  LocalFree(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                              message.back() == ' ' || message.back() == '.')) {
    message.pop_back();
  }
  return message;
}

// Where a hidden program's output goes, for as long as the program runs.
class null_device {
 public:
  null_device() {
    SECURITY_ATTRIBUTES inherited{};
    inherited.nLength = sizeof inherited;
    inherited.bInheritHandle = TRUE;
    handle_ = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                          OPEN_EXISTING, 0, nullptr);
  }
  ~null_device() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  null_device(const null_device&) = delete;
  null_device& operator=(const null_device&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// Starts a program with the whole command line and waits for it; an
// interrupt stops it (interrupts.h).
command_end start_and_wait(const char* file, std::string line, const std::string& name,
                           tool_output output, std::ostream& errors) {
  STARTUPINFOA startup = shared_standard_handles();
  // Opened only for a hidden program: every inheritable handle goes to every
  // child started meanwhile.
  std::optional<null_device> nothing;
  if (output == tool_output::hidden) nothing.emplace();
  if (nothing && nothing->get() != INVALID_HANDLE_VALUE) {
    startup.hStdOutput = nothing->get();
    startup.hStdError = nothing->get();
  }
  PROCESS_INFORMATION process{};
  DWORD error = 0;
  const watched_tool tool([&]() -> process_ref {
    // A group of its own: Ctrl+C does not reach it, so that it ends only
    // once the interrupt is noted, and cmd.exe does not ask whether to
    // stop the script.
    if (!CreateProcessA(file, line.data(), nullptr, nullptr, TRUE, CREATE_NEW_PROCESS_GROUP,
                        nullptr, nullptr, &startup, &process)) {
      error = GetLastError();
      return kNoProcess;
    }
    return reinterpret_cast<process_ref>(process.hProcess);
  });
  if (tool.process() == kNoProcess) return cannot_run(errors, name, system_message(error));
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 1;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return status == 0 ? command_end::succeeded : command_end::failed;
}

command_end run_tool(const command& step, tool_output output, std::ostream& errors) {
  std::string words;
  for (const argument& word : step.arguments) words += ' ' + quote_argument(windows_word(word));
  const auto found = find_tool(step.tool, words);
  if (!found) {
    const auto exe = [](std::string_view tool) {
      return std::string(tool.substr(tool.rfind('/') + 1)) + ".exe";
    };
    return cannot_run(errors, windows_program(step.tool),
                      "not found; put ImageMagick's " + exe(kConvertTool) + " and " +
                          exe(kCompositeTool) + ", or its " + exe(kMagickTool) + ", into the " +
                          std::string(kToolFolder) + " folder (see " + std::string(kToolFolder) +
                          "\\README.txt)");
  }
  if (found->command_line.size() > kLongestCommandLine) {
    // Only a long text line makes a long command line.
    errors << "glyphrig: the text is too long to hand to the image tool: its command line of "
           << found->command_line.size() << " bytes is more than this system accepts\n"
           << std::flush;
    return command_end::not_started;
  }
  return start_and_wait(found->file.c_str(), found->command_line, found->file, output, errors);
}

// The clean-up script, through the command interpreter that the C runtime's
// system() would start.
command_end run_clean_up(const std::string& script, std::ostream& errors) {
  if (!is_file(script)) {
    return cannot_run(
        errors, script,
        "not found; start glyphrig in its own folder, beside alphabet and imagemagick");
  }
  const char* interpreter = std::getenv("ComSpec");
  const std::string program = interpreter && *interpreter ? interpreter : "cmd.exe";
  return start_and_wait(nullptr, "\"" + program + "\" /c " + script, program, tool_output::shown,
                        errors);
}

// Blanks the console's whole buffer and puts the cursor home. A file or a
// pipe gets the form feed that cmd.exe's cls writes there.
void clear_screen() {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO screen;
  if (!GetConsoleScreenBufferInfo(output, &screen)) {
    DWORD written = 0;
    WriteFile(output, "\f", 1, &written, nullptr);
    return;
  }
  const DWORD cells = static_cast<DWORD>(screen.dwSize.X) * static_cast<DWORD>(screen.dwSize.Y);
  const COORD home{0, 0};
  DWORD written = 0;
  FillConsoleOutputCharacterA(output, ' ', cells, home, &written);
  FillConsoleOutputAttribute(output, screen.wAttributes, cells, home, &written);
  SetConsoleCursorPosition(output, home);
}

}  // namespace

command_end run_system_command(const command& step, tool_output output, std::ostream& console,
                               std::ostream& errors) {
  // The started program writes to the same console; what this program wrote
  // before, still in a buffer of the stream or the C runtime, goes first.
  console.flush();
  std::fflush(nullptr);
  switch (step.tool) {
    case program::clear_screen:
      clear_screen();
      return command_end::succeeded;
    case program::clean_up_script:
      return run_clean_up(windows_program(step.tool), errors);
    case program::convert:
    case program::composite:
      break;
  }
  return run_tool(step, output, errors);
}

}  // namespace glyphrig
