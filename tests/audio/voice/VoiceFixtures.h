#pragma once

// Voice files for the check and conversion tests: WAV files built chunk by
// chunk, hand-made MPEG frames, seeded random bytes, and sox and lame run as
// a user runs them.

#include "audio/WaveFile.h"
#include "audio/probe/SyntheticMP3.h"
#include "support/RunProgram.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QtEndian>

namespace voice
{

inline QByteArray U16(quint16 v)
{
    QByteArray b(2, Qt::Uninitialized);
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray U32(quint32 v)
{
    QByteArray b(4, Qt::Uninitialized);
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray Chunk(const char *id, const QByteArray &body, quint32 declared)
{
    QByteArray c = QByteArray(id, 4) + U32(declared) + body;
    if (body.size() % 2)
        c += '\0';
    return c;
}

inline QByteArray Chunk(const char *id, const QByteArray &body)
{
    return Chunk(id, body, quint32(body.size()));
}

// A 16-byte format chunk's body.
inline QByteArray FormatBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    const quint16 align = quint16(channels * bits / 8);
    return U16(tag) + U16(channels) + U32(rate) + U32(rate * align) + U16(align) + U16(bits);
}

// The extensible layout's 40-byte body: speakers and the sub-format's GUID.
inline QByteArray ExtensibleBody(quint16 encoding, quint16 channels, quint32 rate, quint16 bits,
                                 quint32 mask)
{
    return FormatBody(0xFFFE, channels, rate, bits) + U16(22) + U16(bits) + U32(mask) +
           U16(encoding) + QByteArray::fromHex("000000001000800000aa00389b71");
}

inline QByteArray Riff(const QByteArray &chunks)
{
    return "RIFF" + U32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

// A plain WAV file: format chunk, a LIST chunk of odd size, the data.
inline QByteArray PlainWave(quint16 channels, quint32 rate, quint16 bits, const QByteArray &data)
{
    return Riff(Chunk("fmt ", FormatBody(1, channels, rate, bits)) + Chunk("LIST", "abc") +
                Chunk("data", data));
}

inline QByteArray RandomBytes(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// An ID3v2.4 tag of `body` bytes (size in four 7-bit bytes), with a footer
// when asked.
inline QByteArray Id3v2Tag(int body, bool footer = false)
{
    QByteArray tag("ID3\x04\x00", 5);
    tag += char(footer ? 0x10 : 0);
    for (int shift : {21, 14, 7, 0})
        tag += char((body >> shift) & 0x7F);
    tag += QByteArray(body, 'T');
    if (footer)
        tag += QByteArray("3DI\x04\x00", 5) + tag.mid(5, 5);
    return tag;
}

// MPEG-1 Layer III, 128 kbit/s, 44100 Hz, mono: 417-byte frames.
inline quint32 Cbr128()
{
    return synth::Header(synth::Mpeg1, synth::Layer3, 9, 0);
}

inline bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs sox; empty when it succeeded, else what it said.
inline QString Sox(const QStringList &args)
{
    const TProgramRun run = RunTool(QStringLiteral("sox"), args);
    return run.Status == 0 ? QString() : QStringLiteral("sox failed: ") + run.Err;
}

} // namespace voice
