#include "dialogue/colour_menu.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "dialogue/answers.h"
#include "dialogue/menu_text.h"
#include "imaging/image_commands.h"

namespace glyphrig {
namespace {

// The choice that leaves the picture untinted, and the one that asks for a
// typed code.
constexpr int32_t kNoTint = 0;
constexpr int32_t kCustomColour = 8;

// Each choice of the menu: its number, its name there, and its tint as the
// image tool takes it. Choice 0 is never tinted, and 8 takes the typed code.
struct palette_colour {
  int32_t number;
  std::string_view name;
  std::string_view value;
};

constexpr std::array<palette_colour, 19> kPalette = {{
    {0, "Normal (Enter)", {}},
    {1, "Ligh Brown", "#b39564"},
    {2, "White (Grey)", "white"},
    {3, "Bright Blue", "#a2d0ff"},
    {4, "Dark Blue", "#95bfea"},
    {5, "Veteran (forum)", "#0099ff"},
    {6, "VIP (forum)", "#ffff6e"},
    {7, "Administrator (forum)", "#ffa34f"},
    {8, "CUSTOM", {}},
    {9, "Elvis Mafia", "#eccbff"},
    {10, "Krishna", "#ff6312"},
    {11, "Loonies", "#61ff18"},
    {12, "Mad Island Mafia", "#ffd26d"},
    {13, "Prison Mafia", "#007b46"},
    {14, "Redneck", "#3852ff"},
    {15, "Russian Mafia", "#dd2c2c"},
    {16, "Scientists", "#ffb600"},
    {17, "Yakuza", "#4941ff"},
    {18, "Zaibatsu", "#7a8c8f"},
}};
static_assert([] {
  for (size_t i = 0; i < kPalette.size(); ++i) {
    if (kPalette[i].number != static_cast<int32_t>(i)) return false;
  }
  return true;
}());

// The menu shows 0 to 8 in two columns, the forum's colours on the right and
// the custom code at their foot a line apart; the gangs below, in one.
constexpr int32_t kNone = -1;
constexpr std::array<std::array<int32_t, 2>, 5> kColumns = {
    {{0, 5}, {1, 6}, {2, 7}, {3, kNone}, {4, kCustomColour}}};
constexpr int32_t kFirstOfOneColumn = 9;

std::string padded(std::string text, size_t width) {
  text.resize(std::max(text.size(), width), ' ');
  return text;
}

// One choice of a column: its number, a dash and its name.
std::string choice(int32_t number, size_t number_width) {
  return padded(std::to_string(number), number_width) + "-  " + std::string(kPalette[number].name);
}

// HTML colour codes are often written without their #: a word of 3, 6 or 8
// hexadecimal digits alone is taken as one.
std::string with_number_sign(const std::string& code) {
  const auto hex_digit = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  };
  const bool bare_hex = (code.size() == 3 || code.size() == 6 || code.size() == 8) &&
                        std::all_of(code.begin(), code.end(), hex_digit);
  return bare_hex ? "#" + code : code;
}

void write_colour_menu(std::ostream& out) {
  out << kRule;
  out << " ------------------------  Please pick a color  -------------------------------\n";
  end_block(out);
  constexpr std::string_view kIndent = "              ";
  for (const auto& [left, right] : kColumns) {
    out << kIndent;
    if (right == kNone) {
      out << choice(left, 4) << '\n';
    } else {
      out << padded(choice(left, 4), 27) << choice(right, 3) << '\n';
    }
  }
  end_block(out);
  for (int32_t number = kFirstOfOneColumn; number < static_cast<int32_t>(kPalette.size());
       ++number) {
    out << kIndent << choice(number, 4) << '\n';
  }
  end_block(out);
  out << kRule;
  end_block(out);
  out << "Enter color number: ";
}

}  // namespace

bool choose_colour(std::istream& in, std::ostream& out, const command_runner& run_command,
                   render_request& request) {
  run_command(kClearScreen, tool_output::shown);
  write_colour_menu(out);
  const auto index = read_number(in, out, 0, static_cast<int32_t>(kPalette.size()) - 1);
  if (!index) return false;
  request.colour_value.reset();
  if (*index == kNoTint) return true;
  request.colour_value = std::string(kPalette[*index].value);
  if (*index != kCustomColour) return true;

  // The code goes to the image tool as typed: the command layer never hands
  // it to a shell, so nothing in it is interpreted. One that the tool does
  // not know would tint the picture black and still make it, so it is asked
  // for again. Where the tool cannot be started at all, the strip will say so.
  out << "Use HTML (i.e. #ffc100) \nEnter the color code:";
  for (;;) {
    const auto code = read_word(in, out);
    if (!code) return false;
    const std::string colour = with_number_sign(*code);
    if (run_command(colour_check_command(colour), tool_output::hidden) != command_end::failed) {
      request.colour_value = colour;
      return true;
    }
    out << "Please enter a correct color code: ";
  }
}

}  // namespace glyphrig
