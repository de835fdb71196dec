// Reads back the committed resource files byte by byte: the Windows icon
// file, the rendered PNGs, the glyph and the Windows resource script.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Checks the committed picture files and resource script against sizes and layouts written out
// here, decoding the formats by hand instead of through an image library. Files are loaded whole
// into byte vectors; PNG fields are read big-endian and icon fields little-endian, at offsets
// fixed by each format. The icon tests share a fixture that loads the file anew for each test and
// follow its directory entries to the images: the first is compared with the rendered PNG, the
// others are walked as bitmaps. The resource script is split into words and compared as
// statements.
const std::filesystem::path resourceDir{RESOURCE_DIR};

// A file that can't be opened is recorded as a non-fatal failure and yields an empty vector, so
// callers carry on and must check the length before indexing.
Bytes readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) ADD_FAILURE() << "cannot open " << path;
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// at() throws past the end, which GoogleTest reports as a failed test instead of reading foreign
// memory. Bytes 0x28 0x01 give 0x0128.
std::uint16_t le16(const Bytes& b, std::size_t at) {
  return static_cast<std::uint16_t>(b.at(at) | b.at(at + 1) << 8);
}

std::uint32_t le32(const Bytes& b, std::size_t at) {
  // The halves are widened before the shift: a 16-bit value promotes to signed int, where a high
  // half of 0x8000 or more would not fit after shifting by 16.
  return static_cast<std::uint32_t>(le16(b, at)) | static_cast<std::uint32_t>(le16(b, at + 2))
                                                       << 16;
}

std::uint32_t be32(const Bytes& b, std::size_t at) {
  return static_cast<std::uint32_t>(b.at(at)) << 24 |
         static_cast<std::uint32_t>(b.at(at + 1)) << 16 |
         static_cast<std::uint32_t>(b.at(at + 2)) << 8 | static_cast<std::uint32_t>(b.at(at + 3));
}

const std::array<std::uint8_t, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The defaults match no valid header: a byte read from a file is 0 to 255, so -1 fails every
// comparison when the header could not be read.
struct PngHeader {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int bitDepth = -1;
  int colourType = -1;
  int compression = -1;
  int filter = -1;
  int interlace = -1;
};

// The signature and the IHDR chunk, which a PNG file must start with.
PngHeader readPngHeader(const Bytes& png, std::size_t at = 0) {
  PngHeader h;
  // 33 bytes are the 8-byte signature plus the IHDR chunk: 4 length, 4 type, 13 data, 4 checksum.
  // The check covers the unchecked indexing below; the checksum is not verified.
  if (png.size() < at + 33) {
    ADD_FAILURE() << "too short for a PNG header: " << png.size() - at << " bytes";
    return h;
  }
  EXPECT_TRUE(std::equal(pngSignature.begin(), pngSignature.end(),
                         png.begin() + static_cast<std::ptrdiff_t>(at)))
      << "no PNG signature";
  EXPECT_EQ(be32(png, at + 8), 13u) << "IHDR length";
  EXPECT_EQ(std::string(png.begin() + static_cast<std::ptrdiff_t>(at + 12),
                        png.begin() + static_cast<std::ptrdiff_t>(at + 16)),
            "IHDR");
  h.width = be32(png, at + 16);
  h.height = be32(png, at + 20);
  h.bitDepth = png[at + 24];
  h.colourType = png[at + 25];
  h.compression = png[at + 26];
  h.filter = png[at + 27];
  h.interlace = png[at + 28];
  return h;
}

TEST(RenderedPngs, AreRgbaEightBitNotInterlacedAtTheirSize) {
  const struct {
    const char* file;
    std::uint32_t size;
  } cases[] = {
      {"tetraeder_256.png", 256}, {"tetraeder_128.png", 128}, {"tetraeder_64.png", 64},
      {"tetraeder_48.png", 48},   {"tetraeder_32.png", 32},   {"tetraeder_16.png", 16},
      {"btn_close.png", 16},      {"btn_close_32.png", 32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // A missing or short file comes back as the default header, so its checks fail under the
    // traced file name and the loop goes on to the next picture.
    const PngHeader h = readPngHeader(readFile(resourceDir / c.file));
    EXPECT_EQ(h.width, c.size);
    EXPECT_EQ(h.height, c.size);
    EXPECT_EQ(h.bitDepth, 8);
    EXPECT_EQ(h.colourType, 6) << "colour type 6 is RGBA";
    EXPECT_EQ(h.compression, 0);
    EXPECT_EQ(h.filter, 0);
    EXPECT_EQ(h.interlace, 0);
  }
}

// The icon file as the Windows loader reads it: a 6-byte group header, one
// 16-byte directory entry per image, then the images.
struct IconEntry {
  int size;
  bool png;
  std::uint32_t bytes;  // 0: the size of the rendered 256 px PNG
};

// The order is that of the directory, since the tests use the index for both. The bitmap sizes are
// header, pixels and mask: for 48 px, 40 + 4*48*48 + 8*48 = 9640.
constexpr IconEntry iconEntries[] = {
    {256, true, 0},    {128, false, 67624}, {64, false, 16936},
    {48, false, 9640}, {32, false, 4264},   {16, false, 1128},
};
constexpr std::size_t directoryBytes = 6 + 16 * std::size(iconEntries);

class IconFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ico = readFile(resourceDir / "tetraeder.ico");
    // A fatal failure in SetUp keeps the test body from running, so the tests may index the
    // directory without further length checks.
    ASSERT_GE(ico.size(), directoryBytes);
  }

  // An entry keeps its image's byte count at offset 8 and its file position at offset 12; entry 1
  // therefore has its size at byte 30.
  std::uint32_t entrySize(std::size_t i) const { return le32(ico, 6 + 16 * i + 8); }
  std::uint32_t entryOffset(std::size_t i) const { return le32(ico, 6 + 16 * i + 12); }

  Bytes ico;
};

TEST_F(IconFile, GroupHeaderDeclaresSixIcons) {
  EXPECT_EQ(le16(ico, 0), 0) << "reserved";
  EXPECT_EQ(le16(ico, 2), 1) << "type 1 = icon";
  EXPECT_EQ(le16(ico, 4), std::size(iconEntries)) << "image count";
}

TEST_F(IconFile, DirectoryListsTheImagesInOrderBackToBack) {
  const auto png256 = readFile(resourceDir / "tetraeder_256.png");
  // The first image must start right behind the directory, at 6 + 16*6 = 102.
  std::uint32_t expectedOffset = directoryBytes;
  for (std::size_t i = 0; i < std::size(iconEntries); ++i) {
    const IconEntry& e = iconEntries[i];
    SCOPED_TRACE("entry " + std::to_string(i + 1) + ", " + std::to_string(e.size) + " px");
    const std::size_t at = 6 + 16 * i;
    EXPECT_EQ(ico[at], e.size % 256) << "width byte (0 means 256)";
    EXPECT_EQ(ico[at + 1], e.size % 256) << "height byte (0 means 256)";
    EXPECT_EQ(ico[at + 2], 0) << "colour count";
    EXPECT_EQ(ico[at + 3], 0) << "reserved";
    EXPECT_EQ(le16(ico, at + 4), 1) << "planes";
    EXPECT_EQ(le16(ico, at + 6), 32) << "bits per pixel";
    EXPECT_EQ(entrySize(i), e.png ? png256.size() : e.bytes);
    EXPECT_EQ(entryOffset(i), expectedOffset);
    expectedOffset = entryOffset(i) + entrySize(i);
  }
  EXPECT_EQ(expectedOffset, ico.size()) << "the last image ends the file";
}

TEST_F(IconFile, FirstImageIsTheRendered256PxPng) {
  const auto png256 = readFile(resourceDir / "tetraeder_256.png");
  // Widening to size_t keeps a 64-bit sum from wrapping at 32 bits. The assertion must precede the
  // copy, because iterators past the end would be undefined behaviour.
  ASSERT_LE(std::size_t{entryOffset(0)} + entrySize(0), ico.size());
  const Bytes stored(ico.begin() + entryOffset(0), ico.begin() + entryOffset(0) + entrySize(0));
  const PngHeader h = readPngHeader(stored);
  EXPECT_EQ(h.width, 256u);
  EXPECT_EQ(h.height, 256u);
  EXPECT_EQ(h.colourType, 6);
  EXPECT_EQ(h.interlace, 0);
  EXPECT_TRUE(stored == png256) << "icon file holds another 256 px picture than tetraeder_256.png";
}

// Entries 2 to 6: BITMAPINFOHEADER, bottom-up BGRA pixels, 1-bit AND mask.
TEST_F(IconFile, BitmapImagesHaveIconHeaderPixelsAndMask) {
  // Starts at 1 because entry 0 is the PNG.
  for (std::size_t i = 1; i < std::size(iconEntries); ++i) {
    const int n = iconEntries[i].size;
    SCOPED_TRACE(std::to_string(n) + " px");
    const std::size_t at = entryOffset(i);
    ASSERT_LE(at + entrySize(i), ico.size());
    const std::size_t pixelBytes = 4u * n * n;
    // Mask rows are padded to whole 4-byte units: 48 px need 6 bytes and take (48 + 31) / 32 * 4 =
    // 8.
    const std::size_t maskStride = (n + 31) / 32 * 4;
    // Fatal, because the loops below index pixels and mask without bounds checks and rely on this
    // size.
    ASSERT_EQ(entrySize(i), 40 + pixelBytes + maskStride * n);

    EXPECT_TRUE(ico[at] != 0x89 || ico[at + 1] != 'P') << "stored as PNG, wanted a bitmap";
    EXPECT_EQ(le32(ico, at), 40u) << "header size";
    EXPECT_EQ(static_cast<std::int32_t>(le32(ico, at + 4)), n) << "width";
    // The height counts the colour rows and the mask rows together. Read as signed, it must be
    // positive, which in this format means bottom-up rows.
    EXPECT_EQ(static_cast<std::int32_t>(le32(ico, at + 8)), 2 * n)
        << "height field is twice the height";
    EXPECT_EQ(le16(ico, at + 12), 1) << "planes";
    EXPECT_EQ(le16(ico, at + 14), 32) << "bits per pixel";
    EXPECT_EQ(le32(ico, at + 16), 0u) << "compression BI_RGB";
    EXPECT_EQ(le32(ico, at + 32), 0u) << "palette colours used";

    // The alpha channel carries the soft edges; the mask marks exactly
    // the fully transparent pixels (mask rows run bottom-up like the pixels).
    int transparent = 0, opaque = 0, soft = 0, maskMismatches = 0;
    for (int row = 0; row < n; ++row) {
      for (int x = 0; x < n; ++x) {
        const std::uint8_t alpha = ico[at + 40 + 4 * (row * n + x) + 3];
        (alpha == 0 ? transparent : alpha == 255 ? opaque : soft)++;
        // The leftmost pixel is the highest bit: x = 10 is in byte 1 under 0x80 >> 2 = 0x20.
        const std::uint8_t maskByte = ico[at + 40 + pixelBytes + row * maskStride + x / 8];
        const bool masked = maskByte & (0x80 >> (x % 8));
        // Mismatches are counted and checked once per image, so a wrong mask gives one failure
        // instead of thousands.
        maskMismatches += masked != (alpha == 0);
      }
      // Runs only where the width leaves padding: bytes 6 and 7 at 48 px, 2 and 3 at 16 px. For
      // 32, 64 and 128 px the row fills its stride.
      for (std::size_t pad = (n + 7) / 8; pad < maskStride; ++pad) {
        EXPECT_EQ(ico[at + 40 + pixelBytes + row * maskStride + pad], 0)
            << "mask padding of row " << row;
      }
    }
    EXPECT_GT(transparent, 0) << "corners outside the disc are transparent";
    EXPECT_GT(opaque, 0);
    EXPECT_GT(soft, 0) << "no soft edge";
    EXPECT_EQ(maskMismatches, 0);
  }
}

// The resource script, read as its statements: comments dropped, one
// statement per line, split at blanks.
std::vector<std::vector<std::string>> resourceStatements() {
  const Bytes raw = readFile(resourceDir / "tetraeder.rc");
  std::istringstream text(std::string(raw.begin(), raw.end()));
  std::vector<std::vector<std::string>> statements;
  for (std::string line; std::getline(text, line);) {
    // Cuts at the first "//" even inside quotes. Quotation marks stay part of their words, and a
    // quoted name containing a blank would be split.
    if (const auto comment = line.find("//"); comment != std::string::npos) line.erase(comment);
    std::istringstream words(line);
    std::vector<std::string> statement{std::istream_iterator<std::string>(words),
                                       std::istream_iterator<std::string>()};
    if (!statement.empty()) statements.push_back(statement);
  }
  return statements;
}

TEST(WindowsResourceScript, NamesIconGlyphAndManifestAndNoVersionInfo) {
  const auto statements = resourceStatements();
  const std::vector<std::vector<std::string>> wanted{
      {"MAINICON", "ICON", "\"tetraeder.ico\""},
      {"BTN_CLOSE", "RCDATA", "\"btn_close.png\""},
      {"1", "24", "\"tetraeder.manifest\""},
  };
  for (const auto& w : wanted) {
    // Whole statements are compared, so an extra word or a different spelling counts as missing.
    EXPECT_EQ(std::count(statements.begin(), statements.end(), w), 1)
        << "missing or repeated: " << w[0] << ' ' << w[1];
  }

  for (const auto& s : statements) {
    for (const auto& word : s) {
      EXPECT_EQ(word.find("VERSIONINFO"), std::string::npos)
          << "the program carries no version information";
    }
    // Applies to every three-word statement with a quoted last word, not just the wanted ones. The
    // length check ensures there is something between the quotes, which substr strips.
    if (s.size() == 3 && s[2].size() > 2 && s[2].front() == '"') {
      EXPECT_TRUE(std::filesystem::is_regular_file(resourceDir / s[2].substr(1, s[2].size() - 2)))
          << s[2];
    }
  }
  // The manifest is language neutral: a LANGUAGE statement before it, if any, says 0, 0.
  for (const auto& s : statements) {
    // Stops at the manifest, so a LANGUAGE statement after it is not restricted. The comma in "0,"
    // remains because words are split at blanks only.
    if (s == wanted[2]) break;
    if (!s.empty() && s[0] == "LANGUAGE") {
      EXPECT_EQ(s, (std::vector<std::string>{"LANGUAGE", "0,", "0"}));
    }
  }
}

}  // namespace
