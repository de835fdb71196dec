// Every row of the window's keyboard table, as the decision that the
// subclassed field or button takes on one keyboard message.

#include "keyboard_rules.h"

#include <gtest/gtest.h>

#include "form_controls.h"

namespace tetraeder {
namespace {

// The members are Shift, Ctrl and Alt in that order, as the constants below show. Initialisation
// is positional, so reordering the struct's bools would still compile but change what the rows
// test.
constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{true, false, false};
constexpr KeyModifiers kCtrl{false, true, false};
constexpr KeyModifiers kAlt{false, false, true};
// Windows reports AltGr as Ctrl and Alt together, so this value stands for AltGr in the rows below
// as well as for both keys held.
constexpr KeyModifiers kCtrlAlt{false, true, true};

// One message with two expected answers: the same input goes to the field's rule and to the
// button's, so a row also shows where the two differ.
struct KeyCase {
  const char* what;
  UINT message;
  // A virtual-key code for the key-down and key-up messages, a character code for WM_CHAR and
  // WM_SYSCHAR. The number alone is ambiguous: 'C' is both the C key and the capital letter, and
  // only the message tells them apart.
  WPARAM key;
  KeyModifiers modifiers;
  // True for a key-down that comes from holding the key. On a button the first Enter gives
  // kEnterDown and a repeated one kSwallow.
  bool repeat;
  KeyAction field;
  KeyAction button;
};

TEST(KeyboardRules, FieldsAndButtonsFollowTheKeyboardTable) {
  // A key press can arrive twice, as a key-down and then as the character made from it, so Tab,
  // Enter, Escape and Ctrl+A have a row for each. Ctrl changes the character: Ctrl+A arrives as
  // 0x01 and Ctrl+Enter as a line feed.
  const KeyCase cases[] = {
      {"Tab", WM_KEYDOWN, VK_TAB, kNone, false, KeyAction::kFocusNext, KeyAction::kFocusNext},
      {"Shift+Tab", WM_KEYDOWN, VK_TAB, kShift, false, KeyAction::kFocusPrevious,
       KeyAction::kFocusPrevious},
      {"Ctrl+Tab is not Tab", WM_KEYDOWN, VK_TAB, kCtrl, false, KeyAction::kDefault,
       KeyAction::kDefault},
      {"Tab's character", WM_CHAR, L'\t', kNone, false, KeyAction::kSwallow, KeyAction::kSwallow},
      {"Right", WM_KEYDOWN, VK_RIGHT, kNone, false, KeyAction::kDefault, KeyAction::kFocusNext},
      {"Down", WM_KEYDOWN, VK_DOWN, kNone, false, KeyAction::kDefault, KeyAction::kFocusNext},
      {"Left", WM_KEYDOWN, VK_LEFT, kNone, false, KeyAction::kDefault, KeyAction::kFocusPrevious},
      {"Up", WM_KEYDOWN, VK_UP, kNone, false, KeyAction::kDefault, KeyAction::kFocusPrevious},
      {"Space down: the button's own press", WM_KEYDOWN, VK_SPACE, kNone, false,
       KeyAction::kDefault, KeyAction::kDefault},
      {"Space up: the button's own click", WM_KEYUP, VK_SPACE, kNone, false, KeyAction::kDefault,
       KeyAction::kDefault},
      {"Enter down", WM_KEYDOWN, VK_RETURN, kNone, false, KeyAction::kSwallow,
       KeyAction::kEnterDown},
      {"Enter repeating", WM_KEYDOWN, VK_RETURN, kNone, true, KeyAction::kSwallow,
       KeyAction::kSwallow},
      {"Enter's character", WM_CHAR, L'\r', kNone, false, KeyAction::kSwallow, KeyAction::kSwallow},
      {"Ctrl+Enter's character", WM_CHAR, L'\n', kCtrl, false, KeyAction::kSwallow,
       KeyAction::kSwallow},
      {"Enter up", WM_KEYUP, VK_RETURN, kNone, false, KeyAction::kSelectAll, KeyAction::kEnterUp},
      {"Escape down", WM_KEYDOWN, VK_ESCAPE, kNone, false, KeyAction::kSwallow,
       KeyAction::kSwallow},
      {"Escape's character", WM_CHAR, 0x1B, kNone, false, KeyAction::kSwallow, KeyAction::kSwallow},
      {"Alt+C", WM_SYSCHAR, L'c', kAlt, false, KeyAction::kPressClose, KeyAction::kPressClose},
      {"Alt+Shift+C", WM_SYSCHAR, L'C', kAlt, false, KeyAction::kPressClose,
       KeyAction::kPressClose},
      {"Alt+X", WM_SYSCHAR, L'x', kAlt, false, KeyAction::kDefault, KeyAction::kDefault},
      {"c", WM_CHAR, L'c', kNone, false, KeyAction::kDefault, KeyAction::kPressClose},
      {"C", WM_CHAR, L'C', kShift, false, KeyAction::kDefault, KeyAction::kPressClose},
      {"AltGr+c gives no close", WM_CHAR, L'c', kCtrlAlt, false, KeyAction::kDefault,
       KeyAction::kDefault},
      {"a digit", WM_CHAR, L'7', kNone, false, KeyAction::kDefault, KeyAction::kDefault},
      {"Ctrl+A", WM_KEYDOWN, 'A', kCtrl, false, KeyAction::kSelectAll, KeyAction::kDefault},
      {"Ctrl+A's character", WM_CHAR, 0x01, kCtrl, false, KeyAction::kSwallow, KeyAction::kDefault},
      {"Ctrl+Alt+A is no select-all", WM_KEYDOWN, 'A', kCtrlAlt, false, KeyAction::kDefault,
       KeyAction::kDefault},
      {"Ctrl+C: the field's own copy", WM_KEYDOWN, 'C', kCtrl, false, KeyAction::kDefault,
       KeyAction::kDefault},
      {"Alt+F4 goes to the window", WM_SYSKEYDOWN, VK_F4, kAlt, false, KeyAction::kDefault,
       KeyAction::kDefault},
  };
  for (const KeyCase& c : cases) {
    // Names the row in a failure message, since the loop reports the same source line for every
    // row.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FieldKeyAction(c.message, c.key, c.modifiers, c.repeat), c.field);
    EXPECT_EQ(ButtonKeyAction(c.message, c.key, c.modifiers, c.repeat), c.button);
  }
}

TEST(KeyboardRules, TabOrderWrapsBothWays) {
  const int order[] = {kIdEingabe, kIdVol, kIdSeitenf, kIdOberf, kIdBerechne, kIdBitBtn1};
  // Must equal the number of ids in the array above, as it is both the loop's bound and the
  // modulus.
  constexpr int n = 6;
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(NextInTabOrder(order[i], true), order[(i + 1) % n]);
    // Adding n - 1 steps back without going negative: i = 0 gives 5 % 6 = 5, the last id. In C++
    // (0 - 1) % 6 is -1, which would index before the array.
    EXPECT_EQ(NextInTabOrder(order[i], false), order[(i + n - 1) % n]);
  }
  // A label or an unknown id starts the order again.
  EXPECT_EQ(NextInTabOrder(kIdLabel1, true), kIdEingabe);
  // Backwards too, an unknown id leads to the first control, not to the last.
  EXPECT_EQ(NextInTabOrder(0, false), kIdEingabe);
}

}  // namespace
}  // namespace tetraeder
