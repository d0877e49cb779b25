// The probe on hand-made streams: header decoding, the frame-length figures,
// and the edge cases of the scan (false syncs, "Xing" tags, ID3 tags, short
// and odd streams).

#include "SyntheticMP3.h"
#include "audio/MP3Probe.h"

#include <QBuffer>
#include <QResource>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace synth;

namespace
{

// MPEG-1 Layer III, 128 kbit/s, 44100 Hz, mono: 417-byte frames.
const quint32 kCbr128 = Header(Mpeg1, Layer3, 9, 0);
// MPEG-1 Layer III, 64 kbit/s, 44100 Hz, mono: the built-in loops' format.
const quint32 kLoop64 = Header(Mpeg1, Layer3, 5, 0);

// Table rows carry a Name: it names the test and stands for the row in
// failure messages.
template <typename Row> std::string RowName(const testing::TestParamInfo<Row> &info)
{
    return info.param.Name;
}

template <typename Row>
requires requires(const Row &row)
{
    row.Name;
}
void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.Name;
}

// ---- Frame headers -------------------------------------------------------

struct THeaderCase {
    const char *Name;
    quint32 Header;
    bool Sync;
    bool Usable;
    int FrameLength;
    int SamplesPerFrame;
};

class FrameHeader : public testing::TestWithParam<THeaderCase>
{
};

TEST_P(FrameHeader, DecodesFrameLength)
{
    const THeaderCase &c = GetParam();
    EXPECT_EQ(IsFrameSync(c.Header), c.Sync);
    TMP3FrameInfo info;
    EXPECT_EQ(DecodeFrameHeader(info, 77, c.Header), c.Usable);
    EXPECT_EQ(info.Offset, 77);
    EXPECT_EQ(info.Header, c.Header);
    if (c.Usable) {
        EXPECT_EQ(info.FrameLength, c.FrameLength);
        EXPECT_EQ(info.SamplesPerFrame, c.SamplesPerFrame);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FrameHeader,
    testing::Values(
        THeaderCase{"Mpeg1Layer3_128k_44100", kCbr128, true, true, 417, 1152},
        THeaderCase{"Mpeg1Layer3_128k_44100_Padded", WithPadding(kCbr128), true, true, 418, 1152},
        THeaderCase{"Mpeg1Layer1_32k_48000_Padded", Header(Mpeg1, Layer1, 1, 1, 1), true, true, 36,
                    384},
        THeaderCase{"Mpeg1Layer2_384k_32000_Stereo", Header(Mpeg1, Layer2, 14, 2, 0, Stereo), true,
                    true, 1728, 1152},
        THeaderCase{"Mpeg1Layer3_320k_48000", Header(Mpeg1, Layer3, 14, 1), true, true, 960, 1152},
        THeaderCase{"Mpeg2Layer3_16k_22050", Header(Mpeg2, Layer3, 2, 0), true, true, 52, 576},
        THeaderCase{"Mpeg2Layer3_160k_16000", Header(Mpeg2, Layer3, 14, 2), true, true, 720, 576},
        THeaderCase{"Mpeg2Layer1_256k_24000", Header(Mpeg2, Layer1, 14, 1), true, true, 512, 384},
        THeaderCase{"Mpeg25Layer3_8k_11025", Header(Mpeg25, Layer3, 1, 0), true, true, 52, 576},
        THeaderCase{"Mpeg25Layer3_8k_8000_Padded", Header(Mpeg25, Layer3, 1, 2, 1), true, true, 73,
                    576},
        THeaderCase{"Mpeg25Layer3_160k_12000", Header(Mpeg25, Layer3, 14, 1), true, true, 960, 576},
        THeaderCase{"FreeFormat", Header(Mpeg1, Layer3, 0, 0), true, false, 0, 0},
        THeaderCase{"ReservedLayer", Header(Mpeg1, NoLayer, 9, 0), false, false, 0, 0},
        THeaderCase{"ForbiddenBitrate", Header(Mpeg1, Layer3, 15, 0), false, false, 0, 0},
        THeaderCase{"ReservedSampleRate", Header(Mpeg1, Layer3, 9, 3), false, false, 0, 0},
        THeaderCase{"ReservedVersion", Header(ReservedVersion, Layer3, 9, 0), false, false, 0, 0},
        THeaderCase{"TenSyncBits", kCbr128 & ~0x2000u, false, true, 417, 1152},
        THeaderCase{"FirstByteNotSync", kCbr128 & ~0x01u, false, true, 417, 1152}),
    RowName<THeaderCase>);

TEST(FrameHeader, DecodesEveryField)
{
    // b0 FF; b1 F2: MPEG-2, Layer III, CRC; b2 5B: 40 kbit/s, 16000 Hz,
    // padded, private; b3 6E: joint stereo, extension 2, copy and home flags,
    // emphasis 2.
    const quint32 header = 0x6E5BF2FF;
    TMP3FrameInfo info;
    ASSERT_TRUE(DecodeFrameHeader(info, 5, header));
    EXPECT_EQ(info.Id, 0);
    EXPECT_EQ(info.Mpeg25, 0);
    EXPECT_EQ(info.Layer, 1);
    EXPECT_EQ(info.Protection, 0);
    EXPECT_EQ(info.BitrateIndex, 5);
    EXPECT_EQ(info.SampleRateIndex, 2);
    EXPECT_EQ(info.Padding, 1);
    EXPECT_EQ(info.Private, 1);
    EXPECT_EQ(info.ChannelMode, 1);
    EXPECT_EQ(info.ModeExtension, 2);
    EXPECT_EQ(info.CopyFlag, 1);
    EXPECT_EQ(info.HomeFlag, 1);
    EXPECT_EQ(info.Emphasis, 2);
    EXPECT_EQ(info.FrameLength, 576 * 40 * 125 / 16000 + 1);
}

struct TSameStreamCase {
    const char *Name;
    quint32 Next;
    bool Same;
};

class SameStream : public testing::TestWithParam<TSameStreamCase>
{
};

TEST_P(SameStream, ComparesVersionLayerRatesAndMono)
{
    EXPECT_EQ(IsSameStream(kCbr128, GetParam().Next), GetParam().Same);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, SameStream,
    testing::Values(TSameStreamCase{"Identical", kCbr128, true},
                    TSameStreamCase{"Padded", WithPadding(kCbr128), true},
                    TSameStreamCase{"PrivateBit", kCbr128 | 0x10000u, true},
                    TSameStreamCase{"WithCrc", kCbr128 & ~0x100u, true},
                    TSameStreamCase{"OtherBitrate", Header(Mpeg1, Layer3, 10, 0), false},
                    TSameStreamCase{"OtherSampleRate", Header(Mpeg1, Layer3, 9, 1), false},
                    TSameStreamCase{"OtherLayer", Header(Mpeg1, Layer2, 9, 0), false},
                    TSameStreamCase{"Mpeg2", Header(Mpeg2, Layer3, 9, 0), false},
                    TSameStreamCase{"Stereo", Header(Mpeg1, Layer3, 9, 0, 0, Stereo), false}),
    RowName<TSameStreamCase>);

TEST(SameStream, TellsMpeg2FromMpeg25AndStereoModesApart)
{
    EXPECT_FALSE(IsSameStream(Header(Mpeg2, Layer3, 2, 0), Header(Mpeg25, Layer3, 2, 0)));
    EXPECT_TRUE(IsSameStream(Header(Mpeg1, Layer3, 9, 0, 0, Stereo),
                             Header(Mpeg1, Layer3, 9, 0, 0, JointStereo)));
}

TEST(MulDiv, UsesA64BitProduct)
{
    // The loops' 16.16 average frame size: 125 * 64 * 1152 / 44100 bytes.
    EXPECT_EQ(MulDivRound(8192000, 64 * 1152, 44100), 13695687u);
    EXPECT_EQ(MulDivTrunc(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu), 0xFFFFFFFFu);
    EXPECT_EQ(MulDivTrunc(3, 1, 2), 1u);
    EXPECT_EQ(MulDivRound(3, 1, 2), 2u);
    EXPECT_EQ(MulDivRound(5, 1, 4), 1u);
}

// ---- Streams ---------------------------------------------------------------

qint32 ProbeBytes(const QByteArray &data, TMP3FrameInfo &info)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return ProbeMP3Stream(buffer, info);
}

// A built-in loop's layout: a 1024-byte ID3v2 tag, padded 64 kbit/s frames,
// an ID3v1 tag, `size` bytes in all.
QByteArray LoopLayout(int size)
{
    return Id3v2Tag(1024) + PaddedFrames(kLoop64, size - 1024 - 128) + Id3v1Tag();
}

// An ID3v2 tag whose content is `body`.
QByteArray TagHolding(const QByteArray &body)
{
    return Id3v2Tag(10 + int(body.size())).left(10) + body;
}

// A first header that decodes but is not followed by its own kind.
QByteArray FalseSync()
{
    return HeaderBytes(kCbr128) + QByteArray(96, '\x55');
}

// Free-format frames: their length is not in the header, so they are unusable.
QByteArray FreeFormatFrames()
{
    return (HeaderBytes(Header(Mpeg1, Layer3, 0, 0)) + QByteArray(96, '\0')).repeated(20);
}

struct TStreamCase {
    const char *Name;
    QByteArray Data;
    qint32 Ms;
    qint32 Offset;
    qint32 FrameCount;
};

class ProbeStream : public testing::TestWithParam<TStreamCase>
{
};

TEST_P(ProbeStream, MeasuresHandMadeStream)
{
    const TStreamCase &c = GetParam();
    TMP3FrameInfo info;
    EXPECT_EQ(ProbeBytes(c.Data, info), c.Ms);
    EXPECT_EQ(info.Offset, c.Offset);
    EXPECT_EQ(info.FrameCount, c.FrameCount);
}

const QByteArray kMixedRates = Frame(Header(Mpeg1, Layer3, 9, 0)) +
                               Frame(Header(Mpeg1, Layer3, 10, 0)) +
                               Frames(Header(Mpeg1, Layer3, 11, 0), 3);

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ProbeStream,
    testing::Values(
        // 415976 bytes: audio size 415848, L = 13695687, 1986 frames.
        TStreamCase{"LoopSound1", LoopLayout(415976), 51879, 1024, 1986},
        TStreamCase{"LoopSound2", LoopLayout(281394), 35056, 1024, 1342},
        TStreamCase{"Empty", QByteArray(), 0, -1, 0},
        TStreamCase{"NoAudio", QByteArray(20000, '\x7F'), 0, -1, 0},
        TStreamCase{"TwoFramesOnly", Frames(kCbr128, 2), 0, -1, 0},
        // (3 * 417 + 2) / 417 + 1 = 4 frames of 1152 samples.
        TStreamCase{"ThreeFrames", Frames(kCbr128, 3), 104, 0, 4},
        TStreamCase{"FalseSyncBeforeFrames", FalseSync() + Frames(kCbr128, 10), 287, 100, 11},
        // The frames are looked for behind the tags, however long they are.
        TStreamCase{"Id3v2LongerThanScan", Id3v2Tag(9000) + Frames(kCbr128, 30), 809, 9000, 31},
        TStreamCase{"Id3v2OfACoverPicture", Id3v2Tag(150000) + Frames(kCbr128, 30), 809, 150000,
                    31},
        TStreamCase{"Id3v2WithinScan", Id3v2Tag(4096) + Frames(kCbr128, 30), 809, 4096, 31},
        TStreamCase{"TwoId3v2Tags", Id3v2Tag(5000) + Id3v2Tag(5000) + Frames(kCbr128, 30), 809,
                    10000, 31},
        // Picture bytes that look like frames of another kind are not seen.
        TStreamCase{"FramesInsideTheTag",
                    TagHolding(Frames(Header(Mpeg1, Layer3, 5, 0), 8)) + Frames(kCbr128, 30), 809,
                    10 + 8 * 208, 31},
        // A size field that claims more than there is: scanned as data.
        TStreamCase{"Id3v2ClaimsMore", Id3v2Tag(1000000).left(200) + Frames(kCbr128, 30), 809, 200,
                    31},
        // The count alone decides, although the following frames differ.
        TStreamCase{"XingFrameCount", TagFrame(kCbr128, "Xing", 0x0F, 1000) + kMixedRates, 26122, 0,
                    1000},
        TStreamCase{"XingWithoutFrameFlag",
                    TagFrame(kCbr128, "Xing", 0x0E, 1000) + Frames(kCbr128, 9), 287, 0, 11},
        TStreamCase{"InfoTag", TagFrame(kCbr128, "Info", 0x0F, 1000) + Frames(kCbr128, 9), 287, 0,
                    11},
        // A header-like pair of bytes before the frames does not hide the count.
        TStreamCase{"XingBehindFalseSync",
                    FalseSync() + TagFrame(kCbr128, "Xing", 0x0F, 1000) + Frames(kCbr128, 9), 26122,
                    100, 1000},
        // The scan moves on until three frames in a row share one bit rate.
        TStreamCase{"BitrateChangesFirst", kMixedRates, 104, 417 + 522, 4},
        // 3 frames of 32 bytes behind "TAG": 128 bytes, so not an ID3v1 tag.
        TStreamCase{"TagAt128Bytes",
                    QByteArray("TAG") + QByteArray(29, '\0') +
                        Frames(Header(Mpeg1, Layer1, 1, 1), 3),
                    32, 32, 4},
        // 11025 Hz, 8 kbit/s: 52-byte frames of 576 samples.
        TStreamCase{"Mpeg25", Frames(Header(Mpeg25, Layer3, 1, 0), 100), 5276, 0, 101},
        TStreamCase{"Mpeg25FramesBehindMpeg2",
                    Frames(Header(Mpeg2, Layer3, 1, 0), 2) +
                        Frames(Header(Mpeg25, Layer3, 1, 0), 50),
                    2664, 52, 51},
        TStreamCase{"FreeFormat", FreeFormatFrames(), 0, -1, 0}),
    RowName<TStreamCase>);

TEST(ProbeStream, PaddedFramesUseTheAverageFrameSize)
{
    TMP3FrameInfo info;
    EXPECT_EQ(ProbeBytes(LoopLayout(415976), info), 51879);
    EXPECT_EQ(info.Padding, 1);
    EXPECT_EQ(info.AudioSize, 415848 - 1024);
    EXPECT_EQ(info.FrameLength, 208);
    EXPECT_EQ(info.XingPos, 0);
}

// Counts what the probe reads, to hold it to its 8192 + 128 bytes.
class TCountingBuffer : public QBuffer
{
  public:
    qint64 BytesRead = 0;

  protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = QBuffer::readData(data, maxSize);
        BytesRead += std::max<qint64>(n, 0);
        return n;
    }
};

// The tags' headers are read, not the tags: a cover picture costs nothing.
TEST(ProbeStream, ReadsTheTagHeadersAndNotTheTags)
{
    TCountingBuffer stream;
    stream.setData(Id3v2Tag(150000) + Id3v2Tag(20000) + LoopLayout(415976));
    stream.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    TMP3FrameInfo info;
    EXPECT_EQ(ProbeMP3Stream(stream, info), 51879);
    EXPECT_EQ(info.Offset, 170000 + 1024);
    EXPECT_EQ(info.AudioSize, 415848 - 1024);
    EXPECT_LE(stream.BytesRead, 8192 + 128 + 3 * 10);
}

TEST(ProbeStream, MeasuresFromThePositionAndPutsItBack)
{
    const QByteArray before(5000, 'x');
    const QByteArray audio = LoopLayout(415976);
    TCountingBuffer stream;
    stream.setData(before + audio);
    stream.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    ASSERT_TRUE(stream.seek(before.size()));

    TMP3FrameInfo info;
    EXPECT_EQ(ProbeMP3Stream(stream, info), 51879);
    EXPECT_EQ(stream.pos(), before.size());
    EXPECT_EQ(info.Offset, before.size() + 1024);
    EXPECT_EQ(info.AudioSize, 415848 - 1024);
    EXPECT_LE(stream.BytesRead, 8192 + 128);
}

// The loop step measures its loops through Qt resources: stored as they are,
// or compressed (then Qt unpacks them into memory).
struct TResourceCase {
    const char *Name;
    const char *Path;
    bool Compressed;
    qint32 Ms;
    qint32 Offset;
};

class ProbeResource : public testing::TestWithParam<TResourceCase>
{
};

TEST_P(ProbeResource, MeasuresResourceAndLeavesItAtItsStart)
{
    const TResourceCase &c = GetParam();
    ASSERT_EQ(QResource(QString::fromLatin1(c.Path)).compressionAlgorithm() !=
                  QResource::NoCompression,
              c.Compressed);
    QFile resource(QString::fromLatin1(c.Path));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    TMP3FrameInfo info;
    EXPECT_EQ(ProbeMP3Stream(resource, info), c.Ms);
    EXPECT_EQ(info.Offset, c.Offset);
    EXPECT_EQ(resource.pos(), 0);
    EXPECT_EQ(resource.readAll().size(), resource.size());
}

INSTANTIATE_TEST_SUITE_P(Encoded, ProbeResource,
                         testing::Values(TResourceCase{"Plain", ":/PROBE_PLAIN", false, 574, 0},
                                         TResourceCase{"CompressedWithId3v2", ":/PROBE_COMPRESSED",
                                                       true, 744, 98}),
                         RowName<TResourceCase>);

TEST(ProbeStream, RefusesAStreamNotOpenForReading)
{
    QBuffer closed;
    TMP3FrameInfo info;
    EXPECT_THROW(ProbeMP3Stream(closed, info), EVwaError);
}

TEST(ProbeFile, MeasuresFileAndReportsOneThatCannotBeOpened)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("loop.mp3"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(LoopLayout(281394));
    file.close();

    TMP3FrameInfo info;
    EXPECT_EQ(ProbeMP3File(path, info), 35056);
    EXPECT_EQ(info.Offset, 1024);

    const QString missing = dir.filePath(QStringLiteral("missing.mp3"));
    try {
        ProbeMP3File(missing, info);
        ADD_FAILURE() << "no error for a missing file";
    } catch (const EFOpenError &e) {
        EXPECT_TRUE(e.Message().contains(missing)) << e.Message().toStdString();
    }
    EXPECT_THROW(ProbeMP3File(dir.path(), info), EFOpenError);
}

} // namespace
