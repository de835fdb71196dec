#include "app/web/form_facts.h"

#include <string>
#include <string_view>

#include "app/form/form.h"
#include "app/reporting/dialog_text.h"

namespace tetraeder::web {

namespace {

using emscripten::val;

val Text(std::string_view text) { return val(std::string(text)); }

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
  return "label";
}

val Control(const FormControl& entry) {
  val control = val::object();
  control.set("name", Text(entry.name));
  control.set("id", entry.id);
  control.set("kind", val(KindName(entry.kind)));
  control.set("text", Text(entry.text));
  control.set("left", entry.left);
  control.set("top", entry.top);
  control.set("width", entry.width);
  control.set("height", entry.height);
  control.set("font", val(entry.font == FontKind::kControlFont ? "control" : "window"));
  control.set("yellow", entry.yellow);
  control.set("tabOrder", entry.tabOrder);
  return control;
}

}  // namespace

val FormFacts() {
  val facts = val::object();
  facts.set("title", Text(kFormTitle));
  facts.set("clientWidth", kFormClientWidth);
  facts.set("clientHeight", kFormClientHeight);
  facts.set("controlFontFace", Text(kControlFontFace));
  facts.set("controlFontPixelHeight", kControlFontPixelHeight);
  val color = val::array();
  color.call<void>("push", kResultFieldColor.red, kResultFieldColor.green, kResultFieldColor.blue);
  facts.set("resultFieldColor", color);
  val controls = val::array();
  for (const FormControl& entry : kFormControls) controls.call<void>("push", Control(entry));
  facts.set("controls", controls);
  val labels = val::array();
  for (const FieldLabel& pair : kFieldLabels) {
    val link = val::object();
    link.set("field", Text(FormControlOf(pair.fieldId).name));
    link.set("label", Text(FormControlOf(pair.labelId).name));
    labels.call<void>("push", link);
  }
  facts.set("fieldLabels", labels);
  facts.set("okCaption", Text(kOkButtonCaption));
  facts.set("cancelCaption", Text(kCancelButtonCaption));
  return facts;
}

}  // namespace tetraeder::web
