// UTF-8 and UTF-16 both ways: the field's text reaches the core as UTF-8 and
// the results come back unchanged.

#include <gtest/gtest.h>

#include <string>

#include "encoding/encoding.h"

namespace tetraeder {
namespace {

TEST(Win32Text, ConvertsBothWays) {
  const struct {
    const char* what;
    std::string utf8;
    std::wstring wide;
  } cases[] = {
      {"empty", "", L""},
      {"ASCII", "117.85", L"117.85"},
      {"umlaut", "Kantenl\xC3\xA4nge", L"Kantenl\u00e4nge"},
      {"narrow no-break space as separator",
       "433\xE2\x80\xAF"
       "012,69",
       L"433\u202F012,69"},
      {"outside the BMP", "\xF0\x9F\x98\x80", L"\xD83D\xDE00"},
      {"embedded NUL", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Utf8ToWide(c.utf8), c.wide);
    EXPECT_EQ(WideToUtf8(c.wide), c.utf8);
  }
}

TEST(Win32Text, InvalidInputBecomesReplacementCharacters) {
  EXPECT_EQ(Utf8ToWide("a\xFF"
                       "b"),
            L"a\uFFFDb");
  // A lone surrogate, as a field may hold after a paste.
  EXPECT_EQ(WideToUtf8(std::wstring(L"a\xD800"
                                    L"b")),
            "a\xEF\xBF\xBD"
            "b");
}

TEST(Win32Text, ConvertsAMebibyteOfText) {
  const std::string big(1 << 20, '7');
  const std::wstring wide = Utf8ToWide(big);
  ASSERT_EQ(wide.size(), big.size());
  EXPECT_EQ(WideToUtf8(wide), big);
}

}  // namespace
}  // namespace tetraeder
