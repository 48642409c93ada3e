#ifndef GLYPHRIG_FUZZ_COMMAND_SHAPES_H_
#define GLYPHRIG_FUZZ_COMMAND_SHAPES_H_

#include <string_view>

#include "system/command.h"

// Whether `line` is a command line the program can make: a row of the table
// of command lines (tests/command_lines.txt), whose words for one run are
// what the row allows there: the glyph pictures of one font as it folds
// them, one colour word, a cut within its piece, a sign's middle. Read from
// the table rather than from the program's builders, so a builder that goes
// wrong cannot agree with it by accident.
bool is_program_command(std::string_view line);

// The same for a command, each of whose words must also be one word, as
// Windows shows it.
bool is_program_command(const glyphrig::command& step);

#endif  // GLYPHRIG_FUZZ_COMMAND_SHAPES_H_
