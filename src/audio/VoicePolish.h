#pragma once

// Voice polish: what makes a raw laptop recording sound made with care,
// done on the voice's samples between the source and the encoder
// (VoicePipeline.h), so that the wizard and the command line share it.
//
// - Levelling: the integrated loudness (EBU R128, measured by libebur128) is
//   brought to -16 LUFS as the encoder will give it, with a look-ahead
//   limiter holding the peaks under -1 dBTP. A voice that would need more
//   than +30 dB, or that holds no speech and would be raised, is kept as
//   it is.
// - Trimming: silence before the first and after the last sound is cut to a
//   quarter of a second; what counts as sound is found relative to the
//   voice's own level and noise, so breaths and quiet word starts stay.
//   Nothing inside the message is cut.
// - Noise reduction: speexdsp's preprocessor, its noise estimate learnt on
//   the voice's first second before the first sample is cleaned.
//
// The order is noise reduction, then trimming and levelling: both measure
// the cleaned voice.

#include "audio/MP3Encoder.h"
#include "audio/SpeechProcessing.h"
#include "audio/VoicePipeline.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

class TEncoderSource;

// The three boxes of the wizard's "Voice polish" group and the command
// line's --no-level, --no-trim and --denoise; the defaults are the boxes'
// start values.
struct TVoicePolishChoices {
    bool Level = true;
    bool Trim = true;
    bool Denoise = false;

    bool Any() const { return Level || Trim || Denoise; }
    bool operator==(const TVoicePolishChoices &) const = default;
};

inline constexpr double kTargetLoudness = -16.0;  // LUFS, as encoded
inline constexpr double kTruePeakCeiling = -1.0;  // dBTP, as encoded
inline constexpr double kMaxLevellingGain = 30.0; // dB
inline constexpr double kTrimMargin = 0.25;       // s of silence kept at each end

// What levelling does with a voice.
enum class TLevelOutcome {
    NotAsked, // the box is not ticked
    Levelled, // brought to the target
    TooQuiet, // it would need more than kMaxLevellingGain: kept as it is
    NoSpeech, // silence, or a sound without the ups and downs of speech
              // that levelling would raise: kept as it is
};

// What trimming does with a voice.
enum class TTrimOutcome {
    NotAsked,     // the box is not ticked
    Trimmed,      // what lay before and after the speech was cut
    NothingToCut, // the speech (or the sound) reaches the ends already
    CannotTell,   // speech cannot be told from the noise: nothing was cut
};

// What the analysis of a voice found and what polish will do with it.
struct TVoiceAnalysis {
    TPcmFormat Format;
    qint64 Frames = 0; // the whole voice, as read (cleaned, when asked)
    // Integrated loudness in LUFS of the voice as the encoder will give it
    // (its band and channels); -infinity when nothing passes the gates.
    double Loudness = -INFINITY;
    // The level of the loud and the quiet parts (10 ms blocks: the 95th and
    // 10th percentiles of those not digitally silent), dB of full scale.
    double SpeechLevel = -INFINITY;
    double FloorLevel = -INFINITY;
    double PeakDb = -INFINITY; // the largest sample, dB of full scale
    // The level of the quiet between the words (the middle of the blocks
    // the speech detector found no speech in), dB of full scale.
    double NoiseLevel = -INFINITY;
    // Speech, as WebRTC's detector hears it, and the ups and downs of it.
    bool SpeechFound = false;
    TTrimOutcome Trim = TTrimOutcome::NotAsked;
    // The frames kept, [KeepFrom, KeepTo): all of them unless trimming cut.
    qint64 KeepFrom = 0;
    qint64 KeepTo = 0;
    TLevelOutcome Level = TLevelOutcome::NotAsked;
    // What levelling applies before the limiter (0 unless Levelled); once
    // the voice is polished, with what makes up for the limiter.
    double GainDb = 0;

    double Seconds() const { return Format.SampleRate ? double(Frames) / Format.SampleRate : 0; }
    qint64 KeptFrames() const { return KeepTo - KeepFrom; }
    qint64 KeptMs() const
    {
        return Format.SampleRate ? KeptFrames() * 1000 / qint64(Format.SampleRate) : 0;
    }
    bool Trimmed() const { return KeepFrom > 0 || KeepTo < Frames; }
    // Noise worth a word: the quiet between the words is not far under
    // the speech.
    bool NoiseFound() const;
    // The loudness polish gives the voice (the target when levelled).
    double LoudnessAfter() const
    {
        return Level == TLevelOutcome::Levelled ? kTargetLoudness : Loudness;
    }
};

// The highest frequency the encoder keeps at these choices (its low-pass
// filter's band, as lame 3.100 reports it with --verbose, and half the
// output rate at most).
double EncodedBandwidthHz(const TEncodingChoices &encoding);

// How much later than its gapless header says the encoder starts the sound
// at these choices (lame 3.100, decoded by libmpg123 or ffmpeg): trimming
// keeps that much less silence before the voice.
double EncoderLeadSeconds(const TEncodingChoices &encoding);

// The limiter's ceiling (dB of full scale) on the voice given to the encoder:
// under kTruePeakCeiling by what the encoder's rounding adds to the peaks
// at the bit rate (of a voice `cleaned` of its noise, a little more).
double LimiterCeilingDb(const TEncodingChoices &encoding, bool cleaned = false);

// Reads `voice` to its end and decides what polish does with it; the
// loudness is measured as the encoder will give it at `encoding`.
TVoiceAnalysis AnalyseVoice(TPcmReader &voice, const TVoicePolishChoices &choices,
                            const TEncodingChoices &encoding);

// The analysis of a voice file (checked and read as PrepareVoiceForEncoder
// reads it, cleaned first when asked). Throws EVoiceFile as the check does.
TVoiceAnalysis AnalyseVoiceFile(const QString &path, const TVoicePolishChoices &choices,
                                const TEncodingChoices &encoding);

// A look-ahead limiter: every output sample's magnitude stays at or under
// `ceiling` (a fraction of full scale). The gain falls smoothly over the
// look-ahead before a peak and rises again with the release time, so speech
// does not pump. Output lags input by Delay() frames.
class TLookAheadLimiter
{
  public:
    TLookAheadLimiter(int channels, quint32 sampleRate, double ceiling);
    int Delay() const { return Lookahead; }
    // Takes `frames` frames from `in` and writes as many, delayed, to `out`
    // (the first Delay() are silence); `in` and `out` may be the same.
    void Process(const double *in, double *out, qint64 frames);
    // The gain alone: takes the next frame's peak (its largest magnitude)
    // and gives the gain of the frame Delay() frames before it, what
    // Process multiplies that frame by. (Here, so that the loops over a
    // voice's frames have it inline.)
    [[gnu::always_inline]] double NextGain(double peak)
    {
        // The gain at each frame is the mean, over the look-ahead window, of
        // the released window minimum of the gains the frames need: it
        // reaches a peak's gain exactly when the peak comes out, never
        // later. The window's rising minima wait in a ring (MinQueue holds
        // their positions, Needed their gains, both at ring places
        // MinHead..MinTail).
        const qint64 window = Lookahead + 1;
        const auto next = [window](qint64 place) { return place + 1 == window ? 0 : place + 1; };
        const auto before = [window](qint64 place) { return place == 0 ? window - 1 : place - 1; };
        if (peak > Ceiling) {
            const double need = Ceiling / peak;
            while (MinCount > 0 && Needed[size_t(before(MinTail))] >= need) {
                MinTail = before(MinTail);
                --MinCount;
            }
            Needed[size_t(MinTail)] = need;
            MinQueue[size_t(MinTail)] = Position;
            MinTail = next(MinTail);
            ++MinCount;
        }
        if (MinCount > 0 && MinQueue[size_t(MinHead)] <= Position - window) {
            MinHead = next(MinHead);
            --MinCount;
        }
        const double windowMin = MinCount > 0 ? Needed[size_t(MinHead)] : 1.0;
        Released = std::min(windowMin, Released + (1 - Released) * ReleaseStep);
        SmoothedSum += Released - Smoothed[size_t(Slot)];
        Smoothed[size_t(Slot)] = Released;
        ++Position;
        Slot = next(Slot);
        return std::min(1.0, SmoothedSum / double(window));
    }
    void Reset();

  private:
    int Channels;
    int Lookahead;
    double Ceiling;
    double ReleaseStep;
    std::vector<double> Delayed;  // Lookahead + 1 frames, a ring
    std::vector<double> Needed;   // the gains of the window's rising minima, a ring
    std::vector<qint64> MinQueue; // their positions
    qint64 MinHead = 0, MinTail = 0, MinCount = 0;
    std::vector<double> Smoothed; // released gains in the window, a ring
    double SmoothedSum = 0;
    double Released = 1;
    qint64 Position = 0;
    qint64 Slot = 0; // Position's place in the rings
};

// What polish did to a voice: the analysis, and the loudness and true peak
// of what the encoder made of it (when measured).
struct TVoicePolishReport {
    TVoicePolishChoices Choices;
    TVoiceAnalysis Analysis;
    bool Encoded = false;
    double EncodedLoudness = -INFINITY; // LUFS
    double EncodedTruePeak = -INFINITY; // dBTP
    TVoiceLevel EncodedLevel;           // for CheckEncodedVoice
    // A levelled voice the encoder gave back further than a unit from the
    // target, or too short to be measured, even after a correction.
    bool MissedTarget() const;
};

// The loudness (LUFS) and true peak (dBTP) of a sound, by libebur128.
struct TLoudness {
    double Integrated = -INFINITY;
    double TruePeak = -INFINITY;
};
TLoudness MeasureLoudness(TPcmReader &sound);
// The same of an MP3 file, decoded (its two halves measured at the same
// time on two threads), and, when asked, its level (MeasureLevel's) in
// `level`. Throws EVwaError when it cannot be read or decoded.
TLoudness MeasureMp3Loudness(const QString &path, TVoiceLevel *level = nullptr);

// Polish for one package: the processing to give PrepareVoiceForEncoder,
// and the check of the encoded voice, which asks for one more encoding with
// a correction when a levelled voice missed its loudness (by more than half
// a unit) or its peak ceiling.
class TVoicePolisher
{
  public:
    // With `inEncoderForm`, the polished voice is given to the encoder at
    // the rate and channels it writes at `encoding` (resampled and mixed down
    // here: the encoder then has less to do, and what is limited is what it
    // encodes); without, in the voice's own form (for an encoder whose
    // choices are not known).
    TVoicePolisher(const TVoicePolishChoices &choices, const TEncodingChoices &encoding,
                   bool inEncoderForm = true);
    ~TVoicePolisher();

    // Empty when no box is ticked: the voice goes to the encoder as before.
    TVoiceProcessing Processing() const;
    // What the last preparation found and, after EncodePolishedVoice, what
    // the encoder made of it.
    const TVoicePolishReport &Report() const;

    // Encodes `source` (prepared with Processing()) into `encoded` with
    // `encode`, running `meanwhile` during the first encoding; measures a
    // levelled voice as encoded and, when it missed, prepares `voice` again
    // with the correction and encodes once more (`source` becomes the new
    // one).
    using TEncodeFunction =
        std::function<void(const QString &source, const std::function<void()> &meanwhile)>;
    void EncodePolishedVoice(const QString &voice, TEncoderSource &source, const QString &encoded,
                             const TEncodeFunction &encode, const std::function<void()> &meanwhile);

  private:
    class TStep;
    std::shared_ptr<TStep> Step;
    TVoicePolishReport FReport;
};

// How the wizard tells the loudness: "quiet", "even", "loud" and the like.
QString LoudnessWord(double lufs);
// "−34 LUFS", with the minus sign (U+2212); "silent" for no loudness.
QString LoudnessFigure(double lufs);
// The step's line on what polish does with a voice, in a shop owner's
// words, without units: "Your voice was quiet; it will be made as loud as a
// radio voice.", or what is kept and why; then a note on a trim that could
// not be done or else on background noise (`denoised`: it is being reduced).
// With a measured loudness of the encoded voice, that is the one told.
QString PolishSummary(const TVoiceAnalysis &analysis, double encodedLoudness = NAN,
                      bool denoised = false);
// The figures behind it, for its tooltip: the loudness before and after in
// LUFS, the noise under the speech, the length kept; one a line.
QString PolishFigures(const TVoiceAnalysis &analysis, double encodedLoudness = NAN);
// For the command line: why a voice was not levelled, in plain ASCII, or
// an empty string when it was (or levelling was not asked for).
QString LevellingProblem(const TVoiceAnalysis &analysis);
// For the command line: what else polish could not do as asked (the target
// missed, a trim that could not tell speech from noise), one line each, in
// plain ASCII; empty when there is nothing to say.
QStringList PolishWarnings(const TVoicePolishReport &report);
