#ifndef TETRAEDER_APP_QT_FORM_CONTROLS_H
#define TETRAEDER_APP_QT_FORM_CONTROLS_H

// The form's controls in Qt, built in code from the shared form facts
// (app/form/form.h), as the Windows window builds its own from the same
// facts (app/win32/form_controls.cpp). The main window and the start-up
// floor build their controls with this same code.

#include <array>

#include "app/form/form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tetraeder {

// The eleven controls of the form under their names in the facts. A window
// that derives from it has them as its own members.
struct MainForm {
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* e_eingabe = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLineEdit* e_vol = nullptr;
  QLineEdit* e_seitenf = nullptr;
  QLineEdit* e_oberf = nullptr;
  QPushButton* b_berechne = nullptr;
  QPushButton* BitBtn1 = nullptr;

  // The same controls in the facts' order (kFormControls).
  std::array<QWidget*, kFormControlCount> controls{};

  // Builds the form on `window`: its name, title and client size, then the
  // controls in creation order, each with its object name (the facts'
  // name), rectangle and text, a field's label as its buddy, the facts' tab
  // order, and the fields' unlimited length. Labels and fields draw in the
  // control font (or its metric twins, else a sans-serif face); a label
  // takes the size of its text, growing right and down from its stored top
  // left corner, a field the height of its font at its stored width; each
  // field is named after its label (FieldName) and hides its selection while
  // the window is inactive; the result fields are yellow with black text
  // whatever the palette. The close button's click closes `window`. Last,
  // the window's frame goes to its designed place on the screen, or as near
  // to it as keeps the whole window on the screen.
  void SetUpForm(QWidget* window);
};

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_FORM_CONTROLS_H
