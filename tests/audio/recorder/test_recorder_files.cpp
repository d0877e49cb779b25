// The recorder's headless parts: display texts, the size estimate, and the
// WAV files it creates, saves and opens.

#include "audio/RecorderDisplay.h"
#include "audio/WaveFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace
{

// The table tests below share one shape: a row struct like this one, an empty fixture class that
// carries the row type, a TEST_P body that checks one row, and an INSTANTIATE line that supplies
// the rows. A new case is then only a new row.
struct TTimeCase {
    qint64 Ms;
    const char *Text;
};

class FormatTimeTest : public testing::TestWithParam<TTimeCase>
{
};

TEST_P(FormatTimeTest, MinutesAndSecondsWithLeadingZero)
{
    // Converted to std::string, the result is compared with the char pointer by content, and a
    // failure prints both texts legibly.
    EXPECT_EQ(FormatTime(GetParam().Ms).toStdString(), GetParam().Text);
}

// Milliseconds are cut off, not rounded: 59999 is still 00:59. Minutes are not carried into hours,
// so 3600000 gives 60:00, and the minutes may grow to three digits.
INSTANTIATE_TEST_SUITE_P(Table, FormatTimeTest,
                         testing::Values(TTimeCase{0, "00:00"}, TTimeCase{999, "00:00"},
                                         TTimeCase{1000, "00:01"}, TTimeCase{59999, "00:59"},
                                         TTimeCase{65400, "01:05"}, TTimeCase{600000, "10:00"},
                                         TTimeCase{3600000, "60:00"},
                                         TTimeCase{6000000, "100:00"}));

struct TSizeCase {
    qint64 Bytes;
    const char *Text;
};

class FormatSizeTest : public testing::TestWithParam<TSizeCase>
{
};

TEST_P(FormatSizeTest, UnitByRange)
{
    EXPECT_EQ(FormatSize(GetParam().Bytes).toStdString(), GetParam().Text);
}

// Plain bytes run up to 9999, though the kilobytes after them are units of 1024 with the rest
// dropped: 10000 / 1024 = 9.77 gives 9Kb. The megabyte rows fit a count of whole hundredths of
// 10485 bytes each: 2147483647 / 10485 = 204814 gives 2048.14, and -20970 / 10485 = -2 gives
// -0.02. Dividing by 1048576 and cutting to two decimals would give 2047.99 and -0.01 instead.
// Trailing zeros are dropped, so 190 hundredths read 1.9.
INSTANTIATE_TEST_SUITE_P(Table, FormatSizeTest,
                         testing::Values(TSizeCase{-1, "?"}, TSizeCase{0, "0 bytes"},
                                         TSizeCase{8016, "8016 bytes"},
                                         TSizeCase{9999, "9999 bytes"}, TSizeCase{10000, "9Kb"},
                                         TSizeCase{120240, "117Kb"}, TSizeCase{1048575, "1023Kb"},
                                         TSizeCase{1048576, "1Mb"}, TSizeCase{2000000, "1.9Mb"},
                                         TSizeCase{5242880, "5Mb"},
                                         TSizeCase{2147483647, "2048.14Mb"},
                                         // Negative values other than -1 take the megabyte form.
                                         TSizeCase{-2, "0Mb"}, TSizeCase{-20970, "-0.02Mb"}));

// Megabytes take the decimal sign of the locale the program speaks in; the
// whole numbers have no group separator.
TEST(FormatSize, InTheLocalesNumberForm)
{
    // A default-constructed QLocale is the current default, kept here so that it can be put back
    // at the end.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatSize(2000000).toStdString(), "1,9Mb");
    EXPECT_EQ(FormatSize(2147483647).toStdString(), "2048,14Mb");
    EXPECT_EQ(FormatSize(9999).toStdString(), "9999 bytes");
    // The default locale belongs to the whole process; left German, it would make later rows such
    // as 1.9Mb fail in the same run. The checks above are EXPECT, not ASSERT, so a failed one
    // still reaches this line.
    QLocale::setDefault(before);
}

struct TEstimateCase {
    qint64 LengthMs;
    int BitRate;
    int Size;
};

class EstimateOutputSizeTest : public testing::TestWithParam<TEstimateCase>
{
};

TEST_P(EstimateOutputSizeTest, WholeSecondsTimesRate)
{
    EXPECT_EQ(EstimateOutputSize(GetParam().LengthMs, GetParam().BitRate), GetParam().Size);
}

// The length is cut to whole seconds first, so 4999 ms counts as 4 and 999 ms as 0. The rows then
// fit 125.25 bytes per second for each kbit/s: 4 * 16 * 125.25 = 8016. The last row would come to
// about 11.5 billion bytes and is held at the largest 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Table, EstimateOutputSizeTest,
    testing::Values(TEstimateCase{60000, 16, 120240}, TEstimateCase{4000, 16, 8016},
                    TEstimateCase{4999, 16, 8016}, TEstimateCase{999, 256, 0},
                    TEstimateCase{800, 16, 0}, TEstimateCase{5000, 0, 0},
                    TEstimateCase{3000, 32, 12024}, TEstimateCase{1000, 8, 1002},
                    // Days of sound at the highest rate stay within 32 bits.
                    TEstimateCase{qint64(100) * 3600 * 1000, 256, 2147483647}));

// The exact 58 bytes of an empty recording.
TEST(WaveFile, EmptyRecordingHeaderBytes)
{
    // The size behind RIFF counts what follows its own 8 bytes: 58 - 8 = 50. The parts add up as
    // 12 for the RIFF header, 8 + 18 for the format, 8 + 4 for the fact chunk and 8 for the data
    // header. A default TWaveFormat must therefore mean PCM, mono, 48000 Hz, 16 bits.
    const QByteArray expected = QByteArray::fromHex("52494646"
                                                    "32000000"
                                                    "57415645" // RIFF, 50, WAVE
                                                    "666d7420"
                                                    "12000000" // "fmt ", 18
                                                    "0100"
                                                    "0100"
                                                    "80bb0000"
                                                    "00770100" // PCM, 1 channel, 48000, 96000
                                                    "0200"
                                                    "1000"
                                                    "0000" // align 2, 16 bits, no extra
                                                    "66616374"
                                                    "04000000"
                                                    "00000000" // fact, 4, 0 samples
                                                    "64617461"
                                                    "00000000"); // data, 0
    EXPECT_EQ(WaveFileBytes(TWaveFormat{}, {}), expected);
}

TEST(WaveFile, SavedSoundCarriesItsSizes)
{
    const QByteArray data(9600, '\x11');
    const QByteArray file = WaveFileBytes(TWaveFormat{}, data);
    // An ASSERT, because the reads below take raw offsets and would run past the end of a shorter
    // file.
    ASSERT_EQ(file.size(), 58 + 9600);
    EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + 4), 50u + 9600u);
    // The fact chunk's value lies at 12 + 26 + 8 = 46. It counts samples, not bytes: 9600 bytes at
    // 2 bytes each are 4800.
    EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + 46), 4800u); // samples
    EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + 54), 9600u);
    const TWaveSound back = ParseWaveFile(file);
    EXPECT_EQ(back.Format, TWaveFormat{});
    EXPECT_EQ(back.Data, data);
}

// A plain 44-byte header with a 16-byte format chunk, as most programs write.
QByteArray CanonicalWave(quint16 tag, quint16 channels, quint32 rate, quint16 bits,
                         const QByteArray &data, quint32 dataSize)
{
    // The four dots stand where the RIFF size belongs and are not replaced, so the tests that
    // accept these files also show that the reader does not depend on that size.
    QByteArray out("RIFF....WAVEfmt ");
    // Low byte first, whatever the machine's own order: 44100 is 0xAC44 and is written as 44 AC.
    const auto u16 = [&](quint16 v) { out.append(char(v & 0xFF)).append(char(v >> 8)); };
    const auto u32 = [&](quint32 v) {
        u16(quint16(v & 0xFFFF));
        u16(quint16(v >> 16));
    };
    u32(16);
    u16(tag);
    u16(channels);
    u32(rate);
    // Unsigned arithmetic, so the HugeRate row wraps around within 32 bits instead of overflowing
    // a signed type. An ordinary case: 44100 * 2 * 16 / 8 = 176400 bytes per second.
    u32(rate * channels * bits / 8);
    u16(quint16(channels * bits / 8));
    u16(bits);
    out.append("LIST");
    // The padding byte is not part of the chunk's stated size. A reader that steps on by 3 instead
    // of 4 would look for the next chunk one byte early and miss "data".
    u32(3); // odd size: padded to 4
    out.append("abc").append('\0');
    out.append("data");
    // Passed in apart from the data itself, so that a test can claim more bytes than it supplies.
    u32(dataSize);
    out.append(data);
    return out;
}

TEST(WaveFile, ReadsCommonLayouts)
{
    const QByteArray stereo = QByteArray::fromHex("01000200030004000500060007000800");
    TWaveSound sound = ParseWaveFile(CanonicalWave(1, 2, 44100, 16, stereo, 16));
    EXPECT_EQ(sound.Format.Channels, 2);
    EXPECT_EQ(sound.Format.SamplesPerSec, 44100u);
    EXPECT_EQ(sound.Data, stereo);

    // A data size larger than the file (a stream cut off) keeps whole frames.
    sound = ParseWaveFile(CanonicalWave(1, 2, 44100, 16, stereo.left(10), 0xFFFFFFFF));
    // Ten bytes are two frames of 4 bytes and half of a third; the half is dropped.
    EXPECT_EQ(sound.Data, stereo.left(8));

    // 24-bit samples are widened to 32 bits.
    sound = ParseWaveFile(CanonicalWave(1, 1, 48000, 24, QByteArray::fromHex("112233445566"), 6));
    EXPECT_EQ(sound.Format.BitsPerSample, 32);
    // The added zero is the lowest byte of each little-endian sample: 0x332211 becomes 0x33221100,
    // which keeps its level relative to full scale.
    EXPECT_EQ(sound.Data, QByteArray::fromHex("0011223300445566"));

    sound = ParseWaveFile(CanonicalWave(3, 1, 22050, 32, QByteArray(8, '\0'), 8));
    EXPECT_EQ(sound.Format.Encoding, TWaveFormat::Float);
}

struct TBadWave {
    const char *Name;
    QByteArray Bytes;
};

class BadWaveTest : public testing::TestWithParam<TBadWave>
{
};

TEST_P(BadWaveTest, IsRefusedWithAReason)
{
    // FAIL returns from the test, so only a refusal by EWaveFile reaches the check of the message;
    // an exception of another type fails the test.
    try {
        ParseWaveFile(GetParam().Bytes);
        FAIL() << "accepted";
    } catch (const EWaveFile &e) {
        EXPECT_FALSE(e.Message().isEmpty());
    }
}

// Byte strings with zeros inside need their length spelled out, or they would end at the first
// zero. NoData stops at 36 = 12 + 8 + 16, just behind the format chunk, while CutFormat announces
// 16 bytes of format and holds 2.
INSTANTIATE_TEST_SUITE_P(
    Table, BadWaveTest,
    testing::Values(TBadWave{"Empty", {}},
                    TBadWave{"Mp3Bytes", QByteArray::fromHex("fffb9064") + QByteArray(60, 0)},
                    TBadWave{"Adpcm", CanonicalWave(2, 1, 8000, 4, QByteArray(8, 0), 8)},
                    TBadWave{"NoChannels", CanonicalWave(1, 0, 8000, 16, QByteArray(8, 0), 8)},
                    TBadWave{"HugeRate", CanonicalWave(1, 1, 0xFFFFFFFF, 16, QByteArray(8, 0), 8)},
                    TBadWave{"NoData", CanonicalWave(1, 1, 8000, 16, {}, 0).left(36)},
                    TBadWave{"CutFormat",
                             QByteArray("RIFF\x10\0\0\0WAVEfmt \x10\0\0\0\x01\0", 22)}),
    [](const testing::TestParamInfo<TBadWave> &row) { return std::string(row.param.Name); });

// Runs ReadWaveLayout, which reads from a device, over bytes in memory. The data must be set
// before the buffer is opened, since QBuffer ignores setData while open.
TWaveLayout LayoutOf(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadWaveLayout(buffer);
}

// Where the sound lies, without reading it: the data chunk's place, what it
// claims and what the file holds of it, and the extensible layout's fields.
TEST(WaveFile, LayoutLocatesTheSoundAndWhatIsMissingOfIt)
{
    const QByteArray stereo = QByteArray::fromHex("01000200030004000500060007000800");
    TWaveLayout layout = LayoutOf(CanonicalWave(1, 2, 44100, 16, stereo.left(10), 16));
    EXPECT_EQ(layout.FormatTag, 1);
    EXPECT_EQ(layout.DataOffset, 56); // behind fmt (8 + 16) and the padded LIST chunk (8 + 3 + 1)
    EXPECT_EQ(layout.DeclaredDataSize, 16u);
    EXPECT_EQ(layout.PresentDataSize, 10);
    // Counted from the 10 bytes present, not the 16 declared: 10 / 4 gives 2 whole frames.
    EXPECT_EQ(layout.FrameCount(), 2);
    EXPECT_TRUE(layout.IsCutOff());

    // The extensible layout: speakers and the sub-format's encoding.
    QByteArray ext("RIFF....WAVEfmt \x28\0\0\0", 20);
    // The format chunk is 40 bytes: the usual 18, whose last field announces 22 more (0x16). Those
    // are the valid bits, the speaker mask 0x63F and a 16-byte sub-format, whose leading 0100 is
    // the PCM tag that Format.Encoding must report in place of 0xFFFE. One frame is 6 * 2 = 12
    // bytes, just what the data chunk holds.
    ext += QByteArray::fromHex("feff0600"
                               "80bb0000"
                               "00ca0800"
                               "0c00"
                               "1000"
                               "1600"
                               "1000"
                               "3f060000"
                               "0100"
                               "000000001000800000aa00389b71");
    ext += QByteArray("data\x0c\0\0\0", 8) + QByteArray(12, '\0');
    layout = LayoutOf(ext);
    EXPECT_EQ(layout.FormatTag, 0xFFFE);
    EXPECT_EQ(layout.ChannelMask, 0x63Fu);
    EXPECT_EQ(layout.Format.Encoding, TWaveFormat::Pcm);
    EXPECT_EQ(layout.Format.Channels, 6);
    EXPECT_EQ(layout.FrameCount(), 1);
    EXPECT_FALSE(layout.IsCutOff());
}

TEST(WaveFile, LayoutFaultsTellWhatIsWrong)
{
    const QByteArray good = CanonicalWave(1, 1, 8000, 16, QByteArray(8, 0), 8);
    // Neighbouring rows fix the borders between faults. Eight bytes of MThd are NotWave although
    // too short for a RIFF header, while ten bytes that begin with RIFF are CutOff. A file ending
    // exactly between chunks, at 36, is NoSound; four bytes later it ends inside a chunk header
    // and is CutOff.
    const std::pair<QByteArray, TWaveFault> cases[] = {
        {QByteArray("MThd\0\0\0\x06", 8), TWaveFault::NotWave},
        {QByteArray("RIFF\0\0\0\0AVI ", 12), TWaveFault::NotWave},
        {good.left(10), TWaveFault::CutOff},  // in the RIFF header
        {good.left(30), TWaveFault::CutOff},  // in the format chunk
        {good.left(40), TWaveFault::CutOff},  // in the LIST chunk's header
        {good.left(36), TWaveFault::NoSound}, // the format, and nothing after it
        {CanonicalWave(2, 1, 8000, 4, {}, 0), TWaveFault::Unsupported},
        {CanonicalWave(1, 1, 8000, 12, {}, 0), TWaveFault::Unsupported},
        {CanonicalWave(1, 0, 8000, 16, {}, 0), TWaveFault::Damaged},
        {QByteArray("RIFF\4\0\0\0WAVE", 12), TWaveFault::Damaged}, // no format chunk
    };
    for (const auto &[bytes, fault] : cases) {
        try {
            LayoutOf(bytes);
            // Unlike FAIL, this does not return, so the remaining rows are still tried.
            ADD_FAILURE() << bytes.toHex().toStdString() << ": accepted";
        } catch (const EWaveFile &e) {
            EXPECT_EQ(e.Fault(), fault)
                << bytes.toHex().toStdString() << ": " << e.Message().toStdString();
        }
    }
}

TEST(WaveFile, RecordingFilesTakeTheSmallestFreeNumber)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The slash is needed: the expected paths are the folder text with the file name directly
    // behind it.
    const QString folder = dir.path() + QLatin1Char('/');

    const QString first = CreateRecordingFile(folder);
    EXPECT_EQ(first, folder + QStringLiteral("Wave0.wav"));
    QFile file(first);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A new file already holds the complete 58-byte header, so it is a valid empty recording
    // before any sound is saved.
    EXPECT_EQ(file.readAll(), WaveFileBytes(TWaveFormat{}, {}));
    file.close();

    // A name held by another file is skipped and that file left alone.
    QFile other(folder + QStringLiteral("Wave1.wav"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("someone else's");
    other.close();
    EXPECT_EQ(CreateRecordingFile(folder), folder + QStringLiteral("Wave2.wav"));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("someone else's"));

    // A freed number is taken again.
    QFile::remove(first);
    // Wave2.wav still exists, so the search has to start from 0 each time rather than go on from
    // the highest number.
    EXPECT_EQ(CreateRecordingFile(folder), first);
}

TEST(WaveFile, RecordersStartingTogetherEachGetAFileOfTheirOwn)
{
    // Two wizards, or tests beside each other, share the private folder: a
    // name another recorder takes between the look and the creation is no
    // failure, the next free one is taken.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    constexpr int Recorders = 8;
    constexpr int FilesEach = 40;
    // Sized before the threads start: each thread writes only to its own element, so no lock is
    // needed and no element moves.
    std::vector<QStringList> made(Recorders);
    std::vector<QString> failures(Recorders);
    std::vector<std::thread> threads;
    for (int r = 0; r < Recorders; ++r)
        threads.emplace_back([&, r] {
            // An exception that left the thread's function would end the whole test program, so
            // the message is kept and checked after the join.
            try {
                for (int i = 0; i < FilesEach; ++i)
                    made[r] << CreateRecordingFile(folder);
            } catch (const EWaveFile &e) {
                failures[r] = e.Message();
            }
        });
    // Joining comes before any look at the results; until then the threads are still writing to
    // them.
    for (auto &t : threads)
        t.join();
    QSet<QString> all;
    for (int r = 0; r < Recorders; ++r) {
        EXPECT_TRUE(failures[r].isEmpty()) << failures[r].toStdString();
        for (const QString &path : made[r])
            all.insert(path);
    }
    // The set merges equal paths, so a name handed to two recorders would leave fewer than 8 * 40
    // = 320. The count on disk below also shows that no stray files were left behind.
    EXPECT_EQ(all.size(), Recorders * FilesEach);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), Recorders * FilesEach);
}

TEST(WaveFile, UnwritableFolderGivesTheSystemsReason)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/missing/");
    // The folder was not created, so every number would fail alike. The call must give up with an
    // error at the first name, Wave0.wav, and not take the failure for a name in use and try the
    // next.
    try {
        CreateRecordingFile(folder);
        FAIL() << "created";
    } catch (const EWaveFile &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Wave0.wav"))) << e.Message().toStdString();
    }
}

} // namespace
