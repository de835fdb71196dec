// The first character of a UTF-16 text, as Windows delivers a locale item:
// surrogate pairs joined, lone surrogates refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "encoding/encoding.h"

namespace tetraeder {
namespace {

// Checks what FirstCharacterOfUtf16 makes of the start of a text. Each row pairs UTF-16 units with
// the character expected, or with nullopt where the text must be refused, and the suite runs the
// parameterised test once for every row. An empty text is not a refusal: its row expects a present
// value of 0.
struct Utf16Case {
  const char* name;
  std::u16string item;
  std::optional<char32_t> first;
};

void PrintTo(const Utf16Case& c, std::ostream* os) { *os << c.name; }

class Utf16Item : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16Item, GivesItsFirstCharacter) {
  const std::optional<char32_t> first = FirstCharacterOfUtf16(GetParam().item);
  // Stops the test on a mismatch, so below a present result also means a present expectation and
  // both can be dereferenced.
  ASSERT_EQ(first.has_value(), GetParam().first.has_value());
  if (first) {
    EXPECT_EQ(static_cast<std::uint32_t>(*first), static_cast<std::uint32_t>(*GetParam().first));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Items, Utf16Item,
    ::testing::Values(
        Utf16Case{"Ascii", u",", U','}, Utf16Case{"Empty", u"", 0},
        Utf16Case{"NoBreakSpace", u"\u00A0", U'\u00A0'},
        Utf16Case{"OnlyTheFirstOfSeveral", u"'.", U'\''},
        Utf16Case{"LastBmpCharacter", u"\uFFFD", U'\uFFFD'},
        // A character beyond the BMP comes as a surrogate pair.
        Utf16Case{"SurrogatePairJoined", u"\U0001D7CE", U'\U0001D7CE'},
        Utf16Case{"HighestCharacter", u"\U0010FFFF", U'\U0010FFFF'},
        Utf16Case{"FirstPairOfTwo", u"\U00010000x", U'\U00010000'},
        Utf16Case{"LoneHighSurrogate", std::u16string(1, char16_t{0xD800}), std::nullopt},
        Utf16Case{"HighSurrogateThenLetter", std::u16string{char16_t{0xDBFF}, u'a'}, std::nullopt},
        Utf16Case{"LoneLowSurrogate", std::u16string(1, char16_t{0xDC00}), std::nullopt},
        // The edges of the surrogate range, and pairs in the wrong order.
        Utf16Case{"LastBeforeTheSurrogates", u"\uD7FF", U'\uD7FF'},
        Utf16Case{"FirstAfterTheSurrogates", u"\uE000", U'\uE000'},
        Utf16Case{"LastHighSurrogateAlone", std::u16string(1, char16_t{0xDBFF}), std::nullopt},
        Utf16Case{"LastLowSurrogateAlone", std::u16string(1, char16_t{0xDFFF}), std::nullopt},
        Utf16Case{"LowBeforeHigh", std::u16string{char16_t{0xDC00}, char16_t{0xD800}},
                  std::nullopt},
        Utf16Case{"TwoHighSurrogates", std::u16string{char16_t{0xD800}, char16_t{0xDBFF}},
                  std::nullopt},
        Utf16Case{"HighSurrogateThenE000", std::u16string{char16_t{0xD800}, char16_t{0xE000}},
                  std::nullopt}),
    [](const ::testing::TestParamInfo<Utf16Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tetraeder
