// Bytes that are not UTF-8 on Linux: Latin-1, each byte the character of
// the same number, two UTF-8 bytes from 0x80 on.
#include "encoding/encoding.h"

namespace tetraeder {

std::string AnsiTextAsUtf8(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size() * 2);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

}  // namespace tetraeder
