// UTF-8 both ways: the separators written as their whole sequences, texts
// checked for well-formedness, and a text read character by character.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "encoding/encoding.h"

namespace tetraeder {
namespace {

// Checks validation, encoding and decoding of UTF-8 against tables of bytes written by hand. The
// validity rows ask only for a yes or no, while the decoding rows list every character with the
// number of bytes it took. ReadWhole turns the one-character decoder into such a list, and the
// decoding test then holds the validator and the encoder to the same rows. A change to what counts
// as well-formed therefore has to reach both tables.
struct ValidityCase {
  const char* name;
  std::string bytes;
  bool valid;
};

void PrintTo(const ValidityCase& c, std::ostream* os) { *os << c.name; }

class Utf8Validity : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(Utf8Validity, AcceptsWellFormedTextOnly) {
  EXPECT_EQ(utf8::IsValid(GetParam().bytes), GetParam().valid);
}

// The refused rows include forms whose bits would add up to a value. C0 AF yields 0x2F, a slash
// that fits one byte; ED A0 80 yields the surrogate 0xD800; F4 90 80 80 yields 0x110000, one past
// the largest character. The row with a NUL gives its length, since a plain literal would end at
// the NUL.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Validity,
    ::testing::Values(ValidityCase{"empty", "", true},
                      ValidityCase{"ascii", "\"abc\" is an invalid float", true},
                      ValidityCase{"umlauts", "Kantenl\xC3\xA4nge \xE2\x82\xAC \xF0\x9F\x98\x80",
                                   true},
                      ValidityCase{"nul_inside", std::string("a\0b", 3), true},
                      ValidityCase{"latin1_byte", "Gr\xFC\xDF", false},
                      ValidityCase{"lone_continuation", "\x80", false},
                      ValidityCase{"truncated_at_end", "ab\xE2\x82", false},
                      ValidityCase{"overlong_slash", "\xC0\xAF", false},
                      ValidityCase{"overlong_3_bytes", "\xE0\x80\xAF", false},
                      ValidityCase{"surrogate", "\xED\xA0\x80", false},
                      ValidityCase{"above_10FFFF", "\xF4\x90\x80\x80", false},
                      ValidityCase{"largest", "\xF4\x8F\xBF\xBF", true},
                      ValidityCase{"F8_lead", "\xF8\x88\x80\x80\x80", false}),
    [](const ::testing::TestParamInfo<ValidityCase>& info) {
      return std::string(info.param.name);
    });

// U+202F shows the three-byte split: its bits fall into 0x2, 0x00 and 0x2F, which with the marker
// bits become E2 80 AF. View is read in the same expression that calls Encode, while the temporary
// result still exists.
TEST(Utf8Encode, WritesEachCharacterAsItsWholeSequence) {
  EXPECT_EQ(utf8::Encode(U',').View(), ",");
  EXPECT_EQ(utf8::Encode(U'\u00A0').View(), "\xC2\xA0");
  EXPECT_EQ(utf8::Encode(U'\u202F').View(), "\xE2\x80\xAF");
  EXPECT_EQ(utf8::Encode(U'\U0001F600').View(), "\xF0\x9F\x98\x80");
  EXPECT_EQ(utf8::Encode(0).View(), "");  // no separator
  // Not a character: the replacement character instead.
  EXPECT_EQ(utf8::Encode(0xD800).View(), "\xEF\xBF\xBD");
  // One past U+10FFFF, the last character there is.
  EXPECT_EQ(utf8::Encode(0x110000).View(), "\xEF\xBF\xBD");
}

// A text read by DecodeFirst from start to end: each character with the
// bytes it took.
using Reading = std::vector<std::pair<std::uint32_t, std::size_t>>;

// The view is passed by value, so cutting its front moves only this copy and leaves the caller's
// bytes alone. "a", FF, "b" gives (0x61, 1), (0xFFFD, 1), (0x62, 1): a bad byte costs one step and
// reading resumes right after it.
Reading ReadWhole(std::string_view text) {
  Reading read;
  while (!text.empty()) {
    const utf8::Decoded decoded = utf8::DecodeFirst(text);
    // Leaving early yields a list that is too short, so the comparison with the row fails instead
    // of the test hanging.
    if (decoded.size == 0) break;  // would never end
    read.emplace_back(static_cast<std::uint32_t>(decoded.character), decoded.size);
    // Needs a size no larger than what is left of the text; remove_prefix is undefined beyond
    // that.
    text.remove_prefix(decoded.size);
  }
  return read;
}

struct DecodeCase {
  const char* name;
  std::string bytes;
  Reading read;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class Utf8Decoding : public ::testing::TestWithParam<DecodeCase> {};

// What the rows expect for a byte that belongs to no well-formed sequence, each time with size 1.
constexpr std::uint32_t kBad = 0xFFFD;

TEST_P(Utf8Decoding, ReadsWellFormedSequencesWholeAndAnythingElseByteByByte) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(ReadWhole(c.bytes), c.read);
  // The decoder and the validator agree on what is well-formed, and a
  // well-formed text is written back to the same bytes.
  bool wellFormed = true;
  std::string written;
  // Walks the expected list, not the decoder's output, so a decoding mistake cannot distort the
  // checks of the validator and the encoder.
  for (const auto& [character, size] : c.read) {
    // The size has to be tested too: a text may hold U+FFFD itself, and EF BF BD reads as (0xFFFD,
    // 3), which is well-formed.
    if (character == kBad && size == 1) wellFormed = false;
    written += utf8::Encode(character).View();
  }
  EXPECT_EQ(utf8::IsValid(c.bytes), wellFormed);
  // (NUL is the one character Encode writes as no bytes.)
  if (wellFormed && c.bytes.find('\0') == std::string::npos) {
    // Holds for well-formed texts only. A stray 80 is listed as U+FFFD and would be written as
    // three bytes, EF BF BD.
    EXPECT_EQ(written, c.bytes);
  }
}

// The overlong rows sit just below the first character of their length: E0 9F BF would be 0x7FF
// and F0 8F BF BF would be 0xFFFF. Some literals are split because a hex escape takes in every hex
// digit that follows, so FF and the letter b must not touch.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Decoding,
    ::testing::Values(
        DecodeCase{"ascii", "A~", {{0x41, 1}, {0x7E, 1}}},
        DecodeCase{"nul", std::string("\0", 1), {{0, 1}}}, DecodeCase{"del", "\x7F", {{0x7F, 1}}},
        // The first and last character of each length.
        DecodeCase{"two_bytes_first", "\xC2\x80", {{0x80, 2}}},
        DecodeCase{"two_bytes_umlaut", "\xC3\xA4", {{0xE4, 2}}},
        DecodeCase{"two_bytes_last", "\xDF\xBF", {{0x7FF, 2}}},
        DecodeCase{"three_bytes_first", "\xE0\xA0\x80", {{0x800, 3}}},
        DecodeCase{"three_bytes_euro", "\xE2\x82\xAC", {{0x20AC, 3}}},
        DecodeCase{"three_bytes_before_surrogates", "\xED\x9F\xBF", {{0xD7FF, 3}}},
        DecodeCase{"three_bytes_after_surrogates", "\xEE\x80\x80", {{0xE000, 3}}},
        DecodeCase{"replacement_character_itself", "\xEF\xBF\xBD", {{0xFFFD, 3}}},
        DecodeCase{"three_bytes_last", "\xEF\xBF\xBF", {{0xFFFF, 3}}},
        DecodeCase{"four_bytes_first", "\xF0\x90\x80\x80", {{0x10000, 4}}},
        DecodeCase{"four_bytes_emoji", "\xF0\x9F\x98\x80", {{0x1F600, 4}}},
        DecodeCase{"four_bytes_last", "\xF4\x8F\xBF\xBF", {{0x10FFFF, 4}}},
        DecodeCase{"mixed",
                   "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80"
                   "z",
                   {{0x61, 1}, {0xE4, 2}, {0x20AC, 3}, {0x1F600, 4}, {0x7A, 1}}},
        // Overlong forms: each byte on its own.
        DecodeCase{"overlong_two_bytes_c0", "\xC0\xAF", {{kBad, 1}, {kBad, 1}}},
        DecodeCase{"overlong_two_bytes_c1", "\xC1\xBF", {{kBad, 1}, {kBad, 1}}},
        DecodeCase{"overlong_three_bytes", "\xE0\x9F\xBF", {{kBad, 1}, {kBad, 1}, {kBad, 1}}},
        DecodeCase{"overlong_four_bytes",
                   "\xF0\x8F\xBF\xBF",
                   {{kBad, 1}, {kBad, 1}, {kBad, 1}, {kBad, 1}}},
        // Surrogates and values beyond U+10FFFF.
        DecodeCase{"high_surrogate", "\xED\xA0\x80", {{kBad, 1}, {kBad, 1}, {kBad, 1}}},
        DecodeCase{"low_surrogate", "\xED\xBF\xBF", {{kBad, 1}, {kBad, 1}, {kBad, 1}}},
        DecodeCase{
            "above_10FFFF", "\xF4\x90\x80\x80", {{kBad, 1}, {kBad, 1}, {kBad, 1}, {kBad, 1}}},
        DecodeCase{"F5_lead", "\xF5\x80\x80\x80", {{kBad, 1}, {kBad, 1}, {kBad, 1}, {kBad, 1}}},
        DecodeCase{"FF_byte",
                   "a\xFF"
                   "b",
                   {{0x61, 1}, {kBad, 1}, {0x62, 1}}},
        // Sequences cut short: the characters after them are read whole.
        DecodeCase{"two_bytes_cut_at_end", "a\xC3", {{0x61, 1}, {kBad, 1}}},
        DecodeCase{"three_bytes_cut_at_end", "\xE2\x82", {{kBad, 1}, {kBad, 1}}},
        DecodeCase{"four_bytes_cut_before_a_letter",
                   "\xF0\x9F\x98z",
                   {{kBad, 1}, {kBad, 1}, {kBad, 1}, {0x7A, 1}}},
        DecodeCase{"lead_then_letter",
                   "\xC3"
                   "A",
                   {{kBad, 1}, {0x41, 1}}},
        DecodeCase{"lead_then_a_whole_character", "\xE2\xC3\xA4", {{kBad, 1}, {0xE4, 2}}},
        // Continuation bytes without a lead.
        DecodeCase{"stray_continuation", "\x80", {{kBad, 1}}},
        DecodeCase{"stray_continuations_then_letter",
                   "\xBF\x80"
                   "a",
                   {{kBad, 1}, {kBad, 1}, {0x61, 1}}},
        DecodeCase{"one_continuation_too_many", "\xC3\xA4\xA4", {{0xE4, 2}, {kBad, 1}}}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

// The size tells the end of a text from a NUL: both give character 0, but a NUL has size 1.
// ReadWhole stops before it would pass an empty text, so this case is checked here.
TEST(Utf8DecodeFirst, AnEmptyTextHasNoCharacter) {
  const utf8::Decoded decoded = utf8::DecodeFirst("");
  EXPECT_EQ(decoded.size, 0u);
  EXPECT_EQ(static_cast<std::uint32_t>(decoded.character), 0u);
}

}  // namespace
}  // namespace tetraeder
