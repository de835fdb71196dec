/*
 * Turns a raw error message into the dialog's text in three steps: conversion to UTF-8, a closing
 * full stop, then the OK and Cancel lines.
 */
#include "app/error_text.h"

#include "numtext/utf8.h"

namespace tetraeder {

std::string MessageAsUtf8(std::string_view message) {
  if (utf8::IsValid(message)) return std::string(message);
  // Latin-1: each byte is the character of the same number, two UTF-8
  // bytes from 0x80 on.
  std::string text;
  text.reserve(message.size() * 2);
  for (const char c : message) {
    // Where char is signed, bytes from 0x80 on are negative and would pass the test below as ASCII
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
    } else {
      // 0xE4 becomes 0xC3 0xA4: its top two bits go into the lead byte, its low six into the
      // continuation byte.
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
