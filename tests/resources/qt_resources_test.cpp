// Links the resource object library alone, without Q_INIT_RESOURCE, and reads
// every resource path the window uses: each must be there and hold exactly
// the committed file.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

QByteArray readSourceFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

TEST(QtResources, EveryPathHoldsItsCommittedFile)
{
    const struct {
        const char* resourcePath;
        const char* sourceFile;
    } cases[] = {
        {":/icons/tetraeder_256.png", "tetraeder_256.png"}, {":/icons/tetraeder_128.png", "tetraeder_128.png"},
        {":/icons/tetraeder_64.png", "tetraeder_64.png"},   {":/icons/tetraeder_48.png", "tetraeder_48.png"},
        {":/icons/tetraeder_32.png", "tetraeder_32.png"},   {":/icons/tetraeder_16.png", "tetraeder_16.png"},
        {":/glyphs/btn_close.png", "btn_close.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resourcePath);
        QFile resource(QString::fromLatin1(c.resourcePath));
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly)) << "resource not compiled in or not registered";
        const QByteArray expected = readSourceFile(std::filesystem::path(RESOURCE_DIR) / c.sourceFile);
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_TRUE(resource.readAll() == expected);
    }
}

} // namespace
