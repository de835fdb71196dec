// What the error dialog draws for hostile messages: the user's controls
// shown, never obeyed, and the fixed lines always the last two lines of
// their own, drawn left to right.

#include "app/reporting/drawn_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/reporting/dialog_text.h"

namespace tetraeder {
namespace {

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
  const std::string composed = ErrorDialogText(GetParam().message);
  const std::string drawn = ErrorDisplayText(composed);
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
    ErrorDisplayText, HostileMessages,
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

TEST(ErrorDisplayText, TextWithoutTheFixedLinesIsDrawnWholeAsTheMessage) {
  EXPECT_EQ(ErrorDisplayText("x\r\ny"), "\u2066x\u240D\u240Ay\u2069");
}

TEST(VisibleControls, BytesThatAreNoUtf8BecomeReplacementCharacters) {
  EXPECT_EQ(VisibleControls("a\x80z\xF8"), "a\uFFFDz\uFFFD");
  EXPECT_EQ(VisibleControls("\xE2\x80"), "\uFFFD\uFFFD");
  EXPECT_EQ(VisibleControls("\uFFFD\U0001F600"), "\uFFFD\U0001F600");
}

}  // namespace
}  // namespace tetraeder
