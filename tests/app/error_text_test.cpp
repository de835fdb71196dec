// The screen-free rules behind the error dialog: its text and its title.

#include "app/error_text.h"

#include <gtest/gtest.h>

#include <string>

#include "app/application_title.h"

namespace tetraeder {
namespace {

// One row for all four parameterized suites below. The texts are std::string, not const char*, so
// that a row can hold NUL bytes.
struct TextCase {
  const char* name;
  std::string in;
  std::string out;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// The result becomes part of the test's name, so row names must be unique within a suite and use
// only letters and digits.
std::string CaseName(const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; }

class MessageAsUtf8Test : public ::testing::TestWithParam<TextCase> {};

TEST_P(MessageAsUtf8Test, ValidUtf8StaysAnythingElseIsReadAsLatin1) {
  EXPECT_EQ(MessageAsUtf8(GetParam().in), GetParam().out);
}

// One bad byte decides for the whole text: C3 A4 alone would be a valid character, but the FF
// after it makes each byte a character of its own, so C3, A4 and FF become C3 83, C2 A4 and C3 BF.
INSTANTIATE_TEST_SUITE_P(Messages, MessageAsUtf8Test,
                         ::testing::Values(TextCase{"ValidStays", "L\xC3\xA4nge", "L\xC3\xA4nge"},
                                           TextCase{"Latin1Converted", "Gr\xFC\xDF",
                                                    "Gr\xC3\xBC\xC3\x9F"},
                                           TextCase{"MixedReadsAllAsLatin1", "\xC3\xA4\xFF",
                                                    "\xC3\x83\xC2\xA4\xC3\xBF"}),
                         CaseName);

class FullStopTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(FullStopTest, OneFullStopUnlessEmptyOrAlreadyThere) {
  EXPECT_EQ(WithFullStop(GetParam().in), GetParam().out);
}

// Only the very last character counts: a point inside the quotes or before a trailing space does
// not stop another from being added, and an ellipsis already ends in one.
INSTANTIATE_TEST_SUITE_P(
    Messages, FullStopTest,
    ::testing::Values(TextCase{"Added", "Floating point overflow", "Floating point overflow."},
                      TextCase{"KeptSingle", "Already ends.", "Already ends."},
                      TextCase{"EmptyStaysEmpty", "", ""}, TextCase{"OnlyADot", ".", "."},
                      TextCase{"EllipsisUntouched", "wait...", "wait..."},
                      TextCase{"TrailingSpaceGetsOne", "abc ", "abc ."},
                      TextCase{"AfterAQuote", "\"1.\" is an invalid float",
                               "\"1.\" is an invalid float."}),
    CaseName);

// The message is text, never a format: % sequences come out as typed.
class DialogTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DialogTextTest, MessageWithFullStopThenTheFixedLines) {
  const std::string fixedLines =
      "\r\n\r\nPress OK to ignore and risk data corruption.\r\n"
      "Press Cancel to kill the program.";
  // The rows hold only the message part; the fixed lines are appended here, so an empty message
  // leaves a text that starts with the blank line.
  EXPECT_EQ(ErrorDialogText(GetParam().in), GetParam().out + fixedLines);
}

// The NUL row gives its lengths, 3 and 4, because a string built from the bare literal would end
// at the NUL. The Latin-1 row shows that the message is converted too: E4 comes out as C3 A4.
INSTANTIATE_TEST_SUITE_P(
    Messages, DialogTextTest,
    ::testing::Values(TextCase{"Conversion", "\"abc\" is an invalid float",
                               "\"abc\" is an invalid float."},
                      TextCase{"PercentSequences", "\"%1%s%n%%d\" is an invalid float",
                               "\"%1%s%n%%d\" is an invalid float."},
                      TextCase{"Latin1Message", "\"\xE4\" is an invalid float",
                               "\"\xC3\xA4\" is an invalid float."},
                      TextCase{"EmptyMessage", "", ""},
                      TextCase{"NulBytesKept", std::string("a\0b", 3), std::string("a\0b.", 4)}),
    CaseName);

class TitleFromPathTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TitleFromPathTest, FileNameWithoutFolderAndLastExtension) {
  EXPECT_EQ(TitleFromExecutablePath(GetParam().in), GetParam().out);
}

// The extension is sought in the file name alone, so the dot in /home/a.b/ cuts nothing. A name
// that is all extension gives an empty title.
INSTANTIATE_TEST_SUITE_P(
    Paths, TitleFromPathTest,
    ::testing::Values(TextCase{"Plain", "/usr/bin/tetraeder", "tetraeder"},
                      TextCase{"OneExtension", "/opt/t/tetraeder.exe", "tetraeder"},
                      TextCase{"OnlyTheLastExtension", "/tmp/mein.rechner.bin", "mein.rechner"},
                      TextCase{"OnlyAnExtension", "/tmp/.exe", ""},
                      TextCase{"DotInFolderOnly", "/home/a.b/rechner", "rechner"},
                      TextCase{"NoFolder", "Rechner.x", "Rechner"},
                      TextCase{"TrailingDot", "/x/name.", "name"}),
    CaseName);

// TitleFromExecutablePath can return an empty title, as for "/tmp/.exe" above.
TEST(ErrorDialogTitle, FallsBackToErrorForAnEmptyTitle) {
  EXPECT_EQ(ErrorDialogTitle(""), "Error");
  EXPECT_EQ(ErrorDialogTitle("tetraeder"), "tetraeder");
}

// Ties the test to its own program file: it must be called app_test, apart from an extension, or
// this fails.
TEST(ApplicationTitle, IsTheRunningProgramsFileName) { EXPECT_EQ(ApplicationTitle(), "app_test"); }

}  // namespace
}  // namespace tetraeder
