/*
 * Tests how to_glyphs records replaced characters and hands bytes that are not valid UTF-8 to a
 * legacy decoder. replacement_note gives nullopt when nothing was replaced; otherwise it names
 * each replaced character once, keeping those drawn with nearest letters apart from those drawn as
 * ?.
 */
#include "dialogue/typed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace glyphrig {
namespace {

const typeface& kChat = typeface_of(font_kind::normal);

TEST(TypedText, NamesEachReplacedCharacterOnceInOneLine) {
  const struct {
    std::string typed;
    std::optional<std::string> note;
  } cases[] = {
      {"Gr\xC3\xBC\xC3\x9F"
       "e",
       std::nullopt},
      {"\xC7\x8D\xC3\xB3"
       "d\xC7\x8E \xE6\xBC\xA2\xE5\xAD\x97\xE6\xBC\xA2 \xC7\x8D \xC5\x81",
       "Drawn with the nearest letters the font has: \xC7\x8D\xE2\x86\x92"
       "A \xC7\x8E\xE2\x86\x92"
       "a; as ?: \xE6\xBC\xA2 \xE5\xAD\x97"},
      {"\xC7\x98\xE2\x82\xA8",  // what becomes a letter of code page 850 is shown as such
       "Drawn with the nearest letters the font has: \xC7\x98\xE2\x86\x92\xC3\xBC "
       "\xE2\x82\xA8\xE2\x86\x92"
       "Rs"},
      {"\xF0\x9F\x98\x80\xC2\x85",
       "Drawn as ?, as the font has no letter like them: "
       "\xF0\x9F\x98\x80 U+0085"},
  };
  // Every case here is valid UTF-8, so no run should reach this decoder.
  const legacy_decoder unused = [](std::string_view) { return std::string("?"); };
  for (const auto& c : cases) {
    EXPECT_EQ(replacement_note(to_glyphs(c.typed, kChat, unused).replaced), c.note) << c.typed;
  }
}

TEST(TypedText, HandsEachRunOfOtherBytesToTheLegacyCodePageWhole) {
  std::vector<std::string> runs;
  const legacy_decoder record = [&runs](std::string_view bytes) {
    runs.emplace_back(bytes);
    return std::string("\xC5\x81");  // as if the run were one Ł
  };
  // The two-byte run reaches the decoder in one call and yields one glyph. The valid pair after it
  // ends that run, so the lone last byte is a second call.
  EXPECT_EQ(to_glyphs("a\x82\xA0"
                      "b\xC3\xA4\xFF",
                      kChat, record)
                .glyphs,
            U"a\u0141b\x84\u0141");
  EXPECT_EQ(runs, (std::vector<std::string>{"\x82\xA0", "\xFF"}));
}

}  // namespace
}  // namespace glyphrig
