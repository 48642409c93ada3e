#include "command_shapes.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "glyphs/case_folding.h"
#include "glyphs/character_glyphs.h"
#include "glyphs/plate_width_table.h"
#include "request/font_kind.h"
#include "testing/command_table.h"

namespace {

// Takes `head` off the front of `text`, if it is there.
bool take(std::string_view& text, std::string_view head) {
  if (!text.starts_with(head)) return false;
  text.remove_prefix(head.size());
  return true;
}

// Takes a number from 0 to `most` off the front of `text`, written the way the
// program writes numbers: no sign, no leading zero.
bool take_number(std::string_view& text, int most, int& value) {
  size_t digits = 0;
  value = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
    value = value * 10 + (text[digits] - '0');
    if (value > most) return false;
    ++digits;
  }
  if (digits == 0 || (digits > 1 && text[0] == '0')) return false;
  text.remove_prefix(digits);
  return true;
}

// A number of pixels of a cut or of a sign: 0 to `most`, the whole word.
bool is_number(std::string_view word, int most) {
  int value = 0;
  return take_number(word, most, value) && word.empty();
}

// The typeface whose glyph folder `line` starts with, taken off the front.
const glyphrig::typeface* take_folder(std::string_view& line) {
  for (const glyphrig::typeface& typeface : glyphrig::kTypefaces) {
    if (take(line, typeface.folder)) return &typeface;
  }
  return nullptr;
}

// Takes "u" and a code point of four upper-case hex digits off the front of
// `text`: one that the fonts beyond code page 850 have a picture of.
bool take_code_point(std::string_view& text) {
  if (text.size() < 5 || text[0] != 'u') return false;
  char32_t value = 0;
  for (const char digit : text.substr(1, 4)) {
    if (digit >= '0' && digit <= '9') {
      value = value * 16 + static_cast<char32_t>(digit - '0');
    } else if (digit >= 'A' && digit <= 'F') {
      value = value * 16 + static_cast<char32_t>(digit - 'A' + 10);
    } else {
      return false;
    }
  }
  const auto& drawn = glyphrig::characters_beyond_code_page();
  if (!std::binary_search(drawn.begin(), drawn.end(), value)) return false;
  text.remove_prefix(5);
  return true;
}

// "alphabet/<font>/<byte>.png" for each byte, all of one font, and
// "alphabet/<font>/u<code point>.png" for a character beyond code page 850 in
// a font that has it, a space between each two. The capitals-only fonts have
// their lower case and left brace folded away, and a plate names only the
// bytes it has widths for.
bool is_glyph_list(std::string_view line) {
  const glyphrig::typeface* font = nullptr;
  for (bool first = true; first || !line.empty(); first = false) {
    if (!first && !take(line, " ")) return false;
    const glyphrig::typeface* this_font = take_folder(line);
    if (this_font == nullptr || (font != nullptr && this_font != font)) return false;
    font = this_font;
    if (font->beyond_code_page && take_code_point(line)) {
      if (!take(line, ".png")) return false;
      continue;
    }
    int byte = 0;
    if (!take_number(line, 255, byte)) return false;
    // A byte that its font folds to another is never named.
    if (glyphrig::folded_glyph(*font, static_cast<glyphrig::glyph_code>(byte)) !=
        static_cast<glyphrig::glyph_code>(byte)) {
      return false;
    }
    if (font->is_plate && glyphrig::plate_width_table[static_cast<size_t>(byte)] == 0) {
      return false;
    }
    if (!take(line, ".png")) return false;
  }
  return true;
}

// White space as a formatted read of one word sees it.
bool is_word_break(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The colour is one word, whatever its characters.
bool is_colour(std::string_view word) {
  return !word.empty() && std::none_of(word.begin(), word.end(), is_word_break);
}

// The sign's middle: its width, and the sign's height.
bool is_sign_size(std::string_view width, std::string_view height) {
  return is_number(width, 100'000'000) && is_number(height, 10'000);
}

// What the words of a row of the table may be, by the row's name.
bool allowed(std::string_view row, const std::vector<std::string_view>& words) {
  if (words.empty()) return true;
  if (row == "strip") return words.size() == 1 && is_glyph_list(words[0]);
  if (row == "tint" || row == "colour check") return words.size() == 1 && is_colour(words[0]);
  if (row == "sign middle") return words.size() == 2 && is_sign_size(words[0], words[1]);
  if (row == "plate left cut" || row == "plate right cut") {
    return words.size() == 1 && is_number(words[0], 101);
  }
  if (row == "plate middle cut") return words.size() == 1 && is_number(words[0], 113);
  return false;
}

// The words of the run in `line`, where it has the shape of `pattern`, a
// row's line with {1}, {2}, ... in it. A word that the pattern names twice is
// the same both times; the last word runs up to the pattern's tail.
std::optional<std::vector<std::string_view>> match(std::string_view pattern,
                                                   std::string_view line) {
  std::vector<std::string_view> words;
  while (true) {
    const size_t mark = pattern.find('{');
    if (mark == std::string_view::npos) {
      if (line != pattern) return std::nullopt;
      return words;
    }
    if (!take(line, pattern.substr(0, mark))) return std::nullopt;
    const size_t close = pattern.find('}', mark);
    const size_t n = static_cast<size_t>(pattern[mark + 1] - '1');
    pattern.remove_prefix(close + 1);
    if (n < words.size()) {
      if (!take(line, words[n])) return std::nullopt;
      continue;
    }
    const std::string_view literal = pattern.substr(0, pattern.find('{'));
    const size_t end =
        pattern.find('{') == std::string_view::npos
            ? (line.ends_with(literal) ? line.size() - literal.size() : std::string_view::npos)
            : line.find(literal);
    if (end == std::string_view::npos) return std::nullopt;
    words.push_back(line.substr(0, end));
    line.remove_prefix(end);
  }
}

}  // namespace

bool is_program_command(std::string_view line) {
  static const auto rows = glyphrig::expected_rows();
  for (const auto& [name, pattern] : rows) {
    const auto words = match(pattern, line);
    if (words && allowed(name, *words)) return true;
  }
  return false;
}

bool is_program_command(const glyphrig::command& step) {
  for (const glyphrig::argument& word : step.arguments) {
    const std::string shown = glyphrig::windows_word(word);
    if (shown.empty() || shown.find(' ') != std::string::npos) return false;
  }
  return is_program_command(glyphrig::command_line(step));
}
