#ifndef TETRAEDER_NUMTEXT_POWERS_OF_TEN_H
#define TETRAEDER_NUMTEXT_POWERS_OF_TEN_H

#include <array>
#include <cstdint>

#include "fp/bit_cast.h"

namespace tetraeder {

// kPowersOfTen[k] is 1 multiplied by 10, k times, each product rounded to
// the nearest double (ties to even). Up to 10^22 that is the exact power;
// above, the repeated roundings drift from the nearest double, and the
// parser's results carry that drift on purpose. 10^309 would overflow, so
// the table ends at 308.
inline constexpr int kLargestPowerOfTen = 308;

inline constexpr std::array<double, kLargestPowerOfTen + 1> kPowersOfTen = [] {
  std::array<double, kLargestPowerOfTen + 1> powers{};
  double p = 1.0;
  powers[0] = p;
  for (int k = 1; k <= kLargestPowerOfTen; ++k) {
    p = p * 10.0;
    powers[k] = p;
  }
  return powers;
}();

// 10^306 by repeated multiplication: 9.999999999999999e305, one unit below
// the double nearest to 10^306. The parser divides by it first for
// exponents beyond 306, so that the rest stays within the table.
inline constexpr int kReductionExponent = 306;
inline constexpr std::uint64_t kTenToThe306Bits = 0x7F76C8E5CA239028u;
static_assert(bit_cast<std::uint64_t>(kPowersOfTen[kReductionExponent]) == kTenToThe306Bits);

}  // namespace tetraeder

#endif  // TETRAEDER_NUMTEXT_POWERS_OF_TEN_H
