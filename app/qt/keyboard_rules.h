#ifndef TETRAEDER_APP_QT_KEYBOARD_RULES_H
#define TETRAEDER_APP_QT_KEYBOARD_RULES_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

class QAbstractButton;
class QLineEdit;

namespace tetraeder {

// The window's keyboard and mouse rules where Qt's own behaviour differs,
// all in this one place. Qt already provides: Tab / Shift+Tab around the
// tab order, arrow keys moving the focus from a button, Space pressing the
// focused button, Ctrl+A in a field, a mouse click pressing a button on
// release, and Escape doing nothing. Added here:
//
//  - Enter on a button presses it when the key is released (only when the
//    key went down on that same button);
//  - Enter in a field selects its whole text on release; nothing else
//    happens and no character goes in;
//  - C or c without Alt or Ctrl on a button presses the close button;
//    Alt+C presses it at once (Qt would animate the press for 100 ms);
//  - auto-select: a field that gets the focus other than by a mouse press
//    (Tab, an arrow key on a button, the window's activation) selects its
//    whole text; a left button release in a field that has not auto-selected
//    since it got the focus selects its whole text.
class KeyboardRules : public QObject {
  Q_OBJECT

 public:
  KeyboardRules(const QList<QLineEdit*>& fields, const QList<QAbstractButton*>& buttons,
                QAbstractButton* closeButton, QObject* parent);

  // Whether the field has auto-selected since it last got the focus.
  bool AutoSelected(const QLineEdit* field) const { return autoSelected_.contains(field); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool FieldEvent(QLineEdit* field, QEvent* event);
  bool ButtonEvent(QAbstractButton* button, QEvent* event);
  void SelectWholeText(QLineEdit* field);

  QSet<const QLineEdit*> fields_;
  QSet<const QAbstractButton*> buttons_;
  QPointer<QAbstractButton> closeButton_;
  QSet<const QLineEdit*> autoSelected_;
  // The button on which Enter went down, until the key comes up.
  const QAbstractButton* enterDownOn_ = nullptr;
};

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_KEYBOARD_RULES_H
