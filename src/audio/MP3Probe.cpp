#include "audio/MP3Probe.h"

#include "common/FileKind.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <algorithm>
#include <cstring>
#include <limits>

namespace
{

constexpr qint32 kScanSize = 8192;   // bytes searched for the first frame
constexpr qint32 kId3v1Size = 128;   // the "TAG" trailer at the end of a file
constexpr int kId3v2HeaderSize = 10; // also the size of its footer
constexpr int kFramesToConfirm = 3;  // the first frame and two followers
constexpr int kFramesToFollow = 8;   // enough to see whether any frame is padded
constexpr quint32 kFixedOne = 65536; // 1.0 in the 16.16 frame-size figure

quint8 Byte(quint32 header, int index)
{
    return quint8(header >> (8 * index));
}

// b1 bits 4-3: 0 = MPEG-2.5, 1 = reserved, 2 = MPEG-2, 3 = MPEG-1.
int VersionOf(quint32 header)
{
    return (Byte(header, 1) >> 3) & 3;
}

int LayerOf(quint32 header)
{
    return (Byte(header, 1) >> 1) & 3;
}

int BitrateIndexOf(quint32 header)
{
    return Byte(header, 2) >> 4;
}

int SampleRateIndexOf(quint32 header)
{
    return (Byte(header, 2) >> 2) & 3;
}

bool IsMono(quint32 header)
{
    return (Byte(header, 3) >> 6) == 3;
}

quint32 HeaderAt(const quint8 *buffer, qint64 position)
{
    const quint8 *b = buffer + position;
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

quint32 BigEndianAt(const quint8 *buffer, qint64 position)
{
    const quint8 *b = buffer + position;
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

qint32 BitrateOf(const TMP3FrameInfo &info)
{
    return kMP3Bitrates[info.Id][info.Layer][info.BitrateIndex];
}

// The frame count of a "Xing" tag in the frame at `position`, when the tag is
// there and says that it holds one. Encoders put the tag where the first
// frame's side information ends; a CRC after the header is not allowed for.
bool ReadXingFrameCount(const quint8 *buffer, qint32 n, qint64 position, const TMP3FrameInfo &frame,
                        qint32 &xingPos, quint32 &frames)
{
    const qint64 x = position + 4 + kMP3SideInfoSizes[frame.Id][frame.ChannelMode];
    if (x + 12 >= n || std::memcmp(buffer + x, "Xing", 4) != 0)
        return false;
    constexpr quint8 kFramesFieldPresent = 1;
    if (!(buffer[x + 7] & kFramesFieldPresent))
        return false;
    xingPos = qint32(x);
    frames = BigEndianAt(buffer, x + 8);
    return true;
}

// How many frames of the same stream (or, with `sameBitrate` false, of the
// same kind) follow one another from the frame in `first` on (itself
// included, at most kFramesToFollow), and whether any of them is padded.
int CountChainedFrames(const quint8 *buffer, qint32 n, const TMP3FrameInfo &first, bool &padSeen,
                       bool sameBitrate = true)
{
    padSeen = first.Padding != 0;
    int count = 1;
    qint64 q = qint64(first.Offset) + first.FrameLength;
    while (q + 3 < n) {
        const quint32 next = HeaderAt(buffer, q);
        TMP3FrameInfo frame;
        const bool continues =
            sameBitrate ? IsSameStream(first.Header, next) : IsSameKind(first.Header, next);
        if (!IsFrameSync(next) || !continues || !DecodeFrameHeader(frame, qint32(q), next))
            break;
        padSeen = padSeen || frame.Padding != 0;
        if (++count == kFramesToFollow)
            break;
        q += frame.FrameLength;
    }
    return count;
}

qint32 DurationMs(quint32 frames, const TMP3FrameInfo &info)
{
    // The sample count wraps at 32 bits, past 27 hours at 44100 Hz: far
    // beyond any message or loop.
    const quint32 samples = frames * quint32(info.SamplesPerFrame);
    return qint32(MulDivTrunc(samples, 1000, quint32(MP3SampleRate(info))));
}

// Seeks the stream back to where it was when this goes out of scope.
class TPositionKeeper
{
  public:
    explicit TPositionKeeper(QIODevice &stream) : Stream(stream), Start(stream.pos()) {}
    ~TPositionKeeper() { Stream.seek(Start); }
    TPositionKeeper(const TPositionKeeper &) = delete;
    TPositionKeeper &operator=(const TPositionKeeper &) = delete;
    qint64 Position() const { return Start; }

  private:
    QIODevice &Stream;
    const qint64 Start;
};

bool EndsWithId3v1Tag(QIODevice &stream)
{
    char tag[3];
    return stream.seek(stream.size() - kId3v1Size) && stream.read(tag, 3) == 3 &&
           std::memcmp(tag, "TAG", 3) == 0;
}

} // namespace

quint32 MulDivTrunc(quint32 a, quint32 b, quint32 c)
{
    return quint32(quint64(a) * b / c);
}

quint32 MulDivRound(quint32 a, quint32 b, quint32 c)
{
    return quint32((quint64(a) * b + c / 2) / c);
}

qint32 MP3SampleRate(const TMP3FrameInfo &info)
{
    return kMP3SampleRates[VersionOf(info.Header)][info.SampleRateIndex];
}

bool IsFrameSync(quint32 header)
{
    constexpr int kReservedVersion = 1;
    return Byte(header, 0) == 0xFF && (Byte(header, 1) & 0xE0) == 0xE0 &&
           VersionOf(header) != kReservedVersion && LayerOf(header) != 0 &&
           BitrateIndexOf(header) != 15 && SampleRateIndexOf(header) != 3;
}

bool IsSameStream(quint32 first, quint32 next)
{
    constexpr quint8 kVersionAndLayer = 0x1E;      // b1 bits 4-1
    constexpr quint8 kBitrateAndSampleRate = 0xFC; // b2 bits 7-2
    return ((Byte(first, 1) ^ Byte(next, 1)) & kVersionAndLayer) == 0 &&
           ((Byte(first, 2) ^ Byte(next, 2)) & kBitrateAndSampleRate) == 0 &&
           IsMono(first) == IsMono(next);
}

bool IsSameKind(quint32 first, quint32 next)
{
    constexpr quint8 kVersionAndLayer = 0x1E; // b1 bits 4-1
    constexpr quint8 kSampleRate = 0x0C;      // b2 bits 3-2
    return ((Byte(first, 1) ^ Byte(next, 1)) & kVersionAndLayer) == 0 &&
           ((Byte(first, 2) ^ Byte(next, 2)) & kSampleRate) == 0 && IsMono(first) == IsMono(next);
}

bool DecodeFrameHeader(TMP3FrameInfo &info, qint32 position, quint32 header)
{
    const quint8 b1 = Byte(header, 1);
    const quint8 b2 = Byte(header, 2);
    const quint8 b3 = Byte(header, 3);
    info.Offset = position;
    info.Header = header;
    info.Id = (b1 >> 3) & 1;
    info.Mpeg25 = VersionOf(header) == 0;
    info.Layer = LayerOf(header);
    info.Protection = b1 & 1;
    info.BitrateIndex = BitrateIndexOf(header);
    info.SampleRateIndex = SampleRateIndexOf(header);
    info.Padding = (b2 >> 1) & 1;
    info.Private = b2 & 1;
    info.ChannelMode = b3 >> 6;
    info.ModeExtension = (b3 >> 4) & 3;
    info.CopyFlag = (b3 >> 3) & 1;
    info.HomeFlag = (b3 >> 2) & 1;
    info.Emphasis = b3 & 3;

    const qint32 samples = kMP3SamplesPerFrame[info.Id][info.Layer];
    const qint32 slot = kMP3SlotSizes[info.Layer];
    const qint32 rate = MP3SampleRate(info);
    const qint32 kbps = BitrateOf(info);
    if (samples <= 0 || slot <= 0 || rate < 1 || kbps <= 0)
        return false;
    info.FrameLength = qint32(MulDivTrunc(quint32(samples), quint32(kbps) * 125, quint32(rate))) +
                       slot * info.Padding;
    info.SamplesPerFrame = samples;
    return true;
}

qint32 FindChainedFrames(const quint8 *buffer, qint32 n, qint32 from, int count)
{
    for (qint64 p = std::max(from, 0); p + 3 < n; ++p) {
        const quint32 header = HeaderAt(buffer, p);
        TMP3FrameInfo info;
        if (!IsFrameSync(header) || !DecodeFrameHeader(info, qint32(p), header))
            continue;
        bool padSeen = false;
        if (CountChainedFrames(buffer, n, info, padSeen, false) >= count)
            return qint32(p);
    }
    return -1;
}

qint64 SkipId3v2Tags(QIODevice &device, qint64 from, qint64 end)
{
    qint64 at = from;
    for (;;) {
        char h[kId3v2HeaderSize];
        if (at + kId3v2HeaderSize > end || !device.seek(at) ||
            device.read(h, kId3v2HeaderSize) != kId3v2HeaderSize || std::memcmp(h, "ID3", 3) != 0 ||
            quint8(h[3]) == 0xFF || quint8(h[4]) == 0xFF)
            return at;
        qint64 tagSize = 0;
        for (int i = 6; i < 10; ++i) {
            if (quint8(h[i]) & 0x80)
                return at; // not a size: not a tag
            tagSize = tagSize << 7 | quint8(h[i]);
        }
        const bool footer = quint8(h[5]) & 0x10;
        at += kId3v2HeaderSize + tagSize + (footer ? kId3v2HeaderSize : 0);
        if (at > end)
            return -1;
    }
}

qint32 ProbeMP3Buffer(const quint8 *buffer, qint32 n, qint32 audioSize, TMP3FrameInfo &info)
{
    info = TMP3FrameInfo{};
    bool padSeen = false;
    for (qint64 p = 0; p + 3 < n; ++p) {
        const quint32 header = HeaderAt(buffer, p);
        if (!IsFrameSync(header))
            continue;
        if (!DecodeFrameHeader(info, qint32(p), header)) {
            info = TMP3FrameInfo{};
            continue;
        }
        // A frame count is trusted without further confirmation: the frames
        // of a VBR stream differ in bit rate. It is looked for behind every
        // usable header, not just the first: text in an ID3v2 tag can look
        // like a header (a UTF-16 byte-order mark is FF FE) and would hide
        // the real count behind it.
        quint32 frames = 0;
        if (ReadXingFrameCount(buffer, n, p, info, info.XingPos, frames)) {
            info.FrameCount = qint32(frames);
            return DurationMs(frames, info);
        }
        if (CountChainedFrames(buffer, n, info, padSeen) >= kFramesToConfirm)
            break;
        info = TMP3FrameInfo{};
    }
    if (info.Offset < 0)
        return 0;

    info.Padding = padSeen;
    // Frame size in 16.16 fixed point. When some frames are padded, the
    // average frame length of the bit rate (125 * kbps * samples / rate bytes)
    // stands for all of them.
    const quint32 rate = quint32(MP3SampleRate(info));
    const quint32 kbps = quint32(BitrateOf(info));
    const quint32 frameSize =
        padSeen ? MulDivRound(125 * kFixedOne, kbps * quint32(info.SamplesPerFrame), rate)
                : quint32(info.FrameLength) * kFixedOne;
    const quint32 bytes = quint32(audioSize) - quint32(info.Offset) + 2;
    info.FrameCount = qint32(MulDivTrunc(bytes, kFixedOne, frameSize) + 1);
    return DurationMs(quint32(info.FrameCount), info);
}

qint32 ProbeMP3Stream(QIODevice &stream, TMP3FrameInfo &info)
{
    if (!stream.isReadable() || stream.isSequential())
        throw EVwaError(QStringLiteral("The audio cannot be measured: its stream is not open "
                                       "for reading or cannot seek."));
    const TPositionKeeper keeper(stream);
    const qint64 start = keeper.Position();
    qint64 size = stream.size() - start;
    if (size > kId3v1Size && EndsWithId3v1Tag(stream))
        size -= kId3v1Size;
    // Sizes beyond the 32-bit figures of the record (days of audio) are
    // measured as if the audio ended there.
    size = std::clamp<qint64>(size, 0, std::numeric_limits<qint32>::max());

    // The frames are looked for behind the tags, which an ID3v2 tag's size
    // field says where they end: a cover picture would fill the first 8192
    // bytes, and a picture's bytes can look like frame headers.
    const qint64 tagsEnd = SkipId3v2Tags(stream, start, start + size);
    const qint32 skipped = tagsEnd < 0 ? 0 : qint32(tagsEnd - start);
    QByteArray head(qint32(std::min<qint64>(size - skipped, kScanSize)), Qt::Uninitialized);
    qint64 got = 0;
    if (stream.seek(start + skipped))
        got = std::max<qint64>(stream.read(head.data(), head.size()), 0);
    const qint32 result = ProbeMP3Buffer(reinterpret_cast<const quint8 *>(head.constData()),
                                         qint32(got), qint32(size) - skipped, info);
    if (info.Offset >= 0) {
        info.Offset += skipped;
        info.AudioSize = qint32(size) - info.Offset;
        info.Offset += qint32(start);
    }
    return result;
}

qint32 ProbeMP3File(const QString &path, TMP3FrameInfo &info)
{
    // A named pipe or a device is not opened: reading it would wait for a
    // writer, or never end.
    if (QFileInfo::exists(path)) {
        const QString problem = NotAFileProblem(path);
        if (!problem.isEmpty())
            throw EFOpenError(QStringLiteral("Cannot open file \"%1\": it %2").arg(path, problem));
    }
    QFile file(path);
    // Unbuffered: a buffered file would read ahead 16 KiB instead of the
    // 8192 bytes the probe looks at.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw EFOpenError(
            QStringLiteral("Cannot open file \"%1\": %2").arg(path, file.errorString()));
    return ProbeMP3Stream(file, info);
}
