#ifndef TETRAEDER_FP_FLOAT_STEPS_H
#define TETRAEDER_FP_FLOAT_STEPS_H

// Single IEEE operations that stop on the three faults the program does not
// let pass: overflow, invalid operation and division by zero. Each function
// performs exactly one rounded operation and then inspects its operands and
// result; on a fault it puts the floating-point environment back into its
// start-up state and throws EOverflow, EInvalidOp or EDivByZero. Underflow,
// subnormal operands and inexact results pass silently.
//
// Checking results instead of unmasking the processor's traps keeps the
// rest of the process (GUI toolkit, font rendering, graphics drivers) free
// to produce an infinity now and then without being killed by SIGFPE.

#include <cmath>
#include <cstdint>

#include "fp/bit_cast.h"

namespace tetraeder::fp {

// Resets the environment and throws. Never return.
[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseDivByZero();

// A NaN whose quiet bit is clear: using it in any operation is invalid.
inline bool IsSignalingNaN(double x) {
  const std::uint64_t bits = bit_cast<std::uint64_t>(x);
  constexpr std::uint64_t kExponent = 0x7FF0000000000000u;
  constexpr std::uint64_t kQuietBit = 0x0008000000000000u;
  constexpr std::uint64_t kMantissa = 0x000FFFFFFFFFFFFFu;
  return (bits & kExponent) == kExponent && (bits & kMantissa) != 0 && (bits & kQuietBit) == 0;
}

inline bool IsSignalingNaN(float x) {
  const std::uint32_t bits = bit_cast<std::uint32_t>(x);
  constexpr std::uint32_t kExponent = 0x7F800000u;
  constexpr std::uint32_t kQuietBit = 0x00400000u;
  constexpr std::uint32_t kMantissa = 0x007FFFFFu;
  return (bits & kExponent) == kExponent && (bits & kMantissa) != 0 && (bits & kQuietBit) == 0;
}

// The fault, if any, of one multiplication a * b = r.
template <typename T>
inline void CheckProduct(T a, T b, T r) {
  if (IsSignalingNaN(a) || IsSignalingNaN(b)) RaiseInvalidOp();
  if (std::isnan(r) && !std::isnan(a) && !std::isnan(b)) RaiseInvalidOp();  // 0 * inf
  if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) RaiseOverflow();
}

// The fault, if any, of one division a / b = r.
template <typename T>
inline void CheckQuotient(T a, T b, T r) {
  if (IsSignalingNaN(a) || IsSignalingNaN(b)) RaiseInvalidOp();
  if (std::isnan(r) && !std::isnan(a) && !std::isnan(b)) RaiseInvalidOp();  // 0/0, inf/inf
  if (b == T(0) && std::isfinite(a) && a != T(0)) RaiseDivByZero();
  if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) RaiseOverflow();
}

// One product or quotient in the operands' own precision (float or double).
template <typename T>
inline T Mul(T a, T b) {
  const T r = a * b;
  CheckProduct(a, b, r);
  return r;
}

template <typename T>
inline T Div(T a, T b) {
  const T r = a / b;
  CheckQuotient(a, b, r);
  return r;
}

// Double to single, rounded to nearest. A finite double beyond the single
// range overflows; a signalling NaN is invalid.
inline float Narrow(double x) {
  if (IsSignalingNaN(x)) RaiseInvalidOp();
  const float r = static_cast<float>(x);
  if (std::isinf(r) && std::isfinite(x)) RaiseOverflow();
  return r;
}

}  // namespace tetraeder::fp

#endif  // TETRAEDER_FP_FLOAT_STEPS_H
