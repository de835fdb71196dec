// The page's key, focus and pointer events as the program answers them:
// the browser's names and flags through the window's rules to what the
// page does. One table of short scripts, each a few events on the form's
// controls with the answer every one of them must get; a script runs on
// an application object of its own, so what its rules remember shows in
// its later steps.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/form/form.h"
#include "page.h"
#include "web_application.h"

namespace tetraeder::web {
namespace {

// Feeds scripted browser events into a WebApplication and compares the action word it answers with
// the expected one. Small factories build a PageEvent, a table row ties it to a control and an
// answer, and Send turns it into the matching call on the application. The test body plays a
// script from top to bottom on one object, so an answer may depend on the steps before it, and
// moving or removing a step can change later answers. Both tables at the end run through that same
// body.
struct Held {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

// Flags not named stay false. Designated initializers must follow the member order of Held, so
// shift comes before alt in kAltShift whatever the constant's name says.
constexpr Held kNone{};
constexpr Held kShift{.shift = true};
constexpr Held kCtrl{.ctrl = true};
constexpr Held kAlt{.alt = true};
constexpr Held kAltShift{.shift = true, .alt = true};
constexpr Held kCtrlShift{.shift = true, .ctrl = true};
// Stands for AltGr in the tables and must not be taken for Alt alone: c on a button gives
// "pressClose" with kAlt but "default" with this.
constexpr Held kCtrlAlt{.ctrl = true, .alt = true};
// The Command key in the tables' wording. It does not replace Ctrl: a in a field gives "select"
// with kCtrl and "default" with kMeta.
constexpr Held kMeta{.meta = true};
constexpr Held kMetaAlt{.alt = true, .meta = true};

// Send switches over these values without a default label, so a new one needs a case there;
// otherwise its steps would get "no event".
enum class Type { kKeyDown, kKeyUp, kFocusIn, kFocusOut, kPointerUp };

// One struct serves all event types, and the defaults describe the plain event: no modifiers, a
// first press, focus not caused by a press, and the primary button released inside the control.
// The key is a view, so its text must outlive the event; the tables pass string literals, which
// do.
struct PageEvent {
  Type type;
  std::string_view key = "";
  Held held{};
  bool repeat = false;
  bool byPointerPress = false;
  bool inside = true;
  bool primaryButton = true;
};

// The modifiers belong to this one event and are not carried over to the release. Alt+Enter, for
// instance, goes down with kAlt and comes up with kNone, and must still press the button.
PageEvent Down(std::string_view key, Held held = kNone) {
  return {.type = Type::kKeyDown, .key = key, .held = held};
}
// Differs from a first press by the repeat flag alone. Between Down("Enter") and Up("Enter") on a
// button it must be swallowed and leave the pending press as it is.
PageEvent Repeat(std::string_view key) {
  return {.type = Type::kKeyDown, .key = key, .repeat = true};
}
PageEvent Up(std::string_view key, Held held = kNone) {
  return {.type = Type::kKeyUp, .key = key, .held = held};
}
// The flag decides when a field selects its text: false gives "select" at once, true gives
// "default" and leaves the selection to a later release.
PageEvent FocusIn(bool byPointerPress = false) {
  return {.type = Type::kFocusIn, .byPointerPress = byPointerPress};
}
PageEvent FocusOut() { return {.type = Type::kFocusOut}; }
// The release of a press on the control.
PageEvent PointerUp(bool inside = true, bool primaryButton = true) {
  return {.type = Type::kPointerUp, .inside = inside, .primaryButton = primaryButton};
}

// Hands back the application's answer unchanged. Members that play no part in the event's type,
// such as a key on a pointer release, are not passed on, so setting them in a script has no
// effect.
std::string_view Send(WebApplication& application, int control, const PageEvent& event) {
  switch (event.type) {
    case Type::kKeyDown:
    case Type::kKeyUp:
      return application.KeyEvent(control, {.up = event.type == Type::kKeyUp,
                                            .key = event.key,
                                            .shift = event.held.shift,
                                            .ctrl = event.held.ctrl,
                                            .alt = event.held.alt,
                                            .meta = event.held.meta,
                                            .repeat = event.repeat});
    case Type::kFocusIn:
    case Type::kFocusOut:
      // The press flag goes along for a focus-out too; it is false there because FocusOut() leaves
      // the default.
      return application.FocusEvent(control, event.type == Type::kFocusIn, event.byPointerPress);
    case Type::kPointerUp:
      return application.PointerUpEvent(control, event.inside, event.primaryButton);
  }
  // Reached only by a type without a case above. The text matches no action in the tables, so such
  // a step fails instead of passing unnoticed.
  return "no event";
}

// Representatives of each kind of control. The tables use two fields and two buttons to show that
// a rule holds for the kind: both fields answer "select", and both buttons answer "press" when
// Enter comes up.
constexpr int kField = kIdEingabe;
constexpr int kResultField = kIdVol;
constexpr int kButton = kIdBerechne;
constexpr int kClose = kIdBitBtn1;
constexpr int kLabel = kIdLabel2;
// What the page sends for an element that is none of the form's controls.
constexpr int kNoControl = -1;

// The control may change from step to step while the application stays the same. The action is
// compared as a whole and by case, so "press" and "pressClose" are different answers.
struct Step {
  int control;
  PageEvent event;
  std::string_view action;
};

// The description also becomes the test's name through NameOf, so it needs at least one letter or
// digit and must stay unique within its table after the conversion.
struct EventCase {
  const char* what;
  std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in EventCase's namespace;
// without it a failure would show the object's bytes instead of the description.
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.what; }

// Builds a name from letters, digits and underscores. A run of other characters becomes one
// underscore, and none is left at either end: "Alt+Enter is Enter" gives Alt_Enter_is_Enter, and
// the colon and space in "field: its" give field_its. Descriptions that differ only in punctuation
// would collide, and GoogleTest refuses duplicate names.
std::string NameOf(const ::testing::TestParamInfo<EventCase>& info) {
  std::string name;
  for (const char* c = info.param.what; *c != '\0'; ++c) {
    // The cast is needed because isalnum is undefined for negative values other than EOF, and
    // plain char may be signed.
    if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
      name += *c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

class PageEvents : public ::testing::TestWithParam<EventCase> {};

TEST_P(PageEvents, EachGetsTheAnswerTheTableSays) {
  WebApplication application{Page()};
  int n = 0;
  for (const Step& step : GetParam().steps) {
    // Counting starts at 1. A mismatch does not stop the script, so one wrong answer can bring
    // others after it; the lowest step number reported is the place to start.
    SCOPED_TRACE(::testing::Message() << "step " << ++n);
    EXPECT_EQ(Send(application, step.control, step.event), step.action);
  }
}

// Enter shows the remembered state: Down and Repeat are swallowed, the first Up presses and uses
// up the pending key, and a second Up is swallowed. A focus-out between Down and Up drops it as
// well. Characters depend on the target instead: c gives "pressClose" on a button and "default" in
// a field, while with Alt it gives "pressClose" even for kNoControl.
INSTANTIATE_TEST_SUITE_P(
    Keys, PageEvents,
    ::testing::Values(
        // The rules would move the focus; the browser keeps these keys.
        EventCase{"Tab and Shift+Tab stay the browser's",
                  {{kField, Down("Tab"), "default"},
                   {kButton, Down("Tab", kShift), "default"},
                   {kClose, Down("Tab"), "default"}}},
        EventCase{"arrows on a button stay the browser's",
                  {{kButton, Down("ArrowRight"), "default"},
                   {kButton, Down("ArrowDown"), "default"},
                   {kClose, Down("ArrowLeft"), "default"},
                   {kClose, Down("ArrowUp"), "default"}}},
        EventCase{"Enter on a button presses it when the key comes up",
                  {{kButton, Down("Enter"), "swallow"},
                   {kButton, Up("Enter"), "press"},
                   {kClose, Down("Enter"), "swallow"},
                   {kClose, Up("Enter"), "press"}}},
        EventCase{"a held Enter presses once, when it comes up",
                  {{kButton, Down("Enter"), "swallow"},
                   {kButton, Repeat("Enter"), "swallow"},
                   {kButton, Up("Enter"), "press"},
                   {kButton, Up("Enter"), "swallow"}}},
        EventCase{"Alt+Enter is Enter",
                  {{kButton, Down("Enter", kAlt), "swallow"}, {kButton, Up("Enter"), "press"}}},
        EventCase{"Enter whose focus went away presses nothing",
                  {{kButton, Down("Enter"), "swallow"},
                   {kButton, FocusOut(), "default"},
                   {kButton, FocusIn(), "default"},
                   {kButton, Up("Enter"), "swallow"}}},
        EventCase{"Enter in a field selects its text on release and types nothing",
                  {{kField, Down("Enter"), "swallow"}, {kField, Up("Enter"), "select"}}},
        EventCase{"Escape does nothing in the window",
                  {{kField, Down("Escape"), "swallow"},
                   {kButton, Down("Escape"), "swallow"},
                   {kNoControl, Down("Escape"), "default"}}},
        EventCase{"Space is the button's own",
                  {{kButton, Down(" "), "default"}, {kButton, Up(" "), "default"}}},
        EventCase{"C or c on a button presses the close button",
                  {{kButton, Down("c"), "pressClose"},
                   {kButton, Down("C", kShift), "pressClose"},
                   {kClose, Down("c"), "pressClose"}}},
        EventCase{"c in a field and on no control is typed",
                  {{kField, Down("c"), "default"},
                   {kResultField, Down("C", kShift), "default"},
                   {kNoControl, Down("c"), "default"}}},
        EventCase{"Alt+C anywhere presses the close button",
                  {{kField, Down("c", kAlt), "pressClose"},
                   {kButton, Down("C", kAltShift), "pressClose"},
                   {kClose, Down("c", kAlt), "pressClose"},
                   {kNoControl, Down("c", kAlt), "pressClose"}}},
        EventCase{"C with AltGr, Ctrl or Command is no close",
                  {{kButton, Down("c", kCtrlAlt), "default"},
                   {kField, Down("c", kCtrlAlt), "default"},
                   {kButton, Down("c", kCtrl), "default"},
                   {kButton, Down("c", kMeta), "default"},
                   {kNoControl, Down("c", kMetaAlt), "default"}}},
        EventCase{"Alt with another character is not the window's",
                  {{kField, Down("x", kAlt), "default"},
                   // Option+C on a Mac types a c cedilla.
                   {kButton, Down("\u00E7", kAlt), "default"},
                   {kNoControl, Down("F4", kAlt), "default"}}},
        // A key's name is no character: these begin with a C or an A.
        EventCase{"keys named by a word type no character",
                  {{kButton, Down("Control", kCtrl), "default"},
                   {kButton, Down("CapsLock"), "default"},
                   {kButton, Down("Clear"), "default"},
                   {kButton, Down("ContextMenu"), "default"},
                   {kNoControl, Down("Alt", kAlt), "default"},
                   {kField, Down("ArrowLeft", kCtrl), "default"},
                   {kField, Down("AltGraph", kCtrlAlt), "default"}}},
        EventCase{"Ctrl+A selects a field's whole text",
                  {{kField, Down("a", kCtrl), "select"},
                   {kResultField, Down("A", kCtrlShift), "select"},
                   {kField, Down("a", kMeta), "default"},
                   {kButton, Down("a", kCtrl), "default"},
                   {kField, Down("a"), "default"}}}),
    NameOf);

// A press leaves a selection pending: FocusIn(true) gives "default", the first PointerUp()
// "select", the next "default". A release outside or by another button does not use it up, so a
// later proper release still selects. Keyboard focus or Ctrl+A selects at once, and the release
// after it gives "default". The prefix keeps these test names apart from those of the Keys table.
INSTANTIATE_TEST_SUITE_P(
    FocusAndPointer, PageEvents,
    ::testing::Values(EventCase{"a field reached by the keyboard selects its text",
                                {{kField, FocusIn(), "select"},
                                 {kField, PointerUp(), "default"},
                                 {kField, FocusOut(), "default"},
                                 {kResultField, FocusIn(), "select"}}},
                      EventCase{"a field focused by a press selects on the first release",
                                {{kResultField, FocusIn(true), "default"},
                                 {kResultField, PointerUp(), "select"},
                                 {kResultField, PointerUp(), "default"}}},
                      EventCase{"another button's release selects nothing",
                                {{kField, FocusIn(true), "default"},
                                 {kField, PointerUp(true, false), "default"},
                                 {kField, PointerUp(), "select"}}},
                      EventCase{"a release off the field selects nothing",
                                {{kField, FocusIn(true), "default"},
                                 {kField, PointerUp(false), "default"},
                                 {kField, PointerUp(), "select"}}},
                      EventCase{"leaving the field: its next press and release select again",
                                {{kField, FocusIn(true), "default"},
                                 {kField, PointerUp(), "select"},
                                 {kField, FocusOut(), "default"},
                                 {kField, FocusIn(true), "default"},
                                 {kField, PointerUp(), "select"}}},
                      EventCase{"Ctrl+A counts as the field's select",
                                {{kField, FocusIn(true), "default"},
                                 {kField, Down("a", kCtrl), "select"},
                                 {kField, PointerUp(), "default"}}},
                      EventCase{"buttons, labels and no control select nothing",
                                {{kButton, FocusIn(), "default"},
                                 {kButton, PointerUp(), "default"},
                                 {kLabel, PointerUp(), "default"},
                                 {kNoControl, PointerUp(), "default"}}}),
    NameOf);

}  // namespace
}  // namespace tetraeder::web
