/*
 * Builds JSON text by plain concatenation from the form's tables and from the texts of a computed
 * result. Text goes through JsonString, which quotes and escapes it, while numbers, booleans and
 * nested objects or arrays enter JsonObject and JsonArray unchanged. A value must therefore be
 * converted exactly once: raw text would break the syntax, and text converted twice would arrive
 * with extra quotes.
 */
#include "page_json.h"

#include "app/form/key_rules.h"
#include "app/reporting/dialog_text.h"

namespace tetraeder::web {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

std::string Number(int value) { return std::to_string(value); }

std::string Boolean(bool value) { return value ? "true" : "false"; }

const char* KindName(ControlKind kind) {
  // Without a default case the compiler can warn when a new kind has no name here; the return
  // below serves only a value outside the list.
  switch (kind) {
    case ControlKind::kLabel:
      return "label";
    case ControlKind::kField:
      return "field";
    case ControlKind::kButton:
      return "button";
    case ControlKind::kCloseButton:
      return "closeButton";
  }
  return "label";
}

// A caption as the page draws it: {before, key, after}.
std::string Caption(std::string_view text) {
  const CaptionParts parts = SplitCaption(text);
  return JsonObject({
      {"before", JsonString(parts.before)},
      {"key", JsonString(parts.key)},
      {"after", JsonString(parts.after)},
  });
}

std::string Control(const FormControl& entry) {
  // A field's caption is the bare word null; passed through JsonString it would arrive as a
  // four-letter text instead.
  return JsonObject({
      {"name", JsonString(entry.name)},
      {"id", Number(entry.id)},
      {"kind", JsonString(KindName(entry.kind))},
      {"text", JsonString(entry.text)},
      {"caption", entry.kind == ControlKind::kField ? "null" : Caption(entry.text)},
      {"left", Number(entry.left)},
      {"top", Number(entry.top)},
      {"width", Number(entry.width)},
      {"height", Number(entry.height)},
      {"font", JsonString(entry.font == FontKind::kControlFont ? "control" : "window")},
      {"yellow", Boolean(entry.yellow)},
      {"tabOrder", Number(entry.tabOrder)},
  });
}

}  // namespace

std::string FormFactsJson() {
  std::vector<std::string> controls;
  for (const FormControl& entry : kFormControls) controls.push_back(Control(entry));
  std::vector<std::string> labels;
  // The table pairs controls by id; the page gets their names, looked up here.
  for (const FieldLabel& pair : kFieldLabels) {
    labels.push_back(JsonObject({
        {"field", JsonString(FormControlOf(pair.fieldId).name)},
        {"label", JsonString(FormControlOf(pair.labelId).name)},
    }));
  }
  return JsonObject({
      {"title", JsonString(kFormTitle)},
      {"clientWidth", Number(kFormClientWidth)},
      {"clientHeight", Number(kFormClientHeight)},
      {"controlFontFace", JsonString(kControlFontFace)},
      {"controlFontPixelHeight", Number(kControlFontPixelHeight)},
      {"resultFieldColor",
       JsonArray({Number(kResultFieldColor.red), Number(kResultFieldColor.green),
                  Number(kResultFieldColor.blue)})},
      {"controls", JsonArray(controls)},
      {"fieldLabels", JsonArray(labels)},
      {"okCaption", JsonString(kOkButtonCaption)},
      {"cancelCaption", JsonString(kCancelButtonCaption)},
      {"okButton", Caption(kOkButtonCaption)},
      {"cancelButton", Caption(kCancelButtonCaption)},
  });
}

std::string ResultTextsJson(const ResultTexts& results) {
  return JsonObject({
      {"vol", JsonString(results.vol)},
      {"seitenf", JsonString(results.seitenf)},
      {"oberf", JsonString(results.oberf)},
      {"announcement", JsonString(ResultAnnouncement(results))},
  });
}

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    // Where char is signed, the bytes of "ä" (0xc3 0xa4) are negative and would pass the test for
    // less than 0x20; as unsigned they are copied unchanged.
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
    // A length of 1 means that only the opening brace stands, so the first member gets no comma.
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
    // This relies on items never being empty, which holds for valid JSON: after an empty first
    // item the comma would be missing.
    if (json.size() > 1) json += ',';
    json += item;
  }
  json += ']';
  return json;
}

}  // namespace tetraeder::web
