/*
 * Both icons come from one helper that loads one raw image per size and collects them as pixmaps.
 */
#include "application_icon.h"

#include <QPixmap>
#include <initializer_list>

#include "raw_pixels.h"

namespace tetraeder {

namespace {

QIcon IconOfSizes(std::initializer_list<int> sizes) {
  QIcon icon;
  for (const int size : sizes) {
    const QImage image = RawPixelsImage(
        QStringLiteral(":/icons/tetraeder_") + QString::number(size) + QStringLiteral(".argb"),
        size);
    // A size that fails to load is skipped; if all do, the icon stays null.
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

QIcon ApplicationIcon() { return IconOfSizes({256, 128, 64, 48, 32, 16}); }

QIcon SmallApplicationIcon() { return IconOfSizes({48, 32, 16}); }

}  // namespace tetraeder
