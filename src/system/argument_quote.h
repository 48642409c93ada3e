#ifndef GLYPHRIG_SYSTEM_ARGUMENT_QUOTE_H_
#define GLYPHRIG_SYSTEM_ARGUMENT_QUOTE_H_

#include <string>
#include <string_view>

namespace glyphrig {

// A Windows program gets its command line as one text and splits it into
// words itself, with the C runtime's rules. Quotes one word, which holds no
// space, for that splitter so that it reaches the program as it is written:
// every quotation mark in it, which only a typed colour code can hold, stays
// a character of the word. Letters, digits, `#` and the paths with their
// backslashes pass unchanged.
std::string quote_argument(std::string_view word);

}  // namespace glyphrig

#endif  // GLYPHRIG_SYSTEM_ARGUMENT_QUOTE_H_
