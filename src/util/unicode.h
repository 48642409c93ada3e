#ifndef GLYPHRIG_UTIL_UNICODE_H_
#define GLYPHRIG_UTIL_UNICODE_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace glyphrig {

// What stands for a character that cannot be read.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

void append_utf8(std::string& text, char32_t character);

struct utf8_character {
  char32_t value = 0;
  size_t length = 0;  // 0: no valid sequence starts here
};

// The valid UTF-8 sequence at the start of `text`: no overlong forms, no
// surrogates, nothing beyond U+10FFFF.
utf8_character first_utf8_character(std::string_view text);

// UTF-16 as the Windows console hands it over, as UTF-8; an unpaired
// surrogate becomes U+FFFD. A high surrogate at the very end is left in
// `pending` for the next piece.
std::string utf16_to_utf8(std::u16string_view text, char16_t& pending);

// UTF-8 as UTF-16, for the Windows console. A byte that is no UTF-8 is the
// character `legacy` makes of it; a sequence cut off at the end is left in
// `pending` for the next piece.
std::u16string utf8_to_utf16(std::string_view text, std::string& pending,
                             char32_t (*legacy)(unsigned char byte));

}  // namespace glyphrig

#endif  // GLYPHRIG_UTIL_UNICODE_H_
