/*
 * Checks the UTF-8 validity test against a table of byte strings and the encoder against single
 * code points. Each table row becomes a test of its own, which passes when the verdict on its
 * bytes equals the row's flag. Encoder results are compared as whole byte sequences.
 */
#include "numtext/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace tetraeder {
namespace {

struct ValidityCase {
  const char* name;
  std::string bytes;
  bool valid;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ValidityCase; a failing row then prints its name, not its raw bytes.
void PrintTo(const ValidityCase& c, std::ostream* os) { *os << c.name; }

class Utf8Validity : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(Utf8Validity, AcceptsWellFormedTextOnly) {
  EXPECT_EQ(utf8::IsValid(GetParam().bytes), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Validity,
    ::testing::Values(ValidityCase{"empty", "", true},
                      ValidityCase{"ascii", "\"abc\" is an invalid float", true},
                      ValidityCase{"umlauts", "Kantenl\xC3\xA4nge \xE2\x82\xAC \xF0\x9F\x98\x80",
                                   true},
                      ValidityCase{"nul_inside", std::string("a\0b", 3), true},
                      ValidityCase{"latin1_byte", "Gr\xFC\xDF", false},
                      ValidityCase{"lone_continuation", "\x80", false},
                      ValidityCase{"truncated_at_end", "ab\xE2\x82", false},
                      ValidityCase{"overlong_slash", "\xC0\xAF", false},
                      ValidityCase{"overlong_3_bytes", "\xE0\x80\xAF", false},
                      ValidityCase{"surrogate", "\xED\xA0\x80", false},
                      ValidityCase{"above_10FFFF", "\xF4\x90\x80\x80", false},
                      ValidityCase{"largest", "\xF4\x8F\xBF\xBF", true},
                      ValidityCase{"F8_lead", "\xF8\x88\x80\x80\x80", false}),
    [](const ::testing::TestParamInfo<ValidityCase>& info) {
      // GoogleTest accepts only letters, digits and underscores here and no duplicates, so row
      // names must keep to that.
      return std::string(info.param.name);
    });

TEST(Utf8Encode, WritesEachCharacterAsItsWholeSequence) {
  EXPECT_EQ(utf8::Encode(U',').View(), ",");
  // A0 hex is 00010 100000 in bits: C0 + 2 gives the lead byte C2, 80 + 20 hex gives A0.
  EXPECT_EQ(utf8::Encode(U'\u00A0').View(), "\xC2\xA0");
  EXPECT_EQ(utf8::Encode(U'\u202F').View(), "\xE2\x80\xAF");
  EXPECT_EQ(utf8::Encode(U'\U0001F600').View(), "\xF0\x9F\x98\x80");
  EXPECT_EQ(utf8::Encode(0).View(), "");  // no separator
  // Not a character: the replacement character instead.
  EXPECT_EQ(utf8::Encode(0xD800).View(), "\xEF\xBF\xBD");
  EXPECT_EQ(utf8::Encode(0x110000).View(), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace tetraeder
