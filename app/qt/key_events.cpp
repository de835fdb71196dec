/*
 * Stands between Qt's event delivery and the form's key rules. The filter finds the watched
 * control's id by its position in the control array, translates the event into an input, passes it
 * to the rules and carries out the response before the control sees the event. Events with no
 * translation go on untouched. The return value then settles whether the control still gets the
 * event. The control array must be filled before the filter is built, and its order must match
 * kFormControls, because one index serves both.
 */
#include "key_events.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <iterator>
#include <optional>

#include "app/form/key_rules.h"

namespace tetraeder {

namespace {

NamedKey KeyOf(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return NamedKey::kEnter;
    case Qt::Key_Escape:
      return NamedKey::kEscape;
    case Qt::Key_Tab:
    // Both Tab keys share one name; InputOf adds the Shift that tells them apart.
    case Qt::Key_Backtab:
      return NamedKey::kTab;
    case Qt::Key_Left:
      return NamedKey::kLeft;
    case Qt::Key_Right:
      return NamedKey::kRight;
    case Qt::Key_Up:
      return NamedKey::kUp;
    case Qt::Key_Down:
      return NamedKey::kDown;
    case Qt::Key_A:
      return NamedKey::kA;
    default:
      return NamedKey::kOther;
  }
}

// The first character of a key's text, 0 for none.
char32_t FirstCharacter(const QString& text) {
  if (text.isEmpty()) return 0;
  // A character beyond U+FFFF arrives as two UTF-16 units: D83D DE00 is joined to U+1F600. A lone
  // surrogate falls through and is returned as it is.
  if (text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate()) {
    return QChar::surrogateToUcs4(text[0], text[1]);
  }
  return text[0].unicode();
}

// Meta (the Super key) stays unnamed: the rules' Command key is a Mac's.
Modifiers ModifiersOf(Qt::KeyboardModifiers modifiers) {
  Modifiers named;
  named.shift = modifiers.testFlag(Qt::ShiftModifier);
  named.ctrl = modifiers.testFlag(Qt::ControlModifier);
  named.alt = modifiers.testFlag(Qt::AltModifier);
  return named;
}

FocusCause CauseOf(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::MouseFocusReason:
      return FocusCause::kMousePress;
    case Qt::PopupFocusReason:
      return FocusCause::kMenuClosed;
    // Focus moved by Tab or returning with the window's activation ends up here.
    default:
      return FocusCause::kOther;
  }
}

// The rules' input for `event` to `control`, if it is one.
std::optional<Input> InputOf(const QWidget* control, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const auto* key = static_cast<const QKeyEvent*>(event);
      Input input{.kind =
                      event->type() == QEvent::KeyPress ? InputKind::kKeyDown : InputKind::kKeyUp};
      input.key = KeyOf(key->key());
      input.character = FirstCharacter(key->text());
      input.modifiers = ModifiersOf(key->modifiers());
      // Shift+Tab comes as a key of its own.
      if (key->key() == Qt::Key_Backtab) input.modifiers.shift = true;
      input.repeat = key->isAutoRepeat();
      return input;
    }
    case QEvent::Shortcut: {
      // An access key: Qt names its letter by the key code, which for a
      // character is its (upper-case) code point; the keys that type none
      // start at Escape.
      const QKeySequence& sequence = static_cast<const QShortcutEvent*>(event)->key();
      // An empty sequence has no first combination to read below. For Alt+C that combination gives
      // the character 'C' with alt set.
      if (sequence.isEmpty()) return std::nullopt;
      const QKeyCombination combination = sequence[0];
      const int key = combination.key();
      return Input{.kind = InputKind::kAccessKey,
                   .character = key < Qt::Key_Escape ? static_cast<char32_t>(key) : 0,
                   .modifiers = ModifiersOf(combination.keyboardModifiers())};
    }
    case QEvent::FocusIn:
      return Input{.kind = InputKind::kFocusIn,
                   .focusCause = CauseOf(static_cast<const QFocusEvent*>(event)->reason())};
    case QEvent::FocusOut:
      return Input{.kind = InputKind::kFocusOut};
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<const QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return std::nullopt;
      // The position is relative to the control, so a press dragged off it before the release
      // gives inside = false.
      return Input{.kind = InputKind::kLeftButtonUp,
                   .inside = control->rect().contains(mouse->position().toPoint())};
    }
    default:
      // ShortcutOverride, which Qt sends ahead of a key press, ends here too, so the rules do not
      // count the same press twice.
      return std::nullopt;
  }
}

bool IsKeyInput(InputKind kind) {
  // InputOf yields no kCharacter: the typed character travels with the key-down input.
  return kind == InputKind::kKeyDown || kind == InputKind::kKeyUp ||
         kind == InputKind::kCharacter || kind == InputKind::kAccessKey;
}

}  // namespace

KeyEvents::KeyEvents(KeyRules& rules, const std::array<QWidget*, kFormControlCount>& controls)
    : rules_(rules), controls_(controls) {
  // Labels get no filter, so their events never reach the rules.
  for (std::size_t i = 0; i < kFormControls.size(); ++i) {
    if (kFormControls[i].kind != ControlKind::kLabel) controls_[i]->installEventFilter(this);
  }
}

// The id must belong to the form, since the index is used without a check.
QWidget* KeyEvents::ControlOf(int id) const { return controls_[*ControlIndexOf(id)]; }

bool KeyEvents::eventFilter(QObject* watched, QEvent* event) {
  const auto at = std::find(controls_.begin(), controls_.end(), watched);
  if (at == controls_.end()) return false;
  QWidget* control = *at;
  const std::optional<Input> input = InputOf(control, event);
  if (!input) return false;
  const int id = kFormControls[static_cast<std::size_t>(std::distance(controls_.begin(), at))].id;
  // The rules are asked about focus and mouse inputs too, even where the answer is kDefault.
  const Response response = rules_.Decide(id, *input);
  switch (response) {
    case Response::kDefault:
    // Neither does anything here; they differ in the return value, where kSwallow withholds a key
    // from the control.
    case Response::kSwallow:
      break;
    case Response::kFocusNext:
      // In an active window setFocus delivers the focus-out and focus-in events at once, so this
      // filter and the rules are entered again before the call returns.
      ControlOf(NextInTabOrder(id, true))->setFocus(Qt::TabFocusReason);
      break;
    case Response::kFocusPrevious:
      ControlOf(NextInTabOrder(id, false))->setFocus(Qt::BacktabFocusReason);
      break;
    case Response::kSelectAll:
      if (auto* field = qobject_cast<QLineEdit*>(control)) field->selectAll();
      break;
    case Response::kPress:
      // click() runs the connected slots before it returns and does nothing on a disabled button.
      if (auto* button = qobject_cast<QAbstractButton*>(control)) button->click();
      break;
    // The target is the close button whichever control received the input, whereas kPress clicks
    // the watched control.
    case Response::kPressClose:
      // At once: Qt's own handling of the access key animates the press.
      if (auto* close = qobject_cast<QAbstractButton*>(ControlOf(kIdBitBtn1))) close->click();
      break;
  }
  // True ends the delivery: a Tab answered with kFocusNext moves the focus once, without Qt moving
  // it again. A focus-in answered with kSelectAll still returns false, so the field completes its
  // own focus handling.
  return IsKeyInput(input->kind) && response != Response::kDefault;
}

}  // namespace tetraeder
