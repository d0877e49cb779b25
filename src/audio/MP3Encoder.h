#pragma once

#include "common/VwaError.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

// Encoding the voice to MP3 with the external encoder `lame`.

// Raised when the encoder cannot be found or started, or ends with a failure.
VWA_DECLARE_ERROR(ELameExeEncoder);

// The encoding choices of step 1 as a plain value; the defaults are the
// wizard's start values (16 kbit/s, mono, 22050 Hz).
struct TEncodingChoices {
    quint16 Kilobits = 16;
    bool MonoOutput = true;
    double SampleRateKHz = 22.05; // 11.025, 22.05, 44.1 or 48
};

// The progress figure shown while encoding: the output written so far as a
// whole percentage of the expected size, kept within 0..100. An expected
// size of 0 (no estimate) counts as 1 byte, so any output shows 100.
int EncodeProgressPercent(qint64 outputBytes, qint32 expectedBytes);

// The size of a file that another process may be writing; 0 when it cannot
// be read (not there yet).
qint64 CurrentFileSize(const QString &path);

// The encoder program: `lame` beside the running program first, else on
// PATH. Throws ELameExeEncoder naming the program when neither exists.
QString FindLameExecutable();

// How long the encoder may take for a voice that plays `playingMs`: two
// minutes, and as long again as the voice plays. The encoder is many times
// faster than the voice plays, even on a slow and busy machine; one that is
// still running then is stuck.
qint64 EncoderTimeLimitMs(qint64 playingMs);

// The playing time of a WAV or MP3 file in milliseconds, as far as its
// header or its frames tell; 0 when it cannot be told. A FIFO is not opened
// (that would take the sound from the encoder): its writer tells its time.
qint64 SoundPlayingTimeMs(const QString &path);
// What the writer of the FIFO `path` tells of the sound it streams into it;
// a negative time forgets the FIFO.
void TellStreamedPlayingTimeMs(const QString &path, qint64 ms);

// Drives one run of the encoder. Fill the fields, then call Encode().
class TLameExeEncoder
{
  public:
    // Called with the encoder each time a 400 ms wait ends with the encoder
    // still running. The wizard repaints its windows here; the command line
    // prints a percentage.
    std::function<void(TLameExeEncoder &)> OnProgress;
    // Called once as soon as the encoder runs, before the first wait: work
    // that does not need the encoded file is done meanwhile. What it throws
    // stops the encoder and leaves Encode().
    std::function<void()> OnStarted;
    QString SourceFile; // WAV or MP3
    QString TargetFile; // the MP3 to write; replaced when it exists
    TEncodingChoices Choices;
    // How long the encoder may run before it is stopped as stuck; 0 takes
    // EncoderTimeLimitMs of the source's playing time.
    qint64 TimeLimitMs = 0;

    // The encoder's arguments: "-m m" for mono, the bit rate, the output
    // sample rate, then the source and target paths.
    QStringList Arguments() const;

    // Runs the encoder to its end. Throws ELameExeEncoder when it cannot be
    // started, does not end successfully (its last message line is in the
    // error) or runs past its time limit, so that no caller goes on with a
    // missing or partial file. Throws EInterrupted when the command line is
    // interrupted (Ctrl+C, SIGTERM). However Encode() is left, also by what
    // OnStarted or OnProgress throw, the encoder has ended by then: it is
    // stopped and waited for.
    void Encode();
};
