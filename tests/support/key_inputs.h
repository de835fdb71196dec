#ifndef TETRAEDER_TESTS_SUPPORT_KEY_INPUTS_H
#define TETRAEDER_TESTS_SUPPORT_KEY_INPUTS_H

// The window's key rules' inputs, short, for the tests that feed them to
// the rules or expect a toolkit to make them.

#include "app/form/key_rules.h"

namespace tetraeder::test {

inline constexpr Modifiers kNone{};
inline constexpr Modifiers kShift{.shift = true};
inline constexpr Modifiers kCtrl{.ctrl = true};
inline constexpr Modifiers kAlt{.alt = true};
inline constexpr Modifiers kCtrlAlt{.ctrl = true, .alt = true};
inline constexpr Modifiers kCommand{.command = true};

inline Input Down(NamedKey key, Modifiers modifiers = kNone) {
  return {.kind = InputKind::kKeyDown, .key = key, .modifiers = modifiers};
}
// A key that the rules know by the character it types (Qt, the page).
inline Input Down(char32_t character, Modifiers modifiers = kNone) {
  return {.kind = InputKind::kKeyDown, .character = character, .modifiers = modifiers};
}
// A key held down, going down again.
inline Input Repeat(NamedKey key, Modifiers modifiers = kNone) {
  return {.kind = InputKind::kKeyDown, .key = key, .modifiers = modifiers, .repeat = true};
}
inline Input Up(NamedKey key, Modifiers modifiers = kNone) {
  return {.kind = InputKind::kKeyUp, .key = key, .modifiers = modifiers};
}
// The release that Qt sends between two repeats of a key held down.
inline Input RepeatUp(NamedKey key) {
  return {.kind = InputKind::kKeyUp, .key = key, .repeat = true};
}
// A character that comes apart from its key (Windows).
inline Input Char(char32_t character, Modifiers modifiers = kNone) {
  return {.kind = InputKind::kCharacter, .character = character, .modifiers = modifiers};
}
inline Input AccessKey(char32_t character) {
  return {.kind = InputKind::kAccessKey, .character = character, .modifiers = kAlt};
}
inline Input FocusIn(FocusCause cause = FocusCause::kOther) {
  return {.kind = InputKind::kFocusIn, .focusCause = cause};
}
inline Input FocusOut() { return {.kind = InputKind::kFocusOut}; }
inline Input LeftButtonUp(bool inside = true) {
  return {.kind = InputKind::kLeftButtonUp, .inside = inside};
}

}  // namespace tetraeder::test

#endif  // TETRAEDER_TESTS_SUPPORT_KEY_INPUTS_H
