// A keyboard message as the subclassed controls hand it to the keyboard
// rules: what the rules decide on it is their own table
// (tests/app/form/key_rules_test.cpp); here only which Input a message of
// Windows is.

#include "control_subclass.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/key_inputs.h"

namespace tetraeder {
namespace {

using namespace test;

// lParam of a key message: a repeat count of 1, the key's scan code, and
// bit 30 when the key was down already (every key-up has it).
constexpr LPARAM kFirstPress = 0x001C0001;
constexpr LPARAM kHeldDown = kFirstPress | (1 << 30);
constexpr LPARAM kRelease = static_cast<LPARAM>(0xC01C0001u);

struct MessageCase {
  const char* what;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  Modifiers modifiers;
  std::optional<Input> input;
};

void ExpectSameInput(const std::optional<Input>& got, const std::optional<Input>& expected) {
  ASSERT_EQ(got.has_value(), expected.has_value());
  if (!got) return;
  EXPECT_EQ(got->kind, expected->kind);
  EXPECT_EQ(got->key, expected->key);
  EXPECT_EQ(got->character, expected->character);
  EXPECT_EQ(got->modifiers.shift, expected->modifiers.shift);
  EXPECT_EQ(got->modifiers.ctrl, expected->modifiers.ctrl);
  EXPECT_EQ(got->modifiers.alt, expected->modifiers.alt);
  EXPECT_FALSE(got->modifiers.command);
  EXPECT_EQ(got->repeat, expected->repeat);
  EXPECT_EQ(got->focusCause, FocusCause::kOther);
  EXPECT_TRUE(got->inside);
}

TEST(KeyInputOf, EachKeyboardMessageIsItsInput) {
  const MessageCase cases[] = {
      // The keys the rules name, going down: the key, never its character
      // (that comes as WM_CHAR).
      {"Tab", WM_KEYDOWN, VK_TAB, kFirstPress, kNone, Down(NamedKey::kTab, kNone)},
      {"Shift+Tab", WM_KEYDOWN, VK_TAB, kFirstPress, kShift, Down(NamedKey::kTab, kShift)},
      {"Enter", WM_KEYDOWN, VK_RETURN, kFirstPress, kNone, Down(NamedKey::kEnter, kNone)},
      {"Enter held down", WM_KEYDOWN, VK_RETURN, kHeldDown, kNone, Repeat(NamedKey::kEnter, kNone)},
      {"Escape", WM_KEYDOWN, VK_ESCAPE, kFirstPress, kNone, Down(NamedKey::kEscape, kNone)},
      {"Left", WM_KEYDOWN, VK_LEFT, kFirstPress, kNone, Down(NamedKey::kLeft, kNone)},
      {"Right", WM_KEYDOWN, VK_RIGHT, kFirstPress, kNone, Down(NamedKey::kRight, kNone)},
      {"Up", WM_KEYDOWN, VK_UP, kFirstPress, kNone, Down(NamedKey::kUp, kNone)},
      {"Down", WM_KEYDOWN, VK_DOWN, kFirstPress, kNone, Down(NamedKey::kDown, kNone)},
      {"Ctrl+A", WM_KEYDOWN, 'A', kFirstPress, kCtrl, Down(NamedKey::kA, kCtrl)},
      {"AltGr+A", WM_KEYDOWN, 'A', kFirstPress, kCtrlAlt, Down(NamedKey::kA, kCtrlAlt)},
      // Any other key is known by its character alone.
      {"C", WM_KEYDOWN, 'C', kFirstPress, kNone, Down(NamedKey::kOther, kNone)},
      {"Ctrl+C", WM_KEYDOWN, 'C', kFirstPress, kCtrl, Down(NamedKey::kOther, kCtrl)},
      {"Space", WM_KEYDOWN, VK_SPACE, kFirstPress, kNone, Down(NamedKey::kOther, kNone)},
      {"a held digit", WM_KEYDOWN, '7', kHeldDown, kNone, Repeat(NamedKey::kOther, kNone)},
      // Coming up: never a repeat, though bit 30 is set.
      {"Enter up", WM_KEYUP, VK_RETURN, kRelease, kNone, Up(NamedKey::kEnter)},
      {"Space up", WM_KEYUP, VK_SPACE, kRelease, kNone, Up(NamedKey::kOther)},
      {"Tab up with Shift", WM_KEYUP, VK_TAB, kRelease, kShift, Up(NamedKey::kTab, kShift)},
      // Characters, with the modifiers held as they were typed.
      {"c", WM_CHAR, L'c', kFirstPress, kNone, Char(U'c', kNone)},
      {"C", WM_CHAR, L'C', kFirstPress, kShift, Char(U'C', kShift)},
      {"AltGr+c", WM_CHAR, L'c', kFirstPress, kCtrlAlt, Char(U'c', kCtrlAlt)},
      {"Ctrl+A's character", WM_CHAR, 0x01, kFirstPress, kCtrl, Char(0x01, kCtrl)},
      {"Enter's character", WM_CHAR, L'\r', kFirstPress, kNone, Char(U'\r', kNone)},
      {"a letter beyond ASCII", WM_CHAR, 0x00FC, kFirstPress, kNone, Char(U'\u00FC', kNone)},
      // Alt with a character: the access key.
      {"Alt+C", WM_SYSCHAR, L'c', kFirstPress, kAlt, AccessKey(U'c')},
      {"Alt+Shift+C", WM_SYSCHAR, L'C', kFirstPress, kAlt, AccessKey(U'C')},
      // Alt going down, with or without a key, and everything else: the
      // control's own, no input of the rules.
      {"Alt", WM_SYSKEYDOWN, VK_MENU, kFirstPress, kAlt, std::nullopt},
      {"Alt+F4", WM_SYSKEYDOWN, VK_F4, kFirstPress, kAlt, std::nullopt},
      {"Alt up", WM_SYSKEYUP, VK_MENU, kRelease, kNone, std::nullopt},
      {"a dead key's character", WM_DEADCHAR, L'^', kFirstPress, kNone, std::nullopt},
      {"a mouse move", WM_MOUSEMOVE, 0, 0, kNone, std::nullopt},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectSameInput(KeyInputOf(c.message, c.wParam, c.lParam, c.modifiers), c.input);
  }
}

}  // namespace
}  // namespace tetraeder
