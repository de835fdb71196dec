/*
 * Pins down the exact text FormatNumber gives for a single: rounding, grouping, signs, exponent
 * form and names for non-finite values. Tables of values run through parameterized tests, and
 * separate tests cover unusual separators, the default settings and the limits. Many values are
 * given as bit patterns, since the expected digits depend on the exact single and not on the
 * decimal literal it came from. Tests that check a text first call InitFloatEnvironment, because
 * the rounding depends on the floating-point state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

#include "fp/bit_cast.h"
#include "fp/float_environment.h"
#include "numtext/numtext.h"
#include "support/scoped_format_settings.h"

namespace tetraeder {
namespace {

// The decimal separator comes first, then the thousands separator. Passing settings explicitly
// keeps these results independent of the default settings.
const TFormatSettings kComma{U',', U'.'};
const TFormatSettings kPoint{U'.', U','};

// Names a single by its bits where a decimal literal would hide which value is meant, such as
// 0x7F7FFFFF, the largest finite one, or 0x00000001, the smallest subnormal.
float Single(std::uint32_t bits) { return bit_cast<float>(bits); }

struct FormatCase {
  float value;
  const char* comma;  // decimal ",", thousands "."
  const char* point;  // decimal ".", thousands ","
};

// GoogleTest finds this by argument-dependent lookup and prints the expected text for a row
// instead of its raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.comma; }

class FormatNumberTwoDecimals : public ::testing::TestWithParam<FormatCase> {
 protected:
  void SetUp() override { InitFloatEnvironment(); }
};

TEST_P(FormatNumberTwoDecimals, UnderCommaSettings) {
  EXPECT_EQ(FormatNumber(GetParam().value, 2, kComma), GetParam().comma)
      << "value " << GetParam().value << " (0x" << std::hex
      << bit_cast<std::uint32_t>(GetParam().value) << ")";
}

// The same rows with the two characters swapped: a separator fixed in the code instead of taken
// from the settings would fail one of the two tests.
TEST_P(FormatNumberTwoDecimals, UnderPointSettings) {
  EXPECT_EQ(FormatNumber(GetParam().value, 2, kPoint), GetParam().point)
      << "value " << GetParam().value << " (0x" << std::hex
      << bit_cast<std::uint32_t>(GetParam().value) << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatNumberTwoDecimals,
    ::testing::Values(
        FormatCase{0.0f, "0,00", "0.00"},
        // A negative value that rounds to zero loses its sign.
        FormatCase{-0.0f, "0,00", "0.00"}, FormatCase{-0.004f, "0,00", "0.00"},
        // Half a unit is added to the exact single, then cut off.
        FormatCase{0.005f, "0,00", "0.00"}, FormatCase{0.015f, "0,01", "0.01"},
        FormatCase{0.025f, "0,03", "0.03"},
        // Exact halves settle by the double arithmetic: .125/.875 up, .375/.625 down.
        FormatCase{0.125f, "0,13", "0.13"}, FormatCase{0.375f, "0,37", "0.37"},
        FormatCase{0.625f, "0,62", "0.62"}, FormatCase{0.875f, "0,88", "0.88"},
        FormatCase{1000.125f, "1.000,13", "1,000.13"},
        FormatCase{1000.375f, "1.000,37", "1,000.37"}, FormatCase{0.5f, "0,50", "0.50"},
        FormatCase{Single(0x3F7FFFFF), "1,00", "1.00"},  // largest single below 1
        FormatCase{Single(0x3DF15BEF), "0,12", "0.12"}, FormatCase{2.5f, "2,50", "2.50"},
        FormatCase{-2.5f, "-2,50", "-2.50"}, FormatCase{Single(0xC04BA592), "-3,18", "-3.18"},
        FormatCase{Single(0x422D3480), "43,30", "43.30"},
        FormatCase{Single(0x42EBB3C8), "117,85", "117.85"},
        FormatCase{Single(0x432D3480), "173,21", "173.21"},
        FormatCase{-123.456f, "-123,46", "-123.46"}, FormatCase{99.995f, "100,00", "100.00"},
        FormatCase{999.995f, "999,99", "999.99"}, FormatCase{1234.0f, "1.234,00", "1,234.00"},
        FormatCase{-1234.0f, "-1.234,00", "-1,234.00"},
        FormatCase{123456.0f, "123.456,00", "123,456.00"},
        FormatCase{-123456.0f, "-123.456,00", "-123,456.00"},
        FormatCase{433012.6875f, "433.012,69", "433,012.69"},
        FormatCase{1234567.891f, "1.234.567,88", "1,234,567.88"},
        FormatCase{1732050.75f, "1.732.050,75", "1,732,050.75"},
        FormatCase{117851136.0f, "117.851.136,00", "117,851,136.00"},
        FormatCase{1234567936.0f, "1.234.567.936,00", "1,234,567,936.00"},
        FormatCase{10000000000.0f, "10.000.000.000,00", "10,000,000,000.00"},
        // Beyond ten digits: zeros, the tenth rounded on the eleventh.
        FormatCase{12345678848.0f, "12.345.678.850,00", "12,345,678,850.00"},
        FormatCase{221757620224.0f, "221.757.620.200,00", "221,757,620,200.00"},
        FormatCase{1e20f, "100.000.002.000.000.000.000,00", "100,000,002,000,000,000,000.00"},
        FormatCase{Single(0x698BA9EF), "21.105.397.200.000.000.000.000.000,00",
                   "21,105,397,200,000,000,000,000,000.00"},
        FormatCase{1e35f, "100.000.004.100.000.000.000.000.000.000.000.000,00",
                   "100,000,004,100,000,000,000,000,000,000,000,000.00"},
        // From 10^36 on: exponent form, one digit before the separator.
        FormatCase{1.500000021763637e36f, "1,500000022E+36", "1.500000022E+36"},
        FormatCase{Single(0x7DF15BEB), "4,010265155E+37", "4.010265155E+37"},
        FormatCase{Single(0x7F7FFFFF), "3,402823466E+38", "3.402823466E+38"},
        FormatCase{Single(0xFF7FFFFF), "-3,402823466E+38", "-3.402823466E+38"},
        FormatCase{Single(0x00000001), "0,00", "0.00"},
        FormatCase{Single(0x80000001), "0,00", "0.00"},
        // Just below a power of ten: no leading zero, the quotient loop stops below 1.
        FormatCase{9.999999046325684f, "10,00", "10.00"},
        FormatCase{99999.9921875f, "99.999,99", "99,999.99"},
        FormatCase{999999.9375f, "999.999,94", "999,999.94"},
        FormatCase{9999999.0f, "9.999.999,00", "9,999,999.00"},
        FormatCase{-9999999.0f, "-9.999.999,00", "-9,999,999.00"},
        FormatCase{Single(0x7B4097CE), "999.999.961.700.000.000.000.000.000.000.000.000,00",
                   "999,999,961,700,000,000,000,000,000,000,000,000.00"}));

// Only the comma form is stored, as these rows vary the number of decimals and not the separators.
struct DecimalsCase {
  float value;
  int decimals;
  const char* comma;
};

void PrintTo(const DecimalsCase& c, std::ostream* os) { *os << c.decimals << "_" << c.comma; }

class FormatNumberDecimals : public ::testing::TestWithParam<DecimalsCase> {};

TEST_P(FormatNumberDecimals, RoundsToTheAskedNumberOfDecimals) {
  InitFloatEnvironment();
  EXPECT_EQ(FormatNumber(GetParam().value, GetParam().decimals, kComma), GetParam().comma);
}

// Half a unit of the last kept place is added to the magnitude: 0.25 + 0.05 gives 0.30 and so
// "0,3", and -0.5 becomes -1. A carry can add a digit and with it a separator, as 999.5 becomes
// "1.000". In exponent form the number of decimals has no effect: 0 and 1 give the same ten digits
// as 2 does in the table above.
INSTANTIATE_TEST_SUITE_P(
    ZeroAndOne, FormatNumberDecimals,
    ::testing::Values(DecimalsCase{0.5f, 0, "1"}, DecimalsCase{5.5f, 0, "6"},
                      DecimalsCase{0.4f, 0, "0"}, DecimalsCase{-0.4f, 0, "0"},
                      DecimalsCase{-0.5f, 0, "-1"}, DecimalsCase{1234.5f, 0, "1.235"},
                      DecimalsCase{999.5f, 0, "1.000"}, DecimalsCase{0.25f, 1, "0,3"},
                      DecimalsCase{0.75f, 1, "0,8"}, DecimalsCase{5.25f, 1, "5,3"},
                      DecimalsCase{-0.04f, 1, "0,0"}, DecimalsCase{9.96f, 1, "10,0"},
                      DecimalsCase{1e20f, 0, "100.000.002.000.000.000.000"},
                      DecimalsCase{Single(0x7F7FFFFF), 0, "3,402823466E+38"},
                      DecimalsCase{Single(0x7F7FFFFF), 1, "3,402823466E+38"}));

TEST(FormatNumberSeparators, NoThousandsSeparatorMeansNoGrouping) {
  InitFloatEnvironment();
  // A thousands separator of 0 stands for none and must not put a NUL into the text. The single
  // nearest to 1234567.891 is 1234567.875, hence 88 as decimals here and a last digit of 8 in the
  // whole number below.
  EXPECT_EQ(FormatNumber(1234567.891f, 2, TFormatSettings{U',', 0}), "1234567,88");
  EXPECT_EQ(FormatNumber(-1234567.891f, 0, TFormatSettings{U',', 0}), "-1234568");
}

// A separator beyond ASCII is written as its whole UTF-8 sequence.
TEST(FormatNumberSeparators, NonAsciiSeparatorsAreWrittenAsWholeCharacters) {
  InitFloatEnvironment();
  // The expected narrow literals hold UTF-8 only if the compiler's execution character set is
  // UTF-8; with another one these comparisons would fail. U+202F takes three bytes there, so
  // length in bytes and length in characters differ.
  EXPECT_EQ(FormatNumber(1234567.891f, 2, TFormatSettings{U',', U'\u202F'}),
            "1\u202F234\u202F567,88");
  EXPECT_EQ(FormatNumber(-1234.0f, 2, TFormatSettings{U',', U'\u00A0'}), "-1\u00A0234,00");
  EXPECT_EQ(FormatNumber(2.5f, 2, TFormatSettings{U'\u066B', U'\u066C'}), "2\u066B50");
  // The exponent form takes its decimal separator from the settings too, but has no thousands to
  // group.
  EXPECT_EQ(FormatNumber(Single(0x7F7FFFFF), 2, TFormatSettings{U'\u066B', U'\u066C'}),
            "3\u066B402823466E+38");
  // A negative zero loses its sign whatever the separators.
  EXPECT_EQ(FormatNumber(-0.001f, 2, TFormatSettings{U'\u066B', U'\u066C'}), "0\u066B00");
}

TEST(FormatNumberSeparators, ReadsTheDefaultSettingsWhenNoneAreGiven) {
  InitFloatEnvironment();
  {
    // The inner block ends this object's life before the next one is created, so the two settings
    // never overlap.
    const test::ScopedFormatSettings settings(kComma);
    EXPECT_EQ(FormatNumber(1234.5f, 2), "1.234,50");
  }
  const test::ScopedFormatSettings settings(kPoint);
  // The same value under new defaults gives a new text, so the defaults have to be read at each
  // call and not kept from the first one.
  EXPECT_EQ(FormatNumber(1234.5f, 2), "1,234.50");
}

TEST(FormatNumberLimits, LongestTextHas51Bytes) {
  InitFloatEnvironment();
  // One sign, 36 digits, 11 thousands separators, the decimal separator and 2 decimals add up to
  // 51. The count holds for one-byte separators; U+202F would add two bytes for each place it is
  // used.
  const std::string text = FormatNumber(-Single(0x7B4097CE), 2, kComma);  // just below 10^36
  EXPECT_EQ(text.size(), 51u) << text;
  EXPECT_EQ(text.front(), '-');
}

TEST(FormatNumberLimits, NonFiniteValuesGetShortNames) {
  InitFloatEnvironment();
  // Runs through each accepted number of decimals, since none of them may add digits or a
  // separator to these names.
  for (int decimals = 0; decimals <= 2; ++decimals) {
    EXPECT_EQ(FormatNumber(std::numeric_limits<float>::infinity(), decimals, kComma), "Inf");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<float>::infinity(), decimals, kComma), "-Inf");
    EXPECT_EQ(FormatNumber(std::numeric_limits<float>::quiet_NaN(), decimals, kComma), "NaN");
    // A NaN with its sign bit set and a payload: neither shows in the text, unlike the sign of an
    // infinity.
    EXPECT_EQ(FormatNumber(Single(0xFFC00001), decimals, kComma), "NaN");
  }
}

TEST(FormatNumberLimits, DecimalsOutsideZeroToTwoAreRefused) {
  // 3 and -1 are the nearest values outside the range on either side, so a bound that is off by
  // one is noticed.
  EXPECT_THROW(FormatNumber(1.0f, 3, kComma), std::invalid_argument);
  EXPECT_THROW(FormatNumber(1.0f, -1, kComma), std::invalid_argument);
}

}  // namespace
}  // namespace tetraeder
