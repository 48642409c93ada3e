/*
 * Checks is_program_command against the table of command lines. The first test fills named rows
 * through expected_line and lists lines that must be accepted next to near misses that must not
 * be: a trailing space, upper case, '/' for '\\', numbers out of range or with a leading zero,
 * unfolded bytes and a font switched midway. The second test calls the program's own builders
 * (plate_steps, strip_step after glyph_pass, tint_step, sign_steps and colour_check_command) over
 * ranges of inputs, and every command they return must pass.
 */
#include "command_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "glyphs/character_glyphs.h"
#include "glyphs/glyph_pass.h"
#include "imaging/image_commands.h"
#include "request/tree_paths.h"
#include "testing/command_table.h"

namespace glyphrig {
namespace {

// Each helper fills the named row of the table with the given words; row with an empty word passes
// the name alone.
std::string strip(const std::string& glyph_list) { return expected_line("strip", {glyph_list}); }
std::string tint(const std::string& colour) { return expected_line("tint", {colour}); }
std::string row(const char* name, const std::string& word = {}) {
  return word.empty() ? expected_line(name) : expected_line(name, {word});
}
// The line with '/' for each '\\'.
std::string with_slashes(std::string line) {
  // Lets a case swap each backslash in a row's line for a forward slash; the cases below expect
  // the result to be refused.
  std::replace(line.begin(), line.end(), '\\', '/');
  return line;
}

// One case: a whole command line, and whether is_program_command must accept it.
struct shape_case {
  std::string line;
  bool known;
};

TEST(IsProgramCommand, KnowsEachShapeAndNothingNearIt) {
  // "cls " fails because match compares the row's tail exactly. A tint with shell signs still
  // passes, since any single word counts as a colour. Cutting the strip before " +append" or
  // dropping the tint's last word removes the row's tail, so match finds no shape.
  const shape_case cases[] = {
      {"cls", true},
      {"cls ", false},
      {"CLS", false},
      {row("clean up"), true},
      {with_slashes(row("clean up")), false},
      // The strip.
      {strip(""), false},  // no strip is run without a picture
      {strip("alphabet/large/65.png alphabet/large/0.png alphabet/large/255.png"), true},
      {strip("alphabet/normal/97.png alphabet/normal/123.png"), true},
      {strip("alphabet/car/90.png alphabet/car/96.png"), true},
      {strip("alphabet/menu/u0416.png alphabet/menu/u20AC.png"), true},
      {strip("alphabet/car/u0416.png"), false},     // a plate has none
      {strip("alphabet/normal/u00E9.png"), false},  // é is 130
      {strip("alphabet/normal/u20ac.png"), false},
      {strip("alphabet/car/124.png"), false},     // no plate width
      {strip("alphabet/large/97.png"), false},    // not folded
      {strip("alphabet/street/123.png"), false},  // not folded
      {strip("alphabet/large/65.png alphabet/menu/65.png"), false},
      {strip("alphabet/large/256.png"), false},
      {strip("alphabet/large/065.png"), false},
      {strip("alphabet/large/-1.png"), false},
      {strip("alphabet/large/.png"), false},
      {strip("alphabet/small/65.png"), false},
      {strip("alphabet/large/65.png "), false},  // two spaces
      {strip("alphabet/large/65.png") + " ", false},
      {strip("alphabet/large/65.png").substr(0, strip("alphabet/large/65.png").find(" +append")),
       false},
      // The tint.
      {tint("#ff6312"), true},
      {tint("x;rm${IFS}-rf\x01\xff"), true},
      {tint(""), false},
      {tint("red green"), false},
      {tint("red\tgreen"), false},
      {tint("red").substr(0, tint("red").rfind(' ')), false},  // no picture to write
      // The street sign and the plates.
      {row("on the street sign"), true},
      {row("on the fixed plate"), true},
      {with_slashes(row("on the joined background")), false},
      {row("plate left cut", "101"), true},
      {row("plate left cut", "0"), true},
      {row("plate left cut", "102"), false},
      {row("plate right cut", "45"), true},
      {with_slashes(row("plate right cut", "45")), false},
      {row("plate right cut", "-1"), false},
      {row("plate middle cut", "113"), true},
      {row("plate middle cut", "114"), false},
      {row("plate middle cut", "00"), false},
      {row("plate middle cut", ""), false},
      {row("plate two pieces"), true},
      {row("plate three pieces"), true},
      {expected_line("sign middle", {"433", "65"}), true},
      {expected_line("sign middle", {"433", ""}), false},
      {"", false},
  };
  // A failing case prints its line, so the case that failed can be told from the others.
  for (const auto& c : cases) {
    EXPECT_EQ(is_program_command(c.line), c.known) << c.line;
  }
}

// The check and the program's builders are written apart; they must agree on
// everything the builders can make.
TEST(IsProgramCommand, KnowsEveryCommandTheProgramBuilds) {
  // Widths 0 to 400, with and without fitting, give plate_steps cuts that allowed() holds to 0–101
  // at the sides and 0–113 in the middle.
  for (int32_t width = 0; width <= 400; ++width) {
    for (const bool fit : {false, true}) {
      for (const image_step& step : plate_steps(fit, width).steps) {
        EXPECT_TRUE(is_program_command(step.run))
            << "width " << width << ": " << command_line(step.run);
      }
    }
  }
  // Each typeface gets a line of all 256 bytes, plus each character beyond code page 850 where the
  // font has them, so the strip names every picture glyph_pass can choose, folded as that font
  // folds them.
  for (const typeface& typeface : kTypefaces) {
    render_request request;
    request.font_kind = typeface.kind;
    for (glyph_code byte = 0; byte < 256; ++byte) request.glyphs += byte;
    if (typeface.beyond_code_page) {
      for (const char32_t c : characters_beyond_code_page()) request.glyphs += c;
    }
    const command strip = strip_step(glyph_pass(request).glyph_list).run;
    EXPECT_TRUE(is_program_command(strip)) << command_line(strip);
    request.colour_value = "#1a2b3c";
    // tint_step may give no step for a font, so only a step it does give is checked.
    if (const auto step = tint_step(request)) {
      EXPECT_TRUE(is_program_command(step->run)) << command_line(step->run);
    }
  }
  const sign_art art{.sign = {464, 65}, .left = {16, 65}, .right = {16, 65}};
  // Neighbouring widths and a very wide one go through sign_steps, and every command must keep the
  // sign-middle bounds of 100000000 wide and 10000 high.
  for (const uint32_t width : {0u, 438u, 439u, 16'000u}) {
    for (const image_step& step : sign_steps({width, 39}, art)) {
      EXPECT_TRUE(is_program_command(step.run)) << command_line(step.run);
    }
  }
  // A colour check takes any one word, so codes with commas, brackets or '&' must pass too.
  for (const char* colour : {"#1a2b3c", "rgb(1,2,3)", "a&b"}) {
    EXPECT_TRUE(is_program_command(colour_check_command(colour))) << colour;
  }
}

}  // namespace

}  // namespace glyphrig
