/*
 * Builds JSON text by plain concatenation. JsonString quotes and escapes; the object and array
 * builders escape member names only and insert values as given, so each value must already be
 * valid JSON.
 */
#include "json_text.h"

namespace tetraeder::web {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

}  // namespace

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
    // characters.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20) {
      // \u00XX: the control characters may not stand in a string as they are.
      json += "\\u00";
      json += kHexDigits[byte >> 4];
      json += kHexDigits[byte & 0xf];
    } else {
      json += c;
    }
  }
  json += '"';
  return json;
}

std::string JsonObject(std::initializer_list<std::pair<std::string_view, std::string>> members) {
  std::string json = "{";
  for (const auto& [name, value] : members) {
    // A length above 1 means that a member already follows the opening brace.
    if (json.size() > 1) json += ',';
    json += JsonString(name);
    json += ':';
    json += value;
  }
  json += '}';
  return json;
}

std::string JsonArray(const std::vector<std::string>& items) {
  std::string json = "[";
  for (const std::string& item : items) {
    if (json.size() > 1) json += ',';
    json += item;
  }
  json += ']';
  return json;
}

}  // namespace tetraeder::web
