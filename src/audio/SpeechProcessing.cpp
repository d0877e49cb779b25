#include "audio/SpeechProcessing.h"

#include "audio/Resampler.h"
#include "common/VwaError.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <soxr.h>
#include <webrtc/modules/audio_processing/include/audio_processing.h>

namespace
{

// The detector's rate: it hears speech's band up to 4 kHz (and takes any
// rate down to that before it listens).
constexpr quint32 kDetectorRate = 8000;

struct TProcessingDeleter {
    void operator()(webrtc::AudioProcessing *apm) const { delete apm; }
};
using TProcessing = std::unique_ptr<webrtc::AudioProcessing, TProcessingDeleter>;

// An audio processing module with nothing switched on: no gain control
// (its experimental one is on unless told otherwise), no echo cancelling.
TProcessing NewProcessing()
{
    webrtc::Config config;
    config.Set<webrtc::ExperimentalAgc>(new webrtc::ExperimentalAgc(false));
    TProcessing apm(webrtc::AudioProcessing::Create(config));
    if (!apm)
        throw EVwaError(QCoreApplication::translate(
            "VoicePolish", "The speech processing of WebRTC could not be started"));
    return apm;
}

[[noreturn]] void Fail(int code)
{
    throw EVwaError(
        QCoreApplication::translate("VoicePolish", "The speech processing of WebRTC failed (%1)")
            .arg(code));
}

} // namespace

class TSpeechDetector::TState
{
  public:
    explicit TState(quint32 rate) : Apm(NewProcessing())
    {
        // The most sure of speech it can be: room noise and hum are not
        // taken for it.
        webrtc::VoiceDetection *vad = Apm->voice_detection();
        if (vad->Enable(true) != 0 ||
            vad->set_likelihood(webrtc::VoiceDetection::kVeryLowLikelihood) != 0)
            Fail(-1);
        if (rate != kDetectorRate) {
            soxr_error_t error = nullptr;
            const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT64_I, SOXR_FLOAT32_I);
            const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_MQ, 0);
            const soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
            Resampler =
                soxr_create(double(rate), kDetectorRate, 1, &error, &io, &quality, &runtime);
            if (error || !Resampler)
                throw EVwaError(
                    QCoreApplication::translate(
                        "Resampler", "The voice cannot be resampled from %1 Hz to %2 Hz: %3")
                        .arg(rate)
                        .arg(kDetectorRate)
                        .arg(QString::fromUtf8(error ? error : "")));
        }
    }
    ~TState() { soxr_delete(Resampler); }

    void Add(const double *samples, qint64 count, std::vector<bool> &decisions)
    {
        if (!Resampler) {
            for (qint64 i = 0; i < count; ++i)
                Take(float(samples[i]), decisions);
            return;
        }
        while (count > 0)
            Resample(samples, count, decisions);
    }

    void Finish(std::vector<bool> &decisions)
    {
        // No input: the resampler gives out what it still holds.
        if (Resampler) {
            const double *none = nullptr;
            qint64 count = 0;
            while (Resample(none, count, decisions) > 0) {
            }
        }
        // What is left of the last 10 ms, filled with silence.
        while (Filled > 0)
            Take(0.0f, decisions);
    }

  private:
    void Take(float sample, std::vector<bool> &decisions)
    {
        Frame[size_t(Filled++)] = sample;
        if (Filled < kFrame)
            return;
        Filled = 0;
        float *channel = Frame.data();
        const webrtc::StreamConfig stream(int(kDetectorRate), 1, false);
        if (const int code = Apm->ProcessStream(&channel, stream, stream, &channel); code != 0)
            Fail(code);
        decisions.push_back(Apm->voice_detection()->stream_has_voice());
    }

    // One call of the resampler on what is left of `samples` (none: the end
    // of the voice); returns how many samples it made.
    size_t Resample(const double *&samples, qint64 &count, std::vector<bool> &decisions)
    {
        Resampled.resize(4096);
        size_t used = 0, made = 0;
        const soxr_error_t error = soxr_process(Resampler, samples, size_t(count), &used,
                                                Resampled.data(), Resampled.size(), &made);
        if (error)
            throw EVwaError(
                QCoreApplication::translate("Resampler", "The voice cannot be resampled: %1")
                    .arg(QString::fromUtf8(error)));
        for (size_t i = 0; i < made; ++i)
            Take(Resampled[i], decisions);
        if (samples)
            samples += used;
        count -= qint64(used);
        return made;
    }

    static constexpr int kFrame = int(kDetectorRate / 100);
    TProcessing Apm;
    soxr_t Resampler = nullptr;
    std::vector<float> Resampled;
    std::array<float, kFrame> Frame{};
    int Filled = 0;
};

TSpeechDetector::TSpeechDetector(quint32 rate) : State(std::make_unique<TState>(rate))
{
}

TSpeechDetector::~TSpeechDetector() = default;

void TSpeechDetector::Add(const double *samples, qint64 count)
{
    State->Add(samples, count, Decisions);
}

void TSpeechDetector::Finish()
{
    State->Finish(Decisions);
}

namespace
{

// How far the suppressor's output lags its input at each of its rates, in
// frames: its analysis window over its 10 ms frame, and the band filters
// above 16 kHz.
qint64 SuppressorLag(quint32 rate)
{
    switch (rate) {
    case 16000:
        return 96;
    case 32000:
        return 194;
    default:
        return 333;
    }
}

// The noise suppressor and the high-pass filter over a voice at one of
// their rates. What comes out lags what goes in by SuppressorLag(): those
// first frames out are dropped, and frames of silence after the voice's
// end bring its last ones out.
class TSuppressedReader : public TPcmReader
{
  public:
    explicit TSuppressedReader(std::unique_ptr<TPcmReader> voice)
        : Voice(std::move(voice)), FFormat(Voice->Format()), Frame(int(FFormat.SampleRate / 100)),
          Lag(SuppressorLag(FFormat.SampleRate))
    {
        Rewind();
    }

    TPcmFormat Format() const override { return FFormat; }

    void Rewind() override
    {
        Voice->Rewind();
        Apm = NewProcessing();
        // The suppressor's "high" setting takes steady noise down by up to
        // about 18 dB: pauses keep a low, even floor, and speech its onsets
        // (the stronger one bends word starts and ends).
        webrtc::NoiseSuppression *ns = Apm->noise_suppression();
        if (Apm->high_pass_filter()->Enable(true) != 0 || ns->Enable(true) != 0 ||
            ns->set_level(webrtc::NoiseSuppression::kHigh) != 0)
            Fail(-1);
        Fed = 0;
        Total = -1;
        OutAt = 0;
        Finished = false;
        Pending.clear();
        PendingAt = 0;
    }

    qint64 Read(double *out, qint64 frames) override
    {
        const int channels = FFormat.Channels;
        qint64 done = 0;
        while (done < frames) {
            const qint64 available = qint64(Pending.size()) / channels - PendingAt;
            if (available == 0) {
                Pending.clear();
                PendingAt = 0;
                if (Finished)
                    break;
                NextFrame();
                continue;
            }
            const qint64 take = std::min(frames - done, available);
            std::copy_n(Pending.begin() + PendingAt * channels, take * channels,
                        out + done * channels);
            PendingAt += take;
            done += take;
        }
        return done;
    }

  private:
    // Runs 10 ms through the processing: the voice's next frames, filled up
    // with silence at its end. Of what comes out, the frames that stand for
    // the voice's own go to Pending.
    void NextFrame()
    {
        const int channels = FFormat.Channels;
        In.assign(size_t(Frame * channels), 0.0);
        qint64 got = 0;
        while (Total < 0 && got < Frame) {
            const qint64 n = Voice->Read(In.data() + got * channels, Frame - got);
            if (n == 0)
                Total = Fed + got;
            got += n;
        }
        Fed += got;
        Planes.resize(size_t(Frame * channels));
        std::vector<float *> planes(static_cast<size_t>(channels));
        for (int c = 0; c < channels; ++c) {
            planes[size_t(c)] = Planes.data() + c * Frame;
            for (int i = 0; i < Frame; ++i)
                planes[size_t(c)][i] = float(In[size_t(i * channels + c)]);
        }
        const webrtc::StreamConfig stream(int(FFormat.SampleRate), channels, false);
        if (const int code = Apm->ProcessStream(planes.data(), stream, stream, planes.data());
            code != 0)
            Fail(code);
        // Output frame k is the voice's frame k - Lag.
        const qint64 first = std::max<qint64>(OutAt, Lag);
        qint64 end = OutAt + Frame;
        if (Total >= 0)
            end = std::min(end, Lag + Total);
        for (qint64 k = first; k < end; ++k)
            for (int c = 0; c < channels; ++c)
                Pending.push_back(double(planes[size_t(c)][k - OutAt]));
        OutAt += Frame;
        Finished = Total >= 0 && OutAt >= Lag + Total;
    }

    std::unique_ptr<TPcmReader> Voice;
    TPcmFormat FFormat;
    int Frame;
    qint64 Lag;
    TProcessing Apm;
    std::vector<double> In, Pending;
    std::vector<float> Planes;
    qint64 PendingAt = 0;
    qint64 Fed = 0;    // frames of the voice read
    qint64 Total = -1; // its length, once its end was met
    qint64 OutAt = 0;  // output frames made so far
    bool Finished = false;
};

// The suppressor's rate for a voice at `rate` whose band up to `bandHz`
// matters: its own where the suppressor works at it, else the lowest that
// holds the band.
quint32 SuppressorRate(quint32 rate, double bandHz)
{
    if (rate == 16000 || rate == 32000 || rate == 48000)
        if (bandHz <= 0 || rate <= 2 * bandHz)
            return rate;
    const double band = bandHz > 0 ? std::min(bandHz, rate / 2.0) : rate / 2.0;
    for (const quint32 candidate : {16000u, 32000u})
        if (candidate >= 2 * band)
            return candidate;
    return 48000;
}

} // namespace

std::unique_ptr<TPcmReader> DenoisedSamples(std::unique_ptr<TPcmReader> voice, double bandHz)
{
    const TPcmFormat format = voice->Format();
    const quint32 rate = SuppressorRate(format.SampleRate, bandHz);
    if (rate == format.SampleRate)
        return std::make_unique<TSuppressedReader>(std::move(voice));
    auto suppressed =
        std::make_unique<TSuppressedReader>(InEncoderForm(std::move(voice), rate, format.Channels));
    return InEncoderForm(std::move(suppressed), format.SampleRate, format.Channels);
}
