// The browser's separators: the languages a stand-in navigator names, read
// through Node.js's Intl as the page reads them through the browser's.
#include <emscripten.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "locale_separators.h"
#include "numtext/numtext.h"
#include "support/scoped_format_settings.h"

namespace tetraeder {
namespace {

#ifdef EM_JS_DEPS
EM_JS_DEPS(regional_settings_web_test, "$UTF8ToString");
#endif

// navigator.languages from a JSON array; "null" takes the navigator away.
// clang-format off
EM_JS(void, set_navigator_languages, (const char* json), {
  const languages = JSON.parse(UTF8ToString(json));
  Object.defineProperty(globalThis, "navigator", {
    value: languages === null ? undefined : {languages: languages},
    configurable: true, writable: true});
});
// clang-format on

class ScopedNavigator {
 public:
  explicit ScopedNavigator(const char* languagesJson) { set_navigator_languages(languagesJson); }
  ~ScopedNavigator() { set_navigator_languages("null"); }
  ScopedNavigator(const ScopedNavigator&) = delete;
  ScopedNavigator& operator=(const ScopedNavigator&) = delete;
};

struct BrowserCase {
  const char* name;
  const char* languages;
  std::optional<char32_t> decimal;
  std::optional<char32_t> thousand;
};

void PrintTo(const BrowserCase& c, std::ostream* os) { *os << c.name << " " << c.languages; }

std::optional<std::uint32_t> Code(std::optional<char32_t> c) {
  if (!c) return std::nullopt;
  return static_cast<std::uint32_t>(*c);
}

class BrowserSeparators : public ::testing::TestWithParam<BrowserCase> {};

TEST_P(BrowserSeparators, AreThoseOfTheFirstKnownLanguage) {
  const ScopedNavigator navigator(GetParam().languages);
  const LocaleSeparators items = ReadLocaleSeparators();
  EXPECT_EQ(Code(items.decimal), Code(GetParam().decimal));
  EXPECT_EQ(Code(items.thousand), Code(GetParam().thousand));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, BrowserSeparators,
    ::testing::Values(BrowserCase{"German", R"(["de-DE"])", U',', U'.'},
                      BrowserCase{"English", R"(["en-US"])", U'.', U','},
                      // A narrow no-break space between thousands.
                      BrowserCase{"French", R"(["fr-FR", "en-US"])", U',', U'\u202F'},
                      // A language the formatting does not know gives way to the next.
                      BrowserCase{"UnknownThenGerman", R"(["zz-ZZ", "de-DE"])", U',', U'.'},
                      // A tag that is no language tag: nothing can be read, the
                      // fallbacks decide (locale_separators_test.cpp).
                      BrowserCase{"MalformedTag", R"(["not a tag!"])", std::nullopt, std::nullopt}),
    [](const ::testing::TestParamInfo<BrowserCase>& info) { return std::string(info.param.name); });

TEST(BrowserSeparators, WithoutLanguagesTheDefaultLocaleDecides) {
  for (const char* languages : {"[]", "null"}) {
    const ScopedNavigator navigator(languages);
    const LocaleSeparators items = ReadLocaleSeparators();
    EXPECT_TRUE(items.decimal.has_value()) << languages;
    EXPECT_NE(items.decimal, std::optional<char32_t>(0)) << languages;
    EXPECT_TRUE(items.thousand.has_value()) << languages;
  }
}

TEST(BrowserSeparators, BecomeTheProgramsSettings) {
  const test::ScopedFormatSettings saved(test::kPointSettings);
  const ScopedNavigator navigator(R"(["de-DE"])");
  InitRegionalSettings();
  EXPECT_EQ(FormatNumber(117851.13f, 2), "117.851,13");
}

}  // namespace
}  // namespace tetraeder
