#include "audio/VoiceFile.h"

#include "audio/MP3Probe.h"
#include "common/TempDir.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace
{

constexpr int kId3v2HeaderSize = 10;
constexpr int kId3v1Size = 128;
// MP3 frames are looked for in windows of this size that overlap by more
// than two of the longest frames (1729 bytes: Layer II, 384 kbit/s, 32 kHz).
constexpr qint32 kScanWindow = 1 << 20;
constexpr qint32 kScanOverlap = 8192;
constexpr int kFramesInARow = 2;
constexpr qint64 kFramesPerBlock = 16384;

QString Quoted(const QString &path)
{
    return QLatin1Char('"') + path + QLatin1Char('"');
}

[[noreturn]] void Refuse(const QString &path, const QString &problem)
{
    throw EVoiceFile(VoiceFileTitle(path) + QLatin1Char(' ') + problem);
}

[[noreturn]] void RefuseCutOff(const QString &path, qint64 size)
{
    Refuse(path, QStringLiteral("is cut off after %1 bytes.").arg(size));
}

[[noreturn]] void RefuseNoSound(const QString &path)
{
    Refuse(path, QStringLiteral("holds no sound."));
}

[[noreturn]] void RefuseNotSound(const QString &path)
{
    Refuse(path, QStringLiteral("is not a WAV or MP3 file."));
}

QByteArray ReadAt(QIODevice &device, qint64 at, qint64 size)
{
    if (!device.seek(at))
        return {};
    return device.read(size);
}

// lame reads a file with one of these endings as MPEG audio, whatever it
// holds; any other by its content.
bool EncoderReadsAsMpeg(const QString &path)
{
    const QString suffix = path.right(4).toLower();
    return suffix == QLatin1String(".mp1") || suffix == QLatin1String(".mp2") ||
           suffix == QLatin1String(".mp3") || suffix == QLatin1String(".mpg");
}

TVoiceInfo CheckWave(QIODevice &device, const QString &path, qint64 size)
{
    TVoiceInfo info;
    try {
        info.Wave = ReadWaveLayout(device);
    } catch (const EWaveFile &e) {
        switch (e.Fault()) {
        case TWaveFault::NotWave:
            RefuseNotSound(path);
        case TWaveFault::CutOff:
            RefuseCutOff(path, size);
        case TWaveFault::NoSound:
            RefuseNoSound(path);
        case TWaveFault::Unsupported:
            Refuse(path, QStringLiteral("holds WAV sound the encoder cannot take: %1. Save it as "
                                        "16-bit PCM WAV or as MP3.")
                             .arg(e.Message()));
        case TWaveFault::Damaged:
            break;
        }
        Refuse(path, QStringLiteral("is a damaged WAV file: %1.").arg(e.Message()));
    }
    if (info.Wave.IsCutOff())
        RefuseCutOff(path, size);
    if (info.Wave.FrameCount() == 0)
        RefuseNoSound(path);
    if (EncoderReadsAsMpeg(path))
        Refuse(path, QStringLiteral("holds WAV sound but its name ends in \"%1\"; rename it to "
                                    "end in \".wav\".")
                         .arg(path.right(4)));
    info.Kind = TVoiceKind::Wave;
    return info;
}

// The end of the ID3v2 tags at the start of the file (0 when there are
// none): a header of "ID3", version, flags and a 28-bit size in four 7-bit
// bytes, a footer of ten more bytes when flag 0x10 is set. -1 when a tag
// claims more than the file holds.
qint64 SkipId3v2Tags(QIODevice &device, qint64 size)
{
    qint64 at = 0;
    for (;;) {
        const QByteArray h = ReadAt(device, at, kId3v2HeaderSize);
        if (h.size() < kId3v2HeaderSize || !h.startsWith("ID3") || quint8(h[3]) == 0xFF ||
            quint8(h[4]) == 0xFF)
            return at;
        qint64 tagSize = 0;
        for (int i = 6; i < 10; ++i) {
            if (quint8(h[i]) & 0x80)
                return at; // not a size: not a tag
            tagSize = tagSize << 7 | quint8(h[i]);
        }
        const bool footer = quint8(h[5]) & 0x10;
        at += kId3v2HeaderSize + tagSize + (footer ? kId3v2HeaderSize : 0);
        if (at > size)
            return -1;
    }
}

// The first of kFramesInARow chained frames in [from, end), scanning the
// file in overlapping windows; -1 when there is none.
qint64 FindFrames(QIODevice &device, qint64 from, qint64 end)
{
    for (qint64 at = from; at < end; at += kScanWindow - kScanOverlap) {
        const QByteArray window = ReadAt(device, at, std::min<qint64>(kScanWindow, end - at));
        const auto *bytes = reinterpret_cast<const quint8 *>(window.constData());
        const qint32 found = FindChainedFrames(bytes, qint32(window.size()), 0, kFramesInARow);
        if (found >= 0)
            return at + found;
        if (at + window.size() >= end)
            break;
    }
    return -1;
}

TVoiceInfo CheckMP3(QIODevice &device, const QString &path, qint64 size)
{
    const qint64 start = SkipId3v2Tags(device, size);
    if (start < 0)
        RefuseCutOff(path, size);
    qint64 end = size;
    if (end - start > kId3v1Size && ReadAt(device, end - kId3v1Size, 3) == "TAG")
        end -= kId3v1Size;
    if (start >= end)
        RefuseNoSound(path); // tags and nothing else

    TVoiceInfo info;
    info.Kind = TVoiceKind::MP3;
    info.FirstFrame = FindFrames(device, start, end);
    if (info.FirstFrame >= 0)
        return info;

    // One frame alone, and nothing behind it: MP3, but too little to hear.
    const QByteArray head = ReadAt(device, start, 4);
    if (head.size() == 4) {
        const quint32 header = qFromLittleEndian<quint32>(head.constData());
        TMP3FrameInfo frame;
        if (IsFrameSync(header) && DecodeFrameHeader(frame, 0, header) &&
            start + frame.FrameLength + 3 >= end)
            Refuse(path, QStringLiteral("holds no sound: it is a single MP3 frame."));
    }
    RefuseNotSound(path);
}

// Speaker positions of the extensible layout's channel mask.
enum : quint32 {
    kFrontLeft = 0x1,
    kFrontRight = 0x2,
    kBackLeft = 0x10,
    kBackRight = 0x20,
    kFrontLeftOfCentre = 0x40,
    kFrontRightOfCentre = 0x80,
    kSideLeft = 0x200,
    kSideRight = 0x400,
    kTopFrontLeft = 0x1000,
    kTopFrontRight = 0x4000,
    kTopBackLeft = 0x8000,
    kTopBackRight = 0x20000,
    kLeftSpeakers =
        kFrontLeft | kBackLeft | kFrontLeftOfCentre | kSideLeft | kTopFrontLeft | kTopBackLeft,
    kRightSpeakers = kFrontRight | kBackRight | kFrontRightOfCentre | kSideRight | kTopFrontRight |
                     kTopBackRight,
};

// Each input channel's weight in each output channel, normalised so that
// every output channel's weights add up to 1.
std::vector<std::array<double, 2>> MixWeights(const TWaveLayout &layout)
{
    const int channels = layout.Format.Channels;
    std::vector<std::array<double, 2>> weights(size_t(channels), {0.0, 0.0});
    if (channels <= 2) {
        for (int c = 0; c < channels; ++c)
            weights[size_t(c)][size_t(c)] = 1.0;
        return weights;
    }
    quint32 mask = layout.ChannelMask;
    for (int c = 0; c < channels; ++c) {
        // The c-th speaker of the mask; the standard order without one;
        // channels beyond the mask's speakers have no place.
        quint32 speaker = 0;
        if (mask != 0) {
            speaker = mask & (~mask + 1);
            mask &= mask - 1;
        } else if (layout.ChannelMask == 0 && c < 18) {
            speaker = quint32(1) << c;
        }
        auto &w = weights[size_t(c)];
        if (speaker & kLeftSpeakers)
            w = {1.0, 0.0};
        else if (speaker & kRightSpeakers)
            w = {0.0, 1.0};
        else
            w = {M_SQRT1_2, M_SQRT1_2};
    }
    double sums[2] = {0.0, 0.0};
    for (const auto &w : weights) {
        sums[0] += w[0];
        sums[1] += w[1];
    }
    for (auto &w : weights)
        for (int side = 0; side < 2; ++side)
            w[size_t(side)] = sums[side] > 0 ? w[size_t(side)] / sums[side] : 0.0;
    return weights;
}

// One sample as a fraction of full scale. Float samples are clipped to full
// scale here, before any mixing: infinities of both signs in one frame (or
// one times a weight of 0) would otherwise mix to NaN.
double SampleAt(const uchar *p, const TWaveFormat &format)
{
    if (format.Encoding == TWaveFormat::Float) {
        const float value = qFromLittleEndian<float>(p);
        return std::isnan(value) ? 0.0 : std::clamp(double(value), -1.0, 1.0);
    }
    switch (format.BitsPerSample) {
    case 8:
        return (int(p[0]) - 128) / 128.0;
    case 16:
        return qFromLittleEndian<qint16>(p) / 32768.0;
    case 24: {
        const qint32 value = qint32(quint32(p[0]) << 8 | quint32(p[1]) << 16 | quint32(p[2]) << 24);
        return (value >> 8) / 8388608.0;
    }
    default:
        return qFromLittleEndian<qint32>(p) / 2147483648.0;
    }
}

qint16 ToSample16(double value)
{
    const double scaled = std::clamp(std::round(value * 32768.0), -32768.0, 32767.0);
    return qint16(scaled);
}

// Converts the sound of the WAV file in `device` block by block into `out`.
void ConvertSound(QIODevice &device, const TWaveLayout &layout, QIODevice &out)
{
    const TWaveFormat to = ConvertedFormat(layout.Format);
    const qint64 frames = layout.FrameCount();
    const qint64 outBytes = frames * to.BlockAlign();
    if (outBytes > qint64(std::numeric_limits<quint32>::max()) - 58)
        throw EWaveFile(QStringLiteral("the converted sound would exceed the 4 GB a WAV file "
                                       "can hold"),
                        TWaveFault::Unsupported);
    if (out.write(WaveHeaderBytes(to, quint32(outBytes))) < 0)
        throw EWaveFile(out.errorString());
    if (!device.seek(layout.DataOffset))
        throw EWaveFile(device.errorString(), TWaveFault::CutOff);
    const qint64 inFrame = layout.Format.BlockAlign();
    QByteArray converted;
    for (qint64 done = 0; done < frames;) {
        const qint64 count = std::min(kFramesPerBlock, frames - done);
        const QByteArray block = device.read(count * inFrame);
        if (block.size() != count * inFrame)
            throw EWaveFile(QStringLiteral("the sound data ends early"), TWaveFault::CutOff);
        converted.resize(count * to.BlockAlign());
        ConvertFrames(layout, block.constData(), count, converted.data());
        if (out.write(converted) != converted.size())
            throw EWaveFile(out.errorString());
        done += count;
    }
}

} // namespace

QString VoiceFileTitle(const QString &path)
{
    try {
        if (QFileInfo(path).absoluteFilePath().startsWith(GetTempDir()))
            return QStringLiteral("The recording");
    } catch (const EVwaError &) {
        // Without a private temporary folder no recording lies there.
    }
    return QStringLiteral("The voice file ") + Quoted(path);
}

TVoiceInfo CheckVoiceDevice(QIODevice &device, const QString &path)
{
    const qint64 size = device.size();
    if (size == 0)
        Refuse(path, QStringLiteral("holds no sound: it is empty."));
    if (ReadAt(device, 0, 4) == "RIFF")
        return CheckWave(device, path, size);
    return CheckMP3(device, path, size);
}

TVoiceInfo CheckVoiceFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Refuse(path, QStringLiteral("cannot be opened: %1.").arg(file.errorString()));
    return CheckVoiceDevice(file, path);
}

bool NeedsConversion(const TWaveLayout &layout)
{
    return layout.Format.Encoding == TWaveFormat::Float || layout.Format.Channels > 2;
}

TWaveFormat ConvertedFormat(const TWaveFormat &format)
{
    TWaveFormat to;
    to.Encoding = TWaveFormat::Pcm;
    to.BitsPerSample = 16;
    to.Channels = format.Channels == 1 ? 1 : 2;
    to.SamplesPerSec = format.SamplesPerSec;
    return to;
}

void ConvertFrames(const TWaveLayout &layout, const char *in, qint64 count, char *out)
{
    const TWaveFormat &from = layout.Format;
    const int channels = from.Channels;
    const int outChannels = ConvertedFormat(from).Channels;
    const int sampleBytes = from.BitsPerSample / 8;
    const auto weights = MixWeights(layout);
    const auto *p = reinterpret_cast<const uchar *>(in);
    for (qint64 f = 0; f < count; ++f) {
        double mixed[2] = {0.0, 0.0};
        for (int c = 0; c < channels; ++c, p += sampleBytes) {
            const double value = SampleAt(p, from);
            mixed[0] += weights[size_t(c)][0] * value;
            mixed[1] += weights[size_t(c)][1] * value;
        }
        for (int c = 0; c < outChannels; ++c, out += 2)
            qToLittleEndian<qint16>(ToSample16(mixed[c]), out);
    }
}

QByteArray ConvertWaveBytes(const QByteArray &bytes)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    const TWaveLayout layout = ReadWaveLayout(in);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ConvertSound(in, layout, out);
    return out.data();
}

TEncoderSource::TEncoderSource(QString path) : FPath(std::move(path))
{
}

TEncoderSource::TEncoderSource(std::unique_ptr<QTemporaryFile> converted)
    : FPath(converted->fileName()), FConverted(std::move(converted))
{
}

TEncoderSource::TEncoderSource(TEncoderSource &&) noexcept = default;
TEncoderSource &TEncoderSource::operator=(TEncoderSource &&) noexcept = default;
TEncoderSource::~TEncoderSource() = default;

TEncoderSource PrepareVoiceForEncoder(const QString &path)
{
    const TVoiceInfo info = CheckVoiceFile(path);
    if (info.Kind != TVoiceKind::Wave || !NeedsConversion(info.Wave))
        return TEncoderSource(path);

    QFile in(path);
    // In this run's own folder, which goes with the run however it ends.
    auto out = std::make_unique<QTemporaryFile>(RunTempDir() + QStringLiteral("voice-XXXXXX.wav"));
    try {
        if (!in.open(QIODevice::ReadOnly))
            throw EWaveFile(in.errorString());
        if (!out->open())
            throw EWaveFile(out->errorString());
        ConvertSound(in, info.Wave, *out);
        if (!out->flush())
            throw EWaveFile(out->errorString());
        out->close();
    } catch (const EWaveFile &e) {
        if (e.Fault() == TWaveFault::CutOff)
            RefuseCutOff(path, in.size()); // it changed since the check
        // A write into the temporary folder that failed names the folder,
        // and a full one says so (a short write carries no reason).
        const QString folder = QFileInfo(out->fileTemplate()).path();
        const bool full = FileSystemIsFull(folder);
        if (full || out->error() == QFileDevice::WriteError ||
            out->error() == QFileDevice::OpenError)
            Refuse(path, QStringLiteral("could not be converted for the encoder: the copy in the "
                                        "temporary folder \"%1\" could not be written: %2.")
                             .arg(folder, full ? QString::fromLocal8Bit(std::strerror(ENOSPC))
                                               : e.Message()));
        Refuse(path,
               QStringLiteral("could not be converted for the encoder: %1.").arg(e.Message()));
    }
    return TEncoderSource(std::move(out));
}
