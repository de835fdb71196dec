// Links the resource object library without Q_INIT_RESOURCE and reads every
// picture the window uses, as the window reads it: each must be compiled in,
// stored uncompressed, and hold exactly the pixels of the committed PNG it
// was made from. The raw pixel reader itself is checked on bytes of known
// colours.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QResource>
#include <QString>
#include <string>

#include "icons.h"

namespace {

using tetraeder::DecodeRawPixels;

// Each pixel is four bytes, blue, green, red, alpha, whatever the machine's
// byte order; rows top-down.
TEST(RawPixels, DecodeBytesInBlueGreenRedAlphaOrder) {
  const unsigned char bytes[] = {
      0x10, 0x20, 0x30, 0x40,  // top left
      0xff, 0x00, 0x00, 0xff,  // top right: opaque blue
      0x00, 0x00, 0xff, 0x80,  // bottom left: half-transparent red
      0x01, 0x02, 0x03, 0x00,  // bottom right: transparent
  };
  const QImage image =
      DecodeRawPixels(QByteArrayView(reinterpret_cast<const char*>(bytes), sizeof bytes), 2);
  ASSERT_EQ(image.size(), QSize(2, 2));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(0x30, 0x20, 0x10, 0x40));
  EXPECT_EQ(image.pixelColor(1, 0), QColor(0, 0, 0xff, 0xff));
  EXPECT_EQ(image.pixelColor(0, 1), QColor(0xff, 0, 0, 0x80));
  EXPECT_EQ(image.pixelColor(1, 1), QColor(0x03, 0x02, 0x01, 0x00));
}

TEST(RawPixels, RejectWrongLengths) {
  const QByteArray four(4, '\x7f');
  EXPECT_FALSE(DecodeRawPixels(four, 1).isNull());
  for (const int size : {0, -1, 2}) EXPECT_TRUE(DecodeRawPixels(four, size).isNull()) << size;
  EXPECT_TRUE(DecodeRawPixels(QByteArray(15, '\0'), 2).isNull());
  EXPECT_TRUE(DecodeRawPixels(QByteArray(17, '\0'), 2).isNull());
}

struct Picture {
  const char* resourcePath;
  const char* png;
  int size;
};

class QtResources : public ::testing::TestWithParam<Picture> {};

TEST_P(QtResources, RawPixelsMatchTheCommittedPng) {
  const Picture& p = GetParam();
  const QResource resource(QString::fromLatin1(p.resourcePath));
  ASSERT_TRUE(resource.isValid()) << "resource not compiled in or not registered";
  EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
  ASSERT_EQ(resource.size(), qint64{p.size} * p.size * 4);

  const QImage raw = tetraeder::RawPixelsImage(QString::fromLatin1(p.resourcePath), p.size);
  const QImage png = QImage(QString::fromLatin1(RESOURCE_DIR "/") + QString::fromLatin1(p.png))
                         .convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(png.size(), raw.size());
  for (int y = 0; y < p.size; ++y) {
    for (int x = 0; x < p.size; ++x) {
      ASSERT_EQ(raw.pixel(x, y), png.pixel(x, y)) << "at " << x << "," << y;
    }
  }
}

void PrintTo(const Picture& p, std::ostream* os) { *os << p.png; }

INSTANTIATE_TEST_SUITE_P(
    Pictures, QtResources,
    ::testing::Values(Picture{":/icons/tetraeder_256.argb", "tetraeder_256.png", 256},
                      Picture{":/icons/tetraeder_128.argb", "tetraeder_128.png", 128},
                      Picture{":/icons/tetraeder_64.argb", "tetraeder_64.png", 64},
                      Picture{":/icons/tetraeder_48.argb", "tetraeder_48.png", 48},
                      Picture{":/icons/tetraeder_32.argb", "tetraeder_32.png", 32},
                      Picture{":/icons/tetraeder_16.argb", "tetraeder_16.png", 16},
                      Picture{":/glyphs/btn_close.argb", "btn_close.png", 16},
                      Picture{":/glyphs/btn_close_32.argb", "btn_close_32.png", 32}));

}  // namespace
