#include "app/form/key_rules.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "encoding/encoding.h"

namespace tetraeder {

namespace {

// The characters that Ctrl+A and Escape type.
constexpr char32_t kCtrlACharacter = 0x01;
constexpr char32_t kEscapeCharacter = 0x1B;

char32_t AsciiLower(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

bool IsCloseKey(char32_t c) {
  static const char32_t closeKey = AccessKeyOf(FormControlOf(kIdBitBtn1).text);
  return c != 0 && AsciiLower(c) == closeKey;
}

// A character typed as itself: without Ctrl, Alt or Command (Shift only
// makes it a capital). AltGr is Ctrl+Alt on Windows.
bool Plain(const Modifiers& m) { return !m.ctrl && !m.alt && !m.command; }

// The characters of Tab, Enter (CR; LF with Ctrl) and Escape, whose keys
// have been decided when they went down.
bool IsKeysOwnCharacter(char32_t c) {
  return c == U'\t' || c == U'\r' || c == U'\n' || c == kEscapeCharacter;
}

bool IsKeyDown(const Input& input, NamedKey key) {
  return input.kind == InputKind::kKeyDown && input.key == key;
}

// What fields and buttons do alike: Tab, Escape, the close button's access
// key, and no sound for the characters of keys decided already.
std::optional<Response> CommonInput(const Input& input) {
  if (IsKeyDown(input, NamedKey::kTab)) {
    // Ctrl+Tab and Alt+Tab are not the window's.
    const Modifiers& m = input.modifiers;
    if (m.ctrl || m.alt || m.command) return Response::kDefault;
    return m.shift ? Response::kFocusPrevious : Response::kFocusNext;
  }
  if (IsKeyDown(input, NamedKey::kEscape)) return Response::kSwallow;
  if (input.kind == InputKind::kAccessKey) {
    return IsCloseKey(input.character) ? Response::kPressClose : Response::kDefault;
  }
  if (input.kind == InputKind::kCharacter && IsKeysOwnCharacter(input.character)) {
    return Response::kSwallow;
  }
  return std::nullopt;
}

}  // namespace

CaptionParts SplitCaption(std::string_view caption) {
  CaptionParts parts;
  std::string* drawn = &parts.before;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != '&' && parts.key.empty()) {
        const std::size_t size = utf8::DecodeFirst(caption.substr(i)).size;
        parts.key = caption.substr(i, size);
        i += size - 1;
        drawn = &parts.after;
        continue;
      }
    }
    *drawn += caption[i];
  }
  return parts;
}

char32_t AccessKeyOf(std::string_view caption) {
  const std::string key = SplitCaption(caption).key;
  return key.empty() ? 0 : AsciiLower(utf8::DecodeFirst(key).character);
}

int NextInTabOrder(int id, bool forward) {
  const auto order = TabOrderIds();
  const auto found = std::find(order.begin(), order.end(), id);
  if (found == order.end()) return order.front();
  const auto size = static_cast<std::ptrdiff_t>(order.size());
  const std::ptrdiff_t at = std::distance(order.begin(), found);
  const std::ptrdiff_t next = (at + (forward ? 1 : size - 1)) % size;
  return order[static_cast<std::size_t>(next)];
}

Response KeyRules::Decide(int controlId, const Input& input) {
  const std::optional<std::size_t> index = ControlIndexOf(controlId);
  const ControlKind kind = index ? kFormControls[*index].kind : ControlKind::kLabel;
  switch (kind) {
    case ControlKind::kField:
      return FieldInput(*index, input);
    case ControlKind::kButton:
    case ControlKind::kCloseButton:
      return ButtonInput(controlId, input);
    case ControlKind::kLabel:
      break;
  }
  // Where no field or button has the focus only the access key acts.
  if (input.kind == InputKind::kAccessKey && IsCloseKey(input.character)) {
    return Response::kPressClose;
  }
  return Response::kDefault;
}

bool KeyRules::AutoSelected(int fieldId) const {
  const std::optional<std::size_t> index = ControlIndexOf(fieldId);
  return index && autoSelected_[*index];
}

Response KeyRules::FieldInput(std::size_t field, const Input& input) {
  if (const std::optional<Response> common = CommonInput(input)) return *common;
  switch (input.kind) {
    case InputKind::kKeyDown:
      // Enter computes nothing and inserts nothing; it selects on release.
      if (input.key == NamedKey::kEnter) return Response::kSwallow;
      if (input.key == NamedKey::kA && input.modifiers.ctrl && !input.modifiers.alt &&
          !input.modifiers.command) {
        return SelectAll(field);
      }
      return Response::kDefault;
    case InputKind::kKeyUp:
      if (input.key != NamedKey::kEnter) return Response::kDefault;
      return input.repeat ? Response::kSwallow : SelectAll(field);
    case InputKind::kCharacter:
      // Ctrl+A has selected already; its character would only beep.
      return input.character == kCtrlACharacter ? Response::kSwallow : Response::kDefault;
    case InputKind::kFocusIn:
      autoSelected_[field] = false;
      return input.focusCause == FocusCause::kOther ? SelectAll(field) : Response::kDefault;
    case InputKind::kFocusOut:
      autoSelected_[field] = false;
      return Response::kDefault;
    case InputKind::kLeftButtonUp:
      // A click into a field that has not selected since it got the focus.
      return input.inside && !autoSelected_[field] ? SelectAll(field) : Response::kDefault;
    case InputKind::kAccessKey:
      break;
  }
  return Response::kDefault;
}

Response KeyRules::ButtonInput(int button, const Input& input) {
  if (const std::optional<Response> common = CommonInput(input)) return *common;
  switch (input.kind) {
    case InputKind::kKeyDown:
      switch (input.key) {
        case NamedKey::kRight:
        case NamedKey::kDown:
          return Response::kFocusNext;
        case NamedKey::kLeft:
        case NamedKey::kUp:
          return Response::kFocusPrevious;
        case NamedKey::kEnter:
          // Pressed when the key comes up on the button it went down on.
          if (!input.repeat) enterDownOn_ = button;
          return Response::kSwallow;
        default:
          break;
      }
      return IsCloseKey(input.character) && Plain(input.modifiers) ? Response::kPressClose
                                                                   : Response::kDefault;
    case InputKind::kKeyUp:
      if (input.key != NamedKey::kEnter) return Response::kDefault;
      if (input.repeat || enterDownOn_ != button) return Response::kSwallow;
      enterDownOn_ = kNoControl;
      return Response::kPress;
    case InputKind::kCharacter:
      return IsCloseKey(input.character) && Plain(input.modifiers) ? Response::kPressClose
                                                                   : Response::kDefault;
    case InputKind::kFocusOut:
      if (enterDownOn_ == button) enterDownOn_ = kNoControl;
      return Response::kDefault;
    case InputKind::kFocusIn:
    case InputKind::kLeftButtonUp:
    case InputKind::kAccessKey:
      break;
  }
  return Response::kDefault;
}

Response KeyRules::SelectAll(std::size_t field) {
  autoSelected_[field] = true;
  return Response::kSelectAll;
}

}  // namespace tetraeder
