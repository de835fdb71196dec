#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <variant>

#include "fp/bit_cast.h"
#include "fp/float_environment.h"
#include "numtext/numtext.h"
#include "support/scoped_format_settings.h"

namespace tetraeder {
namespace {

const TFormatSettings kComma{U',', U'.'};  // German: 1.234,5
const TFormatSettings kPoint{U'.', U','};  // English: 1,234.5

struct Rejected {};
struct Overflow {};
using Outcome = std::variant<double, Rejected, Overflow>;

// A double by its bit pattern, where the last bit matters.
double Bits(std::uint64_t b) { return bit_cast<double>(b); }

std::string Describe(const Outcome& o) {
  if (std::holds_alternative<Rejected>(o)) return "rejected";
  if (std::holds_alternative<Overflow>(o)) return "overflow";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g (0x%016llx)", std::get<double>(o),
                static_cast<unsigned long long>(bit_cast<std::uint64_t>(std::get<double>(o))));
  return buffer;
}

// Runs ParseNumber and checks the outcome: the exact bits of a value, or an
// error of the exact kind with the exact message.
void ExpectOutcome(const std::string& text, const TFormatSettings& settings,
                   const Outcome& expected) {
  SCOPED_TRACE("text \"" + text + "\", expected " + Describe(expected));
  try {
    const double v = ParseNumber(text, settings);
    ASSERT_TRUE(std::holds_alternative<double>(expected)) << "got " << Describe(v);
    EXPECT_EQ(bit_cast<std::uint64_t>(v), bit_cast<std::uint64_t>(std::get<double>(expected)))
        << "got " << Describe(v);
  } catch (const EConvertError& e) {
    ASSERT_TRUE(std::holds_alternative<Rejected>(expected)) << "rejected: " << e.Message();
    EXPECT_EQ(e.Message(), "\"" + text + "\" is an invalid float");
  } catch (const EOverflow& e) {
    ASSERT_TRUE(std::holds_alternative<Overflow>(expected)) << "overflow";
    EXPECT_EQ(e.Message(), "Floating point overflow");
  }
}

struct ParseCase {
  std::string text;
  Outcome comma;  // decimal ",", thousands "."
  Outcome point;  // decimal ".", thousands ","
};

void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << '"' << (c.text.size() > 40 ? c.text.substr(0, 40) + "..." : c.text) << '"';
}

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {
 protected:
  void SetUp() override { InitFloatEnvironment(); }
};

TEST_P(ParseNumberTest, UnderCommaSettings) {
  ExpectOutcome(GetParam().text, kComma, GetParam().comma);
}
TEST_P(ParseNumberTest, UnderPointSettings) {
  ExpectOutcome(GetParam().text, kPoint, GetParam().point);
}

const Rejected R;
const Overflow O;

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberTest,
    ::testing::Values(
        ParseCase{"2,5", 2.5, R}, ParseCase{"2.5", R, 2.5}, ParseCase{" 7 ", 7.0, 7.0},
        ParseCase{"\t7", 7.0, 7.0}, ParseCase{"7\r\n", 7.0, 7.0}, ParseCase{"1e3", 1000.0, 1000.0},
        ParseCase{"1E+3", 1000.0, 1000.0}, ParseCase{"1e0001", 10.0, 10.0}, ParseCase{"", R, R},
        ParseCase{"-", R, R}, ParseCase{"+", R, R}, ParseCase{",", R, R}, ParseCase{".", R, R},
        ParseCase{"1.234,5", R, R}, ParseCase{"1,234.5", R, R}, ParseCase{"2,5,1", R, R},
        ParseCase{",5", 0.5, R}, ParseCase{"+,5", 0.5, R}, ParseCase{"5,", 5.0, R},
        ParseCase{".5", R, 0.5}, ParseCase{"5.", R, 5.0},
        ParseCase{"0,1", Bits(0x3FB999999999999A), R},
        ParseCase{"0.1", R, Bits(0x3FB999999999999A)}, ParseCase{"3,14159", 3.14159, R},
        ParseCase{"-1,5E+2", -150.0, R}, ParseCase{"1,5e-3", 0.0015, R},
        ParseCase{"-0", -0.0, -0.0}, ParseCase{"000012", 12.0, 12.0}, ParseCase{"- 5", R, R},
        ParseCase{"1 000", R, R}, ParseCase{"+-5", R, R}, ParseCase{"--5", R, R},
        ParseCase{"1e", R, R}, ParseCase{"1e+", R, R}, ParseCase{"5e-", R, R},
        ParseCase{"e5", R, R}, ParseCase{"7x", R, R}, ParseCase{"0x10", R, R},
        ParseCase{"$10", R, R}, ParseCase{"Inf", R, R}, ParseCase{"NaN", R, R},
        ParseCase{"infinity", R, R}, ParseCase{"\u0667", R, R}, ParseCase{"\uFF17", R, R},
        // Repeated multiplication drifts from the nearest double above 10^22.
        ParseCase{"1e308", Bits(0x7FE1CCF385EBC89F), Bits(0x7FE1CCF385EBC89F)},
        // Digits beyond 2^53 round at every step.
        ParseCase{"12345678901234567890", Bits(0x43E56A95319D63E2), Bits(0x43E56A95319D63E2)},
        ParseCase{"123456789012345678", Bits(0x437B69B4BA630F36), Bits(0x437B69B4BA630F36)},
        ParseCase{"1e400", O, O}, ParseCase{"1,8e308", O, R}, ParseCase{"1.8e308", R, O},
        ParseCase{"0e400", 0.0, 0.0},
        // The power of ten overflows although the value is 0.
        ParseCase{"0e700", O, O}, ParseCase{"1e-400", 0.0, 0.0}, ParseCase{"1e-700", O, O},
        ParseCase{"-1e-400", -0.0, -0.0},
        // The scaling comes before the check for trailing characters.
        ParseCase{"1e700abc", O, O}, ParseCase{"1e5x", R, R},
        ParseCase{std::string(255, '9'), Bits(0x74E10CB132C2FF63), Bits(0x74E10CB132C2FF63)},
        ParseCase{std::string(256, '9'), R, R},
        // The length limit counts after trimming.
        ParseCase{std::string(300, ' ') + "7", 7.0, 7.0},
        ParseCase{std::string(300, ' ') + std::string(255, '1') + std::string(300, '\t'),
                  Bits(0x74AE4F73E8771B60), Bits(0x74AE4F73E8771B60)},
        // The exponent is as large as it gets before the power overflows.
        ParseCase{"1e-614", 0.0, 0.0}, ParseCase{"1e-615", O, O}, ParseCase{"1e614", O, O},
        ParseCase{"0e614", 0.0, 0.0}, ParseCase{"0e615", O, O},
        // Exponents of any length end in overflow, at once.
        ParseCase{"1e99999999999999999999", O, O}, ParseCase{"1e-99999999999999999999", O, O},
        ParseCase{"1e" + std::string(19, '9'), O, O}, ParseCase{"0e" + std::string(100, '9'), O, O},
        ParseCase{"1e0000000000000000000000000001", 10.0, 10.0},
        // Bytes that mean nothing: NUL inside, invalid UTF-8, a non-ASCII space.
        ParseCase{std::string("1\0"
                              "2",
                              3),
                  R, R},
        ParseCase{std::string("\0"
                              "7\0",
                              3),
                  7.0, 7.0},
        ParseCase{"7\xff", R, R}, ParseCase{"\xc3\x28", R, R}, ParseCase{"7\xc2\xa0", R, R}));

TEST(ParseNumberSeparators, ThousandsSeparatorIsCheckedBeforeTrimming) {
  InitFloatEnvironment();
  const TFormatSettings spaceGroups{U',', U' '};
  ExpectOutcome(" 7 ", spaceGroups, Rejected{});
  ExpectOutcome("7 ", spaceGroups, Rejected{});
  ExpectOutcome("7", spaceGroups, 7.0);
  ExpectOutcome("7,5", spaceGroups, 7.5);
}

TEST(ParseNumberSeparators, EqualOrMissingThousandsSeparatorNeverRejects) {
  InitFloatEnvironment();
  ExpectOutcome("2,5", TFormatSettings{U',', U','}, 2.5);
  ExpectOutcome("2,5,1", TFormatSettings{U',', U','}, Rejected{});
  ExpectOutcome("2,5", TFormatSettings{U',', 0}, 2.5);
  ExpectOutcome("1.5", TFormatSettings{U'.', 0}, 1.5);
}

TEST(ParseNumberSeparators, MessageQuotesTheUntrimmedText) {
  InitFloatEnvironment();
  try {
    ParseNumber(" 7x ", kComma);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "\" 7x \" is an invalid float");
  }
  try {
    ParseNumber("%1%s%n", kComma);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "\"%1%s%n\" is an invalid float");
  }
}

// A separator beyond ASCII is one character: it matches its whole UTF-8
// sequence and nothing else.
TEST(ParseNumberSeparators, NonAsciiSeparatorsMatchWholeCharacters) {
  InitFloatEnvironment();
  const TFormatSettings narrowNoBreak{U',', U'\u202F'};  // fr_FR, ru_RU
  const TFormatSettings noBreak{U',', U'\u00A0'};
  const TFormatSettings arabic{U'\u066B', U'\u066C'};  // Arabic decimal/thousands
  ExpectOutcome("1\u202F234,5", narrowNoBreak, Rejected{});
  ExpectOutcome("1234,5", narrowNoBreak, 1234.5);
  // U+202F starts with the same byte as U+2009; that alone is no separator.
  ExpectOutcome("7\u2009", narrowNoBreak, Rejected{});
  ExpectOutcome("1\u00A0234", noBreak, Rejected{});
  ExpectOutcome("7\xA0", noBreak, Rejected{});  // the bare byte is not the character
  ExpectOutcome("2\u066B5", arabic, 2.5);
  ExpectOutcome("2\u066C5", arabic, Rejected{});
  ExpectOutcome("2.5", arabic, Rejected{});
  ExpectOutcome("2\u066B5\u066B1", arabic, Rejected{});
}

TEST(ParseNumberSeparators, ReadsTheDefaultSettingsWhenNoneAreGiven) {
  InitFloatEnvironment();
  {
    const test::ScopedFormatSettings settings(kComma);
    EXPECT_EQ(ParseNumber("2,5"), 2.5);
    EXPECT_THROW(ParseNumber("2.5"), EConvertError);
  }
  const test::ScopedFormatSettings settings(kPoint);
  EXPECT_EQ(ParseNumber("2.5"), 2.5);
}

// Hostile sizes: a clear error with the whole text quoted. (How long they
// take is measured by the core benchmark.)
TEST(ParseNumberLimits, MegabyteOfDigitsIsRejected) {
  InitFloatEnvironment();
  const std::string digits(1 << 20, '7');
  try {
    ParseNumber(digits, kComma);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message().size(), digits.size() + 22);
    EXPECT_EQ(e.Message().compare(1, digits.size(), digits), 0);
  }
}

TEST(ParseNumberLimits, HugeExponentsOverflowOrAreTooLong) {
  InitFloatEnvironment();
  const std::string exponent = "1e" + std::string(100000, '9');
  for (int i = 0; i < 1000; ++i) {
    EXPECT_THROW(ParseNumber("1e99999999999999999999", kComma), EOverflow);
  }
  EXPECT_THROW(ParseNumber(exponent, kComma), EConvertError);  // longer than 255 bytes
}

// Separators no locale has, so that neither a reset nor a fresh read of
// the regional settings goes unnoticed.
TEST(ParseNumberLimits, ErrorsLeaveTheDefaultSettingsUntouched) {
  InitFloatEnvironment();
  const test::ScopedFormatSettings settings{TFormatSettings{U';', U'_'}};
  EXPECT_THROW(ParseNumber("1e999"), EOverflow);
  EXPECT_THROW(ParseNumber("1,5"), EConvertError);
  EXPECT_EQ(static_cast<std::uint32_t>(DefaultFormatSettings.DecimalSeparator), U';');
  EXPECT_EQ(static_cast<std::uint32_t>(DefaultFormatSettings.ThousandSeparator), U'_');
  EXPECT_EQ(ParseNumber("1;5"), 1.5);
}

}  // namespace
}  // namespace tetraeder
