// What becomes of the items the platform delivers: the fallbacks and the
// empty items. (A UTF-16 item's first character, as Windows delivers it:
// tests/encoding/utf16_test.cpp.)
#include "locale_separators.h"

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

}  // namespace
}  // namespace tetraeder
