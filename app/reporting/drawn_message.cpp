/*
 * Turns the composed dialog text into the text to draw, decoding UTF-8 character by character.
 * ErrorDisplayText cuts the fixed lines off the end and passes the rest to VisibleControls, which
 * moves through it with NextCharacter and replaces what would act instead of showing. The isolate
 * and the fixed lines are then put around the result.
 */
#include "app/reporting/drawn_message.h"

#include <cstdio>

#include "app/reporting/dialog_text.h"
#include "numtext/utf8.h"

namespace tetraeder {
namespace {

// The next character of `text` from `pos` (advanced past it); U+FFFD and one
// byte for anything that is not UTF-8.
char32_t NextCharacter(std::string_view text, std::size_t& pos) {
  // The read is unchecked, so the caller must keep pos below text.size().
  const auto lead = static_cast<unsigned char>(text[pos]);
  // The lead byte alone gives the length. A stray continuation byte such as 0x80 is given 2, fails
  // the validity test and ends up as a single bad byte.
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (length > 1 && pos + length <= text.size() && utf8::IsValid(text.substr(pos, length))) {
    // The mask keeps the lead byte's payload bits. For E2 80 8E the length is 3 and the mask 0x0F,
    // so c goes 0x2, 0x80, 0x200E.
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
      c = (c << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    }
    pos += length;
    return c;
  }
  // Skipping just one byte lets decoding resume at the next valid character after a broken
  // sequence.
  ++pos;
  return lead < 0x80 ? lead : U'\uFFFD';
}

bool HasNoPicture(char32_t c) {
  return (c >= 0x80 && c <= 0x9F) ||      // C1 controls, NEL
         c == 0x061C ||                   // Arabic letter mark
         c == 0x200E || c == 0x200F ||    // left-to-right and right-to-left marks
         c == 0x2028 || c == 0x2029 ||    // line and paragraph separators
         (c >= 0x202A && c <= 0x202E) ||  // embeddings, overrides, pop
         (c >= 0x2066 && c <= 0x2069);    // isolates, pop isolate
}

}  // namespace

std::string VisibleControls(std::string_view message) {
  std::string shown;
  shown.reserve(message.size());
  for (std::size_t pos = 0; pos < message.size();) {
    const std::size_t start = pos;
    const char32_t c = NextCharacter(message, pos);
    if (c < 0x20) {
      shown += utf8::Encode(0x2400 + c).View();
    } else if (c == 0x7F) {
      shown += utf8::Encode(0x2421).View();
    } else if (HasNoPicture(c)) {
      char code[16];
      std::snprintf(code, sizeof code, "[U+%04X]", static_cast<unsigned>(c));
      shown += code;
    } else if (c == U'\uFFFD' && message.substr(start, pos - start) != "\uFFFD") {
      shown += "\uFFFD";
    } else {
      shown += message.substr(start, pos - start);
    }
  }
  return shown;
}

std::string ErrorDisplayText(std::string_view composedText) {
  const std::string fixed = ComposeErrorText({});
  std::string_view message = composedText;
  const bool hasFixedLines = composedText.size() >= fixed.size() &&
                             composedText.substr(composedText.size() - fixed.size()) == fixed;
  if (hasFixedLines) message.remove_suffix(fixed.size());

  // A U+2069 inside the message has become "[U+2069]" by the time it is added, so it cannot close
  // this isolate early.
  std::string shown(kLeftToRightIsolate);
  shown += VisibleControls(message);
  shown += kPopDirectionalIsolate;
  if (hasFixedLines) {
    shown += "\n\n";
    shown += kOkLine;
    shown += '\n';
    shown += kCancelLine;
  }
  return shown;
}

}  // namespace tetraeder
