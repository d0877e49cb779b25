// The player movie the wizard carries: the header facts that the package
// writer's stage rewrite and the size table rely on, read by the program's
// own SWF reader.

#include "common/TempDir.h"
#include "swf/swffmt.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

QByteArray ResourceBytes(const QString &name)
{
    QFile file(":/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PlayerMovie : public testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        MoviePath = Dir.filePath("VantorWebAudio.swf");
        QFile file(MoviePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ResourceBytes("ALL_SIX_PLAYERS"));
    }

    QTemporaryDir Dir{GetTempDir() + "player-movie-XXXXXX"};
    QString MoviePath;
};

TEST_F(PlayerMovie, IsACompressedVersion7MovieOfTheStatedStage)
{
    EXPECT_LT(QFile(MoviePath).size(), 32 * 1024);
    const TSWFFile movie(MoviePath);
    EXPECT_TRUE(movie.Compressed());
    EXPECT_EQ(movie.Version(), 7);
    EXPECT_EQ(movie.RectBits(), 13);
    EXPECT_EQ(movie.RectSize(), 8);
    EXPECT_EQ(movie.StageLeft(), 0);
    EXPECT_EQ(movie.StageTop(), 0);
    EXPECT_EQ(movie.StageWidth(), 120u);
    EXPECT_EQ(movie.StageHeight(), 40u);
    EXPECT_EQ(movie.FrameRate(), 25);
    EXPECT_EQ(movie.FrameCount(), 13);
}

// Every size of the design table, as the package writer sets it.
TEST_F(PlayerMovie, TakesEveryDesignSize)
{
    for (const int width : {40, 100, 110, 120}) {
        TSWFFile(MoviePath).SetStageSize(MoviePath, width, 40);
        const TSWFFile resized(MoviePath);
        EXPECT_EQ(resized.StageWidth(), uint32_t(width));
        EXPECT_EQ(resized.StageHeight(), 40u);
        EXPECT_EQ(resized.FrameCount(), 13);
    }
}

TEST(DesignPreviews, Are152By81Jpegs)
{
    for (int n = 1; n <= 6; ++n) {
        const QByteArray jpeg = ResourceBytes(QString("IMAGE%1").arg(n));
        SCOPED_TRACE(n);
        ASSERT_GT(jpeg.size(), 4);
        EXPECT_EQ(jpeg.left(2).toHex().toStdString(), "ffd8");
        // The baseline frame header holds the height, then the width.
        const qsizetype sof = jpeg.indexOf(QByteArray::fromHex("ffc0"));
        ASSERT_GT(sof, 0);
        EXPECT_EQ(quint8(jpeg[sof + 5]) << 8 | quint8(jpeg[sof + 6]), 81);
        EXPECT_EQ(quint8(jpeg[sof + 7]) << 8 | quint8(jpeg[sof + 8]), 152);
    }
}

} // namespace
