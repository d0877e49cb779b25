/*
 * Wraps a voice in a reader that delivers it at another rate, in one channel, or both.
 * InEncoderForm picks the cheapest way: the voice itself, a plain mixer, or a resampler that mixes
 * before it converts. Each wrapper owns the reader it pulls from and passes Rewind on to it, so
 * wrappers can be read and rewound like the voice itself.
 */
#include "audio/Resampler.h"

#include "common/VwaError.h"

#include <QCoreApplication>
#include <algorithm>
#include <soxr.h>
#include <vector>

namespace
{

constexpr qint64 kFramesPerBlock = 16384;

class TResampledReader : public TPcmReader
{
  public:
    // From is read from the Voice member, not from the parameter, which is empty by then; Voice
    // must therefore stay declared before From.
    TResampledReader(std::unique_ptr<TPcmReader> voice, quint32 rate, int channels)
        : Voice(std::move(voice)), From(Voice->Format()), To{rate, channels}
    {
        soxr_error_t error = nullptr;
        // Interleaved doubles on both sides, the layout Read works with, so no conversion is
        // needed around the resampler.
        const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT64_I, SOXR_FLOAT64_I);
        const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
        // One thread: the same samples on every machine and at every run.
        const soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
        // Takes the channel count after mixing, since Read mixes each block down before it is
        // resampled.
        Resampler = soxr_create(double(From.SampleRate), double(rate), unsigned(channels), &error,
                                &io, &quality, &runtime);
        if (error || !Resampler)
            throw EVwaError(
                QCoreApplication::translate("Resampler",
                                            "The voice cannot be resampled from %1 Hz to %2 Hz: %3")
                    .arg(From.SampleRate)
                    .arg(rate)
                    .arg(QString::fromUtf8(error ? error : "")));
    }

    ~TResampledReader() override { soxr_delete(Resampler); }

    TPcmFormat Format() const override { return To; }

    // Refills In when it is used up, and lets the resampler write straight into `out`. Fewer
    // frames than asked come back only when the voice has ended and the resampler is drained,
    // which may take several calls.
    qint64 Read(double *out, qint64 frames) override
    {
        const int channels = To.Channels;
        qint64 done = 0;
        while (done < frames && !Flushed) {
            if (InAt == qint64(In.size()) / channels && !InputEnded) {
                // The next block of the voice, mixed down when asked.
                Block.resize(size_t(kFramesPerBlock * From.Channels));
                const qint64 got = Voice->Read(Block.data(), kFramesPerBlock);
                InputEnded = got == 0;
                In.resize(size_t(got * channels));
                // The counts differ only when two channels become one; a frame of 0.5 and 0.1
                // becomes 0.3.
                if (channels == From.Channels)
                    std::copy_n(Block.begin(), got * channels, In.begin());
                else
                    for (qint64 f = 0; f < got; ++f)
                        In[size_t(f)] = (Block[size_t(2 * f)] + Block[size_t(2 * f + 1)]) / 2;
                InAt = 0;
            }
            size_t used = 0, made = 0;
            // At the voice's end, no input: the resampler gives out what it
            // still holds.
            const double *in = InputEnded ? nullptr : In.data() + InAt * channels;
            const size_t offered = InputEnded ? 0 : size_t(qint64(In.size()) / channels - InAt);
            const soxr_error_t error = soxr_process(
                Resampler, in, offered, &used, out + done * channels, size_t(frames - done), &made);
            if (error)
                throw EVwaError(
                    QCoreApplication::translate("Resampler", "The voice cannot be resampled: %1")
                        .arg(QString::fromUtf8(error)));
            // The resampler may take less than it was offered; the rest stays in In for the next
            // round.
            InAt += qint64(used);
            done += qint64(made);
            // There is still room in `out` here, so nothing made after the end of input means that
            // nothing is left.
            if (InputEnded && made == 0)
                Flushed = true;
        }
        return done;
    }

    void Rewind() override
    {
        Voice->Rewind();
        // Drops the sound the resampler still holds but keeps its settings; otherwise the old tail
        // would run into the new start.
        soxr_clear(Resampler);
        In.clear();
        InAt = 0;
        InputEnded = false;
        Flushed = false;
    }

  private:
    std::unique_ptr<TPcmReader> Voice;
    TPcmFormat From, To;
    soxr_t Resampler = nullptr;
    std::vector<double> Block, In;
    qint64 InAt = 0;
    bool InputEnded = false;
    bool Flushed = false;
};

// Two channels mixed to one, at the same rate.
class TMixedReader : public TPcmReader
{
  public:
    explicit TMixedReader(std::unique_ptr<TPcmReader> voice) : Voice(std::move(voice)) {}
    TPcmFormat Format() const override { return {Voice->Format().SampleRate, 1}; }
    qint64 Read(double *out, qint64 frames) override
    {
        // Room for two channels per frame: this reader is only for two-channel voices.
        Block.resize(size_t(frames * 2));
        const qint64 got = Voice->Read(Block.data(), frames);
        for (qint64 f = 0; f < got; ++f)
            out[f] = (Block[size_t(2 * f)] + Block[size_t(2 * f + 1)]) / 2;
        return got;
    }
    void Rewind() override { Voice->Rewind(); }

  private:
    std::unique_ptr<TPcmReader> Voice;
    std::vector<double> Block;
};

} // namespace

std::unique_ptr<TPcmReader> InEncoderForm(std::unique_ptr<TPcmReader> voice, quint32 rate,
                                          int channels)
{
    const TPcmFormat from = voice->Format();
    // Any count but 1 means the voice's own, so a mono voice is never widened to two.
    channels = channels == 1 ? 1 : from.Channels;
    if (from.SampleRate == rate && from.Channels == channels)
        return voice;
    // With the rate equal and the first test failed, only the channels can differ. A 44100 Hz
    // stereo voice wanted in mono at 44100 Hz is just mixed; at 48000 Hz it would be resampled.
    if (from.SampleRate == rate)
        return std::make_unique<TMixedReader>(std::move(voice));
    return std::make_unique<TResampledReader>(std::move(voice), rate, channels);
}
