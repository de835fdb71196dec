#include <cstdint>

#include "fp/bit_cast.h"
#include "fp/float_steps.h"
#include "measures/measures.h"

namespace tetraeder {
namespace {

// Twelve is a single, so the volume's division is a single division.
const float kTwelve = bit_cast<float>(std::uint32_t{0x41400000});
// The doubles nearest to the square roots of two and three.
const double kRootOfTwo = bit_cast<double>(std::uint64_t{0x3FF6A09E667F3BCD});
const double kRootOfThree = bit_cast<double>(std::uint64_t{0x3FFBB67AE8584CAA});
// Four is a double: the face area divides in double.
const double kFour = bit_cast<double>(std::uint64_t{0x4010000000000000});

}  // namespace

Measures ComputeMeasures(double edge) {
  // Every measure is computed from the edge length as a single.
  const float A = fp::Narrow(edge);

  // Volume A^3 * sqrt(2) / 12: three single steps, then one double step.
  const float p = fp::Mul(A, A);
  const float c = fp::Mul(p, A);
  const float q = fp::Div(c, kTwelve);
  const double qWide = q;  // exact
  const double d = fp::Mul(qWide, kRootOfTwo);
  const float V = fp::Narrow(d);

  // Total surface area A^2 * sqrt(3), in double. A^2 is exact: A has 24 bits.
  const double a = A;  // exact
  const double a2 = fp::Mul(a, a);
  const double o = fp::Mul(a2, kRootOfThree);
  const float O = fp::Narrow(o);

  // Area of one face: A^2 / 4 first, then times sqrt(3).
  const double a2Face = fp::Mul(a, a);
  const double quarter = fp::Div(a2Face, kFour);
  const double s = fp::Mul(quarter, kRootOfThree);
  const float S = fp::Narrow(s);

  return Measures{A, V, S, O};
}

}  // namespace tetraeder
