#include "app/qt/icons.h"

#include <QPixmap>
#include <QResource>
#include <initializer_list>

namespace tetraeder {

QImage RawPixelsImage(const QString& resourcePath, int size) {
  const QResource resource(resourcePath);
  const qint64 expectedBytes = qint64{size} * size * 4;
  // Stored uncompressed, the data lives in the program image for the whole
  // run, so the image can point at it instead of copying it.
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
      resource.size() != expectedBytes) {
    return {};
  }
  return QImage(resource.data(), size, size, size * 4, QImage::Format_ARGB32);
}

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
  if (image.isNull()) return {};
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace tetraeder
