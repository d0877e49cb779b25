#pragma once

#include "common/VwaError.h"

#include <QByteArray>
#include <QString>

// WAV files as the recorder makes and reads them.
//
// The recorder's own file always starts as the same 58-byte header: RIFF,
// an 18-byte "fmt " chunk, a "fact" chunk and an empty "data" chunk. That
// header fixes the recording format (48000 Hz, mono, 16-bit PCM), because a
// recording goes into the open file in that file's own format.

VWA_DECLARE_ERROR(EWaveFile);

struct TWaveFormat {
    enum TEncoding : quint16 { Pcm = 1, Float = 3 };

    quint16 Encoding = Pcm;
    quint16 Channels = 1;
    quint32 SamplesPerSec = 48000;
    quint16 BitsPerSample = 16;

    int BlockAlign() const { return Channels * (BitsPerSample / 8); }
    int BytesPerSec() const { return int(SamplesPerSec) * BlockAlign(); }
    bool operator==(const TWaveFormat &) const = default;
};

struct TWaveSound {
    TWaveFormat Format;
    QByteArray Data; // whole sample frames only
};

// A complete WAV file in the recorder's layout: the 58-byte header for
// `format` with the sizes of `data` filled in, then the data.
QByteArray WaveFileBytes(const TWaveFormat &format, const QByteArray &data);

// Reads the sound of a WAV file. Uncompressed PCM of 8, 16, 24 or 32 bits
// and 32-bit float are accepted (also in the extensible layout); 24-bit
// samples come back widened to 32 bits so that sound devices can play them.
// A data chunk that claims more than the file holds is cut to what is there.
// Throws EWaveFile naming the fault.
TWaveSound ParseWaveFile(const QByteArray &bytes);

// Creates the next free "WaveN.wav" in `folder` (which ends in '/'): the
// smallest N from 0 whose name is unused, created exclusively so that no
// other file is ever taken over, holding the empty 58-byte header. Returns
// its path; throws EWaveFile with the system's reason when it cannot.
QString CreateRecordingFile(const QString &folder);
