#ifndef TETRAEDER_APP_QT_MAIN_WINDOW_H
#define TETRAEDER_APP_QT_MAIN_WINDOW_H

#include <QWidget>
#include <memory>

#include "form_controls.h"

class QCloseEvent;

namespace tetraeder {

class KeyEvents;
class KeyRules;

// The calculator window. Its controls are the form's (MainForm), built from
// the shared form facts: BitBtn1, b_berechne, e_eingabe, e_vol, e_seitenf,
// e_oberf, Label1 to Label5. All sit at fixed pixel positions; resizing the
// window moves none of them. The form is the window's own: code outside it
// finds a control by its object name, the control's name in the facts. The
// close button shows the door glyph left of its caption; keys, focus and
// clicks follow the window's rules (KeyRules).
class TfMain : public QWidget, private MainForm {
  Q_OBJECT

 public:
  explicit TfMain(QWidget* parent = nullptr);
  ~TfMain() override;

  // The compute action of b_berechne: the edge length typed into e_eingabe
  // gives the volume, the area of one face and the total surface area, with
  // two decimals, in e_vol, e_seitenf and e_oberf, then said to a screen
  // reader (AnnounceResults). Catches nothing: an error leaves every field as
  // it was and announces nothing, since its dialog speaks for itself.
  void b_berechneClick();

  // Whether the field (by its id) has selected its whole text by the
  // window's rules since it last got the focus (KeyRules::AutoSelected).
  bool AutoSelected(int fieldId) const;

 Q_SIGNALS:
  // The window has closed (close button, close box, Alt+F4).
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The window's keyboard, focus and mouse rules, and the filter that
  // carries Qt's events to them (it goes first).
  std::unique_ptr<KeyRules> rules_;
  std::unique_ptr<KeyEvents> keyEvents_;
};

// The one main window while it exists.
extern TfMain* fMain;

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_MAIN_WINDOW_H
