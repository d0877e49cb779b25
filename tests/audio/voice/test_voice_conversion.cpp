// WAV forms the encoder cannot take as they are, converted to 16-bit PCM of
// at most two channels: the sample arithmetic and the mix-down, then every
// common form a recorder or an editor exports, made by sox, through the
// conversion and the real lame: the voice keeps its length within one MP3
// frame and its level within 1 dB.

#include "audio/MP3Encoder.h"
#include "audio/MP3Probe.h"
#include "audio/VoiceFile.h"
#include "audio/voice/VoiceFixtures.h"
#include "common/TempDir.h"

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace voice;

namespace
{

TWaveLayout Layout(quint16 encoding, quint16 channels, quint16 bits, quint32 mask = 0)
{
    TWaveLayout layout;
    layout.Format.Encoding = TWaveFormat::TEncoding(encoding);
    layout.Format.Channels = channels;
    layout.Format.BitsPerSample = bits;
    layout.Format.SamplesPerSec = 48000;
    layout.ChannelMask = mask;
    return layout;
}

std::vector<int> Converted(const TWaveLayout &layout, const QByteArray &in)
{
    const qint64 frames = in.size() / layout.Format.BlockAlign();
    QByteArray out(frames * ConvertedFormat(layout.Format).BlockAlign(), '\0');
    ConvertFrames(layout, in.constData(), frames, out.data());
    std::vector<int> samples;
    for (qsizetype i = 0; i + 1 < out.size(); i += 2)
        samples.push_back(qFromLittleEndian<qint16>(out.constData() + i));
    return samples;
}

QByteArray Floats(std::initializer_list<float> values)
{
    QByteArray bytes;
    for (float v : values) {
        char b[4];
        qToLittleEndian(v, b);
        bytes.append(b, 4);
    }
    return bytes;
}

QByteArray Int16s(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes += U16(quint16(qint16(v)));
    return bytes;
}

} // namespace

TEST(ConvertFrames, RoundsEverySampleFormToSixteenBits)
{
    // 24-bit: full scale both ways, a half step up rounds away from zero.
    EXPECT_EQ(Converted(Layout(1, 1, 24), QByteArray::fromHex("ffff7f"
                                                              "000080"
                                                              "800000"
                                                              "7fffff")),
              (std::vector<int>{32767, -32768, 1, -1}));
    EXPECT_EQ(Converted(Layout(1, 1, 32), QByteArray::fromHex("ffffff7f"
                                                              "00000080"
                                                              "00800000")),
              (std::vector<int>{32767, -32768, 1}));
    EXPECT_EQ(Converted(Layout(1, 1, 8), QByteArray::fromHex("008080ff")),
              (std::vector<int>{-32768, 0, 0, 32512}));
    // Float beyond full scale is clipped; NaN is silence.
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(
        Converted(Layout(3, 1, 32), Floats({0.5f, -0.25f, 1.5f, -3.0f,
                                            std::numeric_limits<float>::quiet_NaN(), inf, -inf})),
        (std::vector<int>{16384, -8192, 32767, -32768, 0, 32767, -32768}));
    // Beyond full scale in several channels of one frame, of both signs: as
    // if clipped before the mix (infinities mixed would make NaN).
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Converted(Layout(3, 6, 32), Floats({inf, -inf, nan, inf, 0.5f, -3.0f})),
              Converted(Layout(3, 6, 32), Floats({1.0f, -1.0f, 0.0f, 1.0f, 0.5f, -1.0f})));
    EXPECT_EQ(Converted(Layout(3, 3, 32), Floats({inf, 0.0f, 0.0f})),
              Converted(Layout(3, 3, 32), Floats({1.0f, 0.0f, 0.0f})));
    // Two channels stay two, in their order.
    EXPECT_EQ(Converted(Layout(3, 2, 32), Floats({0.5f, -0.5f, 0.25f, 0.0f})),
              (std::vector<int>{16384, -16384, 8192, 0}));
}

// Beyond two channels each speaker goes to its side, a middle one to both;
// no channel is dropped, and a sound the same in every channel keeps its
// level on both sides.
TEST(ConvertFrames, MixesManyChannelsDownToTwo)
{
    struct TCase {
        const char *Name;
        TWaveLayout Layout;
        // For the test sound in channel i alone: 'L' left only, 'R' right
        // only, 'B' both alike.
        const char *Sides;
    } cases[] = {
        // Front left, front right, centre, bass, back left, back right.
        {"5.1 in the standard order", Layout(1, 6, 16), "LRBBLR"},
        {"5.1 extensible, side speakers", Layout(1, 6, 16, 0x60F), "LRBBLR"},
        {"3 channels, no mask: third is the centre", Layout(1, 3, 16), "LRB"},
        {"3 channels, mask with back left", Layout(1, 3, 16, 0x13), "LRL"},
        {"4 channels, mask of two: the rest have no place", Layout(1, 4, 16, 0x3), "LRBB"},
        {"8 channels, 7.1", Layout(1, 8, 16, 0x63F), "LRBBLRLR"},
    };
    for (const TCase &c : cases) {
        const int channels = c.Layout.Format.Channels;
        for (int alone = 0; alone < channels; ++alone) {
            QByteArray frame;
            for (int ch = 0; ch < channels; ++ch)
                frame += U16(quint16(ch == alone ? 20000 : 0));
            const std::vector<int> lr = Converted(c.Layout, frame);
            ASSERT_EQ(lr.size(), 2u);
            const char side = c.Sides[alone];
            SCOPED_TRACE(std::string(c.Name) + ", channel " + std::to_string(alone));
            EXPECT_EQ(lr[0] > 0, side != 'R');
            EXPECT_EQ(lr[1] > 0, side != 'L');
            if (side == 'B') {
                EXPECT_EQ(lr[0], lr[1]);
            }
        }
        QByteArray same;
        for (int ch = 0; ch < channels; ++ch)
            same += U16(quint16(qint16(-12345)));
        EXPECT_EQ(Converted(c.Layout, same), (std::vector<int>{-12345, -12345})) << c.Name;
    }
}

TEST(ConvertWaveBytes, WritesTheRecordersLayoutWithEveryFrame)
{
    const QByteArray six = PlainWave(6, 44100, 16, Int16s({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    const TWaveSound sound = ParseWaveFile(ConvertWaveBytes(six));
    EXPECT_EQ(sound.Format, (TWaveFormat{TWaveFormat::Pcm, 2, 44100, 16}));
    EXPECT_EQ(sound.Data.size(), 2 * 4);
    EXPECT_EQ(ConvertWaveBytes(six).left(58), WaveHeaderBytes(sound.Format, 8));
}

namespace
{

struct TForm {
    const char *Name;
    QStringList SoxOptions; // the output file's
    quint16 Tag;            // what sox writes for them
    bool Converted;
};

void PrintTo(const TForm &form, std::ostream *out)
{
    *out << form.Name;
}

struct TSound {
    double Seconds = 0;
    double Rms = 0; // over every sample of every channel, full scale 1
};

TSound Measure(const QString &wavPath)
{
    const TWaveSound sound = ParseWaveFile(ReadBytes(wavPath));
    TSound measured;
    const int bytes = sound.Format.BitsPerSample / 8;
    if (sound.Format.Encoding != TWaveFormat::Pcm || bytes != 2 || sound.Data.isEmpty())
        return measured;
    double sum = 0;
    const qsizetype samples = sound.Data.size() / 2;
    for (qsizetype i = 0; i < samples; ++i) {
        const double v = qFromLittleEndian<qint16>(sound.Data.constData() + 2 * i) / 32768.0;
        sum += v * v;
    }
    measured.Rms = std::sqrt(sum / double(samples));
    measured.Seconds = double(samples / sound.Format.Channels) / sound.Format.SamplesPerSec;
    return measured;
}

class CommonForms : public testing::TestWithParam<TForm>
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // Two seconds of a tone gliding from 200 to 800 Hz at half scale.
        Reference = Dir.filePath(QStringLiteral("reference.wav"));
        ASSERT_EQ(Sox({QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"),
                       QStringLiteral("-b"), QStringLiteral("16"), QStringLiteral("-c"),
                       QStringLiteral("1"), Reference, QStringLiteral("synth"), QStringLiteral("2"),
                       QStringLiteral("sine"), QStringLiteral("200-800"), QStringLiteral("vol"),
                       QStringLiteral("0.5")}),
                  QString());
    }

    QTemporaryDir Dir;
    QString Reference;
};

// Encodes `wav` and decodes the result again, as a listener hears it.
TSound ThroughTheEncoder(const QString &wav, const TEncodingChoices &choices, const QString &mp3,
                         double *frameSeconds = nullptr)
{
    TLameExeEncoder encoder;
    encoder.SourceFile = wav;
    encoder.TargetFile = mp3;
    encoder.Choices = choices;
    encoder.Encode();
    TMP3FrameInfo frame;
    if (ProbeMP3File(mp3, frame) <= 0)
        return {};
    if (frameSeconds)
        *frameSeconds = double(frame.SamplesPerFrame) / MP3SampleRate(frame);
    const QString decoded = mp3 + QStringLiteral(".wav");
    const TProgramRun lame =
        RunTool(QStringLiteral("lame"),
                {QStringLiteral("--quiet"), QStringLiteral("--decode"), mp3, decoded});
    return lame.Status == 0 ? Measure(decoded) : TSound{};
}

TEST_P(CommonForms, KeepLengthAndLevelThroughTheEncoder)
{
    const TForm &form = GetParam();
    const QString voice = Dir.filePath(QStringLiteral("voice.wav"));
    ASSERT_EQ(Sox(QStringList{Reference} + form.SoxOptions + QStringList{voice}), QString());
    const QByteArray made = ReadBytes(voice);
    ASSERT_EQ(qFromLittleEndian<quint16>(made.constData() + 20), form.Tag)
        << "sox wrote another form";
    const TSound reference = Measure(Reference);

    const TEncodingChoices choices[] = {{16, true, 22.05}, {128, false, 44.1}};
    for (const TEncodingChoices &choice : choices) {
        SCOPED_TRACE(QStringLiteral("%1 kbit/s at %2 kHz")
                         .arg(choice.Kilobits)
                         .arg(choice.SampleRateKHz)
                         .toStdString());
        // The same tone in the recorder's own form, which lame reads as it
        // is, through the same encoding: lame's resampling delay lengthens
        // both alike.
        const TSound plain =
            ThroughTheEncoder(Reference, choice, Dir.filePath(QStringLiteral("plain.mp3")));
        ASSERT_GT(plain.Seconds, 0);

        QString converted;
        TSound out;
        double frameSeconds = 0;
        {
            const TEncoderSource source = PrepareVoiceForEncoder(voice);
            EXPECT_EQ(source.IsConverted(), form.Converted);
            if (source.IsConverted()) {
                converted = source.Path();
                EXPECT_TRUE(converted.startsWith(GetTempDir()));
                const TWaveSound sound = ParseWaveFile(ReadBytes(converted));
                EXPECT_EQ(sound.Format.BitsPerSample, 16);
                EXPECT_LE(sound.Format.Channels, 2);
            }
            out = ThroughTheEncoder(source.Path(), choice,
                                    Dir.filePath(QStringLiteral("voice.mp3")), &frameSeconds);
        }
        if (!converted.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(converted)) << "the converted copy stays behind";
        }
        ASSERT_GT(out.Seconds, 0);
        EXPECT_NEAR(out.Seconds, plain.Seconds, frameSeconds);
        EXPECT_NEAR(20 * std::log10(out.Rms / reference.Rms), 0.0, 1.0)
            << "level " << out.Rms << " against " << reference.Rms;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sox, CommonForms,
    testing::Values(
        TForm{"Extensible24", {"-b", "24"}, 0xFFFE, false},
        TForm{"Plain24", {"-b", "24", "-t", "wavpcm"}, 1, false},
        TForm{"Extensible32Integer", {"-b", "32"}, 0xFFFE, false},
        TForm{"Plain32Integer", {"-b", "32", "-t", "wavpcm"}, 1, false},
        TForm{"FloatMono", {"-e", "floating-point", "-b", "32"}, 3, true},
        TForm{"FloatStereo", {"-e", "floating-point", "-b", "32", "-c", "2"}, 3, true},
        TForm{"FloatSixChannels", {"-e", "floating-point", "-b", "32", "-c", "6"}, 3, true},
        TForm{"SixChannels", {"-c", "6"}, 0xFFFE, true},
        TForm{"ThreeChannelsPlain", {"-c", "3", "-t", "wavpcm"}, 1, true},
        // What a recording app or an editor exports.
        TForm{"SixChannels24Bit96k", {"-r", "96000", "-c", "6", "-b", "24"}, 0xFFFE, true},
        TForm{"Stereo192k", {"-r", "192000", "-c", "2"}, 1, false},
        // lame takes every rate as it is when told the rate to write:
        // nothing is resampled before it.
        TForm{"Mono4k", {"-r", "4000"}, 1, false}, TForm{"Mono8k", {"-r", "8000"}, 1, false},
        TForm{"Mono384k", {"-r", "384000"}, 1, false},
        TForm{"EightBitStereo", {"-b", "8", "-c", "2"}, 1, false},
        TForm{"Float11025", {"-r", "11025", "-e", "floating-point", "-b", "32"}, 3, true}),
    [](const testing::TestParamInfo<TForm> &form) { return std::string(form.param.Name); });

} // namespace
