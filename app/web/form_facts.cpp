/*
 * Writes the form's fixed facts and the dialog's button captions as one JSON object. The helpers
 * return finished JSON text, which JsonObject and JsonArray join without changing it. Strings
 * therefore have to pass through JsonString first, while numbers and booleans go in bare.
 */
#include "form_facts.h"

#include <string>
#include <vector>

#include "app/form/form.h"
#include "app/reporting/dialog_text.h"
#include "json_text.h"

namespace tetraeder::web {

namespace {

std::string Number(int value) { return std::to_string(value); }

std::string Boolean(bool value) { return value ? "true" : "false"; }

const char* KindName(ControlKind kind) {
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
  // A kind without a case above comes out as "label", so a new ControlKind needs its own case to
  // be told apart.
  return "label";
}

std::string Control(const FormControl& entry) {
  return JsonObject({
      {"name", JsonString(entry.name)},
      {"id", Number(entry.id)},
      {"kind", JsonString(KindName(entry.kind))},
      {"text", JsonString(entry.text)},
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
  // The array keeps the order of kFormControls.
  for (const FormControl& entry : kFormControls) controls.push_back(Control(entry));
  std::vector<std::string> labels;
  for (const FieldLabel& pair : kFieldLabels) {
    // The pair holds control ids, but the output links by name: both values repeat the "name"
    // members written by Control, so a reader can match them only while names are unique.
    labels.push_back(JsonObject({
        {"field", JsonString(FormControlOf(pair.fieldId).name)},
        {"label", JsonString(FormControlOf(pair.labelId).name)},
    }));
  }
  // The colour's array order is red, green, blue. Captions keep their access key mark: "&OK" is
  // written as it stands, because JsonString does not escape the ampersand.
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
  });
}

}  // namespace tetraeder::web
