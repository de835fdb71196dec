#ifndef TETRAEDER_APP_QT_CLOSE_BUTTON_H
#define TETRAEDER_APP_QT_CLOSE_BUTTON_H

class QPushButton;

namespace tetraeder {

// Makes a push button the close button: BitBtn1's caption "&Close" (C is
// its access key), the 16 x 16 door glyph left of the caption when it is built in, and
// a click closes the top-level window that contains the button.
void MakeCloseButton(QPushButton* button);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_CLOSE_BUTTON_H
