#pragma once

// Turning a rendered loop into the file the wizard carries: a 1024-byte
// ID3v2 tag, the MP3 stream from `lame` (MPEG-1 Layer III, 64 kbit/s,
// 44100 Hz, mono) and an ID3v1 tag.

#include "Dsp.h"

#include <QByteArray>
#include <QString>

namespace loopgen
{

struct TLoopTags {
    QByteArray Title;
    int Genre = 12; // ID3v1 genre number
};

// 16-bit PCM, mono, 44100 Hz.
QByteArray WavFile(const TBuffer &samples);

// Encodes with `lame` from PATH; throws std::runtime_error with lame's
// message when it fails.
QByteArray EncodeMp3(const QByteArray &wav);

QByteArray Id3v2Tag(const TLoopTags &tags); // exactly 1024 bytes
QByteArray Id3v1Tag(const TLoopTags &tags); // exactly 128 bytes

QByteArray LoopFile(const TBuffer &samples, const TLoopTags &tags);

} // namespace loopgen
