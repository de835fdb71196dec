// A keyboard message as the subclassed controls hand it to the keyboard
// rules: what the rules decide on it is their own table
// (tests/app/form/key_rules_test.cpp); here only which Input a message of
// Windows is.

#include "control_subclass.h"

#include <gtest/gtest.h>

#include <optional>

namespace tetraeder {
namespace {

constexpr Modifiers kNone{};
constexpr Modifiers kShift{.shift = true};
constexpr Modifiers kCtrl{.ctrl = true};
constexpr Modifiers kAlt{.alt = true};
constexpr Modifiers kCtrlAlt{.ctrl = true, .alt = true};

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
  const auto down = [](NamedKey key, Modifiers modifiers, bool repeat = false) {
    return Input{.kind = InputKind::kKeyDown, .key = key, .modifiers = modifiers, .repeat = repeat};
  };
  const auto up = [](NamedKey key, Modifiers modifiers = kNone) {
    return Input{.kind = InputKind::kKeyUp, .key = key, .modifiers = modifiers};
  };
  const auto character = [](char32_t c, Modifiers modifiers) {
    return Input{.kind = InputKind::kCharacter, .character = c, .modifiers = modifiers};
  };
  const auto accessKey = [](char32_t c) {
    return Input{.kind = InputKind::kAccessKey, .character = c, .modifiers = kAlt};
  };
  const MessageCase cases[] = {
      // The keys the rules name, going down: the key, never its character
      // (that comes as WM_CHAR).
      {"Tab", WM_KEYDOWN, VK_TAB, kFirstPress, kNone, down(NamedKey::kTab, kNone)},
      {"Shift+Tab", WM_KEYDOWN, VK_TAB, kFirstPress, kShift, down(NamedKey::kTab, kShift)},
      {"Enter", WM_KEYDOWN, VK_RETURN, kFirstPress, kNone, down(NamedKey::kEnter, kNone)},
      {"Enter held down", WM_KEYDOWN, VK_RETURN, kHeldDown, kNone,
       down(NamedKey::kEnter, kNone, true)},
      {"Escape", WM_KEYDOWN, VK_ESCAPE, kFirstPress, kNone, down(NamedKey::kEscape, kNone)},
      {"Left", WM_KEYDOWN, VK_LEFT, kFirstPress, kNone, down(NamedKey::kLeft, kNone)},
      {"Right", WM_KEYDOWN, VK_RIGHT, kFirstPress, kNone, down(NamedKey::kRight, kNone)},
      {"Up", WM_KEYDOWN, VK_UP, kFirstPress, kNone, down(NamedKey::kUp, kNone)},
      {"Down", WM_KEYDOWN, VK_DOWN, kFirstPress, kNone, down(NamedKey::kDown, kNone)},
      {"Ctrl+A", WM_KEYDOWN, 'A', kFirstPress, kCtrl, down(NamedKey::kA, kCtrl)},
      {"AltGr+A", WM_KEYDOWN, 'A', kFirstPress, kCtrlAlt, down(NamedKey::kA, kCtrlAlt)},
      // Any other key is known by its character alone.
      {"C", WM_KEYDOWN, 'C', kFirstPress, kNone, down(NamedKey::kOther, kNone)},
      {"Ctrl+C", WM_KEYDOWN, 'C', kFirstPress, kCtrl, down(NamedKey::kOther, kCtrl)},
      {"Space", WM_KEYDOWN, VK_SPACE, kFirstPress, kNone, down(NamedKey::kOther, kNone)},
      {"a held digit", WM_KEYDOWN, '7', kHeldDown, kNone, down(NamedKey::kOther, kNone, true)},
      // Coming up: never a repeat, though bit 30 is set.
      {"Enter up", WM_KEYUP, VK_RETURN, kRelease, kNone, up(NamedKey::kEnter)},
      {"Space up", WM_KEYUP, VK_SPACE, kRelease, kNone, up(NamedKey::kOther)},
      {"Tab up with Shift", WM_KEYUP, VK_TAB, kRelease, kShift, up(NamedKey::kTab, kShift)},
      // Characters, with the modifiers held as they were typed.
      {"c", WM_CHAR, L'c', kFirstPress, kNone, character(U'c', kNone)},
      {"C", WM_CHAR, L'C', kFirstPress, kShift, character(U'C', kShift)},
      {"AltGr+c", WM_CHAR, L'c', kFirstPress, kCtrlAlt, character(U'c', kCtrlAlt)},
      {"Ctrl+A's character", WM_CHAR, 0x01, kFirstPress, kCtrl, character(0x01, kCtrl)},
      {"Enter's character", WM_CHAR, L'\r', kFirstPress, kNone, character(U'\r', kNone)},
      {"a letter beyond ASCII", WM_CHAR, 0x00FC, kFirstPress, kNone, character(U'\u00FC', kNone)},
      // Alt with a character: the access key.
      {"Alt+C", WM_SYSCHAR, L'c', kFirstPress, kAlt, accessKey(U'c')},
      {"Alt+Shift+C", WM_SYSCHAR, L'C', kFirstPress, kAlt, accessKey(U'C')},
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
