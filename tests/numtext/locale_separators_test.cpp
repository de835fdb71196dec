// What becomes of the items the platform delivers: the fallbacks, the empty
// items, and the decoding of a UTF-16 item (Windows) into one character.
#include "numtext/locale_separators.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace tetraeder {
namespace {

struct ChoiceCase {
  const char* name;
  LocaleSeparators items;
  char32_t decimal;
  char32_t thousand;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class SeparatorChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(SeparatorChoice, FollowsTheFallbackRules) {
  const TFormatSettings chosen = ChooseSeparators(GetParam().items);
  EXPECT_EQ(static_cast<std::uint32_t>(chosen.DecimalSeparator),
            static_cast<std::uint32_t>(GetParam().decimal));
  EXPECT_EQ(static_cast<std::uint32_t>(chosen.ThousandSeparator),
            static_cast<std::uint32_t>(GetParam().thousand));
}

INSTANTIATE_TEST_SUITE_P(
    Items, SeparatorChoice,
    ::testing::Values(ChoiceCase{"BothRead", {U',', U'.'}, U',', U'.'},
                      ChoiceCase{"NonAscii", {U'\u066B', U'\u00A0'}, U'\u066B', U'\u00A0'},
                      ChoiceCase{"NeitherRead", {std::nullopt, std::nullopt}, U'.', U','},
                      ChoiceCase{"DecimalUnread", {std::nullopt, U' '}, U'.', U' '},
                      ChoiceCase{"ThousandUnread", {U',', std::nullopt}, U',', U','},
                      // A number needs a decimal separator; thousands need none.
                      ChoiceCase{"EmptyDecimalKeepsThePoint", {0, U'.'}, U'.', U'.'},
                      ChoiceCase{"EmptyThousandMeansNoGrouping", {U',', 0}, U',', 0}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

struct Utf16Case {
  const char* name;
  std::u16string item;
  std::optional<char32_t> first;
};

void PrintTo(const Utf16Case& c, std::ostream* os) { *os << c.name; }

class Utf16Item : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16Item, GivesItsFirstCharacter) {
  const std::optional<char32_t> first = FirstCharacterOfUtf16(GetParam().item);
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
        Utf16Case{"LoneLowSurrogate", std::u16string(1, char16_t{0xDC00}), std::nullopt}),
    [](const ::testing::TestParamInfo<Utf16Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tetraeder
