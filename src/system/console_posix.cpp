/*
 * On POSIX, stray bytes are read as code page 850, and the console streams stay unchanged.
 */
#include "glyphs/code_page_850.h"
#include "system/console.h"

namespace glyphrig {

std::string system_code_page_to_utf8(std::string_view bytes) {
  return code_page_850_to_utf8(bytes);
}

struct utf8_console::streams {};

utf8_console::utf8_console() = default;
utf8_console::~utf8_console() = default;

}  // namespace glyphrig
