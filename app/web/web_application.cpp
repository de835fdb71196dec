#include "web_application.h"

#include <emscripten.h>

#include "app/form/form.h"
#include "app/form/key_rules.h"
#include "app/reporting/dialog_text.h"
#include "app/reporting/reporter.h"
#include "encoding/encoding.h"

namespace tetraeder::web {

namespace {

// The page's events as the rules' inputs, and the rules' answers as what
// the page does: the one place where the browser's names and the rules'
// meet.

// The character a key's name stands for: the name of a key that types a
// character is that character; the other keys' names are words ("Enter",
// "Shift", "Dead", "Unidentified"), which stand for none (0).
char32_t CharacterOfKeyName(std::string_view name) {
  const utf8::Decoded first = utf8::DecodeFirst(name);
  return first.size == name.size() ? first.character : 0;
}

NamedKey KeyOfName(std::string_view name, char32_t character) {
  struct KeyName {
    std::string_view name;
    NamedKey key;
  };
  static constexpr KeyName kNamedKeys[] = {
      {"Enter", NamedKey::kEnter},    {"Escape", NamedKey::kEscape},    {"Tab", NamedKey::kTab},
      {"ArrowLeft", NamedKey::kLeft}, {"ArrowRight", NamedKey::kRight}, {"ArrowUp", NamedKey::kUp},
      {"ArrowDown", NamedKey::kDown},
  };
  for (const KeyName& named : kNamedKeys) {
    if (name == named.name) return named.key;
  }
  return character == U'a' || character == U'A' ? NamedKey::kA : NamedKey::kOther;
}

Input InputOfKeyEvent(const PageKeyEvent& event) {
  const char32_t character = CharacterOfKeyName(event.key);
  Input input{.kind = event.up ? InputKind::kKeyUp : InputKind::kKeyDown,
              .key = KeyOfName(event.key, character),
              .character = character,
              .modifiers = {.shift = event.shift,
                            .ctrl = event.ctrl,
                            .alt = event.alt,
                            .command = event.meta},
              .repeat = event.repeat};
  // A character typed with Alt is an access key; not with AltGr, which the
  // browser reports as Ctrl+Alt, nor with the Command key.
  if (!event.up && character != 0 && event.alt && !event.ctrl && !event.meta) {
    input.kind = InputKind::kAccessKey;
  }
  return input;
}

// What the page does for the rules' answer. Tab and Shift+Tab stay the
// browser's, in its own order, by which a keyboard user can also leave the
// page; so do the arrow keys, which move no focus between the page's
// buttons: the page never moves the focus itself, and kFocusNext and
// kFocusPrevious leave the key to the browser.
const char* PageAction(Response response) {
  switch (response) {
    case Response::kDefault:
    case Response::kFocusNext:
    case Response::kFocusPrevious:
      break;
    case Response::kSwallow:
      return "swallow";
    case Response::kSelectAll:
      return "select";
    case Response::kPress:
      return "press";
    case Response::kPressClose:
      return "pressClose";
  }
  return "default";
}

}  // namespace

void WebApplication::CreateApplication() {
  // The page is there already; what the program adds is its reporter.
  reporter_.emplace(*this);
}

void WebApplication::InitializeApplication() { initialized_ = true; }

void WebApplication::CreateMainForm() { page_.CreateMainForm(); }

int WebApplication::Run() {
  page_.ShowMainForm();
  return kExitCodeNormal;
}

void WebApplication::ShowStartupFailure(std::string_view line) { page_.ShowStartupFailure(line); }

void WebApplication::CancelMouseMode() { page_.CancelMouseMode(); }

DialogAnswer WebApplication::RunErrorDialog(const std::string& title, const std::string& text) {
  page_.OpenErrorDialog(title, text, DrawnDialogText(text));
  return DialogAnswer::kOk;
}

void WebApplication::EndProgram(int exitCode) {
  endRequested_ = true;
  page_.EndProgram(exitCode);
  // Unwinds every call of the program back to the page's script, which
  // takes it as the program's end.
  emscripten_force_exit(exitCode);
}

std::optional<ResultTexts> WebApplication::b_berechneClick(const std::string& edgeText) {
  return GuardedCall([&] { return std::optional<ResultTexts>(ComputeResultTexts(edgeText)); },
                     std::nullopt);
}

void WebApplication::BitBtn1Click() { EndProgram(kExitCodeNormal); }

void WebApplication::ErrorDialogAnswered(bool ok) {
  if (!ok) EndProgram(kExitCodeNormal);
}

const char* WebApplication::KeyEvent(int controlId, const PageKeyEvent& event) {
  return PageAction(keyRules_.Decide(controlId, InputOfKeyEvent(event)));
}

const char* WebApplication::FocusEvent(int controlId, bool in, bool byPointerPress) {
  const Input input{.kind = in ? InputKind::kFocusIn : InputKind::kFocusOut,
                    .focusCause = byPointerPress ? FocusCause::kMousePress : FocusCause::kOther};
  return PageAction(keyRules_.Decide(controlId, input));
}

const char* WebApplication::PointerUpEvent(int controlId, bool inside, bool primaryButton) {
  // The rules know the left mouse button's release only.
  if (!primaryButton) return PageAction(Response::kDefault);
  return PageAction(
      keyRules_.Decide(controlId, {.kind = InputKind::kLeftButtonUp, .inside = inside}));
}

}  // namespace tetraeder::web
