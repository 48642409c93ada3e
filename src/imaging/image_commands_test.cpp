/*
 * Checks the command lines that plate_steps, tint_step and sign_steps build against named lines of
 * the command table. Each step's run is compared through command_line, so only its words, in
 * order, matter. Each table of cases sits on the edges where the chosen steps change, and each
 * failing expectation names its width, or its kind and colour.
 */
#include "imaging/image_commands.h"

#include <gtest/gtest.h>

#include "testing/command_table.h"

namespace glyphrig {
namespace {

// Lines with no amount are looked up once; the cut lines below take their amount as their one
// argument.
const std::string kLeftWhole = expected_line("plate left whole");
const std::string kRightWhole = expected_line("plate right whole");
const std::string kTwoPieces = expected_line("plate two pieces");
const std::string kThreePieces = expected_line("plate three pieces");
const std::string kOnBackground = expected_line("on the joined background");
const std::string kOnFixedPlate = expected_line("on the fixed plate");

std::string left_cut(const char* amount) { return expected_line("plate left cut", {amount}); }
std::string right_cut(const char* amount) { return expected_line("plate right cut", {amount}); }
std::string middle_cut(const char* amount) { return expected_line("plate middle cut", {amount}); }

struct plate_case {
  bool auto_adjust;
  int32_t width;
  std::vector<std::string> commands;
  bool refused;
};

// Up to 101 pixels, both pieces are cut, the right one by 101 less the width, so 56 leaves 45.
// From 102 to 202, the right piece is whole and the left is cut by 202 less the width. From 203 to
// 316, both ends are whole and a middle piece is cut by 316 less the width. From 317, only the two
// whole ends are made before the refusal. The fixed plate holds 294 and refuses 295 with no step
// at all.
TEST(PlateCommands, CutsThePiecesToTheTextAndRefusesWhatNoPlateHolds) {
  const plate_case cases[] = {
      {true, 0, {left_cut("101"), right_cut("101"), kTwoPieces, kOnBackground}, false},
      {true, 56, {left_cut("101"), right_cut("45"), kTwoPieces, kOnBackground}, false},
      {true, 101, {left_cut("101"), right_cut("0"), kTwoPieces, kOnBackground}, false},
      {true, 102, {kRightWhole, left_cut("100"), kTwoPieces, kOnBackground}, false},
      {true, 202, {kRightWhole, left_cut("0"), kTwoPieces, kOnBackground}, false},
      {true, 203, {kRightWhole, kLeftWhole, middle_cut("113"), kThreePieces, kOnBackground}, false},
      {true, 316, {kRightWhole, kLeftWhole, middle_cut("0"), kThreePieces, kOnBackground}, false},
      {true, 317, {kRightWhole, kLeftWhole}, true},
      {true, 352, {kRightWhole, kLeftWhole}, true},
      {false, 0, {kOnFixedPlate}, false},
      {false, 294, {kOnFixedPlate}, false},  // from bolt to bolt
      {false, 295, {}, true},
  };
  for (const auto& c : cases) {
    const plate_plan plan = plate_steps(c.auto_adjust, c.width);
    std::vector<std::string> commands;
    for (const image_step& step : plan.steps) commands.push_back(command_line(step.run));
    EXPECT_EQ(commands, c.commands) << "width " << c.width;
    EXPECT_EQ(plan.refused, c.refused) << "width " << c.width;
  }
}

struct tint_case {
  font_kind kind;
  std::optional<std::string> colour_value;
  std::optional<std::string> command;
};

// A step comes only from the three screen fonts with a colour value, whatever the value; no font
// gets one without a value. The street and car fonts are tried only without a value.
TEST(TintCommand, TintsScreenFontsWithAColour) {
  const auto tint = [](const char* colour) { return expected_line("tint", {colour}); };
  const tint_case cases[] = {
      {font_kind::large, "white", tint("white")},
      {font_kind::normal, "#ff6312", tint("#ff6312")},
      {font_kind::menu, "#123456", tint("#123456")},
      {font_kind::menu, "0", tint("0")},  // a typed 0 is a code like any other
      {font_kind::normal, std::nullopt, std::nullopt},
      {font_kind::large, std::nullopt, std::nullopt},
      {font_kind::street, std::nullopt, std::nullopt},
      {font_kind::car, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    render_request request;
    request.font_kind = c.kind;
    request.colour_value = c.colour_value;
    const auto step = tint_step(request);
    EXPECT_EQ(step ? std::optional(command_line(step->run)) : std::nullopt, c.command)
        << static_cast<int>(c.kind) << "/" << c.colour_value.value_or("no tint");
  }
}

TEST(SignCommands, LayAShortLineOnTheSignAndGrowTheSignForALongOne) {
  const std::string on_sign = expected_line("on the street sign");
  const std::string joined = expected_line("sign joined");
  // The middle is the line's width plus 26 pixels of room, less both 16-pixel ends: 439 + 26 - 32
  // = 433, and 5000 gives 4994.
  const auto middle = [](const char* width) { return expected_line("sign middle", {width, "65"}); };
  // The sign's pictures as drawn: 26 pixels more than the line's height.
  const sign_art art{.sign = {464, 65}, .left = {16, 65}, .right = {16, 65}};
  // A 39-pixel line on the 65-pixel sign leaves 13 pixels above and below, so 464 - 2 × 13 = 438
  // is the widest line laid on the sign as drawn.
  const std::pair<uint32_t, std::vector<std::string>> cases[] = {
      {0, {on_sign}},
      {438, {on_sign}},
      {439, {middle("433"), joined, kOnBackground}},
      {5000, {middle("4994"), joined, kOnBackground}},
  };
  for (const auto& [width, expected] : cases) {
    std::vector<std::string> commands;
    for (const image_step& step : sign_steps({width, 39}, art))
      commands.push_back(command_line(step.run));
    EXPECT_EQ(commands, expected) << "width " << width;
  }
}

}  // namespace

}  // namespace glyphrig
