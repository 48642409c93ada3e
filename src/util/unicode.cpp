/*
 * Converts text between UTF-8, UTF-16 and single code points for the Windows console. append_utf8
 * encodes one code point, and first_utf8_character decodes and checks one sequence; utf8_to_utf16
 * walks its input with it and hands any byte that starts no valid sequence to the caller's legacy
 * mapping. Both converters keep state between calls in a pending value that the caller owns: a
 * lone high surrogate for UTF-16, or the unfinished trailing bytes for UTF-8. Pieces of one stream
 * must therefore be passed in order, with the same pending.
 */
#include "util/unicode.h"

#include <cstdint>

namespace glyphrig {
namespace {

// How many bytes at the end of `text` begin a sequence that they are too few
// to finish.
size_t cut_off_tail(std::string_view text) {
  // Looks back over at most three bytes and skips continuation bytes. The first lead byte it meets
  // gives the sequence length, and a length longer than the bytes seen means the sequence is cut
  // off. For "a\xE2\x86", back 2 reaches 0xE2 (length 3 > 2), so it returns 2.
  for (size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto byte = static_cast<unsigned char>(text[text.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;
    const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? back : 0;
  }
  return 0;
}

}  // namespace

void append_utf8(std::string& text, char32_t character) {
  const auto put = [&text](uint32_t byte) { text += static_cast<char>(byte); };
  const uint32_t c = character;
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    // U+00FC gives 0xC0|0x03 = 0xC3, then 0x80|0x3C = 0xBC.
    put(0xC0 | c >> 6);
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | c >> 12);
    put(0x80 | (c >> 6 & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | c >> 18);
    put(0x80 | (c >> 12 & 0x3F));
    put(0x80 | (c >> 6 & 0x3F));
    put(0x80 | (c & 0x3F));
  }
}

utf8_character first_utf8_character(std::string_view text) {
  const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
  // The caller must pass non-empty text, since byte 0 is read unchecked.
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  size_t length = 0;
  char32_t value = 0;
  char32_t lowest = 0;
  // 0xC0, 0xC1 and 0xF5 and above are refused as leads: they can only begin overlong or
  // out-of-range sequences.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, lowest = 0x10000;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {};
    value = value << 6 | (byte(i) & 0x3F);
  }
  // The check against lowest catches overlong forms: E0 80 80 decodes to 0, which is below 0x800.
  if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
  return {value, length};
}

std::string utf16_to_utf8(std::u16string_view text, char16_t& pending) {
  std::string utf8;
  utf8.reserve(text.size() * 3);
  const auto is_high = [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
  const auto is_low = [](char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
  for (const char16_t unit : text) {
    if (pending != 0) {
      const char16_t high = pending;
      pending = 0;
      if (is_low(unit)) {
        // For D83D DE00: (0x3D << 10) + 0x200 + 0x10000 = 0x1F600.
        append_utf8(utf8, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
        continue;
      }
      // The stored high surrogate had no partner, so it becomes U+FFFD, and the current unit is
      // still handled below.
      append_utf8(utf8, kReplacementCharacter);
    }
    if (is_high(unit)) {
      pending = unit;
    } else {
      append_utf8(utf8, is_low(unit) ? kReplacementCharacter : unit);
    }
  }
  return utf8;
}

std::u16string utf8_to_utf16(std::string_view text, std::string& pending,
                             char32_t (*legacy)(unsigned char byte)) {
  std::string joined = pending + std::string(text);
  // A sequence cut off at the end waits for the rest of it.
  const size_t cut = cut_off_tail(joined);
  // The cut is taken from the joined text, so bytes held back from the last call can be completed
  // by this one.
  pending = joined.substr(joined.size() - cut);
  joined.resize(joined.size() - cut);
  std::u16string utf16;
  utf16.reserve(joined.size());
  std::string_view rest = joined;
  while (!rest.empty()) {
    const utf8_character c = first_utf8_character(rest);
    const char32_t value = c.length != 0 ? c.value : legacy(static_cast<unsigned char>(rest[0]));
    if (value >= 0x10000) {
      utf16 += static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10));
      utf16 += static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF));
    } else {
      utf16 += static_cast<char16_t>(value);
    }
    // An invalid byte uses up one byte only, so a valid sequence right after it is still decoded.
    rest.remove_prefix(c.length != 0 ? c.length : 1);
  }
  return utf16;
}

}  // namespace glyphrig
