// libFuzzer target for FormatNumber.
//
// Input: seven bytes of settings (see fuzz_support.h), one byte for the
// number of decimals (taken modulo 3), four bytes of a single (little
// endian, any bit pattern). For every finite single the text must
//   - be valid UTF-8 and no longer than the layout allows;
//   - have the layout of a result: an optional "-", integer digits in groups
//     of three between thousands separators (or one run of digits without
//     separators), no leading zero in front of further digits, then the
//     decimal separator and exactly that many decimals; or, from 10^36 on,
//     one digit, the decimal separator, nine (ten after a carry) digits,
//     "E+" and two exponent digits; a "-" only when some digit is not 0;
//   - with its thousands separators removed, parse back under the same
//     settings to a value within one unit of its last decimal or of the
//     tenth significant digit of the single, whichever is larger;
//   - come out the same on a second call;
//   - be exactly the text that the formatting rules below give, step by
//     step in double arithmetic (this also pins down the roundings that the
//     one-unit tolerance above lets through: halves, carries, the eleventh
//     digit).
// Infinities and NaN (never passed by the program) may give any text or an
// error of the program's kinds, but no crash and no other exception.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fp/float_environment.h"
#include "fuzz_support.h"
#include "numtext/numtext.h"

namespace {

constexpr size_t kInputBytes = fuzz::kSetupBytes + 1 + 4;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view s) {
  for (char c : s) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// Separators that could be taken for part of a number cannot be checked by
// the layout and the parse-back; such settings get the other checks only.
bool Plain(char32_t c) {
  return c != 0 && !(c >= U'0' && c <= U'9') && c != U'+' && c != U'-' && c != U'E' && c != U'e';
}

// Power of ten of the first significant digit of |x| (0 for zero).
int DecimalExponent(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.30e", std::fabs(x));
  return std::atoi(std::strchr(buf, 'e') + 1);
}

// Checks the layout; on success `plain` is the text with its thousands
// separators removed.
bool SplitLayout(std::string_view text, int decimals, const std::string& ds, const std::string& ts,
                 std::string& plain, std::string& why) {
  std::string_view body = text;
  const bool negative = !body.empty() && body.front() == '-';
  if (negative) body.remove_prefix(1);
  std::string digits_seen;

  // Exponent form: d DS ddddddddd[d] E+dd
  if (body.size() >= 4 && body[body.size() - 4] == 'E' && body[body.size() - 3] == '+' &&
      AllDigits(body.substr(body.size() - 2)) && body.size() > 1 + ds.size() &&
      body.substr(1, ds.size()) == ds) {
    const std::string_view mantissa_tail =
        body.substr(1 + ds.size(), body.size() - 4 - 1 - ds.size());
    if (!IsDigit(body[0]) || body[0] == '0') {
      return why = "exponent form without a leading digit 1 to 9", false;
    }
    if (!AllDigits(mantissa_tail) || mantissa_tail.size() < 9 || mantissa_tail.size() > 10) {
      return why = "exponent form without nine or ten mantissa digits", false;
    }
    const int exponent = std::atoi(std::string(body.substr(body.size() - 2)).c_str());
    if (exponent < 36) return why = "exponent form below 10^36", false;
    plain = std::string(text);
    return true;
  }

  std::string_view head = body;
  std::string_view fraction;
  if (decimals > 0) {
    if (body.size() < ds.size() + decimals) return why = "too short for the decimals", false;
    fraction = body.substr(body.size() - decimals);
    if (!AllDigits(fraction)) return why = "decimals are not digits", false;
    if (body.substr(body.size() - decimals - ds.size(), ds.size()) != ds) {
      return why = "no decimal separator in front of the decimals", false;
    }
    head = body.substr(0, body.size() - decimals - ds.size());
  }
  std::string integer;
  if (ts.empty()) {
    if (!AllDigits(head)) return why = "integer part is not all digits", false;
    integer = std::string(head);
  } else {
    // First group of one to three digits, then groups of exactly three.
    size_t pos = 0;
    bool first = true;
    while (true) {
      const size_t next = head.find(ts, pos);
      const std::string_view group =
          head.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos);
      if (!AllDigits(group)) return why = "a digit group holds something else", false;
      if (first ? (group.empty() || group.size() > 3) : group.size() != 3) {
        return why = "digit groups are not of three", false;
      }
      integer += group;
      first = false;
      if (next == std::string_view::npos) break;
      pos = next + ts.size();
    }
  }
  if (integer.empty() || integer.size() > 36) {
    return why = "integer part of 0 or more than 36 digits", false;
  }
  if (integer.size() > 1 && integer[0] == '0') {
    return why = "leading zero in front of further integer digits", false;
  }
  if (negative && integer.find_first_not_of('0') == std::string::npos &&
      fraction.find_first_not_of('0') == std::string_view::npos) {
    return why = "minus sign on a text that is all zeros", false;
  }

  plain = negative ? "-" : "";
  plain += integer;
  if (decimals > 0) {
    plain += ds;
    plain += fraction;
  }
  return true;
}

// The formatting rules, step by step. Returns false where a step would
// produce a digit outside 0 to 10, which the rules do not cover.
bool Model(float value, int decimals, const std::string& ds, const std::string& ts,
           std::string& out) {
  const double x = value;
  const bool negative = std::signbit(x);
  const double a = std::fabs(x);
  std::vector<int> d{0};  // d[0] is the carry digit
  bool in_range = true;

  auto add_one_at = [&](size_t pos) {
    while (true) {
      if (++d[pos] < 10) return;
      d[pos] = 0;
      if (pos == 0) return;
      --pos;
    }
  };
  auto append = [&](double digit) {
    if (!(digit >= 0 && digit <= 10)) {
      in_range = false;
      return;
    }
    const int v = static_cast<int>(digit);
    d.push_back(v == 10 ? 0 : v);
    if (v == 10) add_one_at(d.size() - 2);
  };

  int e;
  int k;
  if (a >= 1) {
    std::vector<double> q{a};
    while (true) {
      const double next = q.back() / 10;
      if (!(next >= 1)) break;
      q.push_back(next);
    }
    const int n = static_cast<int>(q.size());
    e = n - 1;
    double c = 0;
    int i = n - 1;
    for (int produced = 0; i >= 0 && produced < 10; --i, ++produced) {
      const double diff = q[i] - c;
      append(std::trunc(diff));
      c = 10 * std::trunc(q[i]);
    }
    if (n > 10) {
      const double diff = q[i] - c;
      if (std::trunc(diff) >= 5) add_one_at(d.size() - 1);
      k = 0;
    } else {
      k = 10 - n < decimals ? 10 - n : decimals;
    }
  } else {
    e = -1;
    k = decimals;
  }

  double r = a - std::trunc(a);
  double t = 1;
  for (int j = 0; j < k; ++j) t = t * 10;
  const double h = 0.5 / t;
  if (r >= h) r = r + h;
  if (std::trunc(r) == 1) {
    add_one_at(d.size() - 1);
    r = r - 1;
  }
  for (int j = 0; j < k; ++j) {
    const double whole = std::trunc(r);
    const double fraction = r - whole;
    r = fraction * 10;
    append(std::trunc(r));
  }
  if (!in_range) return false;

  if (d[0] == 1) {
    ++e;
  } else {
    d.erase(d.begin());
  }
  auto digit_at = [&](size_t pos) {
    return static_cast<char>('0' + (pos < d.size() ? d[pos] : 0));
  };

  std::string integer, fraction;
  if (e >= 36) {
    out = negative ? "-" : "";
    out += digit_at(0);
    out += ds;
    for (size_t pos = 1; pos < d.size(); ++pos) out += digit_at(pos);
    out += "E+" + std::to_string(e);
    return true;
  }
  size_t pos = 0;
  if (e >= 0) {
    for (; pos <= static_cast<size_t>(e); ++pos) integer += digit_at(pos);
  } else {
    integer = "0";
  }
  for (int j = 0; j < decimals; ++j, ++pos) fraction += digit_at(pos);

  const bool all_zero = integer.find_first_not_of('0') == std::string::npos &&
                        fraction.find_first_not_of('0') == std::string::npos;
  out = negative && !all_zero ? "-" : "";
  for (size_t j = 0; j < integer.size(); ++j) {
    if (j > 0 && (integer.size() - j) % 3 == 0) out += ts;
    out += integer[j];
  }
  if (decimals > 0) out += ds + fraction;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tetraeder::InitFloatEnvironment();
  fuzz::RecordStartupEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size != kInputBytes) return -1;
  const fuzz::Setup setup = fuzz::TakeSetup(data);
  const tetraeder::TFormatSettings& settings = setup.settings;
  const int decimals = data[fuzz::kSetupBytes] % 3;
  uint32_t bits;
  std::memcpy(&bits, data + fuzz::kSetupBytes + 1, 4);
  float value;
  std::memcpy(&value, &bits, 4);
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  const std::string ds =
      settings.DecimalSeparator ? fuzz::EncodeUtf8(settings.DecimalSeparator) : "";
  const std::string ts =
      settings.ThousandSeparator ? fuzz::EncodeUtf8(settings.ThousandSeparator) : "";
  // "-", 36 integer digits with 11 separators, the decimal separator and the
  // decimals; or "-", a digit, the separator, ten digits and "E+38".
  const size_t fixed_max = 1 + 36 + 11 * ts.size() + (decimals > 0 ? ds.size() + decimals : 0);
  const size_t exponent_max = 1 + 1 + ds.size() + 10 + 4;
  const size_t max_length = fixed_max > exponent_max ? fixed_max : exponent_max;

  if (setup.dirty_flags) fuzz::DirtyFlags();

  std::string text;
  if (!std::isfinite(value)) {
    try {
      text = tetraeder::FormatNumber(value, decimals, settings);
    } catch (const tetraeder::Exception&) {
      fuzz::CheckEnvironmentKept(input);
      return 0;
    } catch (...) {
      fuzz::Fail("FormatNumber threw something that is not an error kind of the program", input);
    }
    fuzz::CheckEnvironmentKept(input);
    fuzz::Check(fuzz::IsValidUtf8(text), "FormatNumber wrote invalid UTF-8 for a non-finite value",
                text);
    fuzz::Check(text.size() <= max_length,
                "FormatNumber wrote an overlong text for a non-finite value", text);
    return 0;
  }

  try {
    text = tetraeder::FormatNumber(value, decimals, settings);
  } catch (const tetraeder::Exception& error) {
    fuzz::Fail("FormatNumber threw for a finite value", error.Message());
  } catch (...) {
    fuzz::Fail("FormatNumber threw something that is not an error kind of the program", input);
  }
  fuzz::CheckEnvironmentKept(input);
  fuzz::Check(fuzz::IsValidUtf8(text), "FormatNumber wrote invalid UTF-8", text);
  if (text.size() > max_length) {
    std::fprintf(stderr, "\n%zu bytes, at most %zu allowed\n", text.size(), max_length);
    fuzz::Fail("FormatNumber wrote an overlong text", text);
  }
  fuzz::Check(tetraeder::FormatNumber(value, decimals, settings) == text,
              "FormatNumber gave two different texts for the same value", text);

  if (!Plain(settings.DecimalSeparator) ||
      !(settings.ThousandSeparator == 0 || Plain(settings.ThousandSeparator))) {
    return 0;
  }

  std::string plain, why;
  if (!SplitLayout(text, decimals, ds, ts, plain, why)) {
    std::fprintf(stderr, "\nvalue %.17g, decimals %d: %s\n", static_cast<double>(value), decimals,
                 why.c_str());
    fuzz::Fail("FormatNumber text does not have the layout of a result", text);
  }

  double back = 0;
  try {
    back = tetraeder::ParseNumber(plain, settings);
  } catch (const tetraeder::Exception& error) {
    std::fprintf(stderr, "\nvalue %.17g, decimals %d: parsing back threw \"%s\"\n",
                 static_cast<double>(value), decimals, error.Message().c_str());
    fuzz::Fail("FormatNumber text does not parse back", plain);
  }
  const double x = value;
  const double unit_decimal = std::pow(10.0, -decimals);
  const double unit_significant = std::pow(10.0, DecimalExponent(x) - 9);
  const double tolerance =
      (unit_decimal > unit_significant ? unit_decimal : unit_significant) + std::fabs(x) * 1e-12;
  if (!(std::fabs(back - x) <= tolerance)) {
    std::fprintf(stderr,
                 "\nvalue %.17g, decimals %d: text parses back to %.17g, off by %g, allowed %g\n",
                 x, decimals, back, std::fabs(back - x), tolerance);
    fuzz::Fail("FormatNumber text is not within one unit of the value", text);
  }

  std::string want;
  if (Model(value, decimals, ds, ts, want) && want != text) {
    std::fprintf(
        stderr,
        "\nvalue %.17g (0x%08X), decimals %d: FormatNumber wrote \"%s\", the rules give \"%s\"\n",
        x, static_cast<unsigned>(bits), decimals, text.c_str(), want.c_str());
    fuzz::Fail("FormatNumber text differs from the rules", text);
  }
  return 0;
}
