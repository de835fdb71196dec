// The checked operations one by one: which results stop with which error,
// and which pass silently (infinite or NaN operands, underflow) with which
// result.

#include "fp/float_steps.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "errors/exceptions.h"
#include "fp/bit_cast.h"
#include "fp/float_environment.h"

namespace tetraeder {
namespace {

const double kInfinity = std::numeric_limits<double>::infinity();
const double kQuietNaN = std::numeric_limits<double>::quiet_NaN();
// Exponent bits all ones with the top fraction bit clear and a lower one set make a NaN
// signalling. It is built from its bits because arithmetic would quiet it.
const double kSignalingNaN = bit_cast<double>(std::uint64_t{0x7FF4000000000000});
const float kSignalingNaNSingle = bit_cast<float>(std::uint32_t{0x7FA00000});

enum class Fault { kNone, kOverflow, kInvalidOp, kDivByZero };

struct StepCase {
  // The operation is stored, not run, so that it executes inside the test body, after the
  // environment is set up and where a throw can be caught. Single-precision steps widen their
  // result to double to fit this one signature.
  const char* name;
  std::function<double()> step;
  Fault fault;
  // What a step that passes silently gives, bit for bit (a NaN: any NaN).
  double result = 0.0;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class CheckedSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(CheckedSteps, StopWithTheirErrorOrPassSilently) {
  // Flags raised by an earlier case would otherwise still be set when the flags are checked at the
  // end.
  InitFloatEnvironment();
  const StepCase& c = GetParam();
  switch (c.fault) {
    case Fault::kNone: {
      // No silent row expects -1, so if the step throws, the comparison below cannot pass by
      // chance.
      double result = -1.0;
      EXPECT_NO_THROW(result = c.step());
      // NaNs may differ in sign and payload, so the bit comparison used for other results would be
      // too strict.
      if (std::isnan(c.result)) {
        EXPECT_TRUE(std::isnan(result)) << result;
      } else {
        // Comparing bits also tells 0.0 from -0.0, which == treats as equal: 1 / infinity must
        // give the positive zero.
        EXPECT_EQ(bit_cast<std::uint64_t>(result), bit_cast<std::uint64_t>(c.result))
            << result << ", expected " << c.result;
      }
      break;
    }
    case Fault::kOverflow:
      EXPECT_THROW(c.step(), EOverflow);
      break;
    case Fault::kInvalidOp:
      EXPECT_THROW(c.step(), EInvalidOp);
      break;
    case Fault::kDivByZero:
      // EXPECT_THROW would discard the exception, and here its message is checked too.
      try {
        c.step();
        // Reached only if the step returned. This failure does not end the test, so the flag check
        // below still runs.
        ADD_FAILURE() << "no error";
      } catch (const EDivByZero& e) {
        EXPECT_EQ(e.Message(), "Division by zero");
      }
      break;
  }
#ifdef FE_OVERFLOW
  // Whatever happened, no fault flag is left behind (where there are flags:
  // WebAssembly keeps none).
  EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0);
#endif
}

// The operands sit just beyond the format's limits or far past them: 1e308 * 10 passes the largest
// double, about 1.8e308, while 1e39 is an ordinary double but passes the largest single, about
// 3.4e38. 1e-300 / 1e300 would be 1e-600, far below the smallest subnormal, and gives zero.
INSTANTIATE_TEST_SUITE_P(
    Steps, CheckedSteps,
    ::testing::Values(
        StepCase{"ProductOverflows", [] { return fp::Mul(1e308, 10.0); }, Fault::kOverflow},
        StepCase{"SingleProductOverflows", [] { return double{fp::Mul(3e38f, 10.0f)}; },
                 Fault::kOverflow},
        StepCase{"QuotientOverflows", [] { return fp::Div(1e308, 0.1); }, Fault::kOverflow},
        StepCase{"NarrowingOverflows", [] { return double{fp::Narrow(1e39)}; }, Fault::kOverflow},
        StepCase{"FiniteByZero", [] { return fp::Div(1.0, 0.0); }, Fault::kDivByZero},
        StepCase{"NegativeByZero", [] { return fp::Div(-2.5, -0.0); }, Fault::kDivByZero},
        StepCase{"ZeroByZero", [] { return fp::Div(0.0, 0.0); }, Fault::kInvalidOp},
        StepCase{"InfinityByInfinity", [] { return fp::Div(kInfinity, kInfinity); },
                 Fault::kInvalidOp},
        StepCase{"ZeroTimesInfinity", [] { return fp::Mul(0.0, kInfinity); }, Fault::kInvalidOp},
        StepCase{"SignalingNaNOperand", [] { return fp::Mul(kSignalingNaN, 1.0); },
                 Fault::kInvalidOp},
        StepCase{"SignalingNaNSingleOperand",
                 [] { return double{fp::Div(1.0f, kSignalingNaNSingle)}; }, Fault::kInvalidOp},
        StepCase{"SignalingNaNNarrowed", [] { return double{fp::Narrow(kSignalingNaN)}; },
                 Fault::kInvalidOp},
        // An infinite or NaN operand is no new fault; underflow is silent.
        StepCase{"InfinityTimesTwo", [] { return fp::Mul(kInfinity, 2.0); }, Fault::kNone,
                 kInfinity},
        StepCase{"InfinityByZero", [] { return fp::Div(kInfinity, 0.0); }, Fault::kNone, kInfinity},
        StepCase{"OneByInfinity", [] { return fp::Div(1.0, kInfinity); }, Fault::kNone, 0.0},
        StepCase{"QuietNaNOperand", [] { return fp::Mul(kQuietNaN, 0.0); }, Fault::kNone,
                 kQuietNaN},
        StepCase{"QuotientUnderflows", [] { return fp::Div(1e-300, 1e300); }, Fault::kNone, 0.0},
        StepCase{"NarrowingUnderflows", [] { return double{fp::Narrow(1e-50)}; }, Fault::kNone,
                 0.0}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tetraeder
