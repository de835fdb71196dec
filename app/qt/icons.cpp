#include "app/qt/icons.h"

#include <QPixmap>
#include <initializer_list>

#include "app/qt/raw_pixels.h"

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
  if (image.isNull()) return {};
  QIcon icon(QPixmap::fromImage(image));
  // Drawn for 32 px of its own: where a logical pixel has two device pixels
  // the icon hands out this one instead of enlarging the 16 px picture.
  const QImage doubled = RawPixelsImage(QStringLiteral(":/glyphs/btn_close_32.argb"), 32);
  if (!doubled.isNull()) icon.addPixmap(QPixmap::fromImage(doubled));
  return icon;
}

}  // namespace tetraeder
