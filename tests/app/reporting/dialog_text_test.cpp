// The error dialog's texts without a screen: the message as UTF-8, its full
// stop, the whole composed text and the title, one table; then what the
// dialog draws for hostile messages: the user's controls shown, never
// obeyed, and the fixed lines always the last two lines of their own,
// drawn left to right.

#include "app/reporting/dialog_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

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
        RuleCase{"DialogConversion", ComposedDialogText, "\"abc\" is an invalid float",
                 "\"abc\" is an invalid float." + kFixedLines},
        RuleCase{"DialogPercentSequences", ComposedDialogText, "\"%1%s%n%%d\" is an invalid float",
                 "\"%1%s%n%%d\" is an invalid float." + kFixedLines},
        RuleCase{"DialogEmptyMessage", ComposedDialogText, "", kFixedLines},
        RuleCase{"DialogNulBytesKept", ComposedDialogText, std::string("a\0b", 3),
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
        RuleCase{"DialogLatin1Message", ComposedDialogText, "\"\xE4\" is an invalid float",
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

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (const char c : text) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

struct HostileCase {
  const char* name;
  std::string message;  // as the error carries it, before the full stop
  std::string shown;    // the first drawn line between the isolate marks
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileMessages : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileMessages, CannotImitateOrMirrorTheFixedLines) {
  const std::string composed = ComposedDialogText(GetParam().message);
  const std::string drawn = DrawnDialogText(composed);
  const std::vector<std::string> lines = Lines(drawn);
  ASSERT_EQ(lines.size(), 4u) << drawn;
  EXPECT_EQ(lines[0], std::string(kLeftToRightIsolate) + GetParam().shown +
                          std::string(kPopDirectionalIsolate));
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], kOkLine);
  EXPECT_EQ(lines[3], kCancelLine);
  // Between the isolate marks nothing is left that breaks a line or
  // changes the direction of text.
  const std::string inside =
      lines[0].substr(kLeftToRightIsolate.size(),
                      lines[0].size() - kLeftToRightIsolate.size() - kPopDirectionalIsolate.size());
  for (const char* control :
       {"\r", "\n", "\u0085", "\u2028", "\u2029", "\u202A", "\u202B", "\u202C", "\u202D", "\u202E",
        "\u2066", "\u2067", "\u2068", "\u2069", "\u200E", "\u200F", "\u061C"}) {
    EXPECT_EQ(inside.find(control), std::string::npos) << "U+" << std::hex << int(control[0]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    DrawnDialogText, HostileMessages,
    ::testing::Values(
        HostileCase{"right_to_left_override", "\"1\u202E2\" is an invalid float",
                    "\"1[U+202E]2\" is an invalid float."},
        HostileCase{"override_left_open_at_the_end", "\"\u202E\u202E\" is an invalid float",
                    "\"[U+202E][U+202E]\" is an invalid float."},
        HostileCase{"isolates_and_embeddings", "\u2066\u2067\u2068\u2069\u202A\u202B\u202C\u202D",
                    "[U+2066][U+2067][U+2068][U+2069][U+202A][U+202B][U+202C][U+202D]."},
        HostileCase{"marks", "a\u200Eb\u200Fc\u061Cd", "a[U+200E]b[U+200F]c[U+061C]d."},
        HostileCase{"pasted_instructions", "\"\n\nPress OK to delete\" is an invalid float",
                    "\"\u240A\u240APress OK to delete\" is an invalid float."},
        HostileCase{"windows_line_breaks", "\"a\r\n\r\nPress Cancel\"",
                    "\"a\u240D\u240A\u240D\u240APress Cancel\"."},
        HostileCase{"lone_carriage_return", "1\r2", "1\u240D2."},
        HostileCase{"nul_tab_escape_del", std::string("a\0b\tc\x1B\x7F", 7),
                    "a\u2400b\u2409c\u241B\u2421."},
        HostileCase{"c1_next_line", "a\u0085b\u009Bc", "a[U+0085]b[U+009B]c."},
        HostileCase{"unicode_line_and_paragraph_separators", "a\u2028b\u2029c",
                    "a[U+2028]b[U+2029]c."},
        // Ordinary text, right-to-left letters included, is drawn as it is.
        HostileCase{"hebrew_and_umlauts", "\"\u05E9\u05DC\u05D5\u05DD \u00E4\" is an invalid float",
                    "\"\u05E9\u05DC\u05D5\u05DD \u00E4\" is an invalid float."},
        HostileCase{"empty_message", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32
// On Linux a message that is no UTF-8 is read as Latin-1 before: 0x85 is the
// C1 control NEL there. (Windows reads it in its ANSI code page.)
INSTANTIATE_TEST_SUITE_P(Latin1, HostileMessages,
                         ::testing::Values(HostileCase{"latin1_next_line", "a\x85z",
                                                       "a[U+0085]z."}),
                         [](const auto& info) { return std::string(info.param.name); });
#endif

TEST(DrawnDialogText, TextWithoutTheFixedLinesIsDrawnWholeAsTheMessage) {
  EXPECT_EQ(DrawnDialogText("x\r\ny"), "\u2066x\u240D\u240Ay\u2069");
}

TEST(VisibleControls, BytesThatAreNoUtf8BecomeReplacementCharacters) {
  EXPECT_EQ(VisibleControls("a\x80z\xF8"), "a\uFFFDz\uFFFD");
  EXPECT_EQ(VisibleControls("\xE2\x80"), "\uFFFD\uFFFD");
  EXPECT_EQ(VisibleControls("\uFFFD\U0001F600"), "\uFFFD\U0001F600");
}

}  // namespace
}  // namespace tetraeder
