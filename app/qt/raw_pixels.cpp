/*
 * Turns raw four-byte pixels, given directly or as a resource, into an image.
 */
#include "raw_pixels.h"

#include <QByteArray>
#include <QResource>
#include <QRgb>

namespace tetraeder {

QImage DecodeRawPixels(QByteArrayView bytes, int size) {
  // Multiplied as qsizetype to avoid int overflow; size 2 needs exactly 16 bytes.
  if (size <= 0 || bytes.size() != qsizetype{size} * size * 4) return {};
  QImage image(size, size, QImage::Format_ARGB32);
  const auto* in = reinterpret_cast<const uchar*>(bytes.data());
  for (int y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size; ++x, in += 4) row[x] = qRgba(in[2], in[1], in[0], in[3]);
  }
  return image;
}

QImage RawPixelsImage(const QString& resourcePath, int size) {
  const QResource resource(resourcePath);
  // Compressed data would not be the pixels themselves, so it is refused.
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
    return {};
  }
  return DecodeRawPixels(QByteArrayView(resource.data(), resource.size()), size);
}

}  // namespace tetraeder
