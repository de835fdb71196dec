#ifndef TETRAEDER_APP_ICONS_H
#define TETRAEDER_APP_ICONS_H

#include <QIcon>

namespace tetraeder {

// The application icon in its six sizes (256, 128, 64, 48, 32, 16) from
// :/icons/tetraeder_<N>.argb. A null icon when the program was built without
// them: the desktop then shows its default icon.
QIcon ApplicationIcon();

// The sizes that title bars and taskbars draw (48, 32, 16): what a window
// needs on its first frame.
QIcon SmallApplicationIcon();

// The close button's 16 x 16 door glyph (:/glyphs/btn_close.argb), with its
// 32 x 32 drawing (:/glyphs/btn_close_32.argb) for screens of twice the
// pixel density; a null icon when it is not built in.
QIcon CloseGlyph();

}  // namespace tetraeder

#endif  // TETRAEDER_APP_ICONS_H
