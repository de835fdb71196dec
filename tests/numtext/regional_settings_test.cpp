// InitRegionalSettings against real locales. The locales are compiled with
// localedef into a private folder named by LOCPATH, so the machine's own
// locale set does not matter and nothing outside the test folder changes.
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "numtext/numtext.h"

namespace tetraeder {
namespace {

namespace fs = std::filesystem;

class RegionalSettingsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    localeDir_ = new fs::path(fs::temp_directory_path() /
                              ("tetraeder-locales-" + std::to_string(::getpid())));
    fs::create_directories(*localeDir_);
    for (const char* locale : {"de_DE UTF-8 de_DE.UTF-8", "en_US UTF-8 en_US.UTF-8",
                             "fr_FR UTF-8 fr_FR.UTF-8", "de_DE ISO-8859-1 de_DE.ISO-8859-1",
                             "ps_AF UTF-8 ps_AF.UTF-8"}) {
      std::string input, charmap, name;
      std::istringstream(locale) >> input >> charmap >> name;
      const std::string command = "localedef -i " + input + " -f " + charmap + " " +
                                  (*localeDir_ / name).string() + " >/dev/null 2>&1";
      const int status = std::system(command.c_str());
      // localedef warns (exit 1) about some upstream locale sources yet writes them.
      ASSERT_TRUE(fs::exists(*localeDir_ / name / "LC_NUMERIC"))
          << command << " exited " << WEXITSTATUS(status);
    }
    ::setenv("LOCPATH", localeDir_->c_str(), 1);
  }

  static void TearDownTestSuite() {
    fs::remove_all(*localeDir_);
    delete localeDir_;
    ::unsetenv("LOCPATH");
  }

  void SetUp() override {
    saved_ = DefaultFormatSettings;
    for (const char* v : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
      const char* value = std::getenv(v);
      savedEnv_.emplace_back(v, value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(v);
    }
    // Something that InitRegionalSettings must overwrite.
    DefaultFormatSettings = TFormatSettings{U'#', U'#'};
  }

  void TearDown() override {
    DefaultFormatSettings = saved_;
    for (const auto& [name, value] : savedEnv_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1); else ::unsetenv(name.c_str());
    }
  }

  static void ExpectSeparators(char32_t decimal, char32_t thousand) {
    InitRegionalSettings();
    EXPECT_EQ(static_cast<std::uint32_t>(DefaultFormatSettings.DecimalSeparator),
              static_cast<std::uint32_t>(decimal));
    EXPECT_EQ(static_cast<std::uint32_t>(DefaultFormatSettings.ThousandSeparator),
              static_cast<std::uint32_t>(thousand));
  }

  static fs::path* localeDir_;
  TFormatSettings saved_{};
  std::vector<std::pair<std::string, std::optional<std::string>>> savedEnv_;
};

fs::path* RegionalSettingsTest::localeDir_ = nullptr;

TEST_F(RegionalSettingsTest, GermanLocale) {
  ::setenv("LANG", "de_DE.UTF-8", 1);
  ExpectSeparators(U',', U'.');
}

TEST_F(RegionalSettingsTest, EnglishLocale) {
  ::setenv("LANG", "en_US.UTF-8", 1);
  ExpectSeparators(U'.', U',');
}

TEST_F(RegionalSettingsTest, CLocaleHasNoThousandsSeparator) {
  ::setenv("LANG", "C", 1);
  ExpectSeparators(U'.', 0);
}

TEST_F(RegionalSettingsTest, NothingSetMeansTheCLocale) { ExpectSeparators(U'.', 0); }

TEST_F(RegionalSettingsTest, FrenchThousandsSeparatorIsOneNonAsciiCharacter) {
  ::setenv("LANG", "fr_FR.UTF-8", 1);
  ExpectSeparators(U',', U'\u202F');
}

// The item's bytes are decoded from the locale's own character set.
TEST_F(RegionalSettingsTest, Latin1LocaleIsDecodedFromItsCharacterSet) {
  ::setenv("LANG", "de_DE.ISO-8859-1", 1);
  ExpectSeparators(U',', U'.');
}

// Pashto writes the Arabic decimal separator, two bytes in UTF-8.
TEST_F(RegionalSettingsTest, NonAsciiDecimalSeparator) {
  ::setenv("LANG", "ps_AF.UTF-8", 1);
  ExpectSeparators(U'\u066B', U'\u066C');
}

TEST_F(RegionalSettingsTest, UnknownLocaleGivesTheFallbacks) {
  ::setenv("LANG", "xx_NOWHERE.UTF-8", 1);
  ExpectSeparators(U'.', U',');
}

// LC_ALL overrides LC_NUMERIC, which overrides LANG; empty values count as unset.
TEST_F(RegionalSettingsTest, VariablesAreReadInPosixOrder) {
  ::setenv("LANG", "en_US.UTF-8", 1);
  ::setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
  ExpectSeparators(U',', U'.');
  ::setenv("LC_ALL", "fr_FR.UTF-8", 1);
  ExpectSeparators(U',', U'\u202F');
  ::setenv("LC_ALL", "", 1);
  ExpectSeparators(U',', U'.');
}

TEST_F(RegionalSettingsTest, ProcessLocaleStaysUntouched) {
  ::setenv("LANG", "de_DE.UTF-8", 1);
  const std::string before = std::setlocale(LC_ALL, nullptr);
  InitRegionalSettings();
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

}  // namespace
}  // namespace tetraeder
