// `VantorWebAudio probe FILE...`, run as a user runs it.

#include "SyntheticMP3.h"
#include "support/RunProgram.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace synth;

namespace
{

class ProbeVerb : public testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // 30 frames of 128 kbit/s behind an ID3v2 tag: 809 ms as measured.
        QFile file(Good);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Id3v2Tag(100) + Frames(Header(Mpeg1, Layer3, 9, 0), 30));
    }

    QTemporaryDir Dir;
    const QString Good = Dir.filePath(QStringLiteral("voice message.mp3"));
    const QString Missing = Dir.filePath(QStringLiteral("missing.mp3"));
};

TEST_F(ProbeVerb, PrintsOneLinePerFile)
{
    const TProgramRun run = RunProgram({QStringLiteral("probe"), Good, Good});
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, QStringLiteral("%1\t809\n%1\t809\n").arg(Good));
    EXPECT_EQ(run.Err, QString());
}

TEST_F(ProbeVerb, ReportsFileThatCannotBeOpenedAndMeasuresTheRest)
{
    const TProgramRun run = RunProgram({QStringLiteral("probe"), Missing, Good, Dir.path()});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, QStringLiteral("%1\t809\n").arg(Good));
    const QStringList errors = run.Err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(errors.size(), 2) << run.Err.toStdString();
    EXPECT_TRUE(errors[0].contains(Missing)) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("No such file"))) << errors[0].toStdString();
    EXPECT_TRUE(errors[1].contains(Dir.path())) << errors[1].toStdString();
}

// A file the probe finds no frames in is reported with what it is, not
// measured as 0; a named pipe is not opened (it would wait for a writer).
// The files after it are still measured, and the status is 1.
TEST_F(ProbeVerb, ReportsFilesWithoutMp3Frames)
{
    const QString pipe = Dir.filePath(QStringLiteral("pipe.mp3"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QRandomGenerator random(3);
    QByteArray noise(5000, Qt::Uninitialized);
    for (char &c : noise)
        c = char(random.bounded(256));
    const QByteArray wav = QByteArray("RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0", 24) +
                           QByteArray::fromHex("80bb0000007701000200100064617461080000000000"
                                               "000000000000");
    // 128 and 160 kbit/s in turn, no frame count: frames, but not three of
    // one bit rate in a row.
    const QByteArray vbr =
        (Frame(Header(Mpeg1, Layer3, 9, 0)) + Frame(Header(Mpeg1, Layer3, 10, 0))).repeated(4);
    const struct {
        const char *Name;
        QByteArray Bytes;
        const char *Problem;
    } files[] = {
        {"empty.mp3", {}, "holds no MP3 frames: it is empty"},
        {"picture.png",
         QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c489"
                             "0000000d4944415478da63f8cfc0f01f0005000201a1b5e3b40000000049454e44"
                             "ae426082"),
         "holds no MP3 frames"},
        {"noise.mp3", noise, "holds no MP3 frames"},
        {"voice.wav", wav, "holds no MP3 frames: it is a WAV file"},
        {"vbr.mp3", vbr,
         "holds MP3 frames, but their playing time cannot be measured from their headers: no "
         "frame count, and no three frames of one bit rate in a row in the first 8192 bytes "
         "behind the tags"},
    };
    QStringList args;
    QString expected;
    for (const auto &f : files) {
        const QString path = Dir.filePath(QLatin1String(f.Name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.Bytes);
        args << path;
        expected +=
            QStringLiteral("VantorWebAudio probe: \"%1\" %2\n").arg(path, QLatin1String(f.Problem));
    }
    const TProgramRun run =
        RunProgram(QStringList{QStringLiteral("probe")} + args + QStringList{pipe, Good}, 20000);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, QStringLiteral("%1\t809\n").arg(Good));
    EXPECT_EQ(run.Err, expected + QStringLiteral("VantorWebAudio probe: Cannot open file \"%1\": "
                                                 "it is a named pipe (FIFO), not a file\n")
                                      .arg(pipe));
}

// A song's cover picture makes its ID3v2 tag longer than the 8192 bytes
// the probe looks through: the tag's size says where the frames start.
TEST_F(ProbeVerb, MeasuresBehindALongTag)
{
    const QString song = Dir.filePath(QStringLiteral("song.mp3"));
    QFile file(song);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Id3v2Tag(150000) + Frames(Header(Mpeg1, Layer3, 9, 0), 30));
    file.close();
    const TProgramRun run = RunProgram({QStringLiteral("probe"), song});
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, QStringLiteral("%1\t809\n").arg(song));
}

TEST_F(ProbeVerb, WithoutFilesIsAUsageError)
{
    const TProgramRun run = RunProgram({QStringLiteral("probe")});
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("Usage: VantorWebAudio probe FILE...")))
        << run.Err.toStdString();
}

} // namespace
