/*
 * Builds icons from compiled-in PNG pictures.
 */
#include "app/icons.h"

#include <QFile>
#include <QSize>
#include <QString>

namespace tetraeder {

QIcon ApplicationIcon() {
  QIcon icon;
  for (const int size : {256, 128, 64, 48, 32, 16}) {
    const QString path =
        QStringLiteral(":/icons/tetraeder_") + QString::number(size) + QStringLiteral(".png");
    // QIcon loads files on demand and stops being null once a file name is added, so a missing
    // picture has to be caught here.
    if (QFile::exists(path)) icon.addFile(path, QSize(size, size));
  }
  return icon;
}

QIcon CloseGlyph() {
  const QString path = QStringLiteral(":/glyphs/btn_close.png");
  if (!QFile::exists(path)) return {};
  QIcon glyph;
  glyph.addFile(path, QSize(16, 16));
  return glyph;
}

}  // namespace tetraeder
