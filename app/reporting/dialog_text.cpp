/*
 * Builds the error dialog's text in steps that ErrorDialogText chains.
 */
#include "app/reporting/dialog_text.h"

#include "encoding/encoding.h"

namespace tetraeder {

std::string MessageAsUtf8(std::string_view message) {
  if (utf8::IsValid(message)) return std::string(message);
  return AnsiTextAsUtf8(message);
}

std::string WithFullStop(std::string message) {
  if (!message.empty() && message.back() != '.') message += '.';
  return message;
}

std::string ComposeErrorText(std::string_view message) {
  std::string text(message);
  text += kLineBreak;
  text += kLineBreak;
  text += kOkLine;
  text += kLineBreak;
  text += kCancelLine;
  return text;
}

std::string ErrorDialogText(std::string_view rawMessage) {
  // Converted first, so the later steps add to valid UTF-8. "bad" becomes "bad.", then a line
  // break, an empty line and the two fixed lines.
  return ComposeErrorText(WithFullStop(MessageAsUtf8(rawMessage)));
}

}  // namespace tetraeder
