#ifndef TETRAEDER_APP_QT_ICONS_H
#define TETRAEDER_APP_QT_ICONS_H

// The program's compiled-in pictures as Qt icons: the application icon and
// the close button's door glyph. The pictures are stored in a raw pixel
// format (scripts/write_argb.py): size x size pixels top-down, row by row,
// four bytes each in blue, green, red, alpha order, alpha not
// premultiplied. Read byte by byte, so the colours come out the same on a
// machine of either byte order. A picture that is not built in gives a null
// icon: the desktop then shows its default icon, the button its caption
// alone.

#include <QByteArrayView>
#include <QIcon>
#include <QImage>
#include <QString>

namespace tetraeder {

// The application icon in its six sizes (256, 128, 64, 48, 32, 16) from
// :/icons/tetraeder_<N>.argb.
QIcon ApplicationIcon();

// The sizes that title bars and taskbars draw (48, 32, 16): what a window
// needs on its first frame.
QIcon SmallApplicationIcon();

// The close button's 16 x 16 door glyph (:/glyphs/btn_close.argb), with its
// 32 x 32 drawing (:/glyphs/btn_close_32.argb) for screens of twice the
// pixel density.
QIcon CloseGlyph();

// The picture in `bytes`, or a null image when they are not exactly
// size x size pixels.
QImage DecodeRawPixels(QByteArrayView bytes, int size);

// The compiled-in picture at `resourcePath`, or a null image when the
// resource is missing or does not hold size x size pixels.
QImage RawPixelsImage(const QString& resourcePath, int size);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_ICONS_H
