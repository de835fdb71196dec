#ifndef TETRAEDER_APP_QT_MAIN_WINDOW_H
#define TETRAEDER_APP_QT_MAIN_WINDOW_H

#include <QWidget>

#include "ui_main_window.h"

class QCloseEvent;

namespace tetraeder {

class KeyboardRules;

// The calculator window. Its controls are the fields of the form
// main_window.ui: BitBtn1, b_berechne, e_eingabe, e_vol, e_seitenf,
// e_oberf, Label1 to Label5. All sit at fixed pixel positions; resizing the
// window moves none of them. The form is the window's own: code outside it
// finds a control by its object name, the control's name in the form.
class TfMain : public QWidget, private Ui::TfMain {
  Q_OBJECT

 public:
  explicit TfMain(QWidget* parent = nullptr);
  ~TfMain() override;

  // The compute action of b_berechne: the edge length typed into e_eingabe
  // gives the volume, the area of one face and the total surface area, with
  // two decimals, in e_vol, e_seitenf and e_oberf. Catches nothing: an error
  // leaves every field as it was.
  void b_berechneClick();

  KeyboardRules* Keyboard() const { return keyboard_; }

 Q_SIGNALS:
  // The window has closed (close button, close box, Alt+F4).
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  KeyboardRules* keyboard_;
};

// The one main window while it exists.
extern TfMain* fMain;

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_MAIN_WINDOW_H
