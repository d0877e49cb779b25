#include "audio/WaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace
{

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

quint16 U16At(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 U32At(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

TWaveFormat ParseFormatChunk(const QByteArray &bytes, qsizetype at, quint32 size)
{
    if (size < 16)
        throw EWaveFile(QStringLiteral("the format chunk is too short"));
    TWaveFormat format;
    quint16 tag = U16At(bytes, at);
    format.Channels = U16At(bytes, at + 2);
    format.SamplesPerSec = U32At(bytes, at + 4);
    format.BitsPerSample = U16At(bytes, at + 14);
    // The extensible layout names the real encoding in its sub-format.
    if (tag == kExtensible && size >= 26)
        tag = U16At(bytes, at + 24);
    const bool pcm =
        tag == TWaveFormat::Pcm && (format.BitsPerSample == 8 || format.BitsPerSample == 16 ||
                                    format.BitsPerSample == 24 || format.BitsPerSample == 32);
    const bool flt = tag == TWaveFormat::Float && format.BitsPerSample == 32;
    if (!pcm && !flt)
        throw EWaveFile(QStringLiteral("the sound is compressed (format %1, %2 bits); only "
                                       "uncompressed PCM can be played")
                            .arg(tag)
                            .arg(format.BitsPerSample));
    // Limits far beyond any real sound keep the byte arithmetic in range.
    if (format.Channels == 0 || format.Channels > 32 || format.SamplesPerSec == 0 ||
        format.SamplesPerSec > 768000)
        throw EWaveFile(QStringLiteral("the format chunk names %1 channels at %2 Hz")
                            .arg(format.Channels)
                            .arg(format.SamplesPerSec));
    format.Encoding = flt ? TWaveFormat::Float : TWaveFormat::Pcm;
    return format;
}

// 24-bit samples become the upper three bytes of 32-bit ones.
QByteArray Widen24To32(const QByteArray &data)
{
    QByteArray wide;
    wide.reserve(data.size() / 3 * 4);
    for (qsizetype i = 0; i + 3 <= data.size(); i += 3) {
        wide.append('\0');
        wide.append(data.constData() + i, 3);
    }
    return wide;
}

} // namespace

QByteArray WaveFileBytes(const TWaveFormat &format, const QByteArray &data)
{
    const quint32 dataSize = quint32(data.size());
    QByteArray out;
    out.reserve(kHeaderSize + data.size());
    out.append("RIFF");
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
    PutU16(out, 0);
    out.append("fact");
    PutU32(out, 4);
    PutU32(out, dataSize / quint32(format.BlockAlign()));
    out.append("data");
    PutU32(out, dataSize);
    out.append(data);
    return out;
}

TWaveSound ParseWaveFile(const QByteArray &bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        throw EWaveFile(QStringLiteral("not a WAV file"));

    TWaveSound sound;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = U32At(bytes, at + 4);
        const qsizetype body = at + 8;
        const qsizetype available = std::min<qsizetype>(size, bytes.size() - body);
        if (id == "fmt ") {
            if (available < qsizetype(std::min<quint32>(size, 26)))
                throw EWaveFile(QStringLiteral("the format chunk is cut short"));
            sound.Format = ParseFormatChunk(bytes, body, size);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                throw EWaveFile(QStringLiteral("the sound data comes before its format"));
            const qsizetype frame = sound.Format.BlockAlign();
            sound.Data = bytes.mid(body, available - available % frame);
            if (sound.Format.BitsPerSample == 24) {
                sound.Data = Widen24To32(sound.Data);
                sound.Format.BitsPerSample = 32;
            }
            return sound;
        }
        // Chunks are padded to an even size.
        at = body + qsizetype(size) + (size & 1);
    }
    throw EWaveFile(haveFormat ? QStringLiteral("the file holds no sound data")
                               : QStringLiteral("the file has no format chunk"));
}

QString CreateRecordingFile(const QString &folder)
{
    int n = 0;
    while (QFileInfo::exists(folder + QStringLiteral("Wave%1.wav").arg(n)))
        ++n;
    const QString path = folder + QStringLiteral("Wave%1.wav").arg(n);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw EWaveFile(QStringLiteral("Unable to create %1: %2").arg(path, file.errorString()));
    const QByteArray header = WaveFileBytes(TWaveFormat{}, {});
    if (file.write(header) != header.size()) {
        const QString reason = file.errorString();
        file.remove();
        throw EWaveFile(QStringLiteral("Unable to write %1: %2").arg(path, reason));
    }
    return path;
}
