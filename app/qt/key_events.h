#ifndef TETRAEDER_APP_QT_KEY_EVENTS_H
#define TETRAEDER_APP_QT_KEY_EVENTS_H

// The window's key, focus and mouse events in the terms of its rules
// (app/form/key_rules.h): an event filter on the form's fields and buttons
// that turns Qt's events into the rules' inputs, asks the rules, and carries
// out their answer. It decides nothing itself.
//
//  - a key press or release: the key, the character it types, Shift, Ctrl
//    and Alt, and whether it is an auto-repeat (the Meta or Super key is
//    not the Command key of the rules: it stays unnamed);
//  - Qt's shortcut event, the close button's access key (Alt+C);
//  - the focus coming in (by a mouse press, back from a popup menu, or
//    otherwise) and going out;
//  - the left mouse button coming up, inside the control or not.
//
// A key's answer other than kDefault replaces the control's own handling of
// the key; after a focus or mouse event the control's own handling runs as
// well, after the answer (a field selects its whole text before Qt's own
// focus-in handling looks at the selection).

#include <QObject>
#include <array>

#include "app/form/form.h"

class QEvent;
class QWidget;

namespace tetraeder {

class KeyRules;

class KeyEvents : public QObject {
  Q_OBJECT

 public:
  // Filters the events of the fields and buttons among `controls`, the
  // form's controls in the facts' order (kFormControls), for `rules`; both
  // outlive the filter.
  KeyEvents(KeyRules& rules, const std::array<QWidget*, kFormControlCount>& controls);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* ControlOf(int id) const;

  KeyRules& rules_;
  std::array<QWidget*, kFormControlCount> controls_;
};

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_KEY_EVENTS_H
