#pragma once

// Hand-made MPEG audio streams: frames whose headers are built bit by bit and
// whose payload is silence-like zeros, with the tags encoders put around them.

#include "audio/MP3Probe.h"

#include <QByteArray>
#include <QtEndian>

namespace synth
{

enum Version { Mpeg25 = 0, ReservedVersion = 1, Mpeg2 = 2, Mpeg1 = 3 };
enum Layer { NoLayer = 0, Layer3 = 1, Layer2 = 2, Layer1 = 3 };
enum Mode { Stereo = 0, JointStereo = 1, DualChannel = 2, Mono = 3 };

// The header as the probe holds it: the first byte of the file lowest. The
// protection bit is 1 (no CRC), as encoders write it.
inline quint32 Header(Version version, Layer layer, int bitrateIndex, int sampleRateIndex,
                      int padding = 0, Mode mode = Mono)
{
    const quint32 b1 = 0xE0 | quint32(version) << 3 | quint32(layer) << 1 | 1;
    const quint32 b2 =
        quint32(bitrateIndex) << 4 | quint32(sampleRateIndex) << 2 | quint32(padding) << 1;
    const quint32 b3 = quint32(mode) << 6;
    return 0xFF | b1 << 8 | b2 << 16 | b3 << 24;
}

inline quint32 WithPadding(quint32 header)
{
    return header | 0x20000;
}

inline QByteArray HeaderBytes(quint32 header)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(header, bytes.data());
    return bytes;
}

inline int FrameLength(quint32 header)
{
    TMP3FrameInfo info;
    return DecodeFrameHeader(info, 0, header) ? info.FrameLength : 0;
}

// One frame: the header, then zeros up to the frame's length.
inline QByteArray Frame(quint32 header)
{
    QByteArray frame(FrameLength(header), '\0');
    frame.replace(0, 4, HeaderBytes(header));
    return frame;
}

inline QByteArray Frames(quint32 header, int count)
{
    return Frame(header).repeated(count);
}

// Frames of `bytes` in all, padded where an encoder pads them (whenever the
// frames so far fall a slot behind the bit rate), the rest zeros.
inline QByteArray PaddedFrames(quint32 header, int bytes)
{
    TMP3FrameInfo info;
    DecodeFrameHeader(info, 0, header);
    const qint64 bitsPerFrame =
        qint64(kMP3Bitrates[info.Id][info.Layer][info.BitrateIndex]) * 1000 * info.SamplesPerFrame;
    const qint64 rate = MP3SampleRate(info);
    QByteArray out;
    qint64 frames = 0;
    for (;;) {
        const qint64 due = bitsPerFrame * (frames + 1) / rate / 8;
        const bool pad = due > out.size() + info.FrameLength;
        const QByteArray frame = Frame(pad ? WithPadding(header) : header);
        if (out.size() + frame.size() > bytes)
            break;
        out += frame;
        ++frames;
    }
    return out + QByteArray(bytes - out.size(), '\0');
}

// An ID3v2.3 tag of `size` bytes in all, header included, empty inside.
inline QByteArray Id3v2Tag(int size)
{
    const int body = size - 10;
    QByteArray tag("ID3\x03\x00\x00", 6);
    for (int shift = 21; shift >= 0; shift -= 7) // sync-safe: 7 bits a byte
        tag += char((body >> shift) & 0x7F);
    return tag + QByteArray(body, '\0');
}

inline QByteArray Id3v1Tag()
{
    return QByteArray("TAG") + QByteArray(125, ' ');
}

// The first frame of a stream carrying a "Xing" (or "Info") tag where
// encoders put it, behind the header and the side information.
inline QByteArray TagFrame(quint32 header, const char *name, quint32 flags, quint32 frames)
{
    TMP3FrameInfo info;
    DecodeFrameHeader(info, 0, header);
    QByteArray frame = Frame(header);
    QByteArray tag(name, 4);
    char field[4];
    qToBigEndian(flags, field);
    tag.append(field, 4);
    qToBigEndian(frames, field);
    tag.append(field, 4);
    frame.replace(4 + kMP3SideInfoSizes[info.Id][info.ChannelMode], tag.size(), tag);
    return frame;
}

} // namespace synth
