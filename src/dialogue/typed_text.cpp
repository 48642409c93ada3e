#include "dialogue/typed_text.h"

#include <algorithm>
#include <cstdio>

#include "glyphs/character_glyphs.h"
#include "glyphs/code_page_850.h"
#include "glyphs/glyph_pass.h"
#include "system/console.h"
#include "util/unicode.h"

namespace glyphrig {
namespace {

// How a replaced character is named on the screen: as typed, but controls,
// which would show nothing or move the cursor, by their code.
std::string as_typed(char32_t character) {
  if (character < 0x20 || (character >= 0x7F && character < 0xA0)) {
    char code[8];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
    return code;
  }
  std::string text;
  append_utf8(text, character);
  return text;
}

void add_character(typed_glyphs& line, const typeface& typeface, char32_t character) {
  character_drawing drawing = drawing_of(typeface, character);
  if (drawing.replaced && drawing.glyphs == U"?" && !has_picture(typeface, '?')) {
    drawing.glyphs.clear();
  }
  line.glyphs += drawing.glyphs;
  if (!drawing.replaced) return;
  std::string typed = as_typed(character);
  const bool named =
      std::any_of(line.replaced.begin(), line.replaced.end(),
                  [&typed](const replaced_character& r) { return r.typed == typed; });
  if (named) return;
  std::string drawn;  // the nearest letters are all of the code page
  for (const glyph_code glyph : drawing.glyphs) drawn += static_cast<char>(glyph);
  line.replaced.push_back({std::move(typed), std::move(drawn)});
}

}  // namespace

typed_glyphs to_glyphs(std::string_view typed, const typeface& typeface,
                       const legacy_decoder& legacy) {
  typed_glyphs line;
  line.glyphs.reserve(typed.size());
  while (!typed.empty()) {
    if (const utf8_character c = first_utf8_character(typed); c.length != 0) {
      add_character(line, typeface, c.value);
      typed.remove_prefix(c.length);
      continue;
    }
    // The bytes up to the next valid sequence are of another code page; a
    // multi-byte code page needs them together.
    size_t run = 1;
    while (run < typed.size() && first_utf8_character(typed.substr(run)).length == 0) ++run;
    const std::string decoded = legacy(typed.substr(0, run));
    for (std::string_view rest = decoded; !rest.empty();) {
      const utf8_character c = first_utf8_character(rest);
      add_character(line, typeface, c.length != 0 ? c.value : kReplacementCharacter);
      rest.remove_prefix(std::max<size_t>(c.length, 1));
    }
    typed.remove_prefix(run);
  }
  return line;
}

typed_glyphs console_text_glyphs(std::string_view typed, const typeface& typeface) {
  return to_glyphs(typed, typeface, system_code_page_to_utf8);
}

std::optional<std::string> replacement_note(const std::vector<replaced_character>& replaced) {
  std::string nearest;
  std::string unknown;
  std::string left_out;
  for (const replaced_character& r : replaced) {
    if (r.drawn.empty()) {
      left_out += ' ' + r.typed;
    } else if (r.drawn == "?") {
      unknown += ' ' + r.typed;
    } else {
      nearest += ' ' + r.typed + "\u2192" + code_page_850_to_utf8(r.drawn);
    }
  }
  // The first kind of replacement opens the line; each other one follows it.
  std::string note;
  const auto add = [&note](std::string_view opening, std::string_view following,
                           const std::string& names) {
    if (names.empty()) return;
    note += note.empty() ? opening : following;
    note += names;
  };
  add("Drawn with the nearest letters the font has:", "", nearest);
  add("Drawn as ?, as the font has no letter like them:", "; as ?:", unknown);
  add("Left out, as this font has no letter like them:", "; left out:", left_out);
  if (note.empty()) return std::nullopt;
  return note;
}

}  // namespace glyphrig
