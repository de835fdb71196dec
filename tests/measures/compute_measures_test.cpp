#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <type_traits>

#include "fp/bit_cast.h"
#include "fp/float_steps.h"
#include "measures/measures.h"

namespace tetraeder {
namespace {

std::uint32_t Bits(float f) { return bit_cast<std::uint32_t>(f); }
double FromBits(std::uint64_t b) { return bit_cast<double>(b); }

struct MeasuresCase {
  double edge;
  std::uint32_t a, v, s, o;
};

void PrintTo(const MeasuresCase& c, std::ostream* os) { *os << c.edge; }

class ComputeMeasuresTest : public ::testing::TestWithParam<MeasuresCase> {
 protected:
  void SetUp() override { InitFloatEnvironment(); }
};

TEST_P(ComputeMeasuresTest, GivesTheBitsOfEachStepInItsPrecision) {
  const MeasuresCase& c = GetParam();
  const Measures m = ComputeMeasures(c.edge);
  EXPECT_EQ(Bits(m.A), c.a);
  EXPECT_EQ(Bits(m.V), c.v);
  EXPECT_EQ(Bits(m.S), c.s);
  EXPECT_EQ(Bits(m.O), c.o);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::uint32_t kPlusInf = 0x7F800000, kMinusInf = 0xFF800000;

INSTANTIATE_TEST_SUITE_P(
    EdgeLengths, ComputeMeasuresTest,
    ::testing::Values(
        MeasuresCase{1, 0x3F800000, 0x3DF15BEF, 0x3EDDB3D7, 0x3FDDB3D7},
        MeasuresCase{2, 0x40000000, 0x3F715BEF, 0x3FDDB3D7, 0x40DDB3D7},
        MeasuresCase{3, 0x40400000, 0x404BA592, 0x40796A52, 0x41796A52},
        // V is one unit above the single nearest to the true volume.
        MeasuresCase{10, 0x41200000, 0x42EBB3C8, 0x422D3480, 0x432D3480},
        MeasuresCase{0.5, 0x3F000000, 0x3C715BEF, 0x3DDDB3D7, 0x3EDDB3D7},
        MeasuresCase{0.1, 0x3DCCCCCD, 0x38F726D9, 0x3B8DE3BD, 0x3C8DE3BD},
        MeasuresCase{1000, 0x447A0000, 0x4CE0C880, 0x48D36E96, 0x49D36E96},
        MeasuresCase{12345.678, 0x4640E6B6, 0x524E8723, 0x4C7BC322, 0x4D7BC322},
        MeasuresCase{-3, 0xC0400000, 0xC04BA592, 0x40796A52, 0x41796A52},
        MeasuresCase{6.9e12, 0x54C8D102, 0x7DE90227, 0x69886C6A, 0x6A886C6A},
        // Halfway between two singles: rounds to the even one, whose cube fits.
        MeasuresCase{6981463310336, 0x54CB2FF4, 0x7DF15BEB, 0x698BA9EF, 0x6A8BA9EF},
        // Underflow is silent: the cube's twelfth rounds to zero.
        MeasuresCase{1e-15, 0x26901D7D, 0x00000000, 0x0D0C854A, 0x0E0C854A},
        // Subnormal S and O; S is not exactly O / 4 there.
        MeasuresCase{1e-20, 0x1E3CE508, 0x00000000, 0x000078B5, 0x0001E2D3},
        MeasuresCase{1e-40, 0x000116C2, 0x00000000, 0x00000000, 0x00000000},
        MeasuresCase{0, 0x00000000, 0x00000000, 0x00000000, 0x00000000},
        MeasuresCase{-0.0, 0x80000000, 0x80000000, 0x00000000, 0x00000000},
        // Magnitudes up to 2^-150 narrow to a zero of their sign, just above to 2^-149.
        MeasuresCase{std::ldexp(1.0, -150), 0x00000000, 0, 0, 0},
        MeasuresCase{-std::ldexp(1.0, -150), 0x80000000, 0x80000000, 0, 0},
        MeasuresCase{std::nextafter(std::ldexp(1.0, -150), 1.0), 0x00000001, 0, 0, 0},
        MeasuresCase{kInf, kPlusInf, kPlusInf, kPlusInf, kPlusInf},
        MeasuresCase{-kInf, kMinusInf, kMinusInf, kPlusInf, kPlusInf}));

TEST(ComputeMeasuresNaN, QuietNaNPassesThroughEveryStep) {
  InitFloatEnvironment();
  const Measures m = ComputeMeasures(std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(std::isnan(m.A));
  EXPECT_TRUE(std::isnan(m.V));
  EXPECT_TRUE(std::isnan(m.S));
  EXPECT_TRUE(std::isnan(m.O));
}

TEST(ComputeMeasuresNaN, SignalingNaNIsAnInvalidOperation) {
  InitFloatEnvironment();
  const double snan = FromBits(0x7FF0000000000001);
  try {
    ComputeMeasures(snan);
    FAIL() << "no error for a signalling NaN";
  } catch (const EInvalidOp& e) {
    EXPECT_EQ(e.Message(), "Invalid floating point operation");
  }
}

// Edge lengths too large for the singles. Every overflow ends in the same
// EOverflow, whichever step it happens in, so the test sees only that; each
// row says why its edge is too large.
struct OverflowCase {
  double edge;
  const char* why;
};

void PrintTo(const OverflowCase& c, std::ostream* os) { *os << c.edge << ": " << c.why; }

class ComputeMeasuresOverflowTest : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(ComputeMeasuresOverflowTest, RaisesEOverflowAndReturnsNothing) {
  InitFloatEnvironment();
  try {
    ComputeMeasures(GetParam().edge);
    FAIL() << "no overflow, although " << GetParam().why;
  } catch (const EOverflow& e) {
    EXPECT_EQ(e.Message(), "Floating point overflow");
  }
}

INSTANTIATE_TEST_SUITE_P(
    TooLarge, ComputeMeasuresOverflowTest,
    ::testing::Values(
        OverflowCase{6981463310337, "the cube of the single A = 6981463572480 exceeds the singles"},
        OverflowCase{7e12, "the cube of A exceeds the singles"},
        OverflowCase{-7e12, "the cube of A exceeds the singles"},
        OverflowCase{1e20, "the square of A exceeds the singles"},
        OverflowCase{1e39, "the edge itself exceeds the singles"},
        OverflowCase{340282356779733661637539395458142568448.0,
                     "the edge is exactly on the rounding boundary above the largest single"},
        OverflowCase{-1e39, "the edge itself exceeds the singles"}));

TEST(ComputeMeasuresBoundary, JustBelowTheNarrowingBoundaryAnEdgeStillOverflows) {
  InitFloatEnvironment();
  // Narrows to the largest single without overflowing; the square of that
  // single is too large.
  const double below = std::nextafter(340282356779733661637539395458142568448.0, 0.0);
  EXPECT_EQ(fp::Narrow(below), std::numeric_limits<float>::max());
  EXPECT_THROW(ComputeMeasures(below), EOverflow);
}

// The families as the error dialog and callers catch them.
static_assert(std::is_base_of_v<Exception, EConvertError>);
static_assert(std::is_base_of_v<Exception, EAbort>);
static_assert(!std::is_base_of_v<EExternal, EConvertError>);
static_assert(!std::is_base_of_v<EExternal, EAbort>);
static_assert(std::is_base_of_v<EExternal, EMathError>);
static_assert(std::is_base_of_v<EExternal, EInterror>);
static_assert(std::is_base_of_v<EMathError, EOverflow>);
static_assert(std::is_base_of_v<EMathError, EInvalidOp>);
static_assert(std::is_base_of_v<EInterror, EDivByZero>);
static_assert(!std::is_base_of_v<EMathError, EDivByZero>);
static_assert(std::is_base_of_v<std::exception, Exception>);

TEST(ErrorKinds, ArithmeticFaultsCarryTheirFixedMessages) {
  EXPECT_EQ(EOverflow().Message(), "Floating point overflow");
  EXPECT_EQ(EInvalidOp().Message(), "Invalid floating point operation");
  EXPECT_EQ(EDivByZero().Message(), "Division by zero");
  EXPECT_STREQ(EDivByZero().what(), "Division by zero");
}

// The whole message, also where a handler catches the base; a C reader of
// what() stops at the first NUL.
TEST(ErrorKinds, MessageKeepsEmbeddedNulBytes) {
  const std::string withNul("a\0b", 3);
  try {
    throw EConvertError(withNul);
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), withNul);
    EXPECT_STREQ(e.what(), "a");
  }
}

}  // namespace
}  // namespace tetraeder
