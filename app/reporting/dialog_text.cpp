/*
 * Builds the error dialog's text in an exact form and in a drawn form where control characters are
 * visible. ComposedDialogText makes the exact one from a raw message. DrawnDialogText takes that,
 * finds the two fixed lines by comparing the tail, and rebuilds the text with the message
 * isolated. No state is shared, so only the wording and line breaks of WithFixedLines tie the two
 * forms together.
 */
#include "app/reporting/dialog_text.h"

#include "encoding/encoding.h"

namespace tetraeder {

std::string ErrorDialogTitle(std::string_view applicationTitle) {
  return applicationTitle.empty() ? std::string("Error") : std::string(applicationTitle);
}

std::string MessageAsUtf8(std::string_view message) {
  if (utf8::IsValid(message)) return std::string(message);
  return AnsiTextAsUtf8(message);
}

std::string WithFullStop(std::string message) {
  // back() needs a non-empty string, hence the order of the tests. "Bad value" becomes "Bad
  // value.", while "Wait..." stays as it is.
  if (!message.empty() && message.back() != '.') message += '.';
  return message;
}

std::string WithFixedLines(std::string_view message) {
  std::string text(message);
  text += kLineBreak;
  text += kLineBreak;
  text += kOkLine;
  text += kLineBreak;
  text += kCancelLine;
  return text;
}

std::string ComposedDialogText(std::string_view rawMessage) {
  return WithFixedLines(WithFullStop(MessageAsUtf8(rawMessage)));
}

namespace {

bool HasNoPicture(char32_t c) {
  return (c >= 0x80 && c <= 0x9F) ||      // C1 controls, NEL
         c == 0x061C ||                   // Arabic letter mark
         c == 0x200E || c == 0x200F ||    // left-to-right and right-to-left marks
         c == 0x2028 || c == 0x2029 ||    // line and paragraph separators
         (c >= 0x202A && c <= 0x202E) ||  // embeddings, overrides, pop
         (c >= 0x2066 && c <= 0x2069);    // isolates, pop isolate
}

// "[U+200E]": the code point in upper-case hexadecimal, at least four digits.
std::string CodePointTag(char32_t c) {
  constexpr char kHexDigits[] = "0123456789ABCDEF";
  // A hexadecimal digit covers four bits, so the count grows while bits remain above those
  // covered: 0x200E takes 4 digits, 0x1F600 would take 5. The limit of 8 keeps the shift below 32.
  int digits = 4;
  while (digits < 8 && (c >> (4 * digits)) != 0) ++digits;
  std::string tag = "[U+";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) tag += kHexDigits[(c >> shift) & 0xF];
  tag += ']';
  return tag;
}

}  // namespace

std::string VisibleControls(std::string_view message) {
  std::string shown;
  shown.reserve(message.size());
  for (std::string_view rest = message; !rest.empty();) {
    // U+FFFD with size 1 stands for an undecodable byte; one really present in the text takes
    // three bytes and is copied like other characters.
    const utf8::Decoded decoded = utf8::DecodeFirst(rest);
    const char32_t c = decoded.character;
    if (c < 0x20) {
      shown += utf8::Encode(0x2400 + c).View();
    } else if (c == 0x7F) {
      shown += utf8::Encode(0x2421).View();
    } else if (HasNoPicture(c)) {
      shown += CodePointTag(c);
    } else if (c == U'\uFFFD' && decoded.size == 1) {
      // A byte that is no UTF-8.
      shown += "\uFFFD";
    } else {
      shown += rest.substr(0, decoded.size);
    }
    rest.remove_prefix(decoded.size);
  }
  return shown;
}

std::string DrawnDialogText(std::string_view composedText) {
  const std::string fixed = WithFixedLines({});
  std::string_view message = composedText;
  // The size test comes first because the unsigned subtraction would wrap for a shorter text and
  // make substr throw.
  const bool hasFixedLines = composedText.size() >= fixed.size() &&
                             composedText.substr(composedText.size() - fixed.size()) == fixed;
  if (hasFixedLines) message.remove_suffix(fixed.size());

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
