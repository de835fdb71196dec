// libFuzzer target for ParseNumber.
//
// Input: seven bytes of settings (see fuzz_support.h), then the text, any
// bytes. Every call must end in one of three ways:
//   - a finite double;
//   - EConvertError, exactly that kind, whose message is the whole text
//     between double quotes followed by " is an invalid float";
//   - EOverflow, exactly that kind, with "Floating point overflow", and only
//     for a text that carries an exponent.
// Where the settings and the text leave no room for interpretation (no
// separator is "none" for the decimal point, and either both separators are
// ASCII or the text is valid UTF-8) the result is also compared, bit for bit,
// with a straightforward model of the conversion rules below: acceptance,
// value (including the sign of zero) and overflow.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <typeinfo>

#include "fp/float_environment.h"
#include "fuzz_support.h"
#include "numtext/numtext.h"

namespace {

enum class Kind { Value, Convert, Overflow };

struct Outcome {
  Kind kind;
  double value;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The conversion rules, step by step, in plain double arithmetic.
Outcome Model(std::string_view text, char32_t ds, char32_t ts) {
  const std::string ds_text = fuzz::EncodeUtf8(ds);
  const std::string ts_text = fuzz::EncodeUtf8(ts);

  // A thousands separator anywhere rejects the text (unless it is the
  // decimal separator too, or there is none).
  if (ts != 0 && ts != ds && text.find(ts_text) != std::string_view::npos) {
    return {Kind::Convert, 0};
  }
  // A point is only accepted as the decimal separator itself.
  if (ds != U'.' && text.find('.') != std::string_view::npos) return {Kind::Convert, 0};

  std::string s(text);
  if (const size_t at = s.find(ds_text); at != std::string::npos) {
    s.replace(at, ds_text.size(), ".");
  }

  // Trim bytes 0 to 32 from the end, then from the start.
  size_t end = s.size();
  while (end > 0 && static_cast<unsigned char>(s[end - 1]) <= 32) --end;
  size_t begin = 0;
  while (begin < end && static_cast<unsigned char>(s[begin]) <= 32) ++begin;
  const std::string_view t(s.data() + begin, end - begin);
  if (t.size() > 255) return {Kind::Convert, 0};

  size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';

  double m = 0;
  int digits = 0;
  long long f = 0;
  while (i < t.size() && IsDigit(t[i])) {
    m = m * 10;
    m = m + (t[i++] - '0');
    ++digits;
  }
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) {
      m = m * 10;
      m = m + (t[i++] - '0');
      ++digits;
      ++f;
    }
  }
  if (digits == 0) return {Kind::Convert, 0};

  // The exponent's value; anything past 10^17 stands for "huge", which
  // overflows whatever its exact value.
  long long x = 0;
  bool exp_negative = false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) exp_negative = t[i++] == '-';
    if (i >= t.size() || !IsDigit(t[i])) return {Kind::Convert, 0};
    while (i < t.size() && IsDigit(t[i])) {
      if (x < 100000000000000000LL) x = x * 10 + (t[i] - '0');
      ++i;
    }
  }
  const long long e = (exp_negative ? -x : x) - f;

  double v = negative ? -m : m;
  long long k = e < 0 ? -e : e;
  if (k > 306) {
    double big = 1;
    for (int n = 0; n < 306; ++n) big = big * 10;
    v = e >= 0 ? v * big : v / big;
    if (std::isinf(v)) return {Kind::Overflow, 0};
    k -= 306;
  }
  double p = 1;
  for (long long n = 0; n < k; ++n) {
    p = p * 10;
    if (std::isinf(p)) return {Kind::Overflow, 0};
  }
  v = e >= 0 ? v * p : v / p;
  if (std::isinf(v)) return {Kind::Overflow, 0};

  if (i != t.size()) return {Kind::Convert, 0};
  return {Kind::Value, v};
}

bool IsAscii(char32_t c) { return c < 0x80; }

uint64_t Bits(double d) {
  uint64_t b;
  std::memcpy(&b, &d, sizeof b);
  return b;
}

const char* KindName(Kind k) {
  switch (k) {
    case Kind::Value:
      return "a value";
    case Kind::Convert:
      return "EConvertError";
    default:
      return "EOverflow";
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tetraeder::InitFloatEnvironment();
  fuzz::RecordStartupEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < fuzz::kSetupBytes) return -1;
  const fuzz::Setup setup = fuzz::TakeSetup(data);
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // The text lives in its own allocation of exactly its length, so that
  // AddressSanitizer sees any read past its end.
  const std::string text(input.substr(fuzz::kSetupBytes));
  const tetraeder::TFormatSettings& settings = setup.settings;

  if (setup.dirty_flags) fuzz::DirtyFlags();

  Outcome got{Kind::Value, 0};
  try {
    got.value = tetraeder::ParseNumber(text, settings);
    fuzz::CheckEnvironmentKept(input);
    fuzz::Check(std::isfinite(got.value), "ParseNumber returned a value that is not finite", input);
  } catch (const tetraeder::EConvertError& error) {
    got.kind = Kind::Convert;
    fuzz::CheckEnvironmentKept(input);
    fuzz::Check(typeid(error) == typeid(tetraeder::EConvertError),
                "ParseNumber threw a kind derived from EConvertError", input);
    fuzz::Check(error.Message() == "\"" + text + "\" is an invalid float",
                "EConvertError message is not the quoted text", error.Message());
  } catch (const tetraeder::EOverflow& error) {
    got.kind = Kind::Overflow;
    fuzz::CheckEnvironmentAfterFault(input);
    fuzz::Check(typeid(error) == typeid(tetraeder::EOverflow),
                "ParseNumber threw a kind derived from EOverflow", input);
    fuzz::Check(error.Message() == "Floating point overflow", "EOverflow message is wrong",
                error.Message());
    fuzz::Check(text.find_first_of("eE") != std::string::npos,
                "EOverflow for a text without an exponent", input);
  } catch (const tetraeder::Exception& error) {
    fuzz::Fail("ParseNumber threw an error kind other than EConvertError or EOverflow",
               error.Message());
  } catch (...) {
    fuzz::Fail("ParseNumber threw something that is not an error kind of the program", input);
  }
  if (got.kind == Kind::Value) {
    fuzz::Check(text.find_first_of("0123456789") != std::string::npos,
                "ParseNumber accepted a text without a digit", input);
  }

  const bool model_applies =
      settings.DecimalSeparator != 0 &&
      ((IsAscii(settings.DecimalSeparator) && IsAscii(settings.ThousandSeparator)) ||
       fuzz::IsValidUtf8(text));
  if (model_applies) {
    const Outcome want = Model(text, settings.DecimalSeparator, settings.ThousandSeparator);
    if (want.kind != got.kind) {
      std::fprintf(stderr, "\nParseNumber gave %s, the rules give %s (DS U+%04X, TS U+%04X)\n",
                   KindName(got.kind), KindName(want.kind),
                   static_cast<unsigned>(settings.DecimalSeparator),
                   static_cast<unsigned>(settings.ThousandSeparator));
      fuzz::Fail("ParseNumber outcome differs from the rules", input);
    }
    if (want.kind == Kind::Value && Bits(want.value) != Bits(got.value)) {
      std::fprintf(stderr, "\nParseNumber gave %a (0x%016llX), the rules give %a (0x%016llX)\n",
                   got.value, static_cast<unsigned long long>(Bits(got.value)), want.value,
                   static_cast<unsigned long long>(Bits(want.value)));
      fuzz::Fail("ParseNumber value differs from the rules", input);
    }
  }
  return 0;
}
