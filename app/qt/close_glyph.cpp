#include "close_glyph.h"

#include <QPixmap>

#include "raw_pixels.h"

namespace tetraeder {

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
