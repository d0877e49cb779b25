/*
 * Reads voices as blocks of doubles and writes them out as a 16-bit WAV. Readers nest: the WAV
 * reader pulls bytes from its device and mixes them, wrappers around a reader negate a channel or
 * move the reading to a thread, and the measuring loops or the WAV writer at the outer end pull
 * until Read returns 0. A wrapper owns the reader inside it, so keeping the outermost one keeps
 * the chain alive. The reading position is shared by the whole chain, so a second pass needs a
 * Rewind first; ChannelsCancel does that itself, MeasureLevel and WriteEncoderWave leave the
 * reader where they stopped.
 */
#include "audio/VoicePipeline.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>

namespace
{

// Counted in frames, not values: a stereo block holds 32768 doubles, 256 KiB.
constexpr qint64 kFramesPerBlock = 16384;

// Speaker positions of the extensible layout's channel mask.
enum : quint32 {
    kFrontLeft = 0x1,
    kFrontRight = 0x2,
    kBackLeft = 0x10,
    kBackRight = 0x20,
    kFrontLeftOfCentre = 0x40,
    kFrontRightOfCentre = 0x80,
    kSideLeft = 0x200,
    kSideRight = 0x400,
    kTopFrontLeft = 0x1000,
    kTopFrontRight = 0x4000,
    kTopBackLeft = 0x8000,
    kTopBackRight = 0x20000,
    kLeftSpeakers =
        kFrontLeft | kBackLeft | kFrontLeftOfCentre | kSideLeft | kTopFrontLeft | kTopBackLeft,
    kRightSpeakers = kFrontRight | kBackRight | kFrontRightOfCentre | kSideRight | kTopFrontRight |
                     kTopBackRight,
};

// Each input channel's weight in each output channel, normalised so that
// every output channel's weights add up to 1.
std::vector<std::array<double, 2>> MixWeights(const TWaveLayout &layout)
{
    const int channels = layout.Format.Channels;
    std::vector<std::array<double, 2>> weights(size_t(channels), {0.0, 0.0});
    // One or two channels pass straight through, whatever the mask says. Mono gets the weights {1,
    // 0}, and Mix then writes just the first of its two sums.
    if (channels <= 2) {
        for (int c = 0; c < channels; ++c)
            weights[size_t(c)][size_t(c)] = 1.0;
        return weights;
    }
    // A working copy that loses one bit per channel; layout.ChannelMask stays whole for the test
    // below.
    quint32 mask = layout.ChannelMask;
    for (int c = 0; c < channels; ++c) {
        // The c-th speaker of the mask; the standard order without one;
        // channels beyond the mask's speakers have no place.
        quint32 speaker = 0;
        if (mask != 0) {
            // Isolates the lowest set bit, and the next line clears it. Mask 0x33 gives 0x1, 0x2,
            // 0x10 and 0x20 for channels 0 to 3: front left, front right, back left, back right.
            speaker = mask & (~mask + 1);
            mask &= mask - 1;
        } else if (layout.ChannelMask == 0 && c < 18) {
            // Testing the layout's own mask tells a file without one from a mask that is used up;
            // in the latter case the speaker stays 0 and the channel goes to both sides. Bit 17,
            // top back right, is the last position named above, hence the limit of 18.
            speaker = quint32(1) << c;
        }
        auto &w = weights[size_t(c)];
        if (speaker & kLeftSpeakers)
            w = {1.0, 0.0};
        else if (speaker & kRightSpeakers)
            w = {0.0, 1.0};
        else
            w = {M_SQRT1_2, M_SQRT1_2};
    }
    // Six channels without a mask (front pair, centre, bass, back pair) sum to 1 + 0.707 + 0.707 +
    // 1 = 3.414 on each side, so front left ends at 0.293 and the centre at 0.207.
    double sums[2] = {0.0, 0.0};
    for (const auto &w : weights) {
        sums[0] += w[0];
        sums[1] += w[1];
    }
    // A side that no speaker feeds has a sum of 0; its weights become 0 and it stays silent,
    // instead of dividing by zero.
    for (auto &w : weights)
        for (int side = 0; side < 2; ++side)
            w[size_t(side)] = sums[side] > 0 ? w[size_t(side)] / sums[side] : 0.0;
    return weights;
}

// One sample as a fraction of full scale. Float samples are clipped to full
// scale here, before any mixing: infinities of both signs in one frame (or
// one times a weight of 0) would otherwise mix to NaN.
double SampleAt(const uchar *p, const TWaveFormat &format)
{
    if (format.Encoding == TWaveFormat::Float) {
        const float value = qFromLittleEndian<float>(p);
        return std::isnan(value) ? 0.0 : std::clamp(double(value), -1.0, 1.0);
    }
    switch (format.BitsPerSample) {
    case 8:
        // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -1.0 and 255 becomes
        // 0.992.
        return (int(p[0]) - 128) / 128.0;
    case 16:
        return qFromLittleEndian<qint16>(p) / 32768.0;
    case 24: {
        // The three bytes go into the top of the word so that their sign bit lands in bit 31, and
        // the shift down then carries the sign along. Bytes FF FF FF make -256, then -1.
        const qint32 value = qint32(quint32(p[0]) << 8 | quint32(p[1]) << 16 | quint32(p[2]) << 24);
        return (value >> 8) / 8388608.0;
    }
    default:
        return qFromLittleEndian<qint32>(p) / 2147483648.0;
    }
}

// ToSample16, inlined where every sample of a voice goes through it.
inline qint16 Sample16(double value)
{
    // The scale matches the division by 32768 in SampleAt, so a 16-bit sample survives the round
    // trip unchanged. 1.0 would give 32768, which does not fit, and is clipped to 32767; the clamp
    // must come before the cast.
    return qint16(std::clamp(std::round(value * 32768.0), -32768.0, 32767.0));
}

class TWaveReader : public TPcmReader
{
  public:
    TWaveReader(std::unique_ptr<QIODevice> device, const TWaveLayout &layout)
        : Device(std::move(device)), Layout(layout), Mixer(layout)
    {
        // Moves to the sound data, so the position the device arrives with does not matter. A
        // failed seek throws from the constructor.
        Rewind();
    }

    TPcmFormat Format() const override
    {
        return {Layout.Format.SamplesPerSec, Mixer.OutChannels()};
    }

    qint64 Read(double *out, qint64 frames) override
    {
        // Stops at the layout's frame count, not at the end of the file, so chunks that follow the
        // sound are not read as samples.
        const qint64 count = std::min(frames, Layout.FrameCount() - Done);
        if (count <= 0)
            return 0;
        const qint64 bytes = count * Layout.Format.BlockAlign();
        Block.resize(bytes);
        // The count was already limited to what the layout promises, so fewer bytes here mean
        // missing sound and not a normal end.
        if (Device->read(Block.data(), bytes) != bytes)
            throw EWaveFile(
                QCoreApplication::translate("VoicePipeline", "the sound data ends early"),
                TWaveFault::CutOff);
        Mixer.Mix(Block.constData(), count, out);
        Done += count;
        return count;
    }

    qint64 KnownFrames() const override { return Layout.FrameCount(); }

    void Rewind() override
    {
        if (!Device->seek(Layout.DataOffset))
            throw EWaveFile(
                QCoreApplication::translate("VoicePipeline", "the sound data ends early"),
                TWaveFault::CutOff);
        Done = 0;
    }

  private:
    std::unique_ptr<QIODevice> Device;
    TWaveLayout Layout;
    TWaveMixer Mixer;
    QByteArray Block;
    qint64 Done = 0;
};

} // namespace

// `count` is in samples, frames times channels. Frames is not touched here: the caller must add to
// it, or RmsDb and Seconds come out wrong.
void TVoiceLevel::Add(const double *samples, qint64 count)
{
    // Four sums and maxima side by side: a minute of sound is measured in a
    // millisecond or two, not in ten.
    double sums[4] = {0, 0, 0, 0};
    double peaks[4] = {0, 0, 0, 0};
    qint64 i = 0;
    for (; i + 4 <= count; i += 4) {
        for (int k = 0; k < 4; ++k) {
            sums[k] += samples[i + k] * samples[i + k];
            peaks[k] = std::max(peaks[k], std::abs(samples[i + k]));
        }
    }
    // The one to three samples left over go into the first sum: of 10 samples, the loop above
    // takes 0 to 7 and this one 8 and 9.
    for (; i < count; ++i) {
        sums[0] += samples[i] * samples[i];
        peaks[0] = std::max(peaks[0], std::abs(samples[i]));
    }
    SumOfSquares += (sums[0] + sums[1]) + (sums[2] + sums[3]);
    Peak = std::max({Peak, peaks[0], peaks[1], peaks[2], peaks[3]});
}

TVoiceLevel MeasureLevel(TPcmReader &reader)
{
    TVoiceLevel level;
    level.Format = reader.Format();
    std::vector<double> block(size_t(kFramesPerBlock * level.Format.Channels));
    while (const qint64 got = reader.Read(block.data(), kFramesPerBlock)) {
        level.Add(block.data(), got * level.Format.Channels);
        level.Frames += got;
    }
    return level;
}

TWaveMixer::TWaveMixer(const TWaveLayout &layout)
    : From(layout.Format), FOutChannels(layout.Format.Channels == 1 ? 1 : 2),
      Weights(MixWeights(layout))
{
}

void TWaveMixer::Mix(const char *in, qint64 count, double *out) const
{
    // The recorder's form and most others: nothing to mix, every sample
    // taken as it is (what the general way below gives too, exactly).
    if (From.Channels <= 2 && From.Encoding == TWaveFormat::Pcm && From.BitsPerSample == 16) {
        const auto *p = reinterpret_cast<const uchar *>(in);
        for (qint64 i = 0; i < count * From.Channels; ++i, p += 2)
            out[i] = qFromLittleEndian<qint16>(p) / 32768.0;
        return;
    }
    // The general way: each frame is summed into two sides by weight. Nothing is kept between
    // calls, so a voice may be mixed in blocks of any size.
    const int channels = From.Channels;
    const int sampleBytes = From.BitsPerSample / 8;
    const auto *p = reinterpret_cast<const uchar *>(in);
    for (qint64 f = 0; f < count; ++f) {
        double mixed[2] = {0.0, 0.0};
        for (int c = 0; c < channels; ++c, p += sampleBytes) {
            const double value = SampleAt(p, From);
            mixed[0] += Weights[size_t(c)][0] * value;
            mixed[1] += Weights[size_t(c)][1] * value;
        }
        for (int c = 0; c < FOutChannels; ++c)
            *out++ = mixed[c];
    }
}

bool ChannelsCancel(TPcmReader &voice)
{
    // Cancelled channels are seldom exactly equal and opposite: their mix
    // is the difference between them, which lies this far under them.
    constexpr double kCancelledDb = 10;
    // Returns before reading, so a mono voice stays at the position it had.
    if (voice.Format().Channels != 2)
        return false;
    std::vector<double> block(size_t(kFramesPerBlock * 2));
    // Both are sums of power: the mean of the two channels' squares, and the square of their mean.
    // Equal channels give the same figure for both; exactly opposite ones give a mix of 0.
    double channels = 0, mixed = 0;
    while (const qint64 got = voice.Read(block.data(), kFramesPerBlock)) {
        for (qint64 f = 0; f < got; ++f) {
            const double left = block[size_t(2 * f)], right = block[size_t(2 * f + 1)];
            channels += (left * left + right * right) / 2;
            mixed += (left + right) * (left + right) / 4;
        }
    }
    voice.Rewind();
    // The mix must have less than a tenth of the channels' power. Left 0.5 with right -0.3 gives
    // 0.17 against 0.01, which cancels; with right -0.2 it is 0.145 against 0.0225, which does
    // not. Silence is not counted as cancelling.
    return channels > 0 && mixed * std::pow(10.0, kCancelledDb / 10) < channels;
}

namespace
{

class TTurnedOverReader : public TPcmReader
{
  public:
    explicit TTurnedOverReader(std::unique_ptr<TPcmReader> voice) : Voice(std::move(voice)) {}
    TPcmFormat Format() const override { return Voice->Format(); }
    qint64 Read(double *out, qint64 frames) override
    {
        const qint64 got = Voice->Read(out, frames);
        // The stride of 2 is fixed, so the wrapped voice must have two channels; a mono one would
        // be indexed wrongly.
        for (qint64 f = 0; f < got; ++f)
            out[2 * f + 1] = -out[2 * f + 1];
        return got;
    }
    void Rewind() override { Voice->Rewind(); }
    qint64 KnownFrames() const override { return Voice->KnownFrames(); }

  private:
    std::unique_ptr<TPcmReader> Voice;
};

} // namespace

namespace
{

// A thread fills a bounded queue that Read empties. Mutex guards Blocks, Ended, Stopping and
// Failure while the thread runs. Current and At belong to the reading side and need no lock. The
// thread alone may touch Voice until it is joined, which is why the format and length are copied
// beforehand.
class TReadAheadReader : public TPcmReader
{
  public:
    explicit TReadAheadReader(std::unique_ptr<TPcmReader> voice)
        : Voice(std::move(voice)), FFormat(Voice->Format()), Known(Voice->KnownFrames())
    {
        Start();
    }
    // The thread uses the members, so it must be joined before they go; destroying a std::thread
    // that is still joinable would also end the program.
    ~TReadAheadReader() override { StopReading(); }

    TPcmFormat Format() const override { return FFormat; }
    qint64 KnownFrames() const override { return Known; }

    qint64 Read(double *out, qint64 frames) override
    {
        const int channels = FFormat.Channels;
        qint64 done = 0;
        while (done < frames) {
            // Also true at the start, when both are 0, so the first call fetches a block.
            if (At == Current.size()) {
                std::unique_lock lock(Mutex);
                Changed.wait(lock, [this] { return !Blocks.empty() || Ended; });
                // The queue is looked at before the failure, so blocks read before an error are
                // used up first. Failure stays set, and a further Read throws it again.
                if (Blocks.empty()) {
                    if (Failure)
                        std::rethrow_exception(Failure);
                    break;
                }
                Current = std::move(Blocks.front());
                Blocks.pop_front();
                At = 0;
                // The thread may be waiting for room in a full queue.
                Changed.notify_all();
            }
            // A request may span blocks: 20000 frames take 16384 from one and 3616 from the next,
            // and At keeps the place for the next call.
            const qint64 take = std::min(frames - done, qint64(Current.size() - At) / channels);
            std::copy_n(Current.begin() + qint64(At), take * channels, out + done * channels);
            At += size_t(take * channels);
            done += take;
        }
        return done;
    }

    void Rewind() override
    {
        // The thread must be gone before Voice is rewound, since it may be in the middle of a
        // Read. Start then drops what was queued from the old position.
        StopReading();
        Voice->Rewind();
        Start();
    }

  private:
    static constexpr qint64 kBlockFrames = 16384;
    // Bounds the memory: a full queue holds 131072 frames, about 2.7 seconds at 48 kHz.
    static constexpr size_t kMostBlocks = 8;

    void Start()
    {
        // No lock is needed for these resets: Start runs from the constructor or after
        // StopReading, when no thread exists.
        Blocks.clear();
        Current.clear();
        At = 0;
        Ended = Stopping = false;
        Failure = nullptr;
        Thread = std::thread([this] {
            try {
                for (;;) {
                    std::vector<double> block(size_t(kBlockFrames * FFormat.Channels));
                    // Read without the lock, so a slow step inside does not keep the other side
                    // from taking queued blocks.
                    const qint64 got = Voice->Read(block.data(), kBlockFrames);
                    block.resize(size_t(got * FFormat.Channels));
                    std::unique_lock lock(Mutex);
                    Changed.wait(lock, [this] { return Blocks.size() < kMostBlocks || Stopping; });
                    if (Stopping)
                        return;
                    if (got == 0) {
                        Ended = true;
                        Changed.notify_all();
                        return;
                    }
                    Blocks.push_back(std::move(block));
                    Changed.notify_all();
                }
            } catch (...) {
                // An exception leaving the thread's function would end the program, so it is kept
                // for Read to throw. Ended wakes a reader that would otherwise wait forever.
                const std::lock_guard lock(Mutex);
                Failure = std::current_exception();
                Ended = true;
                Changed.notify_all();
            }
        });
    }

    void StopReading()
    {
        {
            // The lock ends with this scope, before the join: the thread needs the mutex to see
            // Stopping, and holding it here would deadlock. A Voice->Read already under way still
            // runs to its end first.
            const std::lock_guard lock(Mutex);
            Stopping = true;
            Changed.notify_all();
        }
        if (Thread.joinable())
            Thread.join();
    }

    // Declared ahead of FFormat and Known, whose initialisers call it; members are initialised in
    // the order of declaration.
    std::unique_ptr<TPcmReader> Voice;
    TPcmFormat FFormat;
    qint64 Known;
    std::thread Thread;
    std::mutex Mutex;
    std::condition_variable Changed;
    std::deque<std::vector<double>> Blocks;
    bool Ended = false, Stopping = false;
    std::exception_ptr Failure;
    std::vector<double> Current;
    // Index into Current in values, not frames.
    size_t At = 0;
};

} // namespace

std::unique_ptr<TPcmReader> ReadAhead(std::unique_ptr<TPcmReader> voice)
{
    return std::make_unique<TReadAheadReader>(std::move(voice));
}

std::unique_ptr<TPcmReader> SecondChannelTurnedOver(std::unique_ptr<TPcmReader> voice)
{
    return std::make_unique<TTurnedOverReader>(std::move(voice));
}

qint16 ToSample16(double value)
{
    return Sample16(value);
}

std::unique_ptr<TPcmReader> OpenWaveSamples(std::unique_ptr<QIODevice> device,
                                            const TWaveLayout &layout)
{
    return std::make_unique<TWaveReader>(std::move(device), layout);
}

TVoiceLevel WriteEncoderWave(TPcmReader &reader, QIODevice &out, qint64 frames)
{
    TWaveFormat to;
    to.Encoding = TWaveFormat::Pcm;
    to.BitsPerSample = 16;
    to.Channels = quint16(reader.Format().Channels);
    to.SamplesPerSec = reader.Format().SampleRate;
    // The position matters only when the header is written again later; with a known length `out`
    // is neither asked for its position nor sought, as a pipe requires.
    const qint64 start = frames < 0 ? out.pos() : 0;
    const auto writeHeader = [&](quint32 dataSize) {
        const QByteArray header = WaveHeaderBytes(to, dataSize);
        if (out.write(header) != header.size())
            throw EWaveFile(out.errorString());
        return header.size();
    };
    // Header and samples together must stay within what a 32-bit size can count.
    const qint64 maxData =
        qint64(std::numeric_limits<quint32>::max()) - WaveHeaderBytes(to, 0).size();
    const auto tooLong = [] {
        return EWaveFile(QCoreApplication::translate(
                             "VoicePipeline", "the converted sound would exceed the 4 GB a WAV "
                                              "file can hold"),
                         TWaveFault::Unsupported);
    };
    // The sizes are filled in when the samples are written, unless they are
    // known now.
    if (frames >= 0 && frames * to.Channels * 2 > maxData)
        throw tooLong();
    // With no length given this header is a placeholder with size 0. Otherwise the check above has
    // made sure that the size fits the cast.
    const qint64 headerSize = writeHeader(frames < 0 ? 0 : quint32(frames * to.Channels * 2));

    TVoiceLevel level;
    level.Format = reader.Format();
    std::vector<double> block(size_t(kFramesPerBlock * to.Channels));
    QByteArray samples;
    qint64 dataSize = 0;
    for (;;) {
        // Never asks for more than the header promised: for 20000 frames it wants 16384, then
        // 3616, then 0, which ends the loop even if the reader has more.
        const qint64 want =
            frames < 0 ? kFramesPerBlock : std::min(kFramesPerBlock, frames - level.Frames);
        const qint64 got = want > 0 ? reader.Read(block.data(), want) : 0;
        if (got == 0)
            break;
        const qint64 count = got * to.Channels;
        samples.resize(count * 2);
        for (qint64 i = 0; i < count; ++i) {
            const qint16 sample = Sample16(block[size_t(i)]);
            qToLittleEndian<qint16>(sample, samples.data() + 2 * i);
            block[size_t(i)] = sample / 32768.0; // measured as written
        }
        level.Add(block.data(), count);
        level.Frames += got;
        dataSize += samples.size();
        // Checked before writing, and the way an unknown length is held to the limit.
        if (dataSize > maxData)
            throw tooLong();
        if (out.write(samples) != samples.size())
            throw EWaveFile(out.errorString());
    }
    if (frames >= 0) {
        // The header has already gone out with the full size and cannot be corrected in a pipe, so
        // a short voice is an error.
        if (level.Frames < frames)
            throw EWaveFile(
                QCoreApplication::translate("VoicePipeline", "the sound data ends early"),
                TWaveFault::CutOff);
        return level;
    }
    if (!out.seek(start))
        throw EWaveFile(out.errorString());
    // Has the same length as the placeholder, so it replaces that exactly and leaves the samples
    // alone.
    writeHeader(quint32(dataSize));
    // Leaves `out` behind the last sample, as if it had been written straight through.
    if (!out.seek(start + headerSize + dataSize))
        throw EWaveFile(out.errorString());
    return level;
}
