/*
 * Encodes single characters as UTF-8 and checks whole strings for well-formedness; the two
 * functions share no state.
 */
#include "numtext/utf8.h"

namespace tetraeder::utf8 {

Sequence Encode(char32_t c) {
  Sequence s;
  if (c == 0) return s;
  // Replaced before the length is chosen, so U+FFFD takes the three-byte branch and comes out as
  // EF BF BD.
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
  if (c < 0x80) {
    s.bytes[0] = static_cast<char>(c);
    s.size = 1;
  } else if (c < 0x800) {
    s.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
    s.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
    s.size = 2;
  } else if (c < 0x10000) {
    // U+20AC, for example, splits into 2, 02 and 2C and gives E2 82 AC.
    s.bytes[0] = static_cast<char>(0xE0 | (c >> 12));
    s.bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s.bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
    s.size = 3;
  } else {
    s.bytes[0] = static_cast<char>(0xF0 | (c >> 18));
    s.bytes[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s.bytes[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s.bytes[3] = static_cast<char>(0x80 | (c & 0x3F));
    s.size = 4;
  }
  return s;
}

bool IsValid(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    const unsigned char b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
      ++i;
      continue;
    }
    std::size_t length;
    char32_t c;
    // The least value that needs this length. E0 80 80 decodes to 0, below 0x800, and is refused
    // as overlong.
    char32_t smallest;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      length = 2, c = b0 & 0x1F, smallest = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      length = 3, c = b0 & 0x0F, smallest = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      length = 4, c = b0 & 0x07, smallest = 0x10000;
    } else {
      return false;  // continuation byte, C0/C1 or F5..FF lead
    }
    // Must come before the loop, which reads up to text[i + length - 1]; i < n keeps the
    // subtraction from wrapping.
    if (n - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const unsigned char b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      c = (c << 6) | (b & 0x3F);
    }
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace tetraeder::utf8
