// Links the resource object library alone, without Q_INIT_RESOURCE, and
// reads every picture the window uses: each must be compiled in, stored
// uncompressed (the program points at it in place), and hold exactly the
// pixels of the committed PNG it was made from.

#include <gtest/gtest.h>

#include <QImage>
#include <QResource>
#include <QString>
#include <string>

namespace {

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

  const QImage raw(resource.data(), p.size, p.size, p.size * 4, QImage::Format_ARGB32);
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
                      Picture{":/glyphs/btn_close.argb", "btn_close.png", 16}));

}  // namespace
