#include "app/error_text.h"

namespace tetraeder {

bool IsValidUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    int extra;
    char32_t code;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
      extra = 1, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, code = lead & 0x07, minimum = 0x10000;
    } else {
      return false;  // a continuation byte or 0xF8..0xFF as lead
    }
    if (bytes.size() - i <= static_cast<size_t>(extra)) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

std::string MessageAsUtf8(std::string_view message) {
  if (IsValidUtf8(message)) return std::string(message);
  std::string text;
  text.reserve(message.size() * 2);
  for (const char c : message) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
    } else {
      text += static_cast<char>(0xC0 | (byte >> 6));
      text += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return text;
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
  return ComposeErrorText(WithFullStop(MessageAsUtf8(rawMessage)));
}

}  // namespace tetraeder
