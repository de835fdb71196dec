// The screen-free rules behind the error dialog, one table: the message as
// UTF-8, its full stop, the whole text of the dialog, and its title.

#include "app/reporting/dialog_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/application_title.h"
#include "encoding/encoding.h"

namespace tetraeder {
namespace {

const std::string kFixedLines =
    "\r\n\r\nPress OK to ignore and risk data corruption.\r\n"
    "Press Cancel to kill the program.";

std::string FullStop(std::string_view message) { return WithFullStop(std::string(message)); }

struct RuleCase {
  const char* name;
  std::string (*rule)(std::string_view);
  std::string in;
  std::string out;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class TextRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(TextRules, GiveTheExpectedText) {
  EXPECT_EQ(GetParam().rule(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    ErrorText, TextRules,
    ::testing::Values(
        // Valid UTF-8 stays (anything else: Latin1 below, and
        // tests/encoding/ansi_text_windows_test.cpp).
        RuleCase{"Utf8ValidStays", MessageAsUtf8, "L\xC3\xA4nge", "L\xC3\xA4nge"},
        // One full stop, unless the message is empty or has one.
        RuleCase{"FullStopAdded", FullStop, "Floating point overflow", "Floating point overflow."},
        RuleCase{"FullStopKeptSingle", FullStop, "Already ends.", "Already ends."},
        RuleCase{"FullStopEmptyStaysEmpty", FullStop, "", ""},
        RuleCase{"FullStopOnlyADot", FullStop, ".", "."},
        RuleCase{"FullStopEllipsisUntouched", FullStop, "wait...", "wait..."},
        RuleCase{"FullStopAfterATrailingSpace", FullStop, "abc ", "abc ."},
        RuleCase{"FullStopAfterAQuote", FullStop, "\"1.\" is an invalid float",
                 "\"1.\" is an invalid float."},
        // The whole text: the message is text, never a format, so %
        // sequences come out as typed.
        RuleCase{"DialogConversion", ErrorDialogText, "\"abc\" is an invalid float",
                 "\"abc\" is an invalid float." + kFixedLines},
        RuleCase{"DialogPercentSequences", ErrorDialogText, "\"%1%s%n%%d\" is an invalid float",
                 "\"%1%s%n%%d\" is an invalid float." + kFixedLines},
        RuleCase{"DialogEmptyMessage", ErrorDialogText, "", kFixedLines},
        RuleCase{"DialogNulBytesKept", ErrorDialogText, std::string("a\0b", 3),
                 std::string("a\0b.", 4) + kFixedLines},
        // The application title: the file name without folder and last
        // extension.
        RuleCase{"TitlePlain", TitleFromExecutablePath, "/usr/bin/tetraeder", "tetraeder"},
        RuleCase{"TitleOneExtension", TitleFromExecutablePath, "/opt/t/tetraeder.exe", "tetraeder"},
        RuleCase{"TitleOnlyTheLastExtension", TitleFromExecutablePath, "/tmp/mein.rechner.bin",
                 "mein.rechner"},
        RuleCase{"TitleOnlyAnExtension", TitleFromExecutablePath, "/tmp/.exe", ""},
        RuleCase{"TitleDotInFolderOnly", TitleFromExecutablePath, "/home/a.b/rechner", "rechner"},
        RuleCase{"TitleNoFolder", TitleFromExecutablePath, "Rechner.x", "Rechner"},
        RuleCase{"TitleTrailingDot", TitleFromExecutablePath, "/x/name.", "name"}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

#ifndef _WIN32
// On Linux, bytes that are not UTF-8 are read as Latin-1, one character per
// byte.
INSTANTIATE_TEST_SUITE_P(
    Latin1, TextRules,
    ::testing::Values(
        RuleCase{"Utf8Latin1Converted", MessageAsUtf8, "Gr\xFC\xDF", "Gr\xC3\xBC\xC3\x9F"},
        RuleCase{"Utf8MixedReadsAllAsLatin1", MessageAsUtf8, "\xC3\xA4\xFF",
                 "\xC3\x83\xC2\xA4\xC3\xBF"},
        // 0x80 to 0x9F are the C1 controls in Latin-1.
        RuleCase{"Utf8Latin1ControlRange", MessageAsUtf8, "\x80\x9F", "\xC2\x80\xC2\x9F"},
        RuleCase{"DialogLatin1Message", ErrorDialogText, "\"\xE4\" is an invalid float",
                 "\"\xC3\xA4\" is an invalid float." + kFixedLines}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });
#endif

// Bytes that are not UTF-8 are read as the platform reads its legacy
// character set (its cases: Latin1 above, and per ANSI code page
// tests/encoding/ansi_text_windows_test.cpp).
TEST(ErrorText, MessagesThatAreNoUtf8AreReadAsThePlatformsLegacyText) {
  for (const std::string bytes : {"Gr\xFC\xDF", "\x80\x85", "\xC3\xA4\xFF"}) {
    EXPECT_EQ(MessageAsUtf8(bytes), AnsiTextAsUtf8(bytes));
    EXPECT_NE(MessageAsUtf8(bytes), bytes);
  }
}

TEST(ErrorDialogTitle, FallsBackToErrorForAnEmptyTitle) {
  EXPECT_EQ(ErrorDialogTitle(""), "Error");
  EXPECT_EQ(ErrorDialogTitle("tetraeder"), "tetraeder");
}

TEST(ApplicationTitle, IsTheRunningProgramsFileName) { EXPECT_EQ(ApplicationTitle(), "app_test"); }

}  // namespace
}  // namespace tetraeder
