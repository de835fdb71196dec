#ifndef TETRAEDER_APP_QT_RAW_PIXELS_H
#define TETRAEDER_APP_QT_RAW_PIXELS_H

// The raw pixel format of the compiled-in pictures (scripts/write_argb.py):
// size x size pixels top-down, row by row, four bytes each in blue, green,
// red, alpha order, alpha not premultiplied. Read byte by byte, so the
// colours come out the same on a machine of either byte order.

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace tetraeder {

// The picture in `bytes`, or a null image when they are not exactly
// size x size pixels.
QImage DecodeRawPixels(QByteArrayView bytes, int size);

// The compiled-in picture at `resourcePath`, or a null image when the
// resource is missing or does not hold size x size pixels.
QImage RawPixelsImage(const QString& resourcePath, int size);

}  // namespace tetraeder

#endif  // TETRAEDER_APP_QT_RAW_PIXELS_H
