#ifndef GLYPHRIG_UTIL_DECIMAL_H_
#define GLYPHRIG_UTIL_DECIMAL_H_

#include <cstdint>
#include <string>

namespace glyphrig {

// A signed integer as plain decimal text: "-12", "0", "316".
inline std::string int_to_decimal(int32_t value) { return std::to_string(value); }

}  // namespace glyphrig

#endif  // GLYPHRIG_UTIL_DECIMAL_H_
