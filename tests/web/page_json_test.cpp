// The JSON writer, as the page's script reads what it writes with
// JSON.parse: a string's escapes, and objects and arrays put together in
// order; the results as the page gets them.

#include "page_json.h"

#include <gtest/gtest.h>

#include <string>

namespace tetraeder::web {
namespace {

struct StringCase {
  const char* name;
  std::string text;
  std::string json;
};

void PrintTo(const StringCase& c, std::ostream* os) { *os << c.name; }

class JsonStrings : public ::testing::TestWithParam<StringCase> {};

TEST_P(JsonStrings, AreQuotedWithTheirEscapes) {
  EXPECT_EQ(JsonString(GetParam().text), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStrings,
    ::testing::Values(StringCase{"Empty", "", R"("")"},
                      StringCase{"Ascii", "&Close", R"("&Close")"},
                      // UTF-8 stays as it is: JSON is read as Unicode text.
                      StringCase{"Umlauts", "Kantenl\xC3\xA4nge", "\"Kantenl\xC3\xA4nge\""},
                      StringCase{"QuoteAndBackslash", R"(a"b\c)", R"("a\"b\\c")"},
                      // A control character may not stand in a JSON string as it is; a NUL
                      // is one of them and no end of the text.
                      StringCase{"ControlCharacters",
                                 std::string("1\0\x01\n\x1f"
                                             "0",
                                             6),
                                 R"("1\u0000\u0001\u000a\u001f0")"},
                      StringCase{"DeleteIsNoControlCharacterOfJson", "\x7f", "\"\x7f\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonComposites, KeepTheirMembersAndItemsInOrder) {
  EXPECT_EQ(JsonObject({}), "{}");
  EXPECT_EQ(JsonArray({}), "[]");
  EXPECT_EQ(JsonObject({{"vol", JsonString("117,85")}, {"seitenf", JsonString("43,30")}}),
            R"({"vol":"117,85","seitenf":"43,30"})");
  EXPECT_EQ(JsonArray({"255", "255", "0"}), "[255,255,0]");
  EXPECT_EQ(JsonObject({{"a\"b", JsonArray({JsonObject({{"x", "true"}})})}}),
            R"({"a\"b":[{"x":true}]})");
}

// What "Berechne" hands the page: the three texts, and the announcement for
// its live region composed from them, so that the page says no word of its
// own.
TEST(ResultTextsJson, HoldsTheResultsAndTheirAnnouncement) {
  EXPECT_EQ(ResultTextsJson({"117,85", "43,30", "173,21"}),
            R"({"vol":"117,85","seitenf":"43,30","oberf":"173,21",)"
            R"("announcement":"Volumen: 117,85; Seitenfläche: 43,30; Oberfläche: 173,21"})");
}

}  // namespace
}  // namespace tetraeder::web
