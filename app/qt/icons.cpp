/*
 * Turns pixel data built into the program into icons. A resource path is looked up, its bytes are
 * checked against the expected edge length and decoded into an image, which becomes a pixmap in
 * the icon. Failure travels as a null image, never as an error. QPixmap needs a running
 * QGuiApplication, so the icon functions must wait for one; decoding alone does not.
 */
#include "icons.h"

#include <QByteArray>
#include <QPixmap>
#include <QResource>
#include <QRgb>
#include <initializer_list>

namespace tetraeder {

namespace {

QIcon IconOfSizes(std::initializer_list<int> sizes) {
  QIcon icon;
  for (const int size : sizes) {
    const QImage image = RawPixelsImage(
        QStringLiteral(":/icons/tetraeder_") + QString::number(size) + QStringLiteral(".argb"),
        size);
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

QIcon ApplicationIcon() { return IconOfSizes({256, 128, 64, 48, 32, 16}); }

QIcon SmallApplicationIcon() { return IconOfSizes({48, 32, 16}); }

QIcon CloseGlyph() {
  const QImage image = RawPixelsImage(QStringLiteral(":/glyphs/btn_close.argb"), 16);
  // The 16 px picture is required: without it the icon stays null even if the 32 px one is
  // present.
  if (image.isNull()) return {};
  QIcon icon(QPixmap::fromImage(image));
  // Drawn for 32 px of its own: where a logical pixel has two device pixels
  // the icon hands out this one instead of enlarging the 16 px picture.
  const QImage doubled = RawPixelsImage(QStringLiteral(":/glyphs/btn_close_32.argb"), 32);
  if (!doubled.isNull()) icon.addPixmap(QPixmap::fromImage(doubled));
  return icon;
}

QImage DecodeRawPixels(QByteArrayView bytes, int size) {
  // Widening to qsizetype before multiplying keeps a large size from overflowing int. Size 16
  // needs exactly 16 * 16 * 4 = 1024 bytes.
  if (size <= 0 || bytes.size() != qsizetype{size} * size * 4) return {};
  QImage image(size, size, QImage::Format_ARGB32);
  const auto* in = reinterpret_cast<const uchar*>(bytes.data());
  for (int y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    // The input has no gaps between rows, so one pointer runs through it all. Bytes 10 20 30 FF
    // (hex) become the pixel 0xFF302010.
    for (int x = 0; x < size; ++x, in += 4) row[x] = qRgba(in[2], in[1], in[0], in[3]);
  }
  return image;
}

QImage RawPixelsImage(const QString& resourcePath, int size) {
  const QResource resource(resourcePath);
  // For a compressed resource, data() would give the packed bytes, not pixels.
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
    return {};
  }
  return DecodeRawPixels(QByteArrayView(resource.data(), resource.size()), size);
}

}  // namespace tetraeder
