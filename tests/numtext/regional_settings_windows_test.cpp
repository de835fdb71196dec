// InitRegionalSettings on Windows against the user's default locale. CTest
// runs this program under Wine once per locale: Wine makes the Unix locale
// named by LANG (compiled into a private folder named by LOCPATH) the
// Windows user locale, and TETRAEDER_USER_LOCALE names the locale Windows
// must then report.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "numtext/numtext.h"
#include "support/scoped_format_settings.h"

namespace tetraeder {
namespace {

struct LocaleCase {
  const char* name;  // as Windows names it
  char32_t decimal;
  char32_t thousand;
};

// The separators of the locales the tests run under. Wine's French table
// has the no-break space U+00A0 between thousands (glibc's has U+202F).
constexpr LocaleCase kLocales[] = {
    {"de-DE", U',', U'.'},
    {"en-US", U'.', U','},
    {"fr-FR", U',', U'\u00A0'},
};

std::string UserLocaleName() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const int length = ::GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
  std::string narrow;
  for (int i = 0; i + 1 < length; ++i) narrow.push_back(static_cast<char>(name[i]));
  return narrow;
}

const LocaleCase* ExpectedLocale() {
  const char* expected = std::getenv("TETRAEDER_USER_LOCALE");
  if (expected == nullptr) return nullptr;
  for (const LocaleCase& locale : kLocales) {
    if (std::string(locale.name) == expected) return &locale;
  }
  return nullptr;
}

TEST(RegionalSettings, ReadsTheSeparatorsOfTheUsersLocale) {
  const LocaleCase* const expected = ExpectedLocale();
  ASSERT_NE(expected, nullptr) << "TETRAEDER_USER_LOCALE names none of the table's locales";
  // Otherwise the locale was not installed and Windows fell back to another.
  ASSERT_EQ(UserLocaleName(), expected->name);

  // Something that InitRegionalSettings must overwrite: separators no
  // locale has, and a thread locale other than the user's (a new thread
  // starts in the user's).
  test::ScopedFormatSettings settings{TFormatSettings{U'#', U'#'}};
  const LCID japanese = MAKELCID(MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), SORT_DEFAULT);
  ASSERT_NE(::GetUserDefaultLCID(), japanese);
  ASSERT_TRUE(::SetThreadLocale(japanese));
  ASSERT_EQ(::GetThreadLocale(), japanese);
  InitRegionalSettings();
  EXPECT_EQ(static_cast<std::uint32_t>(DefaultFormatSettings.DecimalSeparator),
            static_cast<std::uint32_t>(expected->decimal));
  EXPECT_EQ(static_cast<std::uint32_t>(DefaultFormatSettings.ThousandSeparator),
            static_cast<std::uint32_t>(expected->thousand));
  // The thread now works in the user's default locale.
  EXPECT_EQ(::GetThreadLocale(), ::GetUserDefaultLCID());
}

}  // namespace
}  // namespace tetraeder
