#ifndef TETRAEDER_APP_ICONS_H
#define TETRAEDER_APP_ICONS_H

#include <QIcon>
#include <QImage>
#include <QString>

namespace tetraeder {

// A compiled-in picture of size x size raw ARGB32 pixels (see
// scripts/write_argb.py), shown straight from the program's own file: no
// image decoding and no image-format plugins at start-up. A null image when
// the resource is missing or does not hold size x size pixels.
QImage RawPixelsImage(const QString& resourcePath, int size);

// The application icon in its six sizes (256, 128, 64, 48, 32, 16) from
// :/icons/tetraeder_<N>.argb. A null icon when the program was built without
// them: the desktop then shows its default icon.
QIcon ApplicationIcon();

// The sizes that title bars and taskbars draw (48, 32, 16): what a window
// needs on its first frame.
QIcon SmallApplicationIcon();

// The close button's 16 x 16 door glyph (:/glyphs/btn_close.argb), or a null
// icon when it is not built in.
QIcon CloseGlyph();

}  // namespace tetraeder

#endif  // TETRAEDER_APP_ICONS_H
