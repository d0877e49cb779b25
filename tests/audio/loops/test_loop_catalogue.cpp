// The twelve built-in loops as the program carries them: titles, file
// format, measured playing times against a real decoder, and seamless
// joins from each loop's end back to its start.

#include "audio/LoopCatalogue.h"
#include "audio/MP3Probe.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace
{

const char *const kTitles[kBuiltInLoopCount] = {
    "Above The Clouds", "Cityside View", "Classical Rock",   "Definitely",
    "Diving Down",      "Fiesta",        "Power Broker",     "So Good",
    "Southern Border",  "Spinnin",       "The Doctor Is In", "Wowww!"};

constexpr double kFrameMs = 1152 * 1000.0 / 44100;

// Runs a decoding tool on a copy of the MP3 on disk: from a pipe the tools
// can neither see the file's length nor trim the encoder's delay and
// padding as a gapless player does.
QByteArray RunOnFile(const QString &program, QStringList args, const QByteArray &mp3,
                     QByteArray *log = nullptr)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("loop.mp3"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(mp3) != mp3.size())
        return {};
    file.close();
    args.replaceInStrings(QStringLiteral("%in"), path);
    QProcess process;
    process.start(program, args);
    process.waitForFinished(120000);
    if (log)
        *log = process.readAllStandardError();
    return process.readAllStandardOutput();
}

// The loop decoded by ffmpeg to 16-bit mono samples.
std::vector<qint16> Decode(const QByteArray &mp3)
{
    const QByteArray raw =
        RunOnFile(QStringLiteral("ffmpeg"),
                  {"-v", "error", "-i", "%in", "-f", "s16le", "-ac", "1", "pipe:1"}, mp3);
    std::vector<qint16> samples(static_cast<size_t>(raw.size() / 2));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(raw.constData() + 2 * i);
    return samples;
}

class BuiltInLoop : public testing::TestWithParam<int>
{
  protected:
    int Number() const { return GetParam(); }
    QByteArray Sound() const { return ReadLoopSound(Number()); }
};

TEST_P(BuiltInLoop, TitleIsTheWholeResource)
{
    EXPECT_EQ(ReadLoopTitle(Number()), QString::fromLatin1(kTitles[Number() - 1]));
}

// ID3v2 tag of 1024 bytes, then MPEG-1 Layer III at 64 kbit/s, 44100 Hz,
// mono, and an ID3v1 tag that names the loop.
TEST_P(BuiltInLoop, FileFormat)
{
    const QByteArray mp3 = Sound();
    ASSERT_GT(mp3.size(), 2048);
    ASSERT_TRUE(mp3.startsWith("ID3"));
    const auto *tag = reinterpret_cast<const quint8 *>(mp3.constData());
    const int tagSize = 10 + (tag[6] << 21 | tag[7] << 14 | tag[8] << 7 | tag[9]);
    EXPECT_EQ(tagSize, 1024);

    TMP3FrameInfo info;
    QByteArray copy = mp3;
    QBuffer stream(&copy);
    ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
    ProbeMP3Stream(stream, info);
    EXPECT_EQ(info.Offset, 1024);
    EXPECT_EQ(info.Id, 1);
    EXPECT_EQ(info.Layer, 1);
    EXPECT_EQ(kMP3Bitrates[1][1][info.BitrateIndex], 64);
    EXPECT_EQ(kMP3SampleRates[3][info.SampleRateIndex], 44100);
    EXPECT_EQ(info.ChannelMode, 3);

    const QByteArray v1 = mp3.right(128);
    EXPECT_TRUE(v1.startsWith("TAG"));
    EXPECT_EQ(v1.mid(3, 30).left(static_cast<int>(qstrlen(kTitles[Number() - 1]))),
              QByteArray(kTitles[Number() - 1]));
}

// The step shows the probe's time; it must be the time a decoder plays,
// within two frames, and the loop long enough to carry a message.
TEST_P(BuiltInLoop, ProbedTimeMatchesTheDecoder)
{
    QByteArray mp3 = Sound();
    QBuffer stream(&mp3);
    ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
    TMP3FrameInfo info;
    const qint32 probed = ProbeMP3Stream(stream, info);

    const QByteArray duration = RunOnFile(
        QStringLiteral("ffprobe"),
        {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", "%in"}, mp3);
    const double decodedMs = duration.trimmed().toDouble() * 1000;
    ASSERT_GT(decodedMs, 0) << "ffprobe gave no duration";
    EXPECT_LE(std::abs(probed - decodedMs), 2 * kFrameMs + 1);
    EXPECT_GE(probed, 20000);
    EXPECT_LE(probed, 60000);
    EXPECT_EQ(LoopTimeText(Number()), QString::number(probed / 1000) + QStringLiteral(" seconds"));
}

// Played round and round, the last sample runs into the first. The step
// across that seam must look like any other step of the music, not a
// click: no larger than what the loop's own sample steps reach 999 times in
// 1000.
TEST_P(BuiltInLoop, EndJoinsStartWithoutAClick)
{
    const std::vector<qint16> samples = Decode(Sound());
    ASSERT_GT(samples.size(), 44100u * 20);
    std::vector<int> steps;
    steps.reserve(samples.size());
    for (size_t i = 1; i < samples.size(); ++i)
        steps.push_back(std::abs(samples[i] - samples[i - 1]));
    const size_t rank = steps.size() * 999 / 1000;
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(rank), steps.end());
    const int ordinary = steps[rank];
    const int seam = std::abs(samples.front() - samples.back());
    EXPECT_LE(seam, ordinary) << "first " << samples.front() << ", last " << samples.back();
}

INSTANTIATE_TEST_SUITE_P(AllTwelve, BuiltInLoop, testing::Range(1, kBuiltInLoopCount + 1),
                         [](const testing::TestParamInfo<int> &row) {
                             return "Loop" + std::to_string(row.param);
                         });

// The levels are matched: no loop is much louder or quieter than the rest
// (integrated loudness by ffmpeg's broadcast meter), so switching loops does
// not change how the background sits under speech.
TEST(BuiltInLoops, LoudnessIsMatched)
{
    std::vector<double> levels;
    for (int number = 1; number <= kBuiltInLoopCount; ++number) {
        QByteArray meter;
        RunOnFile(QStringLiteral("ffmpeg"),
                  {"-nostats", "-i", "%in", "-af", "ebur128", "-f", "null", "-"},
                  ReadLoopSound(number), &meter);
        const QString log = QString::fromLatin1(meter);
        const QRegularExpressionMatch summary =
            QRegularExpression(QStringLiteral("Integrated loudness:\\s+I:\\s+(-?[0-9.]+) LUFS"))
                .match(log);
        ASSERT_TRUE(summary.hasMatch()) << "loop " << number << ": no loudness reading";
        levels.push_back(summary.captured(1).toDouble());
    }
    const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LE(*loudest - *quietest, 2.0)
        << "quietest " << *quietest << " LUFS, loudest " << *loudest;
}

TEST(BuiltInLoops, MissingResourceIsReported)
{
    EXPECT_THROW(ReadLoopTitle(13), EResNotFound);
    EXPECT_THROW(ReadLoopSound(0), EResNotFound);
    EXPECT_THROW(LoopTimeText(13), EResNotFound);
    try {
        ReadLoopSound(13);
        ADD_FAILURE() << "SOUND13 was read";
    } catch (const EResNotFound &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Resource SOUND13 not found"));
    }
}

} // namespace
