// Fuzz target: the voice check over any bytes a user's file may hold, and
// the way to the encoder of every voice it passes. The check either refuses
// with EVoiceFile or passes a voice whose sound lies inside the file: a WAV
// with at least one whole frame, all of its data present; an MP3 whose first
// frame starts two frames of one kind. A WAV converts to 16-bit PCM of the
// same rate with the same number of frames, at most two channels, and reads
// back; two of its channels that cancel when mixed to one do not once the
// second is turned over. An MP3 is decoded (libmpg123, from its first frame) into the same
// 16-bit WAV (its first frames: the rest is alike), or refused with
// EMpegAudio; what it decodes to reads back with the decoder's rate and
// channels and every frame it gave.
//
// Input: a name byte, then the file. An odd name byte names it .mp3, an even
// one .wav.

#include "audio/MP3Probe.h"
#include "audio/MpegAudioReader.h"
#include "audio/VoiceFile.h"

#include <QBuffer>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace
{

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// The first frames of a decoded voice only: a few kilobytes of MP3 at a low
// bit rate decode to seconds of samples, and every one of them is alike to
// the fuzzer.
class TFirstFrames : public TPcmReader
{
  public:
    explicit TFirstFrames(std::unique_ptr<TPcmReader> voice) : Voice(std::move(voice)) {}
    TPcmFormat Format() const override { return Voice->Format(); }
    qint64 Read(double *out, qint64 frames) override
    {
        const qint64 got = Voice->Read(out, std::min(frames, kLimit - Done));
        Done += got;
        return got;
    }
    void Rewind() override
    {
        Voice->Rewind();
        Done = 0;
    }

  private:
    static constexpr qint64 kLimit = 4608; // four MPEG-1 Layer III frames
    std::unique_ptr<TPcmReader> Voice;
    qint64 Done = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    const QString name = data[0] & 1 ? QStringLiteral("voice.mp3") : QStringLiteral("voice.wav");
    TVoiceInfo info;
    try {
        info = CheckVoiceDevice(device, name);
    } catch (const EVoiceFile &) {
        return 0;
    }

    if (info.Kind == TVoiceKind::MP3) {
        Check(info.FirstFrame >= 0 && info.FirstFrame < bytes.size());
        const auto *b = reinterpret_cast<const quint8 *>(bytes.constData());
        Check(FindChainedFrames(b, qint32(bytes.size()), qint32(info.FirstFrame), 2) ==
              info.FirstFrame);
        auto in = std::make_unique<QBuffer>();
        in->setData(bytes);
        in->open(QIODevice::ReadOnly);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        try {
            TFirstFrames reader(OpenMpegSamples(std::move(in), info.FirstFrame));
            const TPcmFormat format = reader.Format();
            Check(format.SampleRate >= 8000 && format.SampleRate <= 48000);
            Check(format.Channels == 1 || format.Channels == 2);
            const TVoiceLevel level = WriteEncoderWave(reader, out);
            const TWaveSound sound = ParseWaveFile(out.data());
            Check(sound.Format.SamplesPerSec == format.SampleRate);
            Check(sound.Format.Channels == format.Channels && sound.Format.BitsPerSample == 16);
            Check(sound.Data.size() == level.Frames * format.Channels * 2);
            Check(level.Peak <= 1.0);
        } catch (const EMpegAudio &) {
        }
        return 0;
    }

    const TWaveLayout &wave = info.Wave;
    Check(!name.endsWith(QLatin1String(".mp3")));
    Check(wave.FrameCount() >= 1 && !wave.IsCutOff());
    Check(wave.DataOffset + wave.PresentDataSize <= bytes.size());
    // Two channels that cancel when mixed to one no longer do with the
    // second turned over (a few thousand frames are enough to tell).
    if (wave.FrameCount() <= 4096) {
        auto in = std::make_unique<QBuffer>();
        in->setData(bytes);
        in->open(QIODevice::ReadOnly);
        std::unique_ptr<TPcmReader> samples = OpenWaveSamples(std::move(in), wave);
        if (samples->Format().Channels == 2 && ChannelsCancel(*samples))
            Check(!ChannelsCancel(*SecondChannelTurnedOver(std::move(samples))));
    }
    const QByteArray converted = ConvertWaveBytes(bytes);
    const TWaveSound sound = ParseWaveFile(converted);
    Check(sound.Format == ConvertedFormat(wave.Format));
    Check(sound.Format.Channels <= 2 && sound.Format.BitsPerSample == 16);
    Check(sound.Data.size() == wave.FrameCount() * sound.Format.BlockAlign());
    return 0;
}
