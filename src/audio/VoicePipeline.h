#pragma once

// The voice on its way to the encoder, as samples. Whatever it came from (the
// recorder's WAV, a WAV or an MP3 the user loaded), a voice is read as PCM
// samples, goes through the processing asked for (none yet: levelling,
// trimming and noise reduction plug in here) and is written as a 16-bit PCM
// WAV file, the form the encoder reads exactly:
//
//   TPcmReader (WAV or MP3) -> TVoiceProcessor... -> WriteEncoderWave
//
// A WAV the encoder can take as it is and that needs no processing skips all
// of this and is handed to the encoder itself (PrepareVoiceForEncoder).

#include "audio/WaveFile.h"

#include <QtGlobal>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

class QIODevice;

// The samples' form: a rate and one or two channels.
struct TPcmFormat {
    quint32 SampleRate = 0;
    int Channels = 0;
    bool operator==(const TPcmFormat &) const = default;
};

// Reads a voice's samples from the first to the last: sample frames of
// interleaved channels, each sample a fraction of full scale (-1 to 1).
class TPcmReader
{
  public:
    virtual ~TPcmReader() = default;
    virtual TPcmFormat Format() const = 0;
    // Fills `out` with up to `frames` sample frames (frames x channels
    // values); fewer only at the end, 0 after it. Throws EVwaError (a
    // subclass naming the fault) when the sound cannot be read.
    virtual qint64 Read(double *out, qint64 frames) = 0;
    // Starts again at the first frame: processing that must hear the whole
    // voice first (its loudness, where speech begins) reads it twice.
    virtual void Rewind() = 0;
    // How many frames Read gives from the first to the end, when that is
    // known before; -1 otherwise.
    virtual qint64 KnownFrames() const { return -1; }
};

// One step of processing between the source and the encoder. It wraps the
// voice's reader in its own, which gives the processed samples; a step that
// must hear the whole voice first reads `voice` to its end here and rewinds
// it. The format may change (a step may mix down or resample); the length
// may too (trimming).
class TVoiceProcessor
{
  public:
    virtual ~TVoiceProcessor() = default;
    virtual std::unique_ptr<TPcmReader> Apply(std::unique_ptr<TPcmReader> voice) = 0;
};

// The steps, applied in order. Empty: the samples reach the encoder as they
// were read.
using TVoiceProcessing = std::vector<std::shared_ptr<TVoiceProcessor>>;

// How long and how loud a voice is: what the encoder was given, and what it
// wrote, decoded again.
struct TVoiceLevel {
    TPcmFormat Format;
    qint64 Frames = 0;
    double SumOfSquares = 0; // over every sample of every channel
    double Peak = 0;         // largest magnitude

    double Seconds() const { return Format.SampleRate ? double(Frames) / Format.SampleRate : 0; }
    // The root mean square in dB of full scale; -infinity for silence.
    double RmsDb() const
    {
        const qint64 samples = Frames * Format.Channels;
        return samples && SumOfSquares > 0 ? 10 * std::log10(SumOfSquares / double(samples))
                                           : -INFINITY;
    }
    void Add(const double *samples, qint64 count);
};

// Reads every sample of `reader` (from where it is) and measures them.
TVoiceLevel MeasureLevel(TPcmReader &reader);

// Mixes the samples of a WAV file's layout into at most two channels, as
// doubles: each speaker beyond two goes to its side (left, right) or, in the
// middle (centre, bass, top centre, unknown), to both at -3 dB, and each side
// is the weighted mean of what it takes, so nothing is dropped, nothing clips,
// and a sound that is the same in every channel keeps its level. Speakers are
// those of the extensible layout's mask, or the standard order (front left,
// front right, centre, bass, back left, back right, ...) without one. Float
// samples are clipped to full scale; NaN is silence.
class TWaveMixer
{
  public:
    explicit TWaveMixer(const TWaveLayout &layout);
    int OutChannels() const { return FOutChannels; }
    // Mixes `count` sample frames in the layout's form at `in` into `out`
    // (count x OutChannels() values).
    void Mix(const char *in, qint64 count, double *out) const;

  private:
    TWaveFormat From;
    int FOutChannels;
    std::vector<std::array<double, 2>> Weights;
};

// Two channels that cancel when mixed to one: the second the first turned
// over (a miswired microphone, a cable with its poles swapped), so that
// their mix, which a mono encoding and a visitor's mono loudspeaker make,
// holds almost nothing (10 dB or more under the channels). Reads `voice`
// (two channels) to its end and rewinds it.
bool ChannelsCancel(TPcmReader &voice);

// `voice` with its second channel turned over: two channels that cancelled
// then sound alike, in stereo and mixed to one.
std::unique_ptr<TPcmReader> SecondChannelTurnedOver(std::unique_ptr<TPcmReader> voice);

// `voice` read ahead on a thread of its own (a few blocks), so that the work
// of the steps inside it (resampling, noise reduction) runs beside the work
// of the one that reads it (analysis). The same samples; a failure inside
// is thrown by Read.
std::unique_ptr<TPcmReader> ReadAhead(std::unique_ptr<TPcmReader> voice);

// A fraction of full scale as a 16-bit sample: rounded, clipped.
qint16 ToSample16(double value);

// The samples of the WAV file in `device` (open for reading, seekable),
// whose layout ReadWaveLayout found, mixed to at most two channels
// (TWaveMixer). Read throws EWaveFile (CutOff) when the sound ends before the
// layout says.
std::unique_ptr<TPcmReader> OpenWaveSamples(std::unique_ptr<QIODevice> device,
                                            const TWaveLayout &layout);

// Writes what `reader` gives as a 16-bit PCM WAV file in the recorder's layout
// (WaveHeaderBytes: 58-byte header, then the samples) into `out`, which must
// be seekable: the header's sizes are filled in at the end. With `frames`
// given (the reader's KnownFrames), the header is written with its sizes
// first and `out` may be a pipe; a reader that ends before that throws
// EWaveFile (CutOff). Returns the level of what was written. Throws
// EWaveFile when `out` cannot be written or the sound would exceed the 4 GB
// a WAV file can hold.
TVoiceLevel WriteEncoderWave(TPcmReader &reader, QIODevice &out, qint64 frames = -1);
