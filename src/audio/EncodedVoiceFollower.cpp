#include "audio/EncodedVoiceFollower.h"

#include "audio/MpegAudioReader.h"
#include "common/VwaError.h"

#include <QCoreApplication>
#include <QFile>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ebur128.h>
#include <exception>
#include <fcntl.h>
#include <mpg123.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

// How long the follower waits before it looks again when the file has not
// grown: the encoder writes a few kilobytes at a time, every few
// milliseconds.
constexpr auto kLookAgain = std::chrono::milliseconds(2);
constexpr size_t kReadBytes = 64 * 1024;

struct THandleDeleter {
    void operator()(mpg123_handle *handle) const { mpg123_delete(handle); }
};
struct TMeterDeleter {
    void operator()(ebur128_state *state) const { ebur128_destroy(&state); }
};

// Something the follower met that a decoding of the whole file would
// handle (another format in the middle of the stream, a decoder error):
// the file is then measured after the encoder ends, as it was before.
struct TIrregular {
};

} // namespace

class TEncodedVoiceFollower::TFollowing
{
  public:
    explicit TFollowing(const QString &path) : Path(QFile::encodeName(path))
    {
        Thread = std::thread([this] { Run(); });
    }

    ~TFollowing()
    {
        Abandoned = true;
        if (Thread.joinable())
            Thread.join();
        if (Fd >= 0)
            ::close(Fd);
    }

    // Waits for the thread to read the whole file; false when it met
    // something it leaves to a decoding of the whole file.
    bool Complete()
    {
        EncoderDone = true;
        Thread.join();
        return Regular;
    }

    TLoudness Loudness;
    TVoiceLevel Level;

  private:
    void Run()
    {
        try {
            Follow();
            Regular = true;
        } catch (...) {
            Regular = false;
        }
    }

    void Follow()
    {
        std::unique_ptr<mpg123_handle, THandleDeleter> handle(NewDecoder());
        std::vector<char> bytes(kReadBytes);
        bool atEnd = false;
        while (!atEnd && !Abandoned) {
            // Read after the encoder ended, the file is whole: what is read
            // then is the rest of it.
            const bool done = EncoderDone;
            if (Fd < 0) {
                Fd = ::open(Path.constData(), O_RDONLY | O_CLOEXEC);
                if (Fd < 0) {
                    if (errno != ENOENT || done)
                        throw TIrregular();
                    std::this_thread::sleep_for(kLookAgain);
                    continue;
                }
            }
            const ssize_t got = ::read(Fd, bytes.data(), bytes.size());
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                throw TIrregular();
            }
            if (got == 0) {
                if (done)
                    atEnd = true;
                else
                    std::this_thread::sleep_for(kLookAgain);
                continue;
            }
            if (mpg123_feed(handle.get(), reinterpret_cast<const unsigned char *>(bytes.data()),
                            size_t(got)) != MPG123_OK)
                throw TIrregular();
            Decode(handle.get());
        }
        if (Abandoned || !Meter)
            throw TIrregular();
        double lufs = -HUGE_VAL;
        if (ebur128_loudness_global(Meter.get(), &lufs) == EBUR128_SUCCESS && std::isfinite(lufs))
            Loudness.Integrated = lufs;
        double peak = 0;
        for (int c = 0; c < Level.Format.Channels; ++c) {
            double p = 0;
            if (ebur128_true_peak(Meter.get(), unsigned(c), &p) == EBUR128_SUCCESS)
                peak = std::max(peak, p);
        }
        Loudness.TruePeak = 20 * std::log10(peak);
    }

    // The header frame is decoded as the silent frame it is (see the
    // header).
    static mpg123_handle *NewDecoder()
    {
        mpg123_handle *handle = NewFloatDecoder(MPG123_IGNORE_INFOFRAME);
        if (mpg123_open_feed(handle) != MPG123_OK) {
            mpg123_delete(handle);
            throw TIrregular();
        }
        return handle;
    }

    // Decodes and measures all that the bytes fed so far hold.
    void Decode(mpg123_handle *handle)
    {
        for (;;) {
            size_t done = 0;
            const int status = mpg123_read(handle, reinterpret_cast<unsigned char *>(Floats.data()),
                                           Floats.size() * sizeof(float), &done);
            if (status == MPG123_NEW_FORMAT) {
                long rate = 0;
                int channels = 0, encoding = 0;
                mpg123_getformat(handle, &rate, &channels, &encoding);
                const TPcmFormat format{quint32(rate), channels};
                if (Meter) {
                    if (!(format == Level.Format))
                        throw TIrregular();
                    continue;
                }
                Level.Format = format;
                Meter.reset(ebur128_init(unsigned(channels), unsigned(rate),
                                         EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK));
                if (!Meter)
                    throw TIrregular();
                continue;
            }
            if (done > 0) {
                if (!Meter)
                    throw TIrregular();
                const size_t samples = done / sizeof(float);
                const size_t frames = samples / size_t(Level.Format.Channels);
                ebur128_add_frames_float(Meter.get(), Floats.data(), frames);
                Doubles.assign(Floats.begin(), Floats.begin() + qint64(samples));
                Level.Add(Doubles.data(), qint64(samples));
                Level.Frames += qint64(frames);
            }
            if (status == MPG123_NEED_MORE || status == MPG123_DONE)
                return;
            if (status != MPG123_OK)
                throw TIrregular();
        }
    }

    QByteArray Path;
    std::thread Thread;
    std::atomic<bool> EncoderDone{false};
    std::atomic<bool> Abandoned{false};
    bool Regular = false;
    int Fd = -1;
    std::unique_ptr<ebur128_state, TMeterDeleter> Meter;
    std::vector<float> Floats = std::vector<float>(16384);
    std::vector<double> Doubles;
};

TEncodedVoiceFollower::TEncodedVoiceFollower(const QString &path)
    : Path(path), Following(std::make_unique<TFollowing>(path))
{
}

TEncodedVoiceFollower::~TEncodedVoiceFollower() = default;

TLoudness TEncodedVoiceFollower::Finish(TVoiceLevel *level)
{
    if (Following->Complete()) {
        if (level)
            *level = Following->Level;
        return Following->Loudness;
    }
    return MeasureMp3Loudness(Path, level);
}
