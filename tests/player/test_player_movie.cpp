// The player movie the wizard carries: the header facts that the package
// writer's stage rewrite and the size table rely on.

#include <QFile>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

QByteArray ResourceBytes(const char *name)
{
    QFile file(QString(":/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Inflate(const QByteArray &packed, qsizetype expected)
{
    QByteArray out(expected, '\0');
    uLongf size = uLongf(expected);
    if (uncompress(reinterpret_cast<Bytef *>(out.data()), &size,
                   reinterpret_cast<const Bytef *>(packed.constData()), uLong(packed.size()))
        != Z_OK)
        return {};
    out.truncate(qsizetype(size));
    return out;
}

TEST(PlayerMovie, IsACompressedVersion7MovieWithTheStoredStage)
{
    const QByteArray movie = ResourceBytes("ALL_SIX_PLAYERS");
    ASSERT_GT(movie.size(), 8);
    EXPECT_LT(movie.size(), 32 * 1024);
    EXPECT_EQ(movie.left(3), "CWS");
    EXPECT_EQ(quint8(movie[3]), 7);

    const quint32 fileLength = quint8(movie[4]) | quint8(movie[5]) << 8 | quint8(movie[6]) << 16
                               | quint32(quint8(movie[7])) << 24;
    const QByteArray body = Inflate(movie.mid(8), qsizetype(fileLength) - 8);
    ASSERT_EQ(body.size(), qsizetype(fileLength) - 8);
    // Stage (0, 2400, 0, 800) twips, Nbits 13: 120 x 40 pixels.
    EXPECT_EQ(body.left(8).toHex(' '), "68 00 12 c0 00 01 90 00");
    EXPECT_EQ(quint8(body[9]), 25) << "frame rate";
    EXPECT_EQ(quint8(body[10]) | quint8(body[11]) << 8, 13) << "frame count";
    EXPECT_EQ(body.right(2), QByteArray(2, '\0')) << "ends with the End tag";
}

TEST(PlayerMovie, DesignPreviewsAre152By81Jpegs)
{
    for (int n = 1; n <= 6; ++n) {
        const QByteArray jpeg = ResourceBytes(qPrintable(QString("IMAGE%1").arg(n)));
        ASSERT_GT(jpeg.size(), 4) << "IMAGE" << n;
        EXPECT_EQ(jpeg.left(2).toHex(), "ffd8") << "IMAGE" << n;
        // The first frame header (SOF0..SOF2) holds height and width.
        const qsizetype sof = jpeg.indexOf(QByteArray::fromHex("ffc0")) >= 0
                                  ? jpeg.indexOf(QByteArray::fromHex("ffc0"))
                                  : jpeg.indexOf(QByteArray::fromHex("ffc2"));
        ASSERT_GT(sof, 0) << "IMAGE" << n;
        const int height = quint8(jpeg[sof + 5]) << 8 | quint8(jpeg[sof + 6]);
        const int width = quint8(jpeg[sof + 7]) << 8 | quint8(jpeg[sof + 8]);
        EXPECT_EQ(width, 152) << "IMAGE" << n;
        EXPECT_EQ(height, 81) << "IMAGE" << n;
    }
}

} // namespace
