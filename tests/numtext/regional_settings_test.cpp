// InitRegionalSettings against real locales. The locales are compiled with
// localedef into a private folder named by LOCPATH, so the machine's own
// locale set does not matter and nothing outside the test folder changes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "numtext/numtext.h"
#include "support/scoped_format_settings.h"

namespace tetraeder {
namespace {

namespace fs = std::filesystem;

// The locales, compiled once for the whole program into a folder of its own.
class LocaleFolder : public ::testing::Environment {
 public:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tetraeder-locales-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    for (const char* locale :
         {"de_DE UTF-8 de_DE.UTF-8", "en_US UTF-8 en_US.UTF-8", "fr_FR UTF-8 fr_FR.UTF-8",
          "ru_RU KOI8-R ru_RU.KOI8-R", "ps_AF UTF-8 ps_AF.UTF-8"}) {
      std::string input, charmap, name;
      std::istringstream(locale) >> input >> charmap >> name;
      const std::string command = "localedef -i " + input + " -f " + charmap + " " +
                                  (dir_ / name).string() + " >/dev/null 2>&1";
      const int status = std::system(command.c_str());
      // localedef warns (exit 1) about some upstream locale sources yet writes them.
      ASSERT_TRUE(fs::exists(dir_ / name / "LC_NUMERIC"))
          << command << " exited " << WEXITSTATUS(status);
    }
    ::setenv("LOCPATH", dir_.c_str(), 1);
  }

  void TearDown() override {
    fs::remove_all(dir_);
    ::unsetenv("LOCPATH");
  }

 private:
  fs::path dir_;
};

const ::testing::Environment* const kLocaleFolder =
    ::testing::AddGlobalTestEnvironment(new LocaleFolder);

class RegionalSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* v : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
      const char* value = std::getenv(v);
      savedEnv_.emplace_back(v, value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(v);
    }
  }

  void TearDown() override {
    for (const auto& [name, value] : savedEnv_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }

  static void ExpectSeparators(char32_t decimal, char32_t thousand) {
    InitRegionalSettings();
    EXPECT_EQ(static_cast<std::uint32_t>(DefaultFormatSettings.DecimalSeparator),
              static_cast<std::uint32_t>(decimal));
    EXPECT_EQ(static_cast<std::uint32_t>(DefaultFormatSettings.ThousandSeparator),
              static_cast<std::uint32_t>(thousand));
  }

  // Something that InitRegionalSettings must overwrite.
  test::ScopedFormatSettings settings_{TFormatSettings{U'#', U'#'}};
  std::vector<std::pair<std::string, std::optional<std::string>>> savedEnv_;
};

struct LocaleCase {
  const char* name;
  const char* lang;  // nullptr: nothing set
  char32_t decimal;
  char32_t thousand;
};

void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

class LocaleSeparators : public RegionalSettingsTest,
                         public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(LocaleSeparators, ComeFromTheUsersNumericLocale) {
  if (GetParam().lang) ::setenv("LANG", GetParam().lang, 1);
  ExpectSeparators(GetParam().decimal, GetParam().thousand);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleSeparators,
    ::testing::Values(LocaleCase{"German", "de_DE.UTF-8", U',', U'.'},
                      LocaleCase{"English", "en_US.UTF-8", U'.', U','},
                      // The C locale has no thousands separator; nothing set means C.
                      LocaleCase{"C", "C", U'.', 0}, LocaleCase{"NothingSet", nullptr, U'.', 0},
                      // One non-ASCII character, three bytes in UTF-8.
                      LocaleCase{"French", "fr_FR.UTF-8", U',', U'\u202F'},
                      // The item's bytes are decoded from the locale's own character
                      // set. KOI8-R lacks the narrow no-break space of the locale's
                      // source; localedef writes its stand-in from glibc's
                      // transliteration table, the no-break space, as the byte 0x9A,
                      // which would be U+009A in Latin-1 and no character in UTF-8.
                      LocaleCase{"RussianKoi8r", "ru_RU.KOI8-R", U',', U'\u00A0'},
                      // Pashto writes the Arabic decimal separator, two bytes in UTF-8.
                      LocaleCase{"Pashto", "ps_AF.UTF-8", U'\u066B', U'\u066C'},
                      LocaleCase{"Unknown", "xx_NOWHERE.UTF-8", U'.', U','}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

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
