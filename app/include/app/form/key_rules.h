#ifndef TETRAEDER_APP_FORM_KEY_RULES_H
#define TETRAEDER_APP_FORM_KEY_RULES_H

// The window's keyboard, focus and mouse rules, once for every toolkit: a
// key, focus or mouse input on one of the form's controls goes in, what
// happens comes out. The rules keep the little they must remember between
// inputs (which fields have selected their text since they got the focus,
// which button Enter went down on). A toolkit only translates its events
// into Input, asks Decide, and carries out the Response:
//
//  - Tab and Shift+Tab move the focus round the tab order, wrapping; so do
//    the arrow keys from a button (in a field they move the caret);
//  - Enter on a button presses it when the key comes up, if it went down on
//    that same button; Enter in a field selects its whole text when it
//    comes up and inserts nothing;
//  - Escape does nothing anywhere, without a sound;
//  - C or c without Alt or Ctrl on a button, and the close button's access
//    key Alt+C anywhere, press the close button;
//  - Ctrl+A selects a field's whole text;
//  - auto-select: a field that gets the focus other than by a mouse press
//    selects its whole text; so does the first left button release inside
//    it after it got the focus;
//  - everything else is the control's own handling (typing, the caret,
//    Space on a button, a click).

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "app/form/form.h"

namespace tetraeder {

// The keys the rules name. Any other key is kOther, known by the character
// it types, if any.
enum class NamedKey { kOther, kEnter, kEscape, kTab, kLeft, kRight, kUp, kDown, kA };

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  // The Command key of a Mac keyboard: a key with it held is the system's
  // shortcut, never one of the window's. Only the page sees it; the desktop
  // windows leave it false.
  bool command = false;
};

enum class InputKind {
  // A key went down, or repeats while held: key, character, modifiers,
  // repeat. `character` is what the key types where the toolkit tells it
  // with the key (Qt, the page); 0 where it comes on its own (kCharacter).
  kKeyDown,
  // A key came up: key, repeat (Qt marks the releases of an auto-repeat).
  kKeyUp,
  // The character a key typed, where it comes apart from the key (Windows'
  // WM_CHAR): character, modifiers.
  kCharacter,
  // A character typed with Alt, or the toolkit's own access-key event
  // (Windows' WM_SYSCHAR, Qt's shortcut event): character.
  kAccessKey,
  // The control got the focus: focusCause.
  kFocusIn,
  // The control lost the focus.
  kFocusOut,
  // The left mouse button came up after a press in the control: inside
  // tells whether it came up over the control.
  kLeftButtonUp,
};

enum class FocusCause {
  kOther,       // Tab, an arrow key on a button, the window's activation
  kMousePress,  // a press of a mouse button in the control
  kMenuClosed,  // back from the control's own popup menu: no new focus
};

struct Input {
  InputKind kind;
  NamedKey key = NamedKey::kOther;
  char32_t character = 0;
  Modifiers modifiers{};
  bool repeat = false;
  FocusCause focusCause = FocusCause::kOther;
  bool inside = true;
};

// What an input does. For a key input, any answer but kDefault replaces the
// control's own handling of it. For a focus or mouse input the control's
// own handling runs as well; the answer is what happens besides.
enum class Response {
  kDefault,        // the control's own handling
  kSwallow,        // nothing happens: no character goes in, no sound
  kFocusNext,      // the focus to the next control in tab order, wrapping
  kFocusPrevious,  // the focus to the previous control in tab order, wrapping
  kSelectAll,      // the field's whole text selected
  kPress,          // this button pressed, as a click presses it
  kPressClose,     // the close button pressed (its access key)
};

// A caption as it is drawn where the toolkit does not draw access keys
// itself (the page): the text before the access key, the access key's
// letter as written, and the text after it. The access key is the letter
// after the first single "&"; each "&&" is drawn as an ampersand and every
// other single "&" is left out ("&Close" -> "", "C", "lose"). Without an
// access key the whole text is `before`.
struct CaptionParts {
  std::string before;
  std::string key;
  std::string after;
};
CaptionParts SplitCaption(std::string_view caption);

// The access key of a caption: SplitCaption's key, lower-case ("&Close" ->
// 'c'); 0 when it has none.
char32_t AccessKeyOf(std::string_view caption);

// The control id that follows `id` in the tab order (`forward`) or precedes
// it, wrapping at both ends. An id outside the tab order gives the first.
int NextInTabOrder(int id, bool forward);

// The rules of one window.
class KeyRules {
 public:
  // What `input` to the control `controlId` of the form does. An id that is
  // no field or button (a label, the window itself: kNoControl) is where
  // only the access key acts.
  Response Decide(int controlId, const Input& input);

  // Whether the field has selected its whole text by these rules since it
  // last got the focus.
  bool AutoSelected(int fieldId) const;

  static constexpr int kNoControl = 0;

 private:
  Response FieldInput(std::size_t field, const Input& input);
  Response ButtonInput(int button, const Input& input);
  Response SelectAll(std::size_t field);

  // By the field's entry in kFormControls.
  std::array<bool, kFormControlCount> autoSelected_{};
  // The button on which Enter went down, until it comes up or the button
  // loses the focus.
  int enterDownOn_ = kNoControl;
};

}  // namespace tetraeder

#endif  // TETRAEDER_APP_FORM_KEY_RULES_H
