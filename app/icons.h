#ifndef TETRAEDER_APP_ICONS_H
#define TETRAEDER_APP_ICONS_H

#include <QIcon>

namespace tetraeder {

// The application icon from the compiled-in pictures :/icons/tetraeder_<N>.png,
// one entry per size (256, 128, 64, 48, 32, 16). A null icon when the
// program was built without them: the desktop then shows its default icon.
QIcon ApplicationIcon();

// The close button's 16 x 16 door glyph (:/glyphs/btn_close.png), or a null
// icon when it is not built in.
QIcon CloseGlyph();

}  // namespace tetraeder

#endif  // TETRAEDER_APP_ICONS_H
