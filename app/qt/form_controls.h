#ifndef TETRAEDER_APP_QT_FORM_CONTROLS_H
#define TETRAEDER_APP_QT_FORM_CONTROLS_H

// The form's controls in Qt: the Designer form main_window.ui (held to the
// shared form facts, app/form/form.h, by a test) and what its labels and fields
// do on their own besides what it stores: the pixel-sized control font,
// labels sized to their text, fields as high as their font, black text on
// the yellow result fields, selections that stay hidden while the window is
// inactive, and a place on the screen.

#include <QColor>
#include <QFont>

class QLabel;
class QLineEdit;
class QWidget;

namespace Ui {
class TfMain;
}

namespace tetraeder {

// Builds the form main_window.ui on `window`, gives its labels and fields
// the set-up below and places the window's frame at its designed place on
// the screen, or as near to it as keeps the whole window on the screen.
void SetUpForm(Ui::TfMain& form, QWidget* window);

// The result fields' background.
QColor ResultFieldColor();

// The control font (or its metric twins, else a sans-serif face), regular,
// not italic.
QFont ControlFont();

// Gives the label the control font and sizes it to its text, growing right
// and down from its stored top left corner.
void SetUpLabel(QLabel* label);

// Black text on yellow in every colour group, whatever the palette.
void SetUpResultField(QLineEdit* field);

// Gives the field the control font, keeps its stored width, takes its height
// from the font, and hides its selection while the window is inactive.
void SetUpField(QLineEdit* field);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_FORM_CONTROLS_H
