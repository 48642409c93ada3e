// Glyphrig: asks for a typeface, a tint and a line of text, and draws the line
// into result.png in the working directory with ImageMagick.

#include <iostream>

#include "dialogue/run_flow.h"
#include "system/console.h"
#include "system/interrupts.h"
#include "system/process.h"

int main() {
  const glyphrig::command_runner run_command = [](const glyphrig::command& step,
                                                  glyphrig::tool_output output) {
    return glyphrig::run_system_command(step, output, std::cout, std::cerr);
  };
  const glyphrig::utf8_console console;
  return glyphrig::run_glyphrig(std::cin, std::cout, run_command, glyphrig::pause_console);
}
