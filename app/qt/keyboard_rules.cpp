/*
 * Filters the events of the registered fields and buttons before the widgets see them, sending
 * each to FieldEvent or ButtonEvent by the kind of widget. True swallows an event; false lets Qt
 * handle it as usual. Two pieces of state link separate events: autoSelected_ joins focus and
 * mouse release, enterDownOn_ joins the press and release of Enter.
 */
#include "keyboard_rules.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace tetraeder {

namespace {

bool IsEnter(const QKeyEvent* key) {
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

KeyboardRules::KeyboardRules(const QList<QLineEdit*>& fields,
                             const QList<QAbstractButton*>& buttons, QAbstractButton* closeButton,
                             QObject* parent)
    : QObject(parent), closeButton_(closeButton) {
  // The close button gets no filter of its own here: it must also be in `buttons` for its access
  // key to reach ButtonEvent.
  for (QLineEdit* field : fields) {
    fields_.insert(field);
    field->installEventFilter(this);
  }
  for (QAbstractButton* button : buttons) {
    buttons_.insert(button);
    button->installEventFilter(this);
  }
}

bool KeyboardRules::eventFilter(QObject* watched, QEvent* event) {
  if (auto* field = qobject_cast<QLineEdit*>(watched); field && fields_.contains(field)) {
    return FieldEvent(field, event);
  }
  if (auto* button = qobject_cast<QAbstractButton*>(watched); button && buttons_.contains(button)) {
    return ButtonEvent(button, event);
  }
  return false;
}

bool KeyboardRules::FieldEvent(QLineEdit* field, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn: {
      // Qt keeps a partial selection on Tab and selects nothing on window
      // activation; select all before it looks. The focus coming back from
      // a closed popup menu is no new focus: a context menu's Paste must not
      // find the whole text selected.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) SelectWholeText(field);
      return false;
    }
    case QEvent::FocusOut:
      autoSelected_.remove(field);
      return false;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // A click into an unfocused field arrives as mouse focus, which selects nothing, so this
      // release selects all and marks the field. The next click finds the mark and just places the
      // cursor.
      if (mouse->button() == Qt::LeftButton && !autoSelected_.contains(field) &&
          field->rect().contains(mouse->position().toPoint())) {
        SelectWholeText(field);
      }
      return false;
    }
    case QEvent::KeyPress:
      // Swallowed so that the field never acts on Enter itself; the selection waits for the
      // release.
      return IsEnter(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (!IsEnter(key)) return false;
      if (!key->isAutoRepeat()) SelectWholeText(field);
      return true;
    }
    default:
      return false;
  }
}

bool KeyboardRules::ButtonEvent(QAbstractButton* button, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (IsEnter(key)) {
        // Repeats do not arm the button, so Enter held down while the focus arrives here presses
        // nothing.
        if (!key->isAutoRepeat()) enterDownOn_ = button;
        return true;
      }
      const bool altOrCtrl = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
      // Key_C stands for both c and C, since Shift is not tested.
      if (key->key() == Qt::Key_C && !altOrCtrl && closeButton_) {
        closeButton_->click();
        return true;
      }
      return false;
    }
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (!IsEnter(key)) return false;
      if (!key->isAutoRepeat() && enterDownOn_ == button) {
        // Cleared before click(), which runs the connected slots at once.
        enterDownOn_ = nullptr;
        button->click();
      }
      return true;
    }
    case QEvent::FocusOut:
      // Enter pressed here and released on another button then presses neither.
      if (enterDownOn_ == button) enterDownOn_ = nullptr;
      return false;
    case QEvent::Shortcut:
      // The close button's access key, Alt+C.
      if (button == closeButton_) {
        button->click();
        return true;
      }
      return false;
    default:
      return false;
  }
}

void KeyboardRules::SelectWholeText(QLineEdit* field) {
  field->selectAll();
  autoSelected_.insert(field);
}

}  // namespace tetraeder
