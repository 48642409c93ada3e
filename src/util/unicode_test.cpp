#include "util/unicode.h"

#include <gtest/gtest.h>

#include <string>

namespace glyphrig {
namespace {

TEST(Unicode, Utf16FromTheConsoleBecomesUtf8) {
  const struct {
    std::u16string units;
    std::string utf8;
  } cases[] = {
      {u"Gr\u00FC\u00DFe \u0141",
       "Gr\xC3\xBC\xC3\x9F"
       "e \xC5\x81"},
      {u"\U0001F600", "\xF0\x9F\x98\x80"},
      {std::u16string{0xDC00, 'a'},
       "\xEF\xBF\xBD"
       "a"},  // a low surrogate alone
      {std::u16string{0xD83D, 'a'},
       "\xEF\xBF\xBD"
       "a"},  // a high surrogate alone
  };
  for (const auto& c : cases) {
    char16_t pending = 0;
    EXPECT_EQ(utf16_to_utf8(c.units, pending), c.utf8);
    EXPECT_EQ(pending, 0);
  }
  // A pair split between two reads of the console.
  char16_t pending = 0;
  EXPECT_EQ(utf16_to_utf8(std::u16string{'x', 0xD83D}, pending), "x");
  EXPECT_EQ(utf16_to_utf8(std::u16string{0xDE00}, pending), "\xF0\x9F\x98\x80");
}

TEST(Unicode, Utf8ForTheConsoleBecomesUtf16AcrossPieces) {
  // Code page 850's 0x81 is ü.
  const auto legacy = [](unsigned char byte) -> char32_t {
    return byte == 0x81 ? U'\u00FC' : byte;
  };
  std::string pending;
  EXPECT_EQ(utf8_to_utf16("a\xE2\x86", pending, legacy), u"a");
  EXPECT_EQ(utf8_to_utf16("\x92\xF0\x9F\x98\x80", pending, legacy), u"\u2192\U0001F600");
  EXPECT_EQ(utf8_to_utf16("\x81", pending, legacy), u"\u00FC");  // a stray byte
  EXPECT_EQ(pending, "");
}

}  // namespace
}  // namespace glyphrig
