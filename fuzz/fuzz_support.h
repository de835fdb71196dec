// Helpers shared by the fuzz targets: separator settings drawn from the
// input, UTF-8 encoding and validation, and the floating-point environment
// checks that every call of the core must pass.
#ifndef TETRAEDER_FUZZ_FUZZ_SUPPORT_H
#define TETRAEDER_FUZZ_FUZZ_SUPPORT_H

#include <xmmintrin.h>

#include <cfenv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "numtext/numtext.h"

namespace fuzz {

// Prints what went wrong and aborts, so that libFuzzer records the input.
[[noreturn]] inline void Fail(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "\n*** contract violation: %s\n", what);
  if (!detail.empty()) {
    std::fprintf(stderr, "    detail (%zu bytes):", detail.size());
    for (unsigned char c : detail) std::fprintf(stderr, " %02X", c);
    std::fprintf(stderr, "\n");
  }
  std::abort();
}

inline void Check(bool ok, const char* what, std::string_view detail = {}) {
  if (!ok) Fail(what, detail);
}

inline std::string EncodeUtf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
inline bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len;
    char32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + len > s.size()) return false;
    for (size_t k = 1; k < len; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000)) return false;
    if (cp >= 0xD800 && cp <= 0xDFFF) return false;
    if (cp > 0x10FFFF) return false;
    i += len;
  }
  return true;
}

// Separators met in real locales outside ASCII: no-break space, narrow
// no-break space, thin space, Arabic decimal and thousands separators,
// right single quotation mark, middle dot, dot above, apostrophe-like
// modifier letter, ideographic full stop, a four-byte character.
inline constexpr char32_t kNonAsciiSeparators[] = {
    0x00A0, 0x202F, 0x2009, 0x066B, 0x066C, 0x2019, 0x00B7, 0x02D9, 0x02BC, 0x3002, 0x1D7CE, 0x00B4,
};

// One separator chosen by a 3-bit selector and three parameter bytes:
// 0 the usual one ("." for the decimal, "," for the thousands separator),
// 1 the other of the two, 2 any ASCII character but NUL (first parameter
// byte), 3 a separator of a real locale outside ASCII, 4 any Unicode scalar
// value from U+0080 on (all three bytes), 5 none, 6 space, 7 apostrophe.
inline char32_t PickSeparator(unsigned selector, const uint8_t* p, char32_t ascii_default,
                              char32_t other_default) {
  switch (selector & 7u) {
    case 0:
      return ascii_default;
    case 1:
      return other_default;
    case 2: {  // any ASCII byte but NUL
      const char32_t c = p[0] & 0x7Fu;
      return c == 0 ? ascii_default : c;
    }
    case 3:
      return kNonAsciiSeparators[p[0] % (sizeof kNonAsciiSeparators / sizeof(char32_t))];
    case 4: {  // any Unicode scalar value from U+0080 up
      char32_t c =
          (static_cast<char32_t>(p[0]) << 16 | static_cast<char32_t>(p[1]) << 8 | p[2]) % 0x110000u;
      if (c < 0x80) c += 0x80;
      if (c >= 0xD800 && c <= 0xDFFF) c += 0x800;
      return c;
    }
    case 5:
      return 0;  // none
    case 6:
      return U' ';
    default:
      return U'\'';
  }
}

// The settings of one fuzz input, taken from its first seven bytes:
//   byte 0: bits 0-2 choose the decimal separator, bits 3-5 the thousands
//           separator (value 7 there: equal to the decimal separator),
//           bit 6 dirties the exception flags before the call;
//   bytes 1-3: parameters of the decimal separator;
//   bytes 4-6: parameters of the thousands separator.
// With all zero bytes the settings are "." and ",".
struct Setup {
  tetraeder::TFormatSettings settings;
  bool dirty_flags;
};
inline constexpr size_t kSetupBytes = 7;

inline Setup TakeSetup(const uint8_t* data) {
  Setup s{};
  const unsigned b = data[0];
  s.settings.DecimalSeparator = PickSeparator(b & 7u, data + 1, U'.', U',');
  const unsigned ts = (b >> 3) & 7u;
  s.settings.ThousandSeparator =
      ts == 7 ? s.settings.DecimalSeparator : PickSeparator(ts, data + 4, U',', U'.');
  s.dirty_flags = (b & 0x40u) != 0;
  return s;
}

// The environment that InitFloatEnvironment sets, recorded once at start.
inline unsigned& StartupControlBits() {
  static unsigned bits = 0;
  return bits;
}
constexpr unsigned kMxcsrFlagBits = 0x3Fu;

inline void RecordStartupEnvironment() {
  StartupControlBits() = _mm_getcsr() & ~kMxcsrFlagBits;
  Check((StartupControlBits() & 0x8040u) == 0,
        "InitFloatEnvironment left flush-to-zero or denormals-are-zero on");
  Check((StartupControlBits() & 0x6000u) == 0,
        "InitFloatEnvironment left a rounding mode other than nearest");
  Check(std::fetestexcept(FE_ALL_EXCEPT) == 0, "InitFloatEnvironment left exception flags set");
}

// Sets every exception flag, as harmless arithmetic elsewhere in the
// process (the toolkit, the font renderer) may leave them; traps stay
// masked, so this only marks the sticky flags.
inline void DirtyFlags() { _mm_setcsr(_mm_getcsr() | kMxcsrFlagBits); }

// After every call: rounding, flush-to-zero and trap masks as at start-up.
inline void CheckEnvironmentKept(std::string_view input) {
  Check((_mm_getcsr() & ~kMxcsrFlagBits) == StartupControlBits(),
        "floating-point control bits differ from the start-up state after a call", input);
}

// After a fault: the environment is back in its start-up state, flags clear.
inline void CheckEnvironmentAfterFault(std::string_view input) {
  CheckEnvironmentKept(input);
  Check(std::fetestexcept(FE_ALL_EXCEPT) == 0, "exception flags left set after a fault", input);
}

}  // namespace fuzz

#endif  // TETRAEDER_FUZZ_FUZZ_SUPPORT_H
