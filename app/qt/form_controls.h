#ifndef TETRAEDER_APP_QT_FORM_CONTROLS_H
#define TETRAEDER_APP_QT_FORM_CONTROLS_H

// What the window's labels and fields do on their own besides what the form
// (main_window.ui) stores: the pixel-sized control font, labels sized to
// their text, fields as high as their font, black text on the yellow result
// fields, selections that stay hidden while the window is inactive, and a
// place on the screen.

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
// the set-up below and places the window's frame at 567,309 on the screen,
// or as near to it as keeps the whole window on the screen.
void SetUpForm(Ui::TfMain& form, QWidget* window);

// The result fields' background: pure yellow.
inline constexpr QColor kResultFieldYellow{255, 255, 0};

// "Arial" (or its metric twins, else a sans-serif face), a character height
// of 21 pixels, regular, not italic.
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
