// The voice's way to the encoder as samples: an MP3 decoded (with tags, junk
// and variable bit rates, as real files come), a WAV given as it is or
// converted, the processing hook between them, and the check of what the
// encoder made. Real files: tones and speech written by sox and encoded by
// the real lame.

#include "audio/MP3Encoder.h"
#include "audio/MpegAudioReader.h"
#include "audio/VoiceFile.h"
#include "audio/voice/VoiceFixtures.h"
#include "common/TempDir.h"
#include "support/AudioFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cmath>
#include <gtest/gtest.h>

using namespace voice;

namespace
{

// The tone of WriteToneWav: a sine of amplitude 8000 / 32768.
const double kToneDb = 20 * std::log10(8000.0 / 32768 / std::sqrt(2.0));

QString Lame(const QStringList &args)
{
    const TProgramRun run = RunTool(QStringLiteral("lame"), QStringList{"--quiet"} + args);
    return run.Status == 0 ? QString() : QStringLiteral("lame failed: ") + run.Err;
}

// Junk that a damaged download or a tag library's test file puts before the
// first frame: random bytes holding one header-like word (an MPEG-1 Layer
// III header at 128 kbit/s) and no other 0xFF.
QByteArray JunkWithFalseSync()
{
    QByteArray junk = RandomBytes(600, 7).replace('\xFF', '\xFE');
    return junk.replace(100, 4, QByteArray::fromHex("FFFB9064"));
}

// A committed file: lame -V 2 of 0.4 s of speech at 44100 Hz, 18 frames of
// which no two in a row share a bit rate (seed of the voice fuzzer: a name
// byte, then the file).
QByteArray VbrNoTwoAlike()
{
    return ReadBytes(QStringLiteral(VWA_SOURCE_DIR "/tests/audio/voice/fuzz_voice_file-seeds/"
                                                   "vbr-no-two-alike.mp3.bin"))
        .mid(1);
}

class VoicePipeline : public testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(WriteToneWav(Tone, 44100, 1, 2.0));
        ASSERT_EQ(Lame({QStringLiteral("-b"), QStringLiteral("64"), Tone, ToneMp3}), QString());
        // A private temporary folder of its own, so that what is left there
        // is this test's and not that of a test running beside it.
        OldRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QString runtime = Path("runtime");
        ASSERT_TRUE(QDir().mkpath(runtime));
        ASSERT_TRUE(
            QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }

    void TearDown() override { qputenv("XDG_RUNTIME_DIR", OldRuntime); }

    QString Path(const char *name) const { return Dir.filePath(QLatin1String(name)); }

    // The WAV the encoder is given, read back.
    static TWaveSound Given(const TEncoderSource &source)
    {
        return ParseWaveFile(ReadBytes(source.Path()));
    }

    QTemporaryDir Dir;
    QByteArray OldRuntime;
    const QString Tone = Dir.filePath(QStringLiteral("tone.wav"));
    const QString ToneMp3 = Dir.filePath(QStringLiteral("tone.mp3"));
};

// What lame makes of an MP3 itself depends on what it finds first: every
// MP3 voice is decoded from the first of its real frames into a WAV the
// encoder reads exactly, as long and as loud as the sound it was made from.
TEST_F(VoicePipeline, DecodesAnMp3VoiceWhateverLiesBeforeItsFrames)
{
    const QByteArray mp3 = ReadBytes(ToneMp3);
    const struct {
        const char *Name;
        QByteArray Bytes;
    } voices[] = {
        {"plain.mp3", mp3},
        // A cover picture's tag, 150 KB, and a title at the end.
        {"cover.mp3", Id3v2Tag(150000) + mp3 + QByteArray("TAG") + QByteArray(125, 'x')},
        {"junk.mp3", JunkWithFalseSync() + mp3},
        {"tag-and-junk.mp3", Id3v2Tag(300) + JunkWithFalseSync() + mp3},
    };
    QByteArray first;
    for (const auto &v : voices) {
        SCOPED_TRACE(v.Name);
        const QString path = Path(v.Name);
        ASSERT_TRUE(WriteBytes(path, v.Bytes));
        const TEncoderSource source = PrepareVoiceForEncoder(path);
        ASSERT_TRUE(source.IsConverted());
        EXPECT_TRUE(source.Path().endsWith(QLatin1String(".wav")));
        const TWaveSound sound = Given(source);
        EXPECT_EQ(sound.Format, (TWaveFormat{TWaveFormat::Pcm, 1, 44100, 16}));
        // The decoder takes the encoder's delay and padding off again.
        EXPECT_EQ(sound.Data.size(), 2 * 44100 * 2);
        EXPECT_EQ(source.Given().Frames, 2 * 44100);
        EXPECT_NEAR(source.Given().RmsDb(), kToneDb, 0.5);
        // Whatever came before the frames, the same samples.
        if (first.isEmpty())
            first = sound.Data;
        EXPECT_TRUE(sound.Data == first);
    }
}

TEST_F(VoicePipeline, DecodesVariableBitRates)
{
    const QString path = Path("vbr.mp3");
    ASSERT_TRUE(WriteBytes(path, VbrNoTwoAlike()));
    const TEncoderSource source = PrepareVoiceForEncoder(path);
    const TWaveSound sound = Given(source);
    EXPECT_EQ(sound.Format, (TWaveFormat{TWaveFormat::Pcm, 1, 44100, 16}));
    EXPECT_EQ(source.Given().Frames, 17640); // 0.4 s
    EXPECT_GT(source.Given().RmsDb(), -40);

    // Stereo frames: two channels, and the samples as lame's own decoder
    // gives them (within the rounding of two decoders).
    const QString stereo = Path("stereo.wav");
    ASSERT_TRUE(WriteToneWav(stereo, 48000, 2, 1.0));
    const QString stereoMp3 = Path("stereo.mp3");
    ASSERT_EQ(Lame({QStringLiteral("-V"), QStringLiteral("4"), stereo, stereoMp3}), QString());
    const TEncoderSource decoded = PrepareVoiceForEncoder(stereoMp3);
    EXPECT_EQ(Given(decoded).Format, (TWaveFormat{TWaveFormat::Pcm, 2, 48000, 16}));
    EXPECT_EQ(decoded.Given().Frames, 48000);
    EXPECT_NEAR(decoded.Given().RmsDb(), kToneDb, 0.5);
}

// Damage inside the stream: a little junk is skipped, as players skip it
// (the frame it cut is lost); a hole of more than a kilobyte refuses the
// voice, saying where.
TEST_F(VoicePipeline, SkipsALittleDamageAndRefusesAHoleSayingWhere)
{
    const QByteArray mp3 = ReadBytes(ToneMp3);
    const qsizetype half = mp3.size() / 2;
    const QString scratched = Path("scratched.mp3");
    ASSERT_TRUE(WriteBytes(scratched, mp3.left(half) + QByteArray(500, '\x11') + mp3.mid(half)));
    EXPECT_NEAR(PrepareVoiceForEncoder(scratched).Given().Seconds(), 2.0, 0.06);

    const QString holed = Path("holed.mp3");
    ASSERT_TRUE(WriteBytes(holed, mp3.left(half) + QByteArray(5000, '\x11') + mp3.mid(half)));
    try {
        PrepareVoiceForEncoder(holed);
        ADD_FAILURE() << "passed";
    } catch (const EVoiceFile &e) {
        static const QRegularExpression message(
            QStringLiteral("^The voice file \"(.*)\" could not be decoded: it is damaged "
                           "([0-9.]+) s in \\(failed to find valid MPEG data within limit on "
                           "resync\\)\\.$"));
        const QRegularExpressionMatch match = message.match(e.Message());
        ASSERT_TRUE(match.hasMatch()) << e.Message().toStdString();
        EXPECT_EQ(match.captured(1), holed);
        EXPECT_NEAR(match.captured(2).toDouble(), 1.0, 0.1);
    }
    // The figure in the number form of the language the program speaks.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    try {
        PrepareVoiceForEncoder(holed);
        ADD_FAILURE() << "passed";
    } catch (const EVoiceFile &e) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("it is damaged [0-9],[0-9]{2} s in"))
                        .match(e.Message())
                        .hasMatch())
            << e.Message().toStdString();
    }
    QLocale::setDefault(before);
    // Nothing of the decoding stays in the private temporary folder (in the
    // run's own folder there, where it is written).
    EXPECT_TRUE(QDir(RunTempDir()).entryList({QStringLiteral("voice-*")}, QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(GetTempDir()).entryList(QDir::Files).isEmpty());
}

// A WAV the encoder takes is handed over as it is, byte for byte, and its
// level is known for the check of the encoder's work.
TEST_F(VoicePipeline, GivesAWavTheEncoderTakesAsItIs)
{
    const TEncoderSource source = PrepareVoiceForEncoder(Tone);
    EXPECT_FALSE(source.IsConverted());
    EXPECT_EQ(source.Path(), Tone);
    EXPECT_EQ(source.Given().Frames, 2 * 44100);
    EXPECT_EQ(source.Given().Format, (TPcmFormat{44100, 1}));
    EXPECT_NEAR(source.Given().RmsDb(), kToneDb, 0.01);
}

// A processing step of the hook: a gain, and optionally only the second
// half of the voice, so that a change of the length shows.
class TGainAndCut : public TVoiceProcessor
{
  public:
    TGainAndCut(double gain, bool secondHalf) : Gain(gain), SecondHalf(secondHalf) {}

    std::unique_ptr<TPcmReader> Apply(std::unique_ptr<TPcmReader> voice) override
    {
        ++Applied;
        // Like a step that must hear the whole voice first: read it, then
        // rewind it.
        const qint64 frames = MeasureLevel(*voice).Frames;
        voice->Rewind();
        return std::make_unique<TReader>(std::move(voice), Gain, SecondHalf ? frames / 2 : 0);
    }

    int Applied = 0;

  private:
    class TReader : public TPcmReader
    {
      public:
        TReader(std::unique_ptr<TPcmReader> voice, double gain, qint64 skip)
            : Voice(std::move(voice)), Gain(gain), Skip(skip)
        {
            Rewind();
        }
        TPcmFormat Format() const override { return Voice->Format(); }
        qint64 KnownFrames() const override
        {
            const qint64 all = Voice->KnownFrames();
            return all < 0 ? all : all - Skip;
        }
        qint64 Read(double *out, qint64 frames) override
        {
            const qint64 got = Voice->Read(out, frames);
            for (qint64 i = 0; i < got * Format().Channels; ++i)
                out[i] *= Gain;
            return got;
        }
        void Rewind() override
        {
            Voice->Rewind();
            std::vector<double> skipped(size_t(Skip * Format().Channels));
            EXPECT_EQ(Voice->Read(skipped.data(), Skip), Skip);
        }

      private:
        std::unique_ptr<TPcmReader> Voice;
        double Gain;
        qint64 Skip;
    };

    double Gain;
    bool SecondHalf;
};

TEST_F(VoicePipeline, RunsTheProcessingStepsInOrderOnEveryKindOfVoice)
{
    const QByteArray toneSamples = ParseWaveFile(ReadBytes(Tone)).Data;
    const auto half = std::make_shared<TGainAndCut>(0.5, false);
    const auto cut = std::make_shared<TGainAndCut>(1.0, true);
    // A WAV that would go as it is goes through the steps.
    const TEncoderSource wav = PrepareVoiceForEncoder(Tone, {half, cut});
    EXPECT_TRUE(wav.IsConverted());
    EXPECT_EQ(half->Applied, 1);
    EXPECT_EQ(cut->Applied, 1);
    const TWaveSound sound = Given(wav);
    ASSERT_EQ(sound.Data.size(), toneSamples.size() / 2);
    const auto *in = reinterpret_cast<const qint16 *>(toneSamples.constData()) + 44100;
    const auto *out = reinterpret_cast<const qint16 *>(sound.Data.constData());
    for (int i = 0; i < 44100; i += 997)
        EXPECT_EQ(out[i], ToSample16(in[i] / 32768.0 * 0.5)) << i;
    EXPECT_EQ(wav.Given().Frames, 44100);
    EXPECT_NEAR(wav.Given().RmsDb(), kToneDb - 6.02, 0.05);

    // An MP3, and a WAV that is converted anyway.
    const TEncoderSource mp3 = PrepareVoiceForEncoder(ToneMp3, {half});
    EXPECT_EQ(mp3.Given().Frames, 2 * 44100);
    EXPECT_NEAR(mp3.Given().RmsDb(), kToneDb - 6.02, 0.5);
    const QString six = Path("six.wav");
    ASSERT_TRUE(WriteBytes(six, PlainWave(6, 48000, 16, QByteArray(6 * 2 * 4800, '\x10'))));
    EXPECT_EQ(PrepareVoiceForEncoder(six, {cut}).Given().Frames, 2400);
}

// A processed voice reaches the encoder through a FIFO as it is made: the
// encoder writes the bytes it writes from a file, its time limit knows the
// voice's length without reading the FIFO, the level given is known once
// the stream ended, and the FIFO goes with the source. An encoder that stops
// reading early ends the stream with an error, and one that never opens the
// FIFO leaves nothing waiting for it.
TEST_F(VoicePipeline, StreamsAProcessedVoiceToTheEncoderAsAFileWould)
{
    const auto halfOfIt = std::make_shared<TGainAndCut>(0.5, true);
    const auto encode = [&](const TEncoderSource &source, const QString &mp3) {
        TLameExeEncoder encoder;
        encoder.SourceFile = source.Path();
        encoder.TargetFile = mp3;
        encoder.Choices = {32, true, 22.05};
        encoder.Encode();
    };
    TEncoderSource file = PrepareVoiceForEncoder(Tone, {halfOfIt}, TEncoderFeed::File);
    EXPECT_FALSE(file.IsStreamed());
    encode(file, Path("from-file.mp3"));

    QString fifo;
    {
        TEncoderSource streamed = PrepareVoiceForEncoder(Tone, {halfOfIt}, TEncoderFeed::Stream);
        ASSERT_TRUE(streamed.IsStreamed());
        EXPECT_TRUE(streamed.IsConverted());
        fifo = streamed.Path();
        EXPECT_FALSE(QFileInfo(fifo).isFile());
        EXPECT_EQ(SoundPlayingTimeMs(fifo), 1000);
        encode(streamed, Path("streamed.mp3"));
        streamed.Finish();
        EXPECT_EQ(streamed.Given().Frames, file.Given().Frames);
        EXPECT_EQ(streamed.Given().Format, file.Given().Format);
        EXPECT_DOUBLE_EQ(streamed.Given().RmsDb(), file.Given().RmsDb());
        EXPECT_TRUE(ReadBytes(Path("streamed.mp3")) == ReadBytes(Path("from-file.mp3")));
    }
    EXPECT_FALSE(QFileInfo::exists(fifo));

    // Longer than the pipe holds: the encoder's early end reaches the writer.
    const QString longTone = Path("long.wav");
    ASSERT_TRUE(WriteToneWav(longTone, 44100, 1, 30.0));
    TEncoderSource cut = PrepareVoiceForEncoder(longTone, {halfOfIt}, TEncoderFeed::Stream);
    ASSERT_TRUE(cut.IsStreamed());
    EXPECT_EQ(
        RunTool(QStringLiteral("head"), {QStringLiteral("-c"), QStringLiteral("100"), cut.Path()})
            .Status,
        0);
    try {
        cut.Finish();
        ADD_FAILURE() << "the stream ended well";
    } catch (const EVoiceFile &e) {
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("The voice file \"%1\" could not be converted for the encoder: ")
                .arg(longTone)))
            << e.Message().toStdString();
    }

    // An encoder that never opens the FIFO (one that writes without
    // reading): nothing waits for it, and the voice is measured as it would
    // have been given; a source dropped unread goes without waiting too.
    TEncoderSource unread = PrepareVoiceForEncoder(Tone, {halfOfIt}, TEncoderFeed::Stream);
    unread.Finish();
    EXPECT_EQ(unread.Given().Frames, file.Given().Frames);
    EXPECT_DOUBLE_EQ(unread.Given().RmsDb(), file.Given().RmsDb());
    {
        const TEncoderSource dropped =
            PrepareVoiceForEncoder(Tone, {halfOfIt}, TEncoderFeed::Stream);
    }
}

// What the encoder wrote is decoded again: much shorter or far quieter than
// the voice it was given means the voice was lost on the way.
TEST_F(VoicePipeline, ChecksWhatTheEncoderMadeAgainstWhatItWasGiven)
{
    const TEncoderSource source = PrepareVoiceForEncoder(Tone);
    EXPECT_NO_THROW(CheckEncodedVoice(source, ToneMp3, Tone));

    const QString silence = Path("silence.wav");
    ASSERT_TRUE(WriteBytes(silence, PlainWave(1, 44100, 16, QByteArray(2 * 88200, '\0'))));
    const QString firstTenth = Path("first-tenth.wav");
    ASSERT_TRUE(WriteToneWav(firstTenth, 44100, 1, 0.2));
    const struct {
        const char *Name;
        QString MadeFrom; // a WAV lame encodes, or nothing
        QByteArray Bytes; // else the file's bytes
        QString Problem;
    } cases[] = {
        {"silent.mp3",
         silence,
         {},
         QStringLiteral("is silent, far quieter than the voice (%1 dB of full scale): its sound "
                        "was lost.")
             .arg(source.Given().RmsDb(), 0, 'f', 1)},
        {"short.mp3",
         firstTenth,
         {},
         QStringLiteral("lasts 0.20 s, much less than the voice's 2.00 s.")},
        {"text.mp3",
         {},
         QByteArray(3000, 'x'),
         QStringLiteral("cannot be decoded: it holds no MPEG audio frame the decoder can read.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString made = Path(c.Name);
        if (c.MadeFrom.isEmpty())
            ASSERT_TRUE(WriteBytes(made, c.Bytes));
        else
            ASSERT_EQ(Lame({QStringLiteral("-b"), QStringLiteral("64"), c.MadeFrom, made}),
                      QString());
        try {
            CheckEncodedVoice(source, made, Tone);
            ADD_FAILURE() << "passed";
        } catch (const EVoiceFile &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("The voice file \"%1\" was encoded to MP3, "
                                                  "but what the encoder wrote %2")
                                       .arg(Tone, c.Problem));
        }
    }

    // A silent voice has no level to lose.
    EXPECT_NO_THROW(
        CheckEncodedVoice(PrepareVoiceForEncoder(silence), Path("silent.mp3"), silence));

    // A short sound (a seventh of a second) that comes out as digital
    // silence lost it too, however short: too short to measure its level,
    // not to hear it.
    const QString blip = Path("blip.wav");
    ASSERT_TRUE(WriteToneWav(blip, 44100, 1, 0.144));
    const QString briefSilence = Path("brief-silence.wav");
    ASSERT_TRUE(WriteBytes(briefSilence, PlainWave(1, 44100, 16, QByteArray(2 * 6350, '\0'))));
    const QString silentBlip = Path("silent-blip.mp3");
    ASSERT_EQ(Lame({QStringLiteral("-b"), QStringLiteral("64"), briefSilence, silentBlip}),
              QString());
    const TEncoderSource brief = PrepareVoiceForEncoder(blip);
    EXPECT_THROW(CheckEncodedVoice(brief, silentBlip, blip), EVoiceFile);
    const QString blipMp3 = Path("blip.mp3");
    ASSERT_EQ(Lame({QStringLiteral("-b"), QStringLiteral("64"), blip, blipMp3}), QString());
    EXPECT_NO_THROW(CheckEncodedVoice(brief, blipMp3, blip));
}

// A stream that changes its rate and channels partway (two files joined) is
// decoded in the first part's form, as long as both parts.
TEST_F(VoicePipeline, KeepsTheFirstFramesFormThroughAStreamThatChangesIt)
{
    const QString stereo = Path("stereo.wav");
    const QString stereoMp3 = Path("stereo.mp3");
    ASSERT_TRUE(WriteToneWav(stereo, 22050, 2, 1.0));
    ASSERT_EQ(Lame({QStringLiteral("-b"), QStringLiteral("64"), stereo, stereoMp3}), QString());
    const QString joined = Path("joined.mp3");
    ASSERT_TRUE(WriteBytes(joined, ReadBytes(ToneMp3) + ReadBytes(stereoMp3)));
    const TEncoderSource source = PrepareVoiceForEncoder(joined);
    EXPECT_EQ(source.Given().Format, (TPcmFormat{44100, 1}));
    EXPECT_NEAR(source.Given().Seconds(), 3.0, 0.1);
}

} // namespace
