#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <limits>
#include <string>

#include "fp/bit_cast.h"
#include "fp/float_steps.h"
#include "measures/measures.h"
#include "numtext/numtext.h"

#if defined(__x86_64__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

namespace tetraeder {
namespace {

// Everything start-up sets, set otherwise: rounding upwards, flush-to-zero
// and denormals-are-zero on, the underflow and inexact flags raised.
void DisturbTheEnvironment() {
  std::fesetround(FE_UPWARD);
#if defined(__x86_64__) || defined(_M_X64)
  _mm_setcsr(_mm_getcsr() | 0x8040u);
#endif
  volatile double tiny = 1e-300;
  volatile double product = tiny * tiny;  // raises underflow and inexact
  (void)product;
  // WebAssembly keeps no exception flags: its <cfenv> names none.
#ifdef FE_UNDERFLOW
  ASSERT_EQ(std::fetestexcept(FE_UNDERFLOW | FE_INEXACT), FE_UNDERFLOW | FE_INEXACT);
#endif
}

void ExpectStartUpState() {
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
#if defined(__x86_64__) || defined(_M_X64)
  // All exceptions masked, round to nearest, no flush-to-zero or
  // denormals-are-zero, no flags.
  EXPECT_EQ(_mm_getcsr(), 0x1F80u);
#endif
}

TEST(InitFloatEnvironment, UndoesAnotherRoundingModeAndFlushToZero) {
  DisturbTheEnvironment();
  InitFloatEnvironment();
  ExpectStartUpState();
  // Subnormals take part at their full value.
  volatile float smallest = bit_cast<float>(std::uint32_t{1});
  volatile float doubled = smallest * 2.0f;
  EXPECT_EQ(bit_cast<std::uint32_t>(static_cast<float>(doubled)), 2u);
}

// Each fault leaves the environment as start-up set it, whatever it was
// before, and the next call computes as if nothing had happened.
struct FaultCase {
  const char* name;
  void (*fault)();
};

class AfterAFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(AfterAFault, EnvironmentIsBackAndTheNextCallComputesNormally) {
  DisturbTheEnvironment();
  EXPECT_THROW(GetParam().fault(), EExternal);
  ExpectStartUpState();
  const Measures m = ComputeMeasures(2);
  EXPECT_EQ(bit_cast<std::uint32_t>(m.V), 0x3F715BEFu);
  EXPECT_EQ(bit_cast<std::uint32_t>(m.S), 0x3FDDB3D7u);
  EXPECT_EQ(bit_cast<std::uint32_t>(m.O), 0x40DDB3D7u);
  const TFormatSettings comma{U',', U'.'};
  EXPECT_EQ(bit_cast<std::uint64_t>(ParseNumber("2,5", comma)), bit_cast<std::uint64_t>(2.5));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AfterAFault,
    ::testing::Values(
        FaultCase{"CubeOverflow", [] { ComputeMeasures(7e12); }},
        FaultCase{"NarrowingOverflow", [] { ComputeMeasures(1e39); }},
        FaultCase{"SignalingNaN",
                  [] { ComputeMeasures(bit_cast<double>(std::uint64_t{0x7FF4000000000000})); }},
        FaultCase{"ParseOverflow",
                  [] {
                    ParseNumber("1e400", TFormatSettings{U',', U'.'});
                  }},
        // Steps whose operation itself raises the invalid or the
        // division flag before the check throws.
        FaultCase{"ZeroTimesInfinity",
                  [] {
                    volatile double zero = 0.0;
                    volatile double infinity = std::numeric_limits<double>::infinity();
                    fp::Mul(double{zero}, double{infinity});
                  }},
        FaultCase{"DivisionByZero",
                  [] {
                    volatile double one = 1.0;
                    volatile double zero = 0.0;
                    fp::Div(double{one}, double{zero});
                  }}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tetraeder
