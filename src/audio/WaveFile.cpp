#include "audio/WaveFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace
{

// The sum of what WaveHeaderBytes appends: 12 bytes of RIFF and WAVE, 8 + 18 for "fmt ", 8 + 4 for
// "fact" and 8 for the head of "data". A change to any of those chunks must change this too.
const int kHeaderSize = 58;
const quint16 kExtensible = 0xFFFE;

void PutU16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void PutU32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Neither this nor U32At checks the range: the caller must have made sure that the bytes from `at`
// on are there.
quint16 U16At(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 U32At(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The format chunk's fields, from its first bytes (`size` is its size field).
TWaveFormat ParseFormatChunk(const QByteArray &bytes, quint32 size, quint16 &tag,
                             quint32 &channelMask)
{
    // Must stay ahead of the reads below: the caller fetches no more bytes than the size field
    // names, so a shorter chunk would be read past its end.
    if (size < 16)
        throw EWaveFile(QCoreApplication::translate("WaveFile", "the format chunk is too short"));
    TWaveFormat format;
    tag = U16At(bytes, 0);
    quint16 encoding = tag;
    format.Channels = U16At(bytes, 2);
    format.SamplesPerSec = U32At(bytes, 4);
    format.BitsPerSample = U16At(bytes, 14);
    // The extensible layout names the speakers and, in its sub-format, the
    // real encoding.
    channelMask = 0;
    // The sub-format ends at byte 26. An extensible chunk shorter than that keeps 0xFFFE as its
    // encoding, matches neither PCM nor float and is refused as unsupported.
    if (tag == kExtensible && size >= 26) {
        channelMask = U32At(bytes, 20);
        encoding = U16At(bytes, 24);
    }
    const bool pcm =
        encoding == TWaveFormat::Pcm && (format.BitsPerSample == 8 || format.BitsPerSample == 16 ||
                                         format.BitsPerSample == 24 || format.BitsPerSample == 32);
    const bool flt = encoding == TWaveFormat::Float && format.BitsPerSample == 32;
    if (!pcm && !flt)
        throw EWaveFile(
            (encoding == TWaveFormat::Pcm || encoding == TWaveFormat::Float
                 ? QCoreApplication::translate("WaveFile", "its samples have %1 bits")
                       .arg(format.BitsPerSample)
                 : QCoreApplication::translate("WaveFile", "its sound is compressed (format %1)")
                       .arg(encoding)) +
                QCoreApplication::translate("WaveFile",
                                            "; only uncompressed PCM of 8, 16, 24 or 32 bits and "
                                            "32-bit float can be read"),
            TWaveFault::Unsupported);
    // Limits far beyond any real sound keep the byte arithmetic in range.
    if (format.Channels == 0 || format.Channels > 32 || format.SamplesPerSec == 0 ||
        format.SamplesPerSec > 768000)
        throw EWaveFile(
            QCoreApplication::translate("WaveFile", "the format chunk names %1 channels at %2 Hz")
                .arg(format.Channels)
                .arg(format.SamplesPerSec));
    // The encoding stored is the resolved one, so an extensible file comes out as plain Pcm or
    // Float; only `tag` still tells how it was labelled.
    format.Encoding = flt ? TWaveFormat::Float : TWaveFormat::Pcm;
    return format;
}

// Reads up to `size` bytes at `at`; fewer when the file ends first.
QByteArray ReadAt(QIODevice &device, qint64 at, qint64 size)
{
    // A failed seek looks like a read past the end, so callers need only compare the size they got
    // with the size they wanted.
    if (!device.seek(at))
        return {};
    return device.read(size);
}

// 24-bit samples become the upper three bytes of 32-bit ones.
QByteArray Widen24To32(const QByteArray &data)
{
    // Samples are little-endian, so the zero goes first, as the lowest byte: 56 34 12 (0x123456)
    // becomes 00 56 34 12 (0x12345600). The value grows 256 times along with full scale, so the
    // loudness stays the same. One or two bytes left over at the end are dropped.
    QByteArray wide;
    wide.reserve(data.size() / 3 * 4);
    for (qsizetype i = 0; i + 3 <= data.size(); i += 3) {
        wide.append('\0');
        wide.append(data.constData() + i, 3);
    }
    return wide;
}

} // namespace

QByteArray WaveHeaderBytes(const TWaveFormat &format, quint32 dataSize)
{
    QByteArray out;
    out.reserve(kHeaderSize);
    out.append("RIFF");
    // The RIFF size leaves out its own 8-byte head: 50 for an empty recording, 50 more than the
    // sound otherwise.
    PutU32(out, kHeaderSize - 8 + dataSize);
    out.append("WAVE");
    out.append("fmt ");
    PutU32(out, 18);
    PutU16(out, format.Encoding);
    PutU16(out, format.Channels);
    PutU32(out, format.SamplesPerSec);
    PutU32(out, quint32(format.BytesPerSec()));
    PutU16(out, quint16(format.BlockAlign()));
    PutU16(out, format.BitsPerSample);
    // The length of the format extension, none here; these two bytes make the chunk 18 bytes long
    // instead of 16.
    PutU16(out, 0);
    out.append("fact");
    PutU32(out, 4);
    // The "fact" chunk counts sample frames, not bytes: 9600 bytes of 16-bit mono give 4800. The
    // format must have at least one channel and 8 bits, or this divides by zero.
    PutU32(out, dataSize / quint32(format.BlockAlign()));
    out.append("data");
    PutU32(out, dataSize);
    return out;
}

QByteArray WaveFileBytes(const TWaveFormat &format, const QByteArray &data)
{
    return WaveHeaderBytes(format, quint32(data.size())) + data;
}

TWaveLayout ReadWaveLayout(QIODevice &device)
{
    const qint64 fileSize = device.size();
    const QByteArray riff = ReadAt(device, 0, 12);
    if (!riff.startsWith("RIFF"))
        throw EWaveFile(QCoreApplication::translate("WaveFile", "not a WAV file"),
                        TWaveFault::NotWave);
    // Up to 8 bytes nothing follows the size field, and the empty rest counts as a beginning of
    // "WAVE". With 10 bytes, a rest of "WA" is a file cut off, while "XY" is another kind of file.
    if (riff.size() < 12) {
        // It ends inside a header that starts as a WAV file's does.
        if (QByteArrayLiteral("WAVE").startsWith(riff.mid(8)))
            throw EWaveFile(QCoreApplication::translate("WaveFile", "not a WAV file"),
                            TWaveFault::CutOff);
        throw EWaveFile(QCoreApplication::translate("WaveFile", "not a WAV file"),
                        TWaveFault::NotWave);
    }
    if (riff.mid(8, 4) != "WAVE")
        throw EWaveFile(QCoreApplication::translate("WaveFile", "not a WAV file"),
                        TWaveFault::NotWave);

    TWaveLayout layout;
    bool haveFormat = false;
    qint64 at = 12;
    // Each round moves on by at least the 8 bytes of a chunk head, so even chunks of size 0 cannot
    // hold the loop up. Unknown chunks are stepped over unread.
    while (at + 8 <= fileSize) {
        const QByteArray head = ReadAt(device, at, 8);
        if (head.size() < 8)
            break;
        const QByteArray id = head.left(4);
        const quint32 size = U32At(head, 4);
        const qint64 body = at + 8;
        // What the file really holds of the chunk; never negative, as the loop condition keeps
        // `body` within the file.
        const qint64 available = std::min<qint64>(size, fileSize - body);
        if (id == "fmt ") {
            // The fields read: 16 bytes, 26 for the extensible layout's
            // speakers and sub-format.
            const qint64 wanted = std::min<quint32>(size, 26);
            const QByteArray fields = ReadAt(device, body, wanted);
            if (available < wanted || fields.size() < wanted)
                throw EWaveFile(
                    QCoreApplication::translate("WaveFile", "the format chunk is cut short"),
                    TWaveFault::CutOff);
            layout.Format = ParseFormatChunk(fields, size, layout.FormatTag, layout.ChannelMask);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                throw EWaveFile(QCoreApplication::translate(
                    "WaveFile", "the sound data comes before its format"));
            layout.DataOffset = body;
            layout.DeclaredDataSize = size;
            layout.PresentDataSize = available;
            return layout;
        }
        // Chunks are padded to an even size; a missing pad byte at the very
        // end cuts nothing off.
        if (body + qint64(size) == fileSize) {
            // Without this, a last chunk of odd size and no pad byte would put `at` one past the
            // end, and the test below would report the file as cut off.
            at = fileSize;
            break;
        }
        // A chunk of 5 bytes moves on by 6. When the size field claims more than the file holds,
        // `at` lands beyond the end, which ends the loop and marks the file as cut off.
        at = body + qint64(size) + (size & 1);
    }
    // A file that ends inside a chunk was cut off; one whose chunks end with
    // it has no sound.
    const TWaveFault fault = at != fileSize ? TWaveFault::CutOff
                             : haveFormat   ? TWaveFault::NoSound
                                            : TWaveFault::Damaged;
    throw EWaveFile(haveFormat
                        ? QCoreApplication::translate("WaveFile", "the file holds no sound data")
                        : QCoreApplication::translate("WaveFile", "the file has no format chunk"),
                    fault);
}

TWaveSound ParseWaveFile(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const TWaveLayout layout = ReadWaveLayout(buffer);
    // A data chunk that claims more than the file holds (a stream cut off)
    // gives the whole frames that are there.
    TWaveSound sound;
    sound.Format = layout.Format;
    // FrameCount() rounds down: 10 bytes present of 16-bit stereo, at 4 bytes a frame, give 2
    // frames and 8 bytes.
    sound.Data = bytes.mid(layout.DataOffset, layout.FrameCount() * layout.Format.BlockAlign());
    if (sound.Format.BitsPerSample == 24) {
        sound.Data = Widen24To32(sound.Data);
        // The format must change together with the data, or BlockAlign() would still count 3 bytes
        // a sample.
        sound.Format.BitsPerSample = 32;
    }
    return sound;
}

QString CreateRecordingFile(const QString &folder)
{
    // The first free name is taken by creating it: another recorder (a second
    // wizard, a test beside this one) may take the same name between a look
    // and the creation, and then the next name is tried.
    QString path;
    QFile file;
    for (int n = 0;; ++n) {
        path = folder + QStringLiteral("Wave%1.wav").arg(n);
        if (QFileInfo::exists(path))
            continue;
        file.setFileName(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        if (!QFileInfo::exists(path) || n >= 100000)
            throw EWaveFile(QCoreApplication::translate("WaveFile", "Unable to create %1: %2")
                                .arg(path, file.errorString()));
    }
    const QByteArray header = WaveFileBytes(TWaveFormat{}, {});
    if (file.write(header) != header.size()) {
        const QString reason = file.errorString();
        file.remove();
        throw EWaveFile(
            QCoreApplication::translate("WaveFile", "Unable to write %1: %2").arg(path, reason));
    }
    return path;
}
