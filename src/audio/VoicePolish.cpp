#include "audio/VoicePolish.h"

#include "audio/EncodedVoiceFollower.h"
#include "audio/MpegAudioReader.h"
#include "audio/Resampler.h"
#include "audio/SpeechProcessing.h"
#include "audio/VoiceFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <algorithm>
#include <array>
#include <ebur128.h>
#include <future>
#include <vector>

// QT_LOGGING_RULES="vwa.polish.info=true" tells what polish measured and did.
Q_LOGGING_CATEGORY(lcPolish, "vwa.polish", QtWarningMsg)

namespace
{

constexpr qint64 kFramesPerBlock = 16384;

// Trimming and the search for speech look at the voice in blocks of 10 ms.
constexpr double kBlockSeconds = 0.01;
// Blocks quieter than this are digital silence, not the room's noise.
constexpr double kDigitalSilenceDb = -100;
// Speech goes up and down: its loud blocks lie this far at least above its
// quiet ones (steady noise and hum lie within a few dB).
constexpr double kSpeechSpreadDb = 12;
// Sound is what lies this far above the quiet between the words (the
// noise floor: the quietest blocks that are not digital silence), and down
// to this far under the speech (breaths and quiet word starts), and lasts
// three blocks at least (a click does not start the message). Noise closer
// than that to the speech counts as sound: nothing is cut then.
constexpr double kFloorPercentile = 0.02;
constexpr double kAboveFloorDb = 8;
constexpr double kUnderSpeechDb = 45;
constexpr double kUnderSpeechAtMostDb = 30;
constexpr int kSoundBlocks = 3;
// A cut end is faded over this long, so it does not click.
constexpr double kCutFadeSeconds = 0.01;

// The limiter's look-ahead and release: quick enough that it takes the
// peaks of a vowel, not the vowel (a slower one, 100 ms, holds the gain down
// through whole syllables and costs twice the loudness at 16 kbit/s).
constexpr double kLookaheadSeconds = 0.005;
constexpr double kReleaseSeconds = 0.03;

// What the encoder does to a voice's loudness beyond its band: lame 3.100
// gives speech back about 0.35 LU quieter at every bit rate (what its
// psychoacoustic model leaves out).
constexpr double kEncoderLoudnessBias = -0.35;

// Levelling aims this close at the target before encoding, trying the
// limited voice at most this many times.
constexpr double kLevelAim = 0.25;
constexpr double kLowBitRateAim = -0.5;
// The most a correction takes the aim under the target.
constexpr double kLowestAim = -0.7;
constexpr int kLevelTries = 4;

// The check of the encoded voice: further from the target than this, or
// over the peak ceiling, and it is made once more with a correction.
constexpr double kLoudnessSlack = 0.8;
constexpr double kPeakCorrectionMarginDb = 0.3;

// What the speech detector must find before a voice counts as speech: this
// much of it in all, in runs of 30 ms at least.
constexpr double kLeastSpeechSeconds = 0.2;
// Trimming keeps the speech from the first to the last run of it that lasts
// this long (a word; shorter ones are clicks and the detector's first
// frames), and with it the shorter ones this close to it; then the sound
// that goes on from them above the noise, up to this long (a quiet word
// start, a word's end dying away in the room), so that nothing of a word
// is cut.
constexpr int kWordBlocks = 10;
constexpr int kShortRunBlocks = 3;
constexpr double kJoinSeconds = 0.3;
constexpr double kWordStartSeconds = 0.35;
constexpr double kWordEndSeconds = 0.6;
constexpr double kAboveNoiseDb = 4;
// The level the speech detector hears the voice's loud parts at.
constexpr double kHeardSpeechDb = -20;
// The noise is measured where there is no speech at the ends, when they
// last this long together.
constexpr double kLeastNoiseSeconds = 0.3;
constexpr double kWellAboveNoiseDb = 4;
// A recording the detector finds speech in nearly all of, though speech
// pauses between its phrases, is one where it cannot tell speech from the
// noise: it is not trimmed.
constexpr double kMostSpeechFraction = 0.97;
constexpr double kLeastPausedSeconds = 3;
// Noise is worth a word when the quiet between the words lies within this
// of the speech's loud parts.
constexpr double kNoticedNoiseDb = 40;
// A levelled voice that comes out further than this from the target missed
// it, and is said to.
constexpr double kMissedTargetLu = 1.0;
// The high-pass filters: a polished voice loses its offset and the rumble
// under hearing; a cleaned one also hum and the low noise under speech.
constexpr double kOffsetCutHz = 10;
constexpr double kHumCutHz = 80;

double Db(double power)
{
    return power > 0 ? 10 * std::log10(power) : -INFINITY;
}

double FromDb(double db)
{
    return std::pow(10.0, db / 20);
}

// The rate the encoder writes at these choices, in Hz.
quint32 EncoderRate(const TEncodingChoices &encoding)
{
    return quint32(std::lround(encoding.SampleRateKHz * 1000));
}

// A second-order filter (RBJ's cookbook, transposed direct form II).
struct TBiquad {
    double B0 = 1, B1 = 0, B2 = 0, A1 = 0, A2 = 0;
    double Z1 = 0, Z2 = 0;

    static TBiquad LowPass(double hz, double rate, double q)
    {
        const double w = 2 * M_PI * hz / rate;
        const double alpha = std::sin(w) / (2 * q);
        const double cosw = std::cos(w);
        const double a0 = 1 + alpha;
        TBiquad f;
        f.B0 = (1 - cosw) / 2 / a0;
        f.B1 = (1 - cosw) / a0;
        f.B2 = f.B0;
        f.A1 = -2 * cosw / a0;
        f.A2 = (1 - alpha) / a0;
        return f;
    }

    static TBiquad HighPass(double hz, double rate, double q)
    {
        const double w = 2 * M_PI * hz / rate;
        const double alpha = std::sin(w) / (2 * q);
        const double cosw = std::cos(w);
        const double a0 = 1 + alpha;
        TBiquad f;
        f.B0 = (1 + cosw) / 2 / a0;
        f.B1 = -(1 + cosw) / a0;
        f.B2 = f.B0;
        f.A1 = -2 * cosw / a0;
        f.A2 = (1 - alpha) / a0;
        return f;
    }

    double Run(double x)
    {
        const double y = B0 * x + Z1;
        Z1 = B1 * x - A1 * y + Z2;
        Z2 = B2 * x - A2 * y;
        return y;
    }
};

struct TEbur128Deleter {
    void operator()(ebur128_state *state) const { ebur128_destroy(&state); }
};
using TEbur128 = std::unique_ptr<ebur128_state, TEbur128Deleter>;

TEbur128 NewMeter(int channels, quint32 rate, int mode)
{
    TEbur128 meter(ebur128_init(unsigned(channels), rate, mode));
    if (!meter)
        throw EVwaError(QCoreApplication::translate(
                            "VoicePolish", "The loudness meter cannot measure %1 channels at %2 Hz")
                            .arg(channels)
                            .arg(rate));
    return meter;
}

double GlobalLoudness(ebur128_state *meter)
{
    double lufs = -HUGE_VAL;
    if (ebur128_loudness_global(meter, &lufs) != EBUR128_SUCCESS || !std::isfinite(lufs))
        return -INFINITY;
    return lufs;
}

// The largest magnitude among `count` samples.
double LargestMagnitude(const double *x, qint64 count)
{
    double largest[4] = {0, 0, 0, 0};
    qint64 i = 0;
    for (; i + 4 <= count; i += 4)
        for (int k = 0; k < 4; ++k)
            largest[k] = std::max(largest[k], std::abs(x[i + k]));
    for (; i < count; ++i)
        largest[0] = std::max(largest[0], std::abs(x[i]));
    return std::max({largest[0], largest[1], largest[2], largest[3]});
}

// The p-th fraction of sorted values.
double Percentile(const std::vector<double> &sorted, double p)
{
    if (sorted.empty())
        return -INFINITY;
    return sorted[size_t(std::lround(p * double(sorted.size() - 1)))];
}

// Where the sound of a voice begins and ends, in blocks: the first and one
// past the last block of the runs of kSoundBlocks or more above `threshold`.
std::pair<qint64, qint64> SoundBlocks(const std::vector<double> &levels, double threshold)
{
    qint64 first = -1, end = -1, run = 0;
    for (qint64 b = 0; b < qint64(levels.size()); ++b) {
        run = levels[size_t(b)] > threshold ? run + 1 : 0;
        if (run == kSoundBlocks && first < 0)
            first = b - kSoundBlocks + 1;
        if (run >= kSoundBlocks)
            end = b + 1;
    }
    return {first, end};
}

// A voice through a Butterworth high-pass filter, channel by channel: second
// order (an offset and the rumble under hearing out) or fourth (hum and the
// low noise under a voice too). In time with the voice: an offset is gone
// within a few hundredths of a second, speech keeps its shape.
class THighPassedReader : public TPcmReader
{
  public:
    THighPassedReader(std::unique_ptr<TPcmReader> voice, double hz, int order)
        : Voice(std::move(voice)), FFormat(Voice->Format())
    {
        const double rate = FFormat.SampleRate;
        // The sections' Q of a Butterworth filter of that order.
        const std::vector<double> qs =
            order >= 4 ? std::vector<double>{0.5412, 1.3066} : std::vector<double>{M_SQRT1_2};
        for (double q : qs)
            Sections.push_back(TBiquad::HighPass(hz, rate, q));
        Rewind();
    }
    TPcmFormat Format() const override { return FFormat; }
    qint64 KnownFrames() const override { return Voice->KnownFrames(); }
    void Rewind() override
    {
        Voice->Rewind();
        Filters.assign(size_t(FFormat.Channels), Sections);
        Primed = false;
    }
    qint64 Read(double *out, qint64 frames) override
    {
        const qint64 got = Voice->Read(out, frames);
        const int channels = FFormat.Channels;
        for (int c = 0; c < channels && got > 0 && !Primed; ++c) {
            // As if the voice had been at its first sample before it began:
            // an offset there from the start is no step to ring on (the
            // first section then gives silence, and so the others).
            const double first = out[c];
            TBiquad &f = Filters[size_t(c)].front();
            f.Z1 = -f.B0 * first;
            f.Z2 = f.B2 * first;
        }
        Primed = Primed || got > 0;
        for (int c = 0; c < channels; ++c) {
            std::vector<TBiquad> &filters = Filters[size_t(c)];
            for (TBiquad &f : filters) {
                TBiquad local = f;
                double *x = out + c;
                for (qint64 i = 0; i < got; ++i, x += channels)
                    *x = local.Run(*x);
                f = local;
            }
        }
        return got;
    }

  private:
    std::unique_ptr<TPcmReader> Voice;
    TPcmFormat FFormat;
    std::vector<TBiquad> Sections;
    std::vector<std::vector<TBiquad>> Filters;
    bool Primed = false;
};

// The voice as polish gives it to the encoder: the kept frames, faded in and
// out where they were cut, with the levelling gain and the limiter.
class TPolishedReader : public TPcmReader
{
  public:
    TPolishedReader(std::unique_ptr<TPcmReader> voice, const TVoiceAnalysis &analysis,
                    double gainDb, double ceilingDb)
        : Voice(std::move(voice)), FFormat(Voice->Format()), From(analysis.KeepFrom),
          To(analysis.KeepTo), Gain(FromDb(gainDb)),
          FadeFrames(std::max<qint64>(1, std::llround(kCutFadeSeconds * FFormat.SampleRate))),
          FadeIn(analysis.KeepFrom > 0), FadeOut(analysis.KeepTo < analysis.Frames)
    {
        if (gainDb != 0)
            Limiter = std::make_unique<TLookAheadLimiter>(FFormat.Channels, FFormat.SampleRate,
                                                          FromDb(ceilingDb));
        Rewind();
    }

    TPcmFormat Format() const override { return FFormat; }
    qint64 KnownFrames() const override { return To - From; }

    void Rewind() override
    {
        Voice->Rewind();
        std::vector<double> skipped(size_t(kFramesPerBlock * FFormat.Channels));
        for (qint64 left = From; left > 0;) {
            const qint64 got = Voice->Read(skipped.data(), std::min(left, kFramesPerBlock));
            if (got == 0)
                break;
            left -= got;
        }
        Fed = From;
        Emitted = 0;
        Dropped = 0;
        InputEnded = false;
        if (Limiter)
            Limiter->Reset();
    }

    qint64 Read(double *out, qint64 frames) override
    {
        const int channels = FFormat.Channels;
        const qint64 delay = Limiter ? Limiter->Delay() : 0;
        qint64 done = 0;
        while (done < frames) {
            // Frames of the voice while there are kept ones; then silence
            // that pushes the limiter's last frames out.
            const qint64 want = std::min(frames - done, kFramesPerBlock);
            double *block = out + done * channels;
            qint64 got = 0;
            if (!InputEnded) {
                got = Voice->Read(block, std::min(want, To - Fed));
                if (got == 0) {
                    InputEnded = true;
                    Total = Fed - From;
                }
                Shape(block, got);
                Fed += got;
            }
            if (InputEnded) {
                got = std::min(want, Total + delay - (Emitted + Dropped));
                if (got <= 0)
                    break;
                std::fill(block, block + got * channels, 0.0);
            }
            if (Limiter)
                Limiter->Process(block, block, got);
            // The limiter's first frames are its look-ahead's silence.
            const qint64 drop = std::min(got, delay - Dropped);
            if (drop > 0) {
                std::move(block + drop * channels, block + got * channels, block);
                Dropped += drop;
                got -= drop;
            }
            done += got;
            Emitted += got;
        }
        return done;
    }

  private:
    // The gain, and the fades where the voice was cut.
    void Shape(double *block, qint64 count) const
    {
        const int channels = FFormat.Channels;
        for (qint64 f = 0; f < count; ++f) {
            const qint64 at = Fed + f;
            double g = Gain;
            if (FadeIn && at - From < FadeFrames)
                g *= 0.5 - 0.5 * std::cos(M_PI * double(at - From) / double(FadeFrames));
            if (FadeOut && To - 1 - at < FadeFrames)
                g *= 0.5 - 0.5 * std::cos(M_PI * double(To - 1 - at) / double(FadeFrames));
            if (g == 1)
                continue;
            for (int c = 0; c < channels; ++c)
                block[f * channels + c] *= g;
        }
    }

    std::unique_ptr<TPcmReader> Voice;
    TPcmFormat FFormat;
    qint64 From, To;
    double Gain;
    qint64 FadeFrames;
    bool FadeIn, FadeOut;
    std::unique_ptr<TLookAheadLimiter> Limiter;
    qint64 Fed = 0;     // frames of the voice read, counted from its start
    qint64 Emitted = 0; // frames given out
    qint64 Dropped = 0; // of the limiter's look-ahead
    bool InputEnded = false;
    qint64 Total = 0; // frames of the voice kept, once its end is known
};

// The loudness of a voice as the encoder will give it: two channels mixed
// to one for a mono encoding, the band its low-pass filter keeps, and its
// own small loss; measured by libebur128. It also gives each frame as
// measured (without a constant offset), for the analysis's blocks.
class TEncodedLoudnessMeter
{
  public:
    TEncodedLoudnessMeter(const TPcmFormat &format, const TEncodingChoices &encoding)
        : Channels(format.Channels), Measured(encoding.MonoOutput ? 1 : format.Channels),
          Meter(nullptr)
    {
        const double rate = format.SampleRate;
        FRate = rate;
        const double band = EncodedBandwidthHz(encoding);
        LowPass = band < 0.45 * rate;
        // Fourth order Butterworth: two sections.
        Filters.assign(size_t(Measured), {TBiquad::LowPass(band, rate, 0.5412),
                                          TBiquad::LowPass(band, rate, 1.3066)});
        // Below the band the meter needs only every Step-th frame (what the
        // low-pass leaves above half that rate is small): it measures a
        // minute of a 16 kbit/s voice in half the time.
        Step = LowPass ? std::max(1, int(rate / (3 * band))) : 1;
        Meter = NewMeter(Measured, quint32(std::lround(rate / Step)), EBUR128_MODE_I);
    }

    int MeasuredChannels() const { return Measured; }

    // Measures `frames` frames of `in`; the frames the meter took are in
    // MeasuredSamples().
    void Add(const double *in, qint64 frames)
    {
        Buffer.resize(size_t(frames * Measured));
        // Channel by channel, the filters' state held where the loop can
        // keep it in registers.
        for (int c = 0; c < Measured; ++c) {
            std::array<TBiquad, 2> filter = Filters[size_t(c)];
            double *out = Buffer.data() + c;
            const double *from = in + c;
            for (qint64 f = 0; f < frames; ++f, from += Channels, out += Measured) {
                double x = Measured == Channels ? *from : (from[0] + from[1]) / 2;
                if (LowPass)
                    x = filter[1].Run(filter[0].Run(x));
                *out = x;
            }
            Filters[size_t(c)] = filter;
        }
        if (Step == 1) {
            ebur128_add_frames_double(Meter.get(), Buffer.data(), size_t(frames));
            Kept = Buffer.data();
            KeptFrames = frames;
            return;
        }
        Decimated.resize(size_t((frames / Step + 1) * Measured));
        double *to = Decimated.data();
        qint64 f = Phase;
        for (; f < frames; f += Step)
            to = std::copy_n(Buffer.begin() + f * Measured, Measured, to);
        Phase = f - frames;
        KeptFrames = (to - Decimated.data()) / Measured;
        Kept = Decimated.data();
        ebur128_add_frames_double(Meter.get(), Kept, size_t(KeptFrames));
    }

    // The frames of the last Add as the meter took them (every Step-th),
    // at Rate().
    const double *MeasuredSamples() const { return Kept; }
    qint64 MeasuredFrames() const { return KeptFrames; }
    double Rate() const { return FRate / Step; }

    // Integrated loudness in LUFS, -infinity when nothing passed the gates.
    double Loudness() const { return GlobalLoudness(Meter.get()) + kEncoderLoudnessBias; }

  private:
    int Channels;
    int Measured;
    TEbur128 Meter;
    bool LowPass = false;
    int Step = 1;
    qint64 Phase = 0; // where in the next Add the next kept frame lies
    double FRate = 0;
    const double *Kept = nullptr;
    qint64 KeptFrames = 0;
    std::vector<std::array<TBiquad, 2>> Filters;
    std::vector<double> Buffer, Decimated;
};

// Another's reader, read through without owning it.
class TBorrowedReader : public TPcmReader
{
  public:
    explicit TBorrowedReader(TPcmReader &voice) : Voice(voice) {}
    TPcmFormat Format() const override { return Voice.Format(); }
    qint64 Read(double *out, qint64 frames) override { return Voice.Read(out, frames); }
    void Rewind() override { Voice.Rewind(); }
    qint64 KnownFrames() const override { return Voice.KnownFrames(); }

  private:
    TPcmReader &Voice;
};

// A voice read through once and kept in memory (as floats), so that its
// later readings (measured, tried with the limiter, written) cost nothing;
// one longer than `most` samples is not kept: it is read again each time.
class TKeptReader : public TPcmReader
{
  public:
    TKeptReader(std::unique_ptr<TPcmReader> voice, qint64 most)
        : Voice(std::move(voice)), FFormat(Voice->Format()), Most(most)
    {
    }
    TPcmFormat Format() const override { return FFormat; }
    qint64 Read(double *out, qint64 frames) override
    {
        const int channels = FFormat.Channels;
        if (Whole) {
            const qint64 n = std::min(frames, qint64(Samples.size()) / channels - At);
            std::copy_n(Samples.begin() + At * channels, n * channels, out);
            At += n;
            return n;
        }
        const qint64 got = Voice->Read(out, frames);
        if (got == 0)
            Ended = true;
        if (Keeping && qint64(Samples.size()) + got * channels > Most) {
            Keeping = false;
            Samples = {};
        }
        if (Keeping)
            Samples.insert(Samples.end(), out, out + got * channels);
        return got;
    }
    qint64 KnownFrames() const override
    {
        return Whole ? qint64(Samples.size()) / FFormat.Channels : Voice->KnownFrames();
    }
    void Rewind() override
    {
        // Kept whole once it was read to its end.
        if (Keeping && Ended)
            Whole = true;
        At = 0;
        if (Whole)
            return;
        Samples.clear();
        Voice->Rewind();
    }

  private:
    std::unique_ptr<TPcmReader> Voice;
    TPcmFormat FFormat;
    qint64 Most;
    std::vector<float> Samples;
    bool Keeping = true, Ended = false, Whole = false;
    qint64 At = 0;
};

// What the analysis keeps of a voice for the limiter's trials: the voice as
// the loudness meter took it (every Step-th frame, mixed and filtered as the
// encoder will give it) and, for each of those, the largest magnitude of
// the Step frames of the voice it stands for (what the limiter looks at).
struct TMeasuredVoice {
    int Step = 1;
    int Channels = 0; // as measured
    quint32 Rate = 0; // of the measured frames
    std::vector<float> Samples;
    std::vector<float> Peaks;

    qint64 Frames() const { return qint64(Peaks.size()); }
    bool Kept() const { return !Peaks.empty(); }
};

// A voice longer than this (in measured samples) is not kept: its trials
// read it again.
constexpr qint64 kMostKeptSamples = qint64(1) << 24;

TVoiceAnalysis AnalyseVoiceKeeping(TPcmReader &voice, const TVoicePolishChoices &choices,
                                   const TEncodingChoices &encoding, TMeasuredVoice *kept);

// The loudness, as the encoder will give it, of the voice kept in `measured`
// with `analysis`'s cut, `gainDb` and the limiter at `ceilingDb`: the
// limiter's gains found from the peaks at the measured rate and applied to
// the measured samples (the filters are linear and its gain moves slowly),
// which costs a fraction of a pass over the voice itself and comes within a
// few hundredths of a unit of it.
double TrialLoudness(const TMeasuredVoice &measured, const TVoiceAnalysis &analysis, double gainDb,
                     double ceilingDb)
{
    const double gain = FromDb(gainDb);
    TLookAheadLimiter limiter(1, measured.Rate, FromDb(ceilingDb));
    const qint64 delay = limiter.Delay();
    const qint64 first = (analysis.KeepFrom + measured.Step - 1) / measured.Step;
    const qint64 end =
        std::min(measured.Frames(), (analysis.KeepTo + measured.Step - 1) / measured.Step);
    const int channels = measured.Channels;
    const TEbur128 meter = NewMeter(channels, measured.Rate, EBUR128_MODE_I);
    std::vector<double> block(size_t(kFramesPerBlock * channels));
    qint64 filled = 0;
    for (qint64 k = first; k < end + delay; ++k) {
        const double limited = limiter.NextGain(k < end ? gain * measured.Peaks[size_t(k)] : 0.0);
        const qint64 j = k - delay;
        if (j < first)
            continue;
        const double scale = gain * limited;
        for (int c = 0; c < channels; ++c)
            block[size_t(filled * channels + c)] =
                scale * measured.Samples[size_t(j * channels + c)];
        if (++filled == kFramesPerBlock) {
            ebur128_add_frames_double(meter.get(), block.data(), size_t(filled));
            filled = 0;
        }
    }
    ebur128_add_frames_double(meter.get(), block.data(), size_t(filled));
    return GlobalLoudness(meter.get()) + kEncoderLoudnessBias;
}

// The loudness of what `voice` gives, as the encoder will give it.
double EncodedLoudness(TPcmReader &voice, const TEncodingChoices &encoding)
{
    TEncodedLoudnessMeter meter(voice.Format(), encoding);
    std::vector<double> block(size_t(kFramesPerBlock * voice.Format().Channels));
    while (const qint64 got = voice.Read(block.data(), kFramesPerBlock))
        meter.Add(block.data(), got);
    return meter.Loudness();
}

} // namespace

namespace
{

// The voice as polish works on it: its offset taken out, at the encoder's
// rate and channels (when asked), cleaned when asked.
std::unique_ptr<TPcmReader> PreparedVoice(std::unique_ptr<TPcmReader> voice,
                                          const TVoicePolishChoices &choices,
                                          const TEncodingChoices &encoding, bool inEncoderForm)
{
    // The offset goes first: the resampler would ring on it where the voice
    // begins.
    voice = std::make_unique<THighPassedReader>(
        std::move(voice), choices.Denoise ? kHumCutHz : kOffsetCutHz, choices.Denoise ? 4 : 2);
    if (inEncoderForm)
        voice = InEncoderForm(std::move(voice), EncoderRate(encoding), encoding.MonoOutput ? 1 : 2);
    if (choices.Denoise)
        voice = DenoisedSamples(std::move(voice), inEncoderForm ? EncodedBandwidthHz(encoding) : 0);
    // All of that beside the analysis that reads it.
    return ReadAhead(std::move(voice));
}

} // namespace

class TVoicePolisher::TStep : public TVoiceProcessor
{
  public:
    TStep(const TVoicePolishChoices &choices, const TEncodingChoices &encoding, bool inEncoderForm)
        : Choices(choices), Encoding(encoding), InEncoderForm(inEncoderForm),
          CeilingDb(LimiterCeilingDb(encoding, choices.Denoise))
    {
        // At 8 and 16 kbit/s the encoder's noise lifts the peaks of a voice
        // at -16 LUFS to about -0.9 dBTP whatever the limiter does: these
        // aim half a unit lower, within the target's unit, to keep the
        // peaks under -1 dBTP without a second encoding.
        if (encoding.Kilobits <= 16)
            TargetCorrection = kLowBitRateAim;
    }

    std::unique_ptr<TPcmReader> Apply(std::unique_ptr<TPcmReader> voice) override
    {
        // The voice is read several times (measured, tried with the
        // limiter, written): it is cleaned and brought to the encoder's rate
        // and channels once, and kept, also for a second encoding after a
        // correction (the same voice again: it is not analysed again).
        if (!Kept) {
            qCInfo(lcPolish, "preparing");
            voice = PreparedVoice(std::move(voice), Choices, Encoding, InEncoderForm);
            Kept = std::make_unique<TKeptReader>(std::move(voice), kMostKeptSamples);
            Analysis =
                AnalyseVoiceKeeping(*Kept, Choices, Encoding, Choices.Level ? &Measured : nullptr);
            LevellingGainDb = Analysis.GainDb;
            qCInfo(lcPolish,
                   "analysed: %.2f LUFS, %lld of %lld frames kept at %u Hz; speech %s (%.1f dB "
                   "over the floor, %.1f over the noise), trim %d",
                   Analysis.Loudness, Analysis.KeptFrames(), Analysis.Frames,
                   Analysis.Format.SampleRate, Analysis.SpeechFound ? "found" : "not found",
                   Analysis.SpeechLevel - Analysis.FloorLevel,
                   Analysis.SpeechLevel - Analysis.NoiseLevel, int(Analysis.Trim));
        }
        if (Analysis.Level == TLevelOutcome::Levelled)
            Analysis.GainDb = LimitedGain(*Kept, Measured, LevellingGainDb + TargetCorrection);
        Kept->Rewind();
        const double gain = Analysis.Level == TLevelOutcome::Levelled ? Analysis.GainDb : 0;
        auto kept = std::make_unique<TBorrowedReader>(*Kept);
        if (gain == 0 && !Analysis.Trimmed())
            return kept;
        return std::make_unique<TPolishedReader>(std::move(kept), Analysis, gain, CeilingDb);
    }

    // The gain that brings the voice to the target with the limiter holding
    // its peaks. Where the limiter works it takes some of the loudness: the
    // limited voice is measured, and the gain found by the secant method
    // (the loudness grows more slowly than the gain).
    double LimitedGain(TPcmReader &voice, const TMeasuredVoice &measured, double gain) const
    {
        if (Analysis.PeakDb + gain <= CeilingDb)
            return gain;
        const double target = kTargetLoudness + TargetCorrection;
        int tries = 0;
        const auto loudnessAt = [&](double g) {
            ++tries;
            if (measured.Kept())
                return TrialLoudness(measured, Analysis, g, CeilingDb);
            voice.Rewind();
            TPolishedReader trial(std::make_unique<TBorrowedReader>(voice), Analysis, g, CeilingDb);
            return EncodedLoudness(trial, Encoding);
        };
        // First try: half the peaks' excess over the ceiling made up (what
        // the limiter takes from a voice's loudness grows with it). With the
        // voice kept, a second one, all of the excess made up, is tried at
        // the same time on another thread: the two mostly hold the target
        // between them, and the third try lands on it.
        const double excess = Analysis.PeakDb + gain - CeilingDb;
        double g0 = gain + 0.5 * excess, g1 = gain + excess;
        std::future<double> second;
        if (measured.Kept()) {
            ++tries;
            second = std::async(std::launch::async, [&measured, this, g1] {
                return TrialLoudness(measured, Analysis, g1, CeilingDb);
            });
        }
        double l0 = loudnessAt(g0);
        // The loudness at g1, when tried already.
        const bool tried = second.valid();
        const double known = tried ? second.get() : NAN;
        if (!tried)
            g1 = g0 + (target - l0);
        double best = g0, bestMiss = std::abs(target - l0);
        for (int i = 1; i < kLevelTries && std::isfinite(l0) && (bestMiss > kLevelAim || tried);
             ++i) {
            const double l1 = i == 1 && tried ? known : loudnessAt(g1);
            if (!std::isfinite(l1))
                break;
            if (std::abs(target - l1) < bestMiss) {
                best = g1;
                bestMiss = std::abs(target - l1);
            }
            if (bestMiss <= kLevelAim)
                break;
            const double slope = std::clamp((l1 - l0) / (g1 - g0), 0.1, 1.0);
            g0 = g1;
            l0 = l1;
            g1 = std::min(g1 + (target - l1) / slope, kMaxLevellingGain + 12);
            if (g1 == g0)
                break;
        }
        qCInfo(lcPolish, "limited gain %.2f dB after %d tries, %.2f LU from the aim", best, tries,
               bestMiss);
        return best;
    }

    TVoicePolishChoices Choices;
    TEncodingChoices Encoding;
    bool InEncoderForm;
    TVoiceAnalysis Analysis;
    // The voice as prepared and kept, what its analysis kept for the
    // limiter's tries, and the gain levelling asked for before them.
    std::unique_ptr<TPcmReader> Kept;
    TMeasuredVoice Measured;
    double LevellingGainDb = 0;
    // Corrections after a check of the encoded voice.
    double TargetCorrection = 0;
    double CeilingDb;
};

double EncodedBandwidthHz(const TEncodingChoices &encoding)
{
    // Where lame 3.100's low-pass filter begins at each bit rate (--verbose:
    // "transition band"), the same for one channel or two.
    double band = 20000;
    switch (encoding.Kilobits) {
    case 8:
        band = 2900;
        break;
    case 16:
        band = 5400;
        break;
    case 32:
        band = 8000;
        break;
    case 64:
        band = 16500;
        break;
    default:
        break;
    }
    return std::min(band, encoding.SampleRateKHz * 500);
}

double EncoderLeadSeconds(const TEncodingChoices &encoding)
{
    // lame 3.100 at these bit rates starts the sound 1116 samples (of the
    // output rate) later than its gapless header says.
    const bool late =
        encoding.Kilobits <= 16 || (encoding.Kilobits == 32 && encoding.SampleRateKHz > 11.025);
    return late ? 1116 / (encoding.SampleRateKHz * 1000) : 0;
}

double LimiterCeilingDb(const TEncodingChoices &encoding, bool cleaned)
{
    // A cleaned voice, its noise between the words gone, comes back from
    // the encoder at 8 and 16 kbit/s with peaks about a decibel higher
    // still (-0.5 dBTP from a limiter at -4 dBFS, on speech).
    if (cleaned && encoding.Kilobits <= 16)
        return -5.0;
    // The lower the bit rate, the more the encoder's rounding adds to the
    // peaks (on speech up to 2.5 dB at 16 kbit/s, 0.8 dB at 32, none from 64
    // up).
    if (encoding.Kilobits <= 16)
        return -4.0;
    if (encoding.Kilobits <= 32)
        return -2.5;
    if (encoding.Kilobits <= 64)
        return -2.0;
    return -1.5;
}

TVoiceAnalysis AnalyseVoice(TPcmReader &voice, const TVoicePolishChoices &choices,
                            const TEncodingChoices &encoding)
{
    return AnalyseVoiceKeeping(voice, choices, encoding, nullptr);
}

namespace
{

TVoiceAnalysis AnalyseVoiceKeeping(TPcmReader &voice, const TVoicePolishChoices &choices,
                                   const TEncodingChoices &encoding, TMeasuredVoice *kept)
{
    TVoiceAnalysis analysis;
    analysis.Format = voice.Format();
    const int channels = analysis.Format.Channels;
    const double rate = analysis.Format.SampleRate;
    if (channels <= 0 || rate <= 0)
        return analysis;

    TEncodedLoudnessMeter meter(analysis.Format, encoding);
    const int measured = meter.MeasuredChannels();
    // The blocks' levels are those of the voice as measured, through a
    // first-order high-pass at about 40 Hz that keeps an offset or a rumble
    // out of them.
    std::vector<double> dc(size_t(measured), 0.0), previous(size_t(measured), 0.0);
    const double dcPole = std::exp(-2 * M_PI * 40 / meter.Rate());
    const int step = int(std::lround(rate / meter.Rate()));
    const qint64 blockFrames = std::max<qint64>(1, std::llround(kBlockSeconds * meter.Rate()));
    std::vector<double> levels;
    double blockSum = 0;
    qint64 inBlock = 0;
    double peak = 0;

    if (kept) {
        *kept = {};
        kept->Step = step;
        kept->Channels = measured;
        kept->Rate = quint32(std::lround(meter.Rate()));
    }
    // The voice as measured, one channel, for the speech detector.
    std::vector<float> mono;
    std::vector<double> block(size_t(kFramesPerBlock * channels));
    while (const qint64 got = voice.Read(block.data(), kFramesPerBlock)) {
        peak = std::max(peak, LargestMagnitude(block.data(), got * channels));
        meter.Add(block.data(), got);
        if (kept) {
            // Each measured frame stands for the voice's frames from its own
            // on to the next one's.
            const qint64 from = analysis.Frames, to = analysis.Frames + got;
            kept->Peaks.resize(size_t((to + step - 1) / step), 0.0f);
            const double *x = block.data();
            for (qint64 f = from; f < to;) {
                // The frames up to the next measured one.
                const qint64 upTo = std::min(to, (f / step + 1) * step);
                float &p = kept->Peaks[size_t(f / step)];
                p = std::max(p, float(LargestMagnitude(x, (upTo - f) * channels)));
                x += (upTo - f) * channels;
                f = upTo;
            }
            kept->Samples.insert(kept->Samples.end(), meter.MeasuredSamples(),
                                 meter.MeasuredSamples() + meter.MeasuredFrames() * measured);
            if (qint64(kept->Samples.size() + kept->Peaks.size()) > kMostKeptSamples) {
                *kept = {};
                kept = nullptr;
            }
        }
        const double *x = meter.MeasuredSamples();
        for (qint64 f = 0; f < meter.MeasuredFrames(); ++f)
            mono.push_back(float(measured == 1 ? x[f] : (x[2 * f] + x[2 * f + 1]) / 2));
        for (qint64 left = meter.MeasuredFrames(); left > 0;) {
            // The frames up to the end of the block, channel by channel.
            const qint64 n = std::min(left, blockFrames - inBlock);
            double power = 0;
            for (int c = 0; c < measured; ++c) {
                double before = previous[size_t(c)], y = dc[size_t(c)], sum = 0;
                const double *from = x + c;
                for (qint64 f = 0; f < n; ++f, from += measured) {
                    // y = x - x[-1] + pole * y[-1]
                    y = *from - before + dcPole * y;
                    before = *from;
                    sum += y * y;
                }
                previous[size_t(c)] = before;
                dc[size_t(c)] = y;
                power += sum;
            }
            blockSum += power / measured;
            inBlock += n;
            x += n * measured;
            left -= n;
            if (inBlock == blockFrames) {
                levels.push_back(Db(blockSum / double(blockFrames)));
                blockSum = 0;
                inBlock = 0;
            }
        }
        analysis.Frames += got;
    }
    if (inBlock > 0)
        levels.push_back(Db(blockSum / double(inBlock)));

    // Speech told from noise by its spectrum, 10 ms by 10 ms, heard at a
    // speaking level (the detector takes what is very quiet for silence):
    // the voice's loud parts brought to about -20 dB of full scale.
    std::vector<double> loudFirst;
    for (double level : levels)
        if (level > kDigitalSilenceDb)
            loudFirst.push_back(level);
    std::sort(loudFirst.begin(), loudFirst.end());
    const double heardGain =
        FromDb(std::clamp(kHeardSpeechDb - Percentile(loudFirst, 0.95), 0.0, kMaxLevellingGain));
    TSpeechDetector detector(quint32(std::lround(meter.Rate())));
    {
        std::vector<double> chunk;
        for (size_t at = 0; at < mono.size(); at += size_t(kFramesPerBlock)) {
            const size_t n = std::min(mono.size() - at, size_t(kFramesPerBlock));
            chunk.resize(n);
            for (size_t i = 0; i < n; ++i)
                chunk[i] = heardGain * double(mono[at + i]);
            detector.Add(chunk.data(), qint64(n));
        }
        mono = {};
    }
    detector.Finish();
    analysis.KeepTo = analysis.Frames;
    analysis.Loudness = meter.Loudness();
    analysis.PeakDb = 20 * std::log10(peak);

    // The detector's decisions, block by block (both are 10 ms long, the
    // blocks to the nearest frame).
    const std::vector<bool> &decisions = detector.Speech();
    std::vector<bool> speech(levels.size(), false);
    for (size_t b = 0; b < levels.size(); ++b) {
        const size_t at = size_t(double(b) * double(blockFrames) / meter.Rate() * 100 + 0.5);
        speech[b] = at < decisions.size() && decisions[at] && levels[b] > kDigitalSilenceDb;
    }
    // Runs of speech: [first, end) blocks.
    std::vector<std::pair<qint64, qint64>> runs;
    for (qint64 b = 0; b < qint64(speech.size());) {
        if (!speech[size_t(b)]) {
            ++b;
            continue;
        }
        qint64 e = b;
        while (e < qint64(speech.size()) && speech[size_t(e)])
            ++e;
        if (e - b >= kShortRunBlocks)
            runs.push_back({b, e});
        b = e;
    }
    qint64 speechBlocks = 0;
    for (const auto &[b, e] : runs)
        speechBlocks += e - b;
    const double blockSeconds = double(blockFrames) / meter.Rate();

    // The loud and the quiet parts, digital silence left out; the noise is
    // the middle of what lies before the first and after the last speech
    // (a message's pauses hold its quiet sounds too), or, where that is
    // too short to tell, the quiet end of what lies between the words.
    std::vector<double> sorted, between, outside;
    sorted.reserve(levels.size());
    const qint64 speechFrom = runs.empty() ? qint64(levels.size()) : runs.front().first;
    const qint64 speechTo = runs.empty() ? 0 : runs.back().second;
    qint64 outsideBlocks = 0;
    for (size_t b = 0; b < levels.size(); ++b) {
        const bool out = qint64(b) < speechFrom || qint64(b) >= speechTo;
        outsideBlocks += out;
        if (!(levels[b] > kDigitalSilenceDb))
            continue;
        sorted.push_back(levels[b]);
        if (!speech[b])
            between.push_back(levels[b]);
        if (out)
            outside.push_back(levels[b]);
    }
    std::sort(sorted.begin(), sorted.end());
    std::sort(between.begin(), between.end());
    std::sort(outside.begin(), outside.end());
    analysis.SpeechLevel = Percentile(sorted, 0.95);
    analysis.FloorLevel = Percentile(sorted, kFloorPercentile);
    const double blockSeconds0 = double(blockFrames) / meter.Rate();
    if (double(outsideBlocks) * blockSeconds0 >= kLeastNoiseSeconds)
        // Mostly digital silence there: no noise at all.
        analysis.NoiseLevel =
            2 * qint64(outside.size()) < outsideBlocks ? -INFINITY : Percentile(outside, 0.5);
    else
        analysis.NoiseLevel = Percentile(between, 0.1);
    analysis.SpeechFound = !sorted.empty() &&
                           analysis.SpeechLevel - analysis.FloorLevel >= kSpeechSpreadDb &&
                           std::isfinite(analysis.Loudness) &&
                           double(speechBlocks) * blockSeconds >= kLeastSpeechSeconds;

    if (choices.Trim && !sorted.empty()) {
        analysis.Trim = TTrimOutcome::NothingToCut;
        qint64 first = -1, end = -1;
        // Speech the detector hears everywhere, or noise about as loud as
        // the speech around it, cannot be told from the noise.
        const bool pauses = double(speechBlocks) < kMostSpeechFraction * double(levels.size()) ||
                            double(levels.size()) * blockSeconds < kLeastPausedSeconds;
        const bool overNoise = !(analysis.SpeechLevel - analysis.NoiseLevel < kSpeechSpreadDb);
        if (analysis.SpeechFound && pauses && overNoise) {
            // From the first to the last word, with the short runs close
            // to them.
            const auto word = [](const std::pair<qint64, qint64> &r) {
                return r.second - r.first >= kWordBlocks;
            };
            const auto firstWord = std::find_if(runs.begin(), runs.end(), word);
            const auto lastWord = std::find_if(runs.rbegin(), runs.rend(), word);
            if (firstWord != runs.end()) {
                const qint64 join = std::llround(kJoinSeconds / blockSeconds);
                first = firstWord->first;
                for (auto r = std::make_reverse_iterator(firstWord);
                     r != runs.rend() && first - r->second <= join; ++r)
                    first = r->first;
                end = lastWord->second;
                for (auto r = lastWord.base(); r != runs.end() && r->first - end <= join; ++r)
                    end = r->second;
                // The detector holds on to speech for a little after it
                // ends, and misses a word's quiet start and its dying end:
                // the speech begins at the first sound over the noise from a
                // little before where the detector heard it begin, and ends
                // at the last one up to a little after where it heard it
                // end (a sound is 30 ms over the noise, or 10 ms well over
                // it, so that the noise's own ups are none).
                const double above = std::max(analysis.NoiseLevel + kAboveNoiseDb,
                                              analysis.SpeechLevel - kUnderSpeechDb);
                const auto sound = [&](qint64 b) {
                    const auto level = [&](qint64 k) {
                        return k >= 0 && k < qint64(levels.size()) ? levels[size_t(k)] : -INFINITY;
                    };
                    if (level(b) > above + kWellAboveNoiseDb)
                        return true;
                    int run = 0;
                    for (qint64 k = b - 2; k <= b + 2; ++k)
                        run = level(k) > above ? run + 1 : (k < b ? 0 : run);
                    return level(b) > above && run >= 3;
                };
                const qint64 startBlocks = std::llround(kWordStartSeconds / blockSeconds);
                const qint64 endBlocks = std::llround(kWordEndSeconds / blockSeconds);
                const qint64 heardFirst = first, heardEnd = end;
                for (qint64 b = std::max<qint64>(0, heardFirst - startBlocks); b < heardEnd; ++b)
                    if (sound(b)) {
                        first = b;
                        break;
                    }
                for (qint64 b = std::min<qint64>(qint64(levels.size()), heardEnd + endBlocks);
                     b > first; --b)
                    if (sound(b - 1)) {
                        end = b;
                        break;
                    }
                // A sound that goes on without a break (a held tone, which
                // the detector stops taking for speech) is kept whole.
                while (end < qint64(levels.size()) && sound(end))
                    ++end;
                while (first > 0 && sound(first - 1))
                    --first;
            }
        } else if (analysis.SpeechFound) {
            analysis.Trim = TTrimOutcome::CannotTell;
        } else {
            // No speech (a sound effect, music): the silence around the
            // sound, found by its level as the quiet's and the loud parts'.
            const double threshold = std::min(std::max(analysis.SpeechLevel - kUnderSpeechDb,
                                                       analysis.FloorLevel + kAboveFloorDb),
                                              analysis.SpeechLevel - kUnderSpeechAtMostDb);
            std::tie(first, end) = SoundBlocks(levels, threshold);
        }
        if (first >= 0) {
            // The encoder starts the sound a little late at some bit rates:
            // that much less silence is kept before it.
            const qint64 before =
                std::llround(std::max(0.0, kTrimMargin - EncoderLeadSeconds(encoding)) * rate);
            const qint64 after = std::llround(kTrimMargin * rate);
            analysis.KeepFrom = std::max<qint64>(0, first * blockFrames * step - before);
            analysis.KeepTo = std::min(analysis.Frames, end * blockFrames * step + after);
            if (analysis.Trimmed())
                analysis.Trim = TTrimOutcome::Trimmed;
        }
    }

    if (choices.Level) {
        // A sound without speech is not raised (that would blow up a
        // room's noise), but one louder than the target is brought down.
        const double gain = kTargetLoudness - analysis.Loudness;
        if (!analysis.SpeechFound && !(gain <= 0)) {
            analysis.Level = TLevelOutcome::NoSpeech;
        } else if (gain > kMaxLevellingGain) {
            analysis.Level = TLevelOutcome::TooQuiet;
        } else {
            analysis.Level = TLevelOutcome::Levelled;
            analysis.GainDb = gain;
        }
    }
    return analysis;
}

} // namespace

TVoiceAnalysis AnalyseVoiceFile(const QString &path, const TVoicePolishChoices &choices,
                                const TEncodingChoices &encoding)
{
    const TVoiceInfo info = CheckVoiceFile(path);
    try {
        // As the package write prepares it.
        const std::unique_ptr<TPcmReader> voice =
            PreparedVoice(OpenVoiceForEncoder(path, info), choices, encoding, true);
        return AnalyseVoice(*voice, choices, encoding);
    } catch (const EWaveFile &e) {
        throw EVoiceFile(QCoreApplication::translate("VoicePolish", "%1 could not be read: %2.")
                             .arg(VoiceFileTitle(path), e.Message()));
    } catch (const EMpegAudio &e) {
        throw EVoiceFile(QCoreApplication::translate("VoicePolish", "%1 could not be decoded: %2.")
                             .arg(VoiceFileTitle(path), e.Message()));
    }
}

TLookAheadLimiter::TLookAheadLimiter(int channels, quint32 sampleRate, double ceiling)
    : Channels(channels), Lookahead(std::max(1, int(std::lround(kLookaheadSeconds * sampleRate)))),
      Ceiling(ceiling), ReleaseStep(1 - std::exp(-1 / (kReleaseSeconds * sampleRate)))
{
    Reset();
}

void TLookAheadLimiter::Reset()
{
    const size_t window = size_t(Lookahead + 1);
    Delayed.assign(window * size_t(Channels), 0.0);
    Needed.assign(window, 1.0);
    MinQueue.assign(window, 0);
    MinHead = MinTail = MinCount = 0;
    Smoothed.assign(window, 1.0);
    SmoothedSum = double(window);
    Released = 1;
    Position = 0;
    Slot = 0;
}

void TLookAheadLimiter::Process(const double *in, double *out, qint64 frames)
{
    // The frames wait in a ring of the window's length: the one that leaves
    // takes the place of the one that comes in.
    const qint64 window = Lookahead + 1;
    for (qint64 f = 0; f < frames; ++f) {
        const double *x = in + f * Channels;
        double peak = 0;
        for (int c = 0; c < Channels; ++c)
            peak = std::max(peak, std::abs(x[c]));
        const qint64 slot = Slot;
        const double gain = NextGain(peak);
        double *delayed = Delayed.data() + slot * Channels;
        std::copy_n(x, Channels, delayed);
        const double *oldest = window == 1 ? delayed : Delayed.data() + Slot * Channels;
        double *y = out + f * Channels;
        for (int c = 0; c < Channels; ++c)
            y[c] = oldest[c] * gain;
    }
}

TLoudness MeasureLoudness(TPcmReader &sound)
{
    const TPcmFormat format = sound.Format();
    const TEbur128 meter =
        NewMeter(format.Channels, format.SampleRate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    std::vector<double> block(size_t(kFramesPerBlock * format.Channels));
    while (const qint64 got = sound.Read(block.data(), kFramesPerBlock))
        ebur128_add_frames_double(meter.get(), block.data(), size_t(got));
    TLoudness loudness;
    loudness.Integrated = GlobalLoudness(meter.get());
    double peak = 0;
    for (int c = 0; c < format.Channels; ++c) {
        double p = 0;
        if (ebur128_true_peak(meter.get(), unsigned(c), &p) == EBUR128_SUCCESS)
            peak = std::max(peak, p);
    }
    loudness.TruePeak = 20 * std::log10(peak);
    return loudness;
}

namespace
{

// The loudness and true peak of `frames` frames of `samples`, measured in
// `meter`.
void MeasureInto(ebur128_state *meter, const float *samples, qint64 frames, int channels)
{
    std::vector<double> block(size_t(kFramesPerBlock * channels));
    for (qint64 done = 0; done < frames;) {
        const qint64 n = std::min(kFramesPerBlock, frames - done);
        std::copy_n(samples + done * channels, n * channels, block.begin());
        ebur128_add_frames_double(meter, block.data(), size_t(n));
        done += n;
    }
}

double TruePeakOf(ebur128_state *meter, int channels)
{
    double peak = 0;
    for (int c = 0; c < channels; ++c) {
        double p = 0;
        if (ebur128_true_peak(meter, unsigned(c), &p) == EBUR128_SUCCESS)
            peak = std::max(peak, p);
    }
    return peak;
}

} // namespace

TLoudness MeasureMp3Loudness(const QString &path, TVoiceLevel *level)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw EVwaError(QCoreApplication::translate("VoicePolish", "Unable to open \"%1\": %2")
                            .arg(path, file->errorString()));
    const std::unique_ptr<TPcmReader> sound = OpenMpegSamples(std::move(file));
    const TPcmFormat format = sound->Format();
    const int channels = format.Channels;
    // Decoded once and kept (as the decoder's floats), unless it is too
    // long for that: then it is measured as it is decoded again.
    TVoiceLevel made;
    made.Format = format;
    std::vector<float> samples;
    bool kept = true;
    std::vector<double> block(size_t(kFramesPerBlock * channels));
    while (const qint64 got = sound->Read(block.data(), kFramesPerBlock)) {
        made.Add(block.data(), got * channels);
        made.Frames += got;
        if (kept && qint64(samples.size()) + got * channels > kMostKeptSamples) {
            kept = false;
            samples = {};
        }
        if (kept)
            samples.insert(samples.end(), block.begin(), block.begin() + got * channels);
    }
    if (level)
        *level = made;
    if (!kept) {
        sound->Rewind();
        return MeasureLoudness(*sound);
    }

    // The true peak costs most: the two halves are measured at the same
    // time, each with its own meter, and the loudness is that of their
    // blocks together. They meet at the quietest 10 ms around the middle,
    // and the second is given a little of the first before it, so that
    // its peak filter starts on the sound, not on silence.
    const qint64 frames = made.Frames;
    const qint64 window = std::max<qint64>(1, format.SampleRate / 100);
    qint64 split = 0;
    if (frames >= 4 * qint64(format.SampleRate)) {
        double quietest = INFINITY;
        for (qint64 at = frames / 2 - format.SampleRate / 2;
             at + window <= frames / 2 + format.SampleRate / 2; at += window) {
            double loudest = 0;
            for (qint64 i = at * channels; i < (at + window) * channels; ++i)
                loudest = std::max(loudest, double(std::abs(samples[size_t(i)])));
            if (loudest < quietest) {
                quietest = loudest;
                split = at;
            }
        }
    }
    const int mode = EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK;
    const TEbur128 first = NewMeter(channels, format.SampleRate, mode);
    TLoudness loudness;
    if (split == 0) {
        MeasureInto(first.get(), samples.data(), frames, channels);
        loudness.Integrated = GlobalLoudness(first.get());
        loudness.TruePeak = 20 * std::log10(TruePeakOf(first.get(), channels));
        return loudness;
    }
    const TEbur128 second = NewMeter(channels, format.SampleRate, mode);
    const qint64 lead = std::min(split, window);
    std::future<void> secondHalf = std::async(std::launch::async, [&] {
        MeasureInto(second.get(), samples.data() + (split - lead) * channels, frames - split + lead,
                    channels);
    });
    MeasureInto(first.get(), samples.data(), split, channels);
    secondHalf.get();
    ebur128_state *both[] = {first.get(), second.get()};
    double lufs = -HUGE_VAL;
    if (ebur128_loudness_global_multiple(both, 2, &lufs) == EBUR128_SUCCESS && std::isfinite(lufs))
        loudness.Integrated = lufs;
    loudness.TruePeak = 20 * std::log10(std::max(TruePeakOf(first.get(), channels),
                                                 TruePeakOf(second.get(), channels)));
    return loudness;
}

TVoicePolisher::TVoicePolisher(const TVoicePolishChoices &choices, const TEncodingChoices &encoding,
                               bool inEncoderForm)
    : Step(std::make_shared<TStep>(choices, encoding, inEncoderForm))
{
    FReport.Choices = choices;
}

TVoicePolisher::~TVoicePolisher() = default;

TVoiceProcessing TVoicePolisher::Processing() const
{
    if (!Step->Choices.Any())
        return {};
    return {Step};
}

const TVoicePolishReport &TVoicePolisher::Report() const
{
    return FReport;
}

bool TVoiceAnalysis::NoiseFound() const
{
    return SpeechFound && std::isfinite(NoiseLevel) && SpeechLevel - NoiseLevel < kNoticedNoiseDb;
}

bool TVoicePolishReport::MissedTarget() const
{
    return Encoded && Analysis.Level == TLevelOutcome::Levelled &&
           !(std::abs(EncodedLoudness - kTargetLoudness) <= kMissedTargetLu);
}

void TVoicePolisher::EncodePolishedVoice(const QString &voice, TEncoderSource &source,
                                         const QString &encoded, const TEncodeFunction &encode,
                                         const std::function<void()> &meanwhile)
{
    FReport.Encoded = false;
    // A levelled voice is measured as the encoder writes it, on a thread of
    // its own; a voice the encoder could not make is reported by the checks
    // after this one, with the figures.
    const auto encodeAndMeasure = [&](const std::function<void()> &during) {
        if (!Step->Choices.Level) {
            encode(source.Path(), during);
            source.Finish();
            return;
        }
        // The follower must not read an earlier file at that place.
        QFile::remove(encoded);
        TEncodedVoiceFollower follower(encoded);
        qCInfo(lcPolish, "encoding");
        encode(source.Path(), during);
        source.Finish();
        qCInfo(lcPolish, "encoded");
        try {
            const TLoudness made = follower.Finish(&FReport.EncodedLevel);
            FReport.EncodedLoudness = made.Integrated;
            FReport.EncodedTruePeak = made.TruePeak;
            FReport.Encoded = true;
        } catch (const EVwaError &) {
            FReport.Encoded = false;
        }
    };
    encodeAndMeasure(meanwhile);
    FReport.Analysis = Step->Analysis;
    if (!Step->Choices.Level)
        return;
    if (!FReport.Encoded || Step->Analysis.Level != TLevelOutcome::Levelled)
        return;
    // A sound too short for the meter's gate (under 0.4 s) has no loudness
    // to correct by: it is kept as encoded (and told as missed).
    if (!std::isfinite(FReport.EncodedLoudness) || !std::isfinite(FReport.EncodedTruePeak))
        return;
    // Within kLoudnessSlack of the target and under the peak ceiling, the
    // voice is kept; otherwise it is made again, aimed by what it missed.
    const double miss = FReport.EncodedLoudness - kTargetLoudness;
    const double missedAim = miss - Step->TargetCorrection;
    const double over = FReport.EncodedTruePeak - kTruePeakCeiling;
    qCInfo(lcPolish,
           "voice %.2f LUFS, peak %.2f dBFS; gain %.2f dB, limiter at %.2f dBFS; encoded %.2f "
           "LUFS, true peak %.2f dBTP",
           Step->Analysis.Loudness, Step->Analysis.PeakDb, Step->Analysis.GainDb, Step->CeilingDb,
           FReport.EncodedLoudness, FReport.EncodedTruePeak);
    if (std::abs(miss) <= kLoudnessSlack && over <= 0)
        return;
    if (std::abs(miss) > kLoudnessSlack)
        Step->TargetCorrection -= missedAim;
    // Peaks over the ceiling: the limiter lower, and, as the encoder's noise
    // grows with the loudness, the aim lower too (within the target's unit).
    if (over > 0) {
        Step->CeilingDb -= over + kPeakCorrectionMarginDb;
        Step->TargetCorrection =
            std::max(kLowestAim, Step->TargetCorrection - over - kPeakCorrectionMarginDb);
    }
    source = PrepareVoiceForEncoder(voice, Processing(), TEncoderFeed::Stream);
    encodeAndMeasure({});
    FReport.Analysis = Step->Analysis;
    qCInfo(lcPolish, "encoded again: gain %.2f dB, limiter at %.2f dBFS; %.2f LUFS, %.2f dBTP",
           Step->Analysis.GainDb, Step->CeilingDb, FReport.EncodedLoudness,
           FReport.EncodedTruePeak);
}

QString LoudnessWord(double lufs)
{
    if (!std::isfinite(lufs) || lufs < -70)
        return QCoreApplication::translate("VoicePolish", "silent");
    if (lufs < -36)
        return QCoreApplication::translate("VoicePolish", "very quiet");
    if (lufs < -19)
        return QCoreApplication::translate("VoicePolish", "quiet");
    if (lufs <= -13)
        return QCoreApplication::translate("VoicePolish", "about right");
    if (lufs <= -8)
        return QCoreApplication::translate("VoicePolish", "loud");
    return QCoreApplication::translate("VoicePolish", "very loud");
}

QString LoudnessFigure(double lufs)
{
    if (!std::isfinite(lufs))
        return QCoreApplication::translate("VoicePolish", "silent");
    const long rounded = std::lround(lufs);
    QString figure = QString::number(std::labs(rounded)) + QStringLiteral(" LUFS");
    return rounded < 0 ? QChar(0x2212) + figure : figure;
}

namespace
{

// The loudness a levelled voice has (as encoded, once measured).
double LoudnessAfter(const TVoiceAnalysis &analysis, double encodedLoudness)
{
    return std::isfinite(encodedLoudness) ? encodedLoudness : analysis.LoudnessAfter();
}

// What levelling makes of the voice, in words.
QString LevelSentence(const TVoiceAnalysis &analysis, double encodedLoudness)
{
    const QString word = LoudnessWord(analysis.Loudness);
    switch (analysis.Level) {
    case TLevelOutcome::NotAsked:
        if (!std::isfinite(analysis.Loudness) || analysis.Loudness < -70)
            return QCoreApplication::translate("VoicePolish", "Your voice is silent.");
        return QCoreApplication::translate("VoicePolish", "Your voice is %1.").arg(word);
    case TLevelOutcome::Levelled: {
        const double after = LoudnessAfter(analysis, encodedLoudness);
        if (std::isfinite(encodedLoudness) &&
            !(std::abs(after - kTargetLoudness) <= kMissedTargetLu))
            return (after < kTargetLoudness
                        ? QCoreApplication::translate(
                              "VoicePolish",
                              "Your voice was %1; it came out quieter than a radio voice.")
                        : QCoreApplication::translate(
                              "VoicePolish",
                              "Your voice was %1; it came out louder than a radio voice."))
                .arg(word);
        if (std::isfinite(encodedLoudness))
            return QCoreApplication::translate("VoicePolish",
                                               "Your voice was %1; it is now as loud as a radio "
                                               "voice.")
                .arg(word);
        return QCoreApplication::translate("VoicePolish",
                                           "Your voice was %1; it will be made as loud as a "
                                           "radio voice.")
            .arg(word);
    }
    case TLevelOutcome::TooQuiet:
        return QCoreApplication::translate("VoicePolish",
                                           "Your voice is very quiet: the microphone seems too "
                                           "quiet, so it is kept as it is.");
    case TLevelOutcome::NoSpeech:
        return QCoreApplication::translate("VoicePolish",
                                           "No speech was heard: the microphone seems silent, so "
                                           "your voice is kept as it is.");
    }
    return {};
}

} // namespace

QString PolishSummary(const TVoiceAnalysis &analysis, double encodedLoudness, bool denoised)
{
    // One note at most: a trim that could not be done says why.
    QStringList lines{LevelSentence(analysis, encodedLoudness)};
    if (analysis.Trim == TTrimOutcome::CannotTell)
        lines << QCoreApplication::translate("VoicePolish",
                                             "The silence at the start and end was not trimmed: "
                                             "the background noise is too close to the speech "
                                             "to tell them apart.");
    else if (analysis.NoiseFound())
        lines << (denoised ? QCoreApplication::translate("VoicePolish",
                                                         "Its background noise is reduced.")
                           : QCoreApplication::translate(
                                 "VoicePolish", "There is background noise in it: \"Reduce "
                                                "background noise\" can take it down."));
    return lines.join(QLatin1Char(' '));
}

QString PolishFigures(const TVoiceAnalysis &analysis, double encodedLoudness)
{
    QStringList lines;
    const QString before = LoudnessFigure(analysis.Loudness);
    if (analysis.Level == TLevelOutcome::Levelled)
        lines << QCoreApplication::translate("VoicePolish", "Loudness: %1, made %2 (the aim: %3)")
                     .arg(before, LoudnessFigure(LoudnessAfter(analysis, encodedLoudness)),
                          LoudnessFigure(kTargetLoudness));
    else
        lines << QCoreApplication::translate("VoicePolish", "Loudness: %1").arg(before);
    if (analysis.SpeechFound && std::isfinite(analysis.NoiseLevel))
        lines << QCoreApplication::translate("VoicePolish",
                                             "Background noise: %1 dB under the speech")
                     .arg(std::lround(analysis.SpeechLevel - analysis.NoiseLevel));
    if (analysis.Format.SampleRate > 0)
        lines << QCoreApplication::translate("VoicePolish", "Length: %1 s of %2 s kept")
                     .arg(double(analysis.KeptFrames()) / analysis.Format.SampleRate, 0, 'f', 2)
                     .arg(analysis.Seconds(), 0, 'f', 2);
    return lines.join(QLatin1Char('\n'));
}

QString LevellingProblem(const TVoiceAnalysis &analysis)
{
    const auto figure = [](double lufs) {
        return std::isfinite(lufs) ? QStringLiteral("%1 LUFS").arg(lufs, 0, 'f', 1)
                                   : QCoreApplication::translate("VoicePolish", "silent");
    };
    switch (analysis.Level) {
    case TLevelOutcome::TooQuiet:
        return QCoreApplication::translate(
                   "VoicePolish", "the voice seems too quiet to level (%1; it would need +%2 dB, "
                                  "more than %3): is the microphone too quiet? The voice is kept "
                                  "as it is.")
            .arg(figure(analysis.Loudness))
            .arg(kTargetLoudness - analysis.Loudness, 0, 'f', 1)
            .arg(kMaxLevellingGain, 0, 'f', 0);
    case TLevelOutcome::NoSpeech:
        return QCoreApplication::translate(
                   "VoicePolish", "no speech was heard in the voice (%1): is the microphone "
                                  "silent? The voice is kept as it is, not levelled.")
            .arg(figure(analysis.Loudness));
    default:
        return {};
    }
}

QStringList PolishWarnings(const TVoicePolishReport &report)
{
    QStringList warnings;
    if (report.MissedTarget()) {
        if (std::isfinite(report.EncodedLoudness))
            warnings << QCoreApplication::translate(
                            "VoicePolish", "the levelled voice came out at %1 LUFS, %2 LU from the "
                                           "target of %3 LUFS.")
                            .arg(report.EncodedLoudness, 0, 'f', 1)
                            .arg(std::abs(report.EncodedLoudness - kTargetLoudness), 0, 'f', 1)
                            .arg(kTargetLoudness, 0, 'f', 0);
        else
            warnings << QCoreApplication::translate(
                            "VoicePolish", "the levelled voice is too short to be measured (under "
                                           "0.4 s of sound): it is kept as encoded, not checked "
                                           "against the target of %1 LUFS.")
                            .arg(kTargetLoudness, 0, 'f', 0);
    }
    if (report.Analysis.Trim == TTrimOutcome::CannotTell)
        warnings << QCoreApplication::translate(
            "VoicePolish", "the silence at the start and end was not trimmed: the background "
                           "noise is too close to the speech to tell them apart.");
    return warnings;
}
