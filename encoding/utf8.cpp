#include "encoding/encoding.h"

namespace tetraeder::utf8 {
namespace {

// The first byte of a sequence: how many bytes the sequence has, the bits
// of the value it carries, and the least value a sequence of that length
// may carry (anything below is an overlong form). No value for a byte that
// starts no sequence: a continuation byte, C0 and C1 (only overlong forms
// start with them), F5 to FF (beyond U+10FFFF).
struct Lead {
  std::size_t size;
  char32_t bits;
  char32_t smallest;
};

std::optional<Lead> LeadOf(unsigned char b0) {
  if (b0 < 0x80) return Lead{1, b0, 0};
  if (b0 >= 0xC2 && b0 <= 0xDF) return Lead{2, b0 & 0x1Fu, 0x80};
  if (b0 >= 0xE0 && b0 <= 0xEF) return Lead{3, b0 & 0x0Fu, 0x800};
  if (b0 >= 0xF0 && b0 <= 0xF4) return Lead{4, b0 & 0x07u, 0x10000};
  return std::nullopt;
}

// The value of a sequence whose lead byte starts one and whose
// continuation bytes are all there and are continuation bytes.
char32_t ValueOf(std::string_view sequence) {
  char32_t c = LeadOf(static_cast<unsigned char>(sequence[0]))->bits;
  for (std::size_t k = 1; k < sequence.size(); ++k) {
    c = (c << 6) | (static_cast<unsigned char>(sequence[k]) & 0x3Fu);
  }
  return c;
}

// The length of the well-formed sequence at the front of `text` (not
// empty), 0 when none starts there.
std::size_t WellFormedSize(std::string_view text) {
  const std::optional<Lead> lead = LeadOf(static_cast<unsigned char>(text[0]));
  if (!lead || text.size() < lead->size) return 0;
  for (std::size_t k = 1; k < lead->size; ++k) {
    if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) return 0;
  }
  const char32_t c = ValueOf(text.substr(0, lead->size));
  if (c < lead->smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return lead->size;
}

}  // namespace

Sequence Encode(char32_t c) {
  Sequence s;
  if (c == 0) return s;
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
  if (c < 0x80) {
    s.bytes[0] = static_cast<char>(c);
    s.size = 1;
  } else if (c < 0x800) {
    s.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
    s.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
    s.size = 2;
  } else if (c < 0x10000) {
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
  while (!text.empty()) {
    const std::size_t size = WellFormedSize(text);
    if (size == 0) return false;
    text.remove_prefix(size);
  }
  return true;
}

Decoded DecodeFirst(std::string_view text) {
  if (text.empty()) return {0, 0};
  const std::size_t size = WellFormedSize(text);
  if (size == 0) return {U'\uFFFD', 1};
  return {ValueOf(text.substr(0, size)), size};
}

}  // namespace tetraeder::utf8
