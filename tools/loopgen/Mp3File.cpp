/*
 * Packs rendered samples into a tagged MP3 held in memory. LoopFile drives the rest: samples
 * become a WAV image, the external lame program encodes that through a temporary folder, and the
 * two tags go before and after the stream. Failures in writing, encoding or fitting the tag are
 * thrown as std::runtime_error, so no partial file is returned.
 */
#include "Mp3File.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace loopgen
{

namespace
{

// The size of the whole tag, its 10-byte header included.
constexpr int kId3v2Size = 1024;

// The loops are ours and free for anyone: the tags say so.
const char *const kLicence =
    "Made for Vantor Web Audio. Free to use, copy, change and share, without asking and "
    "without paying (CC0 1.0 public domain dedication).";
const char *const kShortLicence = "Free to use: CC0 1.0";

// Writes the lowest bytes first by shifting, so the result does not depend on the machine's byte
// order.
void AppendLE(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void AppendBE(QByteArray &out, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

// An ID3v2.3 text-like frame: id, size, no flags, then the body.
QByteArray Frame(const char *id, const QByteArray &body)
{
    // Takes exactly four characters from id. Version 2.3 stores the frame size as a plain
    // big-endian number, unlike the sync-safe size in the tag header.
    QByteArray frame(id, 4);
    AppendBE(frame, static_cast<quint32>(body.size()));
    frame.append(2, '\0');
    frame.append(body);
    return frame;
}

// Cuts or zero-pads to an exact byte count, because ID3v1 fields are found by position alone.
QByteArray Field(const QByteArray &text, int width)
{
    QByteArray field = text.left(width);
    field.append(width - field.size(), '\0');
    return field;
}

} // namespace

QByteArray WavFile(const TBuffer &samples)
{
    const quint32 dataBytes = static_cast<quint32>(samples.size() * 2);
    QByteArray wav("RIFF");
    // Counts everything after this field: 100 samples give 200 data bytes, a value of 236 and a
    // file of 244 bytes.
    AppendLE(wav, 36 + dataBytes, 4);
    wav.append("WAVEfmt ");
    AppendLE(wav, 16, 4);
    AppendLE(wav, 1, 2); // PCM
    AppendLE(wav, 1, 2); // mono
    AppendLE(wav, kSampleRate, 4);
    AppendLE(wav, kSampleRate * 2, 4);
    AppendLE(wav, 2, 2);
    AppendLE(wav, 16, 2);
    wav.append("data");
    AppendLE(wav, dataBytes, 4);
    for (double sample : samples) {
        // Clamping first keeps loud samples from wrapping round to the opposite sign: 1.5 becomes
        // 32767.
        const long value = std::lround(std::clamp(sample, -1.0, 1.0) * 32767);
        AppendLE(wav, static_cast<quint32>(static_cast<qint16>(value)) & 0xFFFF, 2);
    }
    return wav;
}

QByteArray EncodeMp3(const QByteArray &wav)
{
    // The folder and both files are deleted when this goes out of scope, also when an exception is
    // thrown.
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("loop.wav"));
    const QString out = dir.filePath(QStringLiteral("loop.mp3"));
    QFile wavFile(in);
    if (!dir.isValid() || !wavFile.open(QIODevice::WriteOnly) || wavFile.write(wav) != wav.size())
        throw std::runtime_error("cannot write a temporary WAV file");
    // Closing flushes the data, so lame reads a complete file.
    wavFile.close();

    QProcess lame;
    lame.start(QStringLiteral("lame"),
               {QStringLiteral("--quiet"), QStringLiteral("-m"), QStringLiteral("m"),
                QStringLiteral("-b"), QStringLiteral("64"), QStringLiteral("--cbr"),
                QStringLiteral("-q"), QStringLiteral("2"), QStringLiteral("--noreplaygain"), in,
                out});
    // The wait also fails when lame cannot be started or runs past two minutes; errorString then
    // tells why.
    if (!lame.waitForFinished(120000) || lame.exitStatus() != QProcess::NormalExit ||
        lame.exitCode() != 0)
        throw std::runtime_error("lame failed: " + lame.readAllStandardError().toStdString() +
                                 lame.errorString().toStdString());
    QFile mp3(out);
    if (!mp3.open(QIODevice::ReadOnly))
        throw std::runtime_error("lame wrote no MP3 file");
    return mp3.readAll();
}

QByteArray Id3v2Tag(const TLoopTags &tags)
{
    QByteArray frames;
    // The leading zero byte marks the text as ISO-8859-1. The literals below hold zeros, so they
    // need explicit lengths.
    frames += Frame("TIT2", '\0' + tags.Title);
    frames += Frame("TPE1", QByteArray("\0Vantor Web Audio", 18));
    frames += Frame("COMM", QByteArray("\0eng\0", 5) + kLicence);
    if (frames.size() > kId3v2Size - 10)
        throw std::runtime_error("ID3v2 frames do not fit the tag");
    frames.append(kId3v2Size - 10 - frames.size(), '\0'); // padding

    QByteArray tag("ID3\x03\x00\x00", 6);
    const quint32 size = kId3v2Size - 10;
    // The size leaves out the header: 1014 is 7 * 128 + 118, written as 0, 0, 7, 118.
    for (int shift = 21; shift >= 0; shift -= 7) // sync-safe: 7 bits a byte
        tag.append(static_cast<char>((size >> shift) & 0x7F));
    return tag + frames;
}

QByteArray Id3v1Tag(const TLoopTags &tags)
{
    QByteArray tag("TAG");
    tag += Field(tags.Title, 30);
    tag += Field("Vantor Web Audio", 30);
    tag += Field("Background Loops", 30);
    tag += Field("2026", 4);
    tag += Field(kShortLicence, 30);
    tag.append(static_cast<char>(tags.Genre));
    return tag;
}

QByteArray LoopFile(const TBuffer &samples, const TLoopTags &tags)
{
    return Id3v2Tag(tags) + EncodeMp3(WavFile(samples)) + Id3v1Tag(tags);
}

} // namespace loopgen
