#ifndef TETRAEDER_NUMTEXT_UTF8_H
#define TETRAEDER_NUMTEXT_UTF8_H

#include <cstddef>
#include <string_view>

namespace tetraeder::utf8 {

// One character as its UTF-8 bytes, held without allocation.
struct Sequence {
  char bytes[4] = {};
  std::size_t size = 0;
  std::string_view View() const { return {bytes, size}; }
};

// The UTF-8 bytes of one character. 0 gives no bytes (no separator); a
// value that is not a Unicode scalar value (a surrogate, or beyond
// U+10FFFF) gives U+FFFD, the replacement character.
Sequence Encode(char32_t c);

// True when text is well-formed UTF-8: no stray continuation bytes, no
// overlong forms, no surrogates, nothing beyond U+10FFFF.
bool IsValid(std::string_view text);

}  // namespace tetraeder::utf8

#endif  // TETRAEDER_NUMTEXT_UTF8_H
