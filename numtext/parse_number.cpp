#include <algorithm>
#include <cstdint>
#include <string>

#include "encoding/encoding.h"
#include "fp/float_steps.h"
#include "numtext/numtext.h"
#include "powers_of_ten.h"

namespace tetraeder {
namespace {

// The longest text the scanner takes, counted after trimming.
constexpr std::size_t kMaxScannedLength = 255;

// Exponent digits are accumulated up to this value and then held there.
// Any exponent this large ends in an overflow of the power of ten (every
// |decimal exponent| of 615 or more does), so holding it changes no result
// and keeps the accumulation far from the 64-bit limit.
constexpr std::int64_t kExponentCeiling = 1'000'000;

[[noreturn]] void RejectText(std::string_view text) {
  std::string message;
  message.reserve(text.size() + 22);
  message += '"';
  message += text;
  message += "\" is an invalid float";
  throw EConvertError(std::move(message));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int DigitValue(char c) { return c - '0'; }
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// v scaled by 10^e: once by the reduction power for |e| > 306, then by the
// remaining power. Overflow of a product or of the power itself stops here.
double Scale(double v, std::int64_t e) {
  std::uint64_t k = e < 0 ? static_cast<std::uint64_t>(-e) : static_cast<std::uint64_t>(e);
  if (k > kReductionExponent) {
    const double t = kPowersOfTen[kReductionExponent];
    v = e >= 0 ? fp::Mul(v, t) : fp::Div(v, t);
    k -= kReductionExponent;
  }
  // The power 10^k by repeated multiplication overflows from k = 309 on.
  if (k > kLargestPowerOfTen) fp::RaiseOverflow();
  const double p = kPowersOfTen[k];
  return e >= 0 ? fp::Mul(v, p) : fp::Div(v, p);
}

}  // namespace

double ParseNumber(std::string_view text, const TFormatSettings& settings) {
  const utf8::Sequence decimal = utf8::Encode(settings.DecimalSeparator);
  const utf8::Sequence thousand = utf8::Encode(settings.ThousandSeparator);
  const std::string_view ds = decimal.View();
  const std::string_view ts = thousand.View();

  // A thousands separator anywhere, even at the ends, makes the text invalid.
  if (settings.ThousandSeparator != settings.DecimalSeparator && !ts.empty() &&
      text.find(ts) != std::string_view::npos) {
    RejectText(text);
  }
  // Only the decimal separator may mark the fraction.
  if (ds != "." && text.find('.') != std::string_view::npos) RejectText(text);

  // The first decimal separator becomes "."; a second one stays and fails
  // the scan.
  std::string replaced;
  std::string_view s = text;
  if (ds != "." && !ds.empty()) {
    const std::size_t at = text.find(ds);
    if (at != std::string_view::npos) {
      replaced.reserve(text.size());
      replaced.append(text.substr(0, at));
      replaced += '.';
      replaced.append(text.substr(at + ds.size()));
      s = replaced;
    }
  }

  // Spaces and control characters go from the end, then from the start.
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  if (s.size() > kMaxScannedLength) RejectText(text);

  std::size_t i = 0;
  const std::size_t n = s.size();

  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }

  // Digits accumulate in a double, one rounded multiply and one rounded add
  // per digit: exact below 2^53, rounding step by step above.
  double m = 0.0;
  int integerDigits = 0;
  while (i < n && IsDigit(s[i])) {
    m = m * 10.0;
    m = m + DigitValue(s[i]);
    ++integerDigits;
    ++i;
  }
  std::int64_t fractionDigits = 0;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && IsDigit(s[i])) {
      m = m * 10.0;
      m = m + DigitValue(s[i]);
      ++fractionDigits;
      ++i;
    }
  }
  if (integerDigits == 0 && fractionDigits == 0) RejectText(text);

  std::int64_t x = 0;
  bool negativeExponent = false;
  if (i < n && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
      negativeExponent = s[i] == '-';
      ++i;
    }
    if (i >= n || !IsDigit(s[i])) RejectText(text);
    while (i < n && IsDigit(s[i])) {
      x = std::min(x * 10 + DigitValue(s[i]), kExponentCeiling);
      ++i;
    }
  }
  const std::int64_t e = negativeExponent ? -x - fractionDigits : x - fractionDigits;

  double v = negative ? -m : m;
  // Scaling comes before the check for trailing characters, so "1e700abc"
  // overflows rather than being rejected.
  v = Scale(v, e);
  if (i != n) RejectText(text);
  return v;
}

}  // namespace tetraeder
