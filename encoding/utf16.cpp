/*
 * Looks at no more than the first two units of a UTF-16 text, so nothing after the first character
 * is checked.
 */
#include "encoding/encoding.h"

namespace tetraeder {
namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::optional<char32_t> FirstCharacterOfUtf16(std::u16string_view text) {
  if (text.empty()) return 0;
  const char16_t first = text[0];
  if (IsHighSurrogate(first)) {
    if (text.size() < 2 || !IsLowSurrogate(text[1])) return std::nullopt;
    // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) +
           (static_cast<char32_t>(text[1]) - 0xDC00);
  }
  if (IsLowSurrogate(first)) return std::nullopt;
  return first;
}

}  // namespace tetraeder
