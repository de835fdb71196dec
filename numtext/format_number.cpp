#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "encoding/encoding.h"
#include "numtext/numtext.h"

namespace tetraeder {
namespace {

// A single has at most ten significant digits in the text.
constexpr int kSignificantDigits = 10;
// From this decimal exponent on, the text is in exponent form.
constexpr int kFirstExponentFormExponent = 36;
// A single is below 3.5e38: at most 39 integer digits, 39 quotients.
constexpr int kMaxQuotients = 40;

double Trunc(double y) { return std::trunc(y); }
double Frac(double y) { return y - std::trunc(y); }  // exact

// The digit buffer: entry 0 is the carry digit, which takes a carry that
// runs out of the leftmost produced digit.
class DigitBuffer {
 public:
  int Size() const { return size_; }
  int operator[](int i) const { return digits_[i]; }

  // Appends a digit; 10 is written as 0 with one added to the left.
  void Append(double digit) {
    const int d = static_cast<int>(digit);
    if (d >= 10) {
      digits_[size_++] = 0;
      AddOneAt(size_ - 2);
    } else {
      digits_[size_++] = static_cast<std::uint8_t>(d);
    }
  }

  void AddOneAtLast() { AddOneAt(size_ - 1); }

  // Drops the carry digit when it took no carry; returns whether it did.
  bool SettleCarry() {
    if (digits_[0] == 1) return true;
    for (int i = 1; i < size_; ++i) digits_[i - 1] = digits_[i];
    --size_;
    return false;
  }

 private:
  void AddOneAt(int i) {
    while (i >= 0) {
      if (digits_[i] < 9) {
        ++digits_[i];
        return;
      }
      digits_[i] = 0;
      --i;
    }
  }

  std::array<std::uint8_t, 16> digits_{0};
  int size_ = 1;
};

// Integer digits in groups of three from the right, the separator between.
void AppendGrouped(std::string& out, const std::string& integerDigits, std::string_view ts) {
  const std::size_t n = integerDigits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ts;
    out += integerDigits[i];
  }
}

}  // namespace

std::string FormatNumber(float value, int decimals, const TFormatSettings& settings) {
  if (decimals < 0 || decimals > 2) {
    throw std::invalid_argument("FormatNumber: decimals must be 0, 1 or 2");
  }
  // The program never formats these (parsing gives finite numbers and the
  // computation stops on overflow), but the digit procedure needs a finite
  // value: give them short names instead.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";

  const double x = value;  // exact
  const bool negative = std::signbit(x);
  const double a = std::fabs(x);
  DigitBuffer digits;
  int exponent;
  int fractionDigits;

  if (a >= 1.0) {
    // The quotients a, a/10, a/100, ... while at least 1: their count is
    // the number of integer digits.
    std::array<double, kMaxQuotients> q;
    q[0] = a;
    int n = 1;
    while (true) {
      const double next = q[n - 1] / 10.0;
      if (!(next >= 1.0)) break;
      q[n] = next;
      ++n;
    }
    exponent = n - 1;

    // Each digit is what is left of a quotient after the digits to its
    // left, taken away as ten times the next quotient's integer part.
    double c = 0.0;
    int i = n - 1;
    for (; i >= 0 && i > n - 1 - kSignificantDigits; --i) {
      const double d = Trunc(q[i] - c);
      digits.Append(d);
      c = 10.0 * Trunc(q[i]);
    }
    if (n > kSignificantDigits) {
      // Round the tenth digit on the eleventh; no fraction digits.
      if (Trunc(q[i] - c) >= 5.0) digits.AddOneAtLast();
      fractionDigits = 0;
    } else {
      fractionDigits = std::min(kSignificantDigits - n, decimals);
    }
  } else {
    exponent = -1;
    fractionDigits = decimals;
  }

  // Fraction digits: add half a unit of the last decimal, then cut off.
  double r = Frac(a);
  double t = 1.0;
  for (int k = 0; k < fractionDigits; ++k) t = t * 10.0;
  const double h = 0.5 / t;
  if (r >= h) r = r + h;
  if (Trunc(r) == 1.0) {
    digits.AddOneAtLast();
    r = r - 1.0;
  }
  for (int k = 0; k < fractionDigits; ++k) {
    r = Frac(r) * 10.0;
    digits.Append(Trunc(r));
  }

  if (digits.SettleCarry()) ++exponent;

  const utf8::Sequence decimalSeparator = utf8::Encode(settings.DecimalSeparator);
  const utf8::Sequence thousandSeparator = utf8::Encode(settings.ThousandSeparator);
  const std::string_view ds = decimalSeparator.View();
  const std::string_view ts = thousandSeparator.View();
  auto digitAt = [&](int i) {
    return static_cast<char>('0' + (i < digits.Size() ? digits[i] : 0));
  };

  std::string text;
  text.reserve(64);
  if (exponent >= kFirstExponentFormExponent) {
    // d.ddddddddd E+ee: never zero, so the sign always stays.
    if (negative) text += '-';
    text += digitAt(0);
    text += ds;
    for (int i = 1; i < digits.Size(); ++i) text += digitAt(i);
    text += "E+";
    if (exponent < 10) text += '0';
    text += std::to_string(exponent);
    return text;
  }

  std::string integerPart;
  std::string fractionPart;
  int next = 0;
  if (exponent >= 0) {
    for (; next <= exponent; ++next) integerPart += digitAt(next);
  } else {
    integerPart = "0";
  }
  for (int k = 0; k < decimals; ++k, ++next) fractionPart += digitAt(next);

  // A negative value that rounds to zero is written without its sign.
  const bool allZero = integerPart.find_first_not_of('0') == std::string::npos &&
                       fractionPart.find_first_not_of('0') == std::string::npos;
  if (negative && !allZero) text += '-';
  AppendGrouped(text, integerPart, ts);
  if (decimals > 0) {
    text += ds;
    text += fractionPart;
  }
  return text;
}

}  // namespace tetraeder
