#pragma once

#include "common/VwaError.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// WAV files as the recorder makes and reads them.
//
// The recorder's own file always starts as the same 58-byte header: RIFF,
// an 18-byte "fmt " chunk, a "fact" chunk and an empty "data" chunk. That
// header fixes the recording format (48000 Hz, mono, 16-bit PCM), because a
// recording goes into the open file in that file's own format.

// What is wrong with a file that is refused: not a WAV file at all, cut off
// before its header or sound ends, damaged inside, holding sound in a form
// that is not read (compressed), or without any sound data.
enum class TWaveFault { NotWave, CutOff, Damaged, Unsupported, NoSound };

class EWaveFile : public EVwaError
{
  public:
    explicit EWaveFile(const QString &message, TWaveFault fault = TWaveFault::Damaged)
        : EVwaError(message), FFault(fault)
    {
    }
    TWaveFault Fault() const noexcept { return FFault; }

  private:
    TWaveFault FFault;
};

struct TWaveFormat {
    enum TEncoding : quint16 { Pcm = 1, Float = 3 };

    quint16 Encoding = Pcm;
    quint16 Channels = 1;
    quint32 SamplesPerSec = 48000;
    quint16 BitsPerSample = 16;

    int BlockAlign() const { return Channels * (BitsPerSample / 8); }
    int BytesPerSec() const { return int(SamplesPerSec) * BlockAlign(); }
    // Milliseconds of the whole frames in `bytes` of samples, rounded down.
    qint64 BytesToMs(qint64 bytes) const { return bytes / BlockAlign() * 1000 / SamplesPerSec; }
    bool operator==(const TWaveFormat &) const = default;
};

struct TWaveSound {
    TWaveFormat Format;
    QByteArray Data; // whole sample frames only
};

// Where the sound of a WAV file lies and in which form, as its chunks say.
struct TWaveLayout {
    TWaveFormat Format;           // as stored: 24-bit samples stay 24-bit
    quint16 FormatTag = 0;        // the format chunk's tag; 0xFFFE for the extensible layout
    quint32 ChannelMask = 0;      // speaker positions of the extensible layout; 0 when none
    qint64 DataOffset = 0;        // where the first sample frame starts
    quint32 DeclaredDataSize = 0; // the data chunk's size field
    qint64 PresentDataSize = 0;   // of those bytes, how many the file holds
    qint64 FrameCount() const { return PresentDataSize / Format.BlockAlign(); }
    bool IsCutOff() const { return PresentDataSize < qint64(DeclaredDataSize); }
};

// Walks the chunks of the WAV file that `device` holds (open for reading,
// seekable, from its start) up to the data chunk and reads the format;
// reads none of the sound. Throws EWaveFile naming the fault. A data chunk
// that claims more than the file holds is not refused here (see IsCutOff).
TWaveLayout ReadWaveLayout(QIODevice &device);

// The 58-byte header of the recorder's layout for `dataSize` bytes of sound.
QByteArray WaveHeaderBytes(const TWaveFormat &format, quint32 dataSize);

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
