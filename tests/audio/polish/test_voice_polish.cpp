// Voice polish: levelling, trimming and noise reduction, checked on what a
// user gets, the package's MP3 made by `make` with the real encoder, and
// measured twice: by libebur128 (the program's meter) and by ffmpeg's
// ebur128 filter (an independent one). The voices are spoken by espeak-ng
// and shaped by sox at test time.

#include "audio/EncodedVoiceFollower.h"
#include "audio/MP3Encoder.h"
#include "audio/Resampler.h"
#include "audio/VoiceFile.h"
#include "audio/VoicePolish.h"
#include "support/RunProgram.h"
#include "support/SpeechFixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <gtest/gtest.h>

using namespace speech;

namespace
{

constexpr double kPad = 1.5;   // s of silence before and after the speech
constexpr double kPause = 2.0; // s of silence inside it

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class VoicePolishMake : public testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        Work = new QTemporaryDir;
        ASSERT_TRUE(Work->isValid());
        Maker = new TSpeechMaker(Work->path());
        QString error;
        const QString first = Maker->Speak(
            QStringLiteral("first"),
            QStringLiteral("Welcome to our little shop. Every cup of coffee comes with a fresh "
                           "croissant today."),
            &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        const QString second =
            Maker->Speak(QStringLiteral("second"),
                         QStringLiteral("Come in and say hello, we are open until six."), &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        const QString pause = Maker->Silence(QStringLiteral("pause"), kPause, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        // The message: two sentences with a pause between them.
        *Body = Maker->Join(QStringLiteral("body"), {first, pause, second}, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        BodySeconds = double(MonoSamples(*Body).size()) / 48000;
        FirstSeconds = double(MonoSamples(first).size()) / 48000;
    }

    static void TearDownTestSuite()
    {
        delete Maker;
        delete Work;
    }

    // The message at `lufs`, with kPad seconds of silence at both ends.
    static QString PaddedSpeech(double lufs, QString *error)
    {
        const QString name = QStringLiteral("speech%1").arg(-lufs);
        const QString levelled =
            Maker->AtLoudness(name + QStringLiteral("-body"), *Body, lufs, error);
        return error->isEmpty() ? Maker->Padded(name, levelled, kPad, error) : QString();
    }

    // `make` of `voice` into a folder of its own; the package's MP3.
    static TProgramRun Make(const QString &voice, const QString &name, const QStringList &options,
                            QString *mp3)
    {
        const QString out = Maker->Path(QStringLiteral("out-") + name);
        *mp3 = out + QStringLiteral("/Project1/VantorWebAudio.mp3");
        return RunProgram(QStringList{QStringLiteral("make"), QStringLiteral("--voice"), voice,
                                      QStringLiteral("--out"), out, QStringLiteral("--quiet")} +
                          options);
    }

    static QTemporaryDir *Work;
    static TSpeechMaker *Maker;
    static QString *Body;
    static double BodySeconds;
    static double FirstSeconds; // the first sentence
};

QTemporaryDir *VoicePolishMake::Work = nullptr;
TSpeechMaker *VoicePolishMake::Maker = nullptr;
QString *VoicePolishMake::Body = new QString;
double VoicePolishMake::BodySeconds = 0;
double VoicePolishMake::FirstSeconds = 0;

enum class TExpect { Levelled, TooQuiet, NoSpeech };

// Every kind of voice through `make` with its default polish (levelled and
// trimmed): speech at any loudness, with noise under it, comes out at
// -16 LUFS with its peaks under -1 dBTP and a quarter of a second of
// silence at each end, nothing cut inside; a voice too quiet to level, and
// one without speech, come out as they went in, and make says why.
TEST_F(VoicePolishMake, LevelsAndTrimsEveryKindOfVoice)
{
    QString error;
    const QString noisy30 = [&] {
        const QString speech = PaddedSpeech(-30, &error);
        const QString noise =
            Maker->PinkNoise(QStringLiteral("noise30"), BodySeconds + 2 * kPad, -60, &error);
        return Maker->Mix(QStringLiteral("noisy30"), speech, noise, &error);
    }();
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const struct {
        const char *Name;
        QString Voice;
        TExpect Expect;
        bool Speech;         // its length is the message's, padded
        double QuietUnderDb; // silence: this far under the loudest 10 ms
    } cases[] = {
        {"speech at -40 LUFS", PaddedSpeech(-40, &error), TExpect::Levelled, true, 30},
        {"speech at -30 LUFS", PaddedSpeech(-30, &error), TExpect::Levelled, true, 30},
        {"speech at -20 LUFS", PaddedSpeech(-20, &error), TExpect::Levelled, true, 30},
        {"speech at -10 LUFS", PaddedSpeech(-10, &error), TExpect::Levelled, true, 30},
        // The noise, 30 LU under the speech, lies some 30 dB under its
        // loudest blocks once these are limited.
        {"speech at -30 LUFS over pink noise at -60", noisy30, TExpect::Levelled, true, 20},
        {"speech at -50 LUFS (needs +34 dB)", PaddedSpeech(-50, &error), TExpect::TooQuiet, true,
         30},
        {"silence only", Maker->Silence(QStringLiteral("silence"), 4, &error), TExpect::NoSpeech,
         false, 30},
        {"quiet pink noise only", Maker->PinkNoise(QStringLiteral("quietnoise"), 4, -55, &error),
         TExpect::NoSpeech, false, 30},
    };
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    int index = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString name = QString::number(index++);
        QString mp3, plainMp3;
        const TProgramRun run = Make(c.Voice, name, {}, &mp3);
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        // The voice as it was before polish, encoded the same way.
        const TProgramRun plain =
            Make(c.Voice, name + QStringLiteral("-plain"),
                 {QStringLiteral("--no-level"), QStringLiteral("--no-trim")}, &plainMp3);
        ASSERT_EQ(plain.Status, 0) << plain.Err.toStdString();
        EXPECT_TRUE(plain.Err.isEmpty()) << plain.Err.toStdString();

        // Two meters that agree.
        const TLoudness ours = FileLoudness(mp3);
        const TFfmpegLoudness theirs = FfmpegLoudness(mp3);
        ASSERT_TRUE(theirs.Error.isEmpty()) << theirs.Error.toStdString();
        if (std::isfinite(ours.Integrated))
            EXPECT_NEAR(ours.Integrated, theirs.Integrated, 0.5);
        else
            EXPECT_LE(theirs.Integrated, -69.9); // ffmpeg's floor

        const TLoudness before = FileLoudness(plainMp3);
        const TEnds ends = SilentEnds(mp3, c.QuietUnderDb);
        const TEnds plainEnds = SilentEnds(plainMp3, c.QuietUnderDb);
        switch (c.Expect) {
        case TExpect::Levelled:
            EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
            EXPECT_NEAR(ours.Integrated, kTargetLoudness, 1.0);
            EXPECT_NEAR(theirs.Integrated, kTargetLoudness, 1.0);
            EXPECT_LE(ours.TruePeak, kTruePeakCeiling);
            EXPECT_LE(theirs.TruePeak, kTruePeakCeiling);
            break;
        case TExpect::TooQuiet:
            EXPECT_TRUE(run.Err.contains(QStringLiteral("too quiet"))) << run.Err.toStdString();
            EXPECT_NEAR(ours.Integrated, before.Integrated, 0.2);
            break;
        case TExpect::NoSpeech:
            EXPECT_TRUE(run.Err.contains(QStringLiteral("no speech"))) << run.Err.toStdString();
            if (std::isfinite(before.Integrated))
                EXPECT_NEAR(ours.Integrated, before.Integrated, 0.2);
            else
                EXPECT_FALSE(std::isfinite(ours.Integrated));
            // Nothing to tell the silence from: nothing is cut.
            EXPECT_NEAR(ends.Seconds, plainEnds.Seconds, 0.01);
            break;
        }
        if (c.Speech) {
            // The padding cut to a quarter of a second, the pause inside
            // kept: the message plus 2 x 0.25 s.
            // (The encoder starts the voice a little late: trimming keeps
            // that much less.)
            EXPECT_NEAR(plainEnds.Lead, kPad + EncoderLeadSeconds({}), 0.03);
            EXPECT_NEAR(ends.Lead, kTrimMargin, 0.05);
            EXPECT_NEAR(ends.Tail, kTrimMargin, 0.05);
            EXPECT_NEAR(ends.Seconds, BodySeconds + 2 * kTrimMargin, 0.06);
        }
    }
}

// With the boxes unticked the voice is the specified one: the voice file
// given to the encoder as it is, byte for byte what lame makes of it.
TEST_F(VoicePolishMake, UntickedIsTheVoiceAsBefore)
{
    QString error;
    const QString voice = PaddedSpeech(-30, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QString mp3;
    const TProgramRun run = Make(voice, QStringLiteral("unticked"),
                                 {QStringLiteral("--no-level"), QStringLiteral("--no-trim")}, &mp3);
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const QString direct = Maker->Path(QStringLiteral("direct.mp3"));
    ASSERT_EQ(speech::Run(QStringLiteral("lame"),
                          {QStringLiteral("--quiet"), QStringLiteral("-m"), QStringLiteral("m"),
                           QStringLiteral("-b"), QStringLiteral("16"), QStringLiteral("--resample"),
                           QStringLiteral("22.05"), voice, direct}),
              QString());
    EXPECT_TRUE(ReadBytes(mp3) == ReadBytes(direct));

    // Each box alone does its own part only.
    QString trimmedMp3, levelledMp3;
    ASSERT_EQ(Make(voice, QStringLiteral("trim-only"), {QStringLiteral("--no-level")}, &trimmedMp3)
                  .Status,
              0);
    ASSERT_EQ(Make(voice, QStringLiteral("level-only"), {QStringLiteral("--no-trim")}, &levelledMp3)
                  .Status,
              0);
    EXPECT_NEAR(FileLoudness(trimmedMp3).Integrated, FileLoudness(mp3).Integrated, 0.2);
    EXPECT_NEAR(SilentEnds(trimmedMp3).Lead, kTrimMargin, 0.05);
    EXPECT_NEAR(FileLoudness(levelledMp3).Integrated, kTargetLoudness, 1.0);
    EXPECT_NEAR(SilentEnds(levelledMp3).Lead, kPad + EncoderLeadSeconds({}), 0.03);
}

// Noise reduction takes the noise in the pauses down by 10 dB at least and
// leaves the speech's loudness where it was (within 1 LU).
TEST_F(VoicePolishMake, NoiseReductionQuietensThePauses)
{
    QString error;
    const QString speech = PaddedSpeech(-20, &error);
    const QString noise =
        Maker->PinkNoise(QStringLiteral("noise20"), BodySeconds + 2 * kPad, -50, &error);
    const QString noisy = Maker->Mix(QStringLiteral("noisy20"), speech, noise, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    const QStringList asItIs = {QStringLiteral("--no-level"), QStringLiteral("--no-trim")};
    QString plainMp3, cleanMp3;
    ASSERT_EQ(Make(noisy, QStringLiteral("noisy"), asItIs, &plainMp3).Status, 0);
    const TProgramRun run = Make(noisy, QStringLiteral("denoised"),
                                 asItIs + QStringList{QStringLiteral("--denoise")}, &cleanMp3);
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();

    quint32 rate = 0;
    const std::vector<double> plain = MonoSamples(plainMp3, &rate);
    const std::vector<double> clean = MonoSamples(cleanMp3);
    ASSERT_NEAR(double(clean.size()), double(plain.size()), rate * 0.01);
    // The padding before the speech, and the middle of the pause inside it.
    const double pause = kPad + FirstSeconds;
    for (const auto &[a, b] : {std::pair{0.2, kPad - 0.2}, std::pair{pause + 0.5, pause + 1.5}}) {
        SCOPED_TRACE(QStringLiteral("pause %1-%2 s").arg(a).arg(b).toStdString());
        const double before = RmsDb(plain, rate, a, b);
        const double after = RmsDb(clean, rate, a, b);
        EXPECT_NEAR(before, -50, 3);
        EXPECT_LE(after, before - 10);
    }
    const TFfmpegLoudness plainLoudness = FfmpegLoudness(plainMp3);
    const TFfmpegLoudness cleanLoudness = FfmpegLoudness(cleanMp3);
    EXPECT_NEAR(cleanLoudness.Integrated, plainLoudness.Integrated, 1.0);
    EXPECT_NEAR(FileLoudness(cleanMp3).Integrated, FileLoudness(plainMp3).Integrated, 1.0);
}

// Trimming finds where the speech begins and ends by the speech detector, not
// by level: a breath before the first word is no speech and is cut with the
// silence, the quarter second kept before the word; a voice with no breath
// is cut the same; nothing between the two sentences is cut. (The analysis
// is of the voice at the encoder's rate.)
TEST_F(VoicePolishMake, TrimmingCutsABreathBeforeTheFirstWord)
{
    QString error;
    const QString speech = Maker->AtLoudness(QStringLiteral("breath-speech"), *Body, -20, &error);
    // A breath: a soft hiss 30 dB under the speech, faded in and out.
    const QString hiss = Maker->PinkNoise(QStringLiteral("breath-raw"), 0.4, -50, &error);
    const QString breath = Maker->Path(QStringLiteral("breath.wav"));
    if (error.isEmpty())
        error = Sox({hiss, breath, QStringLiteral("fade"), QStringLiteral("t"),
                     QStringLiteral("0.15"), QStringLiteral("0.4"), QStringLiteral("0.15")});
    const QString gap = Maker->Silence(QStringLiteral("gap"), 0.3, &error);
    const QString lead = Maker->Silence(QStringLiteral("lead"), kPad, &error);
    const QString voice =
        Maker->Join(QStringLiteral("breathing"), {lead, breath, gap, speech, lead}, &error);
    const QString plain = Maker->Join(QStringLiteral("no-breath"), {lead, speech, lead}, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    // The encoder starts the voice a little late at the default choices;
    // that much less silence is kept before it.
    const double kept = kTrimMargin - EncoderLeadSeconds({});
    const double wordAt = kPad + 0.4 + 0.3; // s into the breathing voice
    for (const auto &[v, firstWord] : {std::pair{voice, wordAt}, std::pair{plain, kPad}}) {
        SCOPED_TRACE(v.toStdString());
        const TVoiceAnalysis analysis = AnalyseVoiceFile(v, {}, {});
        const double rate = analysis.Format.SampleRate;
        EXPECT_TRUE(analysis.SpeechFound);
        EXPECT_EQ(analysis.Trim, TTrimOutcome::Trimmed);
        EXPECT_NEAR(analysis.KeepFrom / rate, firstWord - kept, 0.05);
        EXPECT_NEAR((analysis.Frames - analysis.KeepTo) / rate, kPad - kTrimMargin, 0.05);
        EXPECT_NEAR(analysis.KeptFrames() / rate, BodySeconds + kept + kTrimMargin, 0.05);
    }
    // Trimming not asked for: nothing cut.
    TVoicePolishChoices noTrim;
    noTrim.Trim = false;
    const TVoiceAnalysis whole = AnalyseVoiceFile(plain, noTrim, {});
    EXPECT_EQ(whole.KeepFrom, 0);
    EXPECT_EQ(whole.KeepTo, whole.Frames);
    EXPECT_EQ(whole.Trim, TTrimOutcome::NotAsked);
}

// A levelled voice that the encoder gives back off target is encoded once
// more from the voice prepared the first time (not resampled or analysed
// again), aimed by what it missed: here the first encoding is made 2 dB
// quieter than asked, so the second, made as asked, comes out about 2 dB
// over the target, as long as the first and with the first's trim.
TEST_F(VoicePolishMake, ASecondEncodingIsMadeFromThePreparedVoice)
{
    QString error;
    const QString voice = PaddedSpeech(-30, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const TEncodingChoices encoding;
    TVoicePolisher polisher({}, encoding);
    TEncoderSource source =
        PrepareVoiceForEncoder(voice, polisher.Processing(), TEncoderFeed::Stream);
    const QString mp3 = Maker->Path(QStringLiteral("second-encoding.mp3"));
    int encodings = 0;
    QList<qint64> given;
    polisher.EncodePolishedVoice(
        voice, source, mp3,
        [&](const QString &from, const std::function<void()> &) {
            // The first encoding 2 dB quieter than asked (lame's own scale),
            // the second as asked.
            if (++encodings == 1) {
                const TProgramRun quieter =
                    RunTool(QStringLiteral("lame"),
                            {QStringLiteral("--quiet"), QStringLiteral("--scale"),
                             QStringLiteral("0.8"), QStringLiteral("-m"), QStringLiteral("m"),
                             QStringLiteral("-b"), QStringLiteral("16"),
                             QStringLiteral("--resample"), QStringLiteral("22.05"), from, mp3});
                ASSERT_EQ(quieter.Status, 0) << quieter.Err.toStdString();
                return;
            }
            TLameExeEncoder lame;
            lame.SourceFile = from;
            lame.TargetFile = mp3;
            lame.Choices = encoding;
            lame.Encode();
        },
        {});
    EXPECT_EQ(encodings, 2);
    const TVoicePolishReport &report = polisher.Report();
    ASSERT_TRUE(report.Encoded);
    // At 16 kbit/s the aim lies half a unit under the target (the limiter
    // takes a little of the correction).
    EXPECT_NEAR(report.EncodedLoudness, kTargetLoudness - 0.5 + 20 * std::log10(1 / 0.8), 0.8);
    EXPECT_NEAR(FileLoudness(mp3).Integrated, report.EncodedLoudness, 0.3);
    // The second voice given is the whole prepared one, trimmed as the first.
    EXPECT_NEAR(source.Given().Seconds(), report.Analysis.KeptMs() / 1000.0, 0.01);
    EXPECT_NEAR(source.Given().Seconds(), BodySeconds + 2 * kTrimMargin, 0.1);
    // Still off target after the correction: said so, not passed as met.
    EXPECT_TRUE(report.MissedTarget());
    const QStringList warnings = PolishWarnings(report);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("the levelled voice came out at %1 LUFS")
                                           .arg(report.EncodedLoudness, 0, 'f', 1)))
        << warnings[0].toStdString();
}

// Voices that came out silent or off target while make said nothing: a
// stereo voice whose channels cancel when mixed to one (a miswired
// microphone), speech on a large offset, and a short real sound at the very
// start of its file. Each comes out with its sound, the speech on target.
TEST_F(VoicePolishMake, NoVoiceComesOutSilentOrOffTarget)
{
    QString error;
    const QString speech = PaddedSpeech(-30, &error);
    const QString antiPhase = Maker->Path(QStringLiteral("anti-phase.wav"));
    const QString offset = Maker->Path(QStringLiteral("offset.wav"));
    if (error.isEmpty())
        error = Sox({speech, QStringLiteral("-c"), QStringLiteral("2"), antiPhase,
                     QStringLiteral("remix"), QStringLiteral("1"), QStringLiteral("1v-1")});
    if (error.isEmpty())
        error = Sox({speech, offset, QStringLiteral("dcshift"), QStringLiteral("0.45")});
    // A real short sound: a spoken "t", its first 70 ms, peaking at -2.6 dB
    // at the start of 2 s.
    const QString letter =
        Maker->Recorded(QStringLiteral("letter-t"), QStringLiteral("letters/t"), &error);
    const QString drop = Maker->Path(QStringLiteral("drop.wav"));
    if (error.isEmpty())
        error = Sox({letter, drop, QStringLiteral("trim"), QStringLiteral("0"),
                     QStringLiteral("0.07"), QStringLiteral("fade"), QStringLiteral("t"),
                     QStringLiteral("0"), QStringLiteral("0.07"), QStringLiteral("0.06"),
                     QStringLiteral("norm"), QStringLiteral("-2.6"), QStringLiteral("pad"),
                     QStringLiteral("0"), QStringLiteral("1.93")});
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const double speechLufs = FileLoudness(speech).Integrated;
    const QStringList noLevel{QStringLiteral("--no-level")};
    const QStringList asItIs{QStringLiteral("--no-level"), QStringLiteral("--no-trim")};
    const struct {
        const char *Name;
        QString Voice;
        QStringList Options;
        double Lufs; // what it comes out at; NAN: not measured (too short)
    } cases[] = {
        {"anti-phase", antiPhase, {}, kTargetLoudness},
        {"anti-phase not levelled", antiPhase, noLevel, speechLufs},
        {"anti-phase as it is", antiPhase, asItIs, speechLufs},
        {"offset", offset, {}, kTargetLoudness},
        {"offset not levelled", offset, noLevel, speechLufs},
        {"short sound", drop, {}, NAN},
        {"short sound not levelled", drop, noLevel, NAN},
    };
    int index = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        QString mp3;
        const TProgramRun run =
            Make(c.Voice, QStringLiteral("silent-%1").arg(index++), c.Options, &mp3);
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        const TFfmpegLoudness theirs = FfmpegLoudness(mp3);
        ASSERT_TRUE(theirs.Error.isEmpty()) << theirs.Error.toStdString();
        // Sound, not digital silence.
        EXPECT_GT(theirs.TruePeak, -20);
        if (std::isnan(c.Lufs))
            continue;
        EXPECT_NEAR(theirs.Integrated, c.Lufs, 1.0);
        EXPECT_NEAR(FileLoudness(mp3).Integrated, c.Lufs, 1.0);
        EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
    }
}

// A reader of fixed samples, for the limiter's and the suppressor's tests.
class TSamples : public TPcmReader
{
  public:
    TSamples(std::vector<double> samples, int channels, quint32 rate)
        : Samples(std::move(samples)), FFormat{rate, channels}
    {
    }
    TPcmFormat Format() const override { return FFormat; }
    qint64 Read(double *out, qint64 frames) override
    {
        const qint64 left = qint64(Samples.size()) / FFormat.Channels - At;
        const qint64 n = std::min(frames, left);
        std::copy_n(Samples.begin() + At * FFormat.Channels, n * FFormat.Channels, out);
        At += n;
        return n;
    }
    void Rewind() override { At = 0; }

  private:
    std::vector<double> Samples;
    TPcmFormat FFormat;
    qint64 At = 0;
};

std::vector<double> ReadAll(TPcmReader &reader)
{
    const int channels = reader.Format().Channels;
    std::vector<double> all, block(size_t(1000 * channels));
    while (const qint64 got = reader.Read(block.data(), 1000))
        all.insert(all.end(), block.begin(), block.begin() + got * channels);
    return all;
}

// The limiter holds every sample at the ceiling or under it, changes no
// sample of a sound that stays under it (only delays it), lowers its gain
// smoothly over the look-ahead before a peak, and lets it rise again.
TEST(LookAheadLimiter, HoldsPeaksUnderTheCeilingWithoutJumps)
{
    const quint32 rate = 48000;
    const double ceiling = 0.5;
    std::vector<double> in(static_cast<size_t>(rate)), out(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        // A 200 Hz tone at 0.3, with a burst at 0.9 from 0.4 to 0.45 s.
        const double t = double(i) / rate;
        const double amplitude = t >= 0.4 && t < 0.45 ? 0.9 : 0.3;
        in[i] = amplitude * std::sin(2 * M_PI * 200 * t);
    }
    TLookAheadLimiter limiter(1, rate, ceiling);
    // In pieces, as a reader gives them.
    for (size_t at = 0; at < in.size(); at += 777) {
        const size_t n = std::min<size_t>(777, in.size() - at);
        limiter.Process(in.data() + at, out.data() + at, qint64(n));
    }
    const size_t delay = size_t(limiter.Delay());
    EXPECT_NEAR(double(delay), 0.005 * rate, 1);
    double largest = 0, biggestStep = 0, previousGain = 1;
    for (size_t i = delay; i < out.size(); ++i) {
        largest = std::max(largest, std::abs(out[i]));
        const double x = in[i - delay];
        if (std::abs(x) > 0.05) {
            const double gain = out[i] / x;
            biggestStep = std::max(biggestStep, std::abs(gain - previousGain));
            previousGain = gain;
        }
    }
    EXPECT_LE(largest, ceiling + 1e-12);
    // 0.9 to 0.5 is a gain of 0.56: reached over the look-ahead, not at once.
    EXPECT_LT(biggestStep, 0.05);
    // Before the burst's look-ahead, and long after its release, the tone
    // passes as it is.
    for (size_t i = delay; i < size_t(0.39 * rate); ++i)
        ASSERT_EQ(out[i], in[i - delay]) << i;
    for (size_t i = size_t(0.95 * rate); i < out.size(); ++i)
        ASSERT_NEAR(out[i], in[i - delay], 0.003) << i;
}

// The noise suppressor gives as many samples as it is given, in time with
// them (its lag taken off), the same at every rewind.
TEST(Denoiser, KeepsTheVoicesLengthAndTiming)
{
    const quint32 rate = 44100;
    std::vector<double> in;
    for (int i = 0; i < int(rate * 1.7) + 123; ++i) {
        const double t = double(i) / rate;
        // Bursts of a tone, 0.2 s on, 0.2 s off, in both channels.
        const double tone = std::fmod(t, 0.4) < 0.2 ? 0.4 * std::sin(2 * M_PI * 440 * t) : 0;
        in.push_back(tone);
        in.push_back(-tone);
    }
    auto reader = DenoisedSamples(std::make_unique<TSamples>(in, 2, rate));
    EXPECT_EQ(reader->Format(), (TPcmFormat{rate, 2}));
    const std::vector<double> first = ReadAll(*reader);
    ASSERT_EQ(first.size(), in.size());
    reader->Rewind();
    EXPECT_TRUE(ReadAll(*reader) == first);
    // In time: the output correlates best with the input at no lag.
    int bestLag = 0;
    double best = -INFINITY;
    for (int lag = -2000; lag <= 2000; lag += 1) {
        double sum = 0;
        for (size_t i = 4000; i + 4000 < in.size() / 2; i += 3)
            sum += in[2 * i] * first[2 * size_t(int(i) + lag)];
        if (sum > best) {
            best = sum;
            bestLag = lag;
        }
    }
    EXPECT_EQ(bestLag, 0);
}

// The level in dB of full scale of one channel of interleaved samples, over
// frames [from, to) (to the end without `to`).
double ChannelRmsDb(const std::vector<double> &x, int channels, int channel, size_t from = 0,
                    size_t to = SIZE_MAX)
{
    double sum = 0;
    size_t n = 0;
    const size_t end = std::min(x.size(), to == SIZE_MAX ? SIZE_MAX : to * size_t(channels));
    for (size_t i = from * size_t(channels) + size_t(channel); i < end; i += size_t(channels)) {
        sum += x[i] * x[i];
        ++n;
    }
    return n ? 10 * std::log10(sum / double(n)) : -INFINITY;
}

// The voice in the encoder's form: as long as it was (at the new rate), as
// loud, tones in the band kept and those above the new band's edge taken
// out (no aliasing), two channels mixed to one as their mean; the same
// samples at every rewind.
TEST(Resampler, KeepsLengthLevelAndBandAndMixesDownAsTheEncoderDoes)
{
    const struct {
        quint32 From, To;
        int ChannelsIn, ChannelsOut;
        double ToneHz;
        bool Kept;
    } cases[] = {
        {48000, 22050, 1, 1, 1000, true}, {48000, 22050, 1, 1, 15000, false},
        {44100, 11025, 2, 2, 3000, true}, {44100, 11025, 2, 2, 7000, false},
        {16000, 22050, 1, 1, 5000, true}, {48000, 48000, 2, 1, 1000, true},
        {8000, 44100, 2, 1, 1000, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.From << " Hz -> " << c.To << " Hz, " << c.ChannelsIn << " -> "
                     << c.ChannelsOut << " channels, " << c.ToneHz << " Hz");
        // 1.5 s of a tone at -10 dB of full scale in the first channel; the
        // second, when there is one, silent.
        const qint64 frames = qint64(c.From) * 3 / 2;
        std::vector<double> in(size_t(frames * c.ChannelsIn), 0.0);
        const double amplitude = std::sqrt(2.0) * std::pow(10.0, -10.0 / 20);
        for (qint64 f = 0; f < frames; ++f)
            in[size_t(f * c.ChannelsIn)] = amplitude * std::sin(2 * M_PI * c.ToneHz * f / c.From);
        auto reader = InEncoderForm(std::make_unique<TSamples>(in, c.ChannelsIn, c.From), c.To,
                                    c.ChannelsOut);
        EXPECT_EQ(reader->Format(), (TPcmFormat{c.To, c.ChannelsOut}));
        const std::vector<double> out = ReadAll(*reader);
        const qint64 made = qint64(out.size()) / c.ChannelsOut;
        EXPECT_NEAR(double(made), double(frames) * c.To / c.From, 1.0);
        // Away from the ends, where the tone starts and stops (a click,
        // in every band).
        const double level = ChannelRmsDb(out, c.ChannelsOut, 0, c.To / 10, c.To * 14 / 10);
        // Mixed down, the mean of a tone and silence: 6 dB under the tone.
        const double expected = c.ChannelsIn == 2 && c.ChannelsOut == 1 ? -16.02 : -10.0;
        if (c.Kept) {
            EXPECT_NEAR(level, expected, 0.05);
        } else {
            EXPECT_LT(level, -100.0);
        }
        if (c.ChannelsOut == 2) {
            EXPECT_LT(ChannelRmsDb(out, 2, 1), -120.0) << "the silent channel stays silent";
        }
        reader->Rewind();
        EXPECT_TRUE(ReadAll(*reader) == out);
    }
}

// The encoded voice measured as the encoder writes it: the same loudness,
// true peak and level as the finished file decoded whole, whether the file
// grows slowly or comes at once, with a header frame the encoder fills in at
// the end (64 kbit/s) or none (16 kbit/s: the header does not fit in a
// frame); a file the encoder never wrote is an error.
TEST(EncodedVoiceFollower, MeasuresWhatTheWholeFileMeasures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Bursts of a sweeping tone over 6 s.
    const QString wav = dir.filePath(QStringLiteral("voice.wav"));
    ASSERT_EQ(RunTool(QStringLiteral("sox"),
                      {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                       QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-b"),
                       QStringLiteral("16"), wav, QStringLiteral("synth"), QStringLiteral("6"),
                       QStringLiteral("sine"), QStringLiteral("300-3000"),
                       QStringLiteral("tremolo"), QStringLiteral("3"), QStringLiteral("90")})
                  .Status,
              0);
    const struct {
        const char *Name;
        QStringList Options;
        bool HeaderFrame;
    } encodings[] = {
        {"64k", {QStringLiteral("-b"), QStringLiteral("64")}, true},
        {"16k",
         {QStringLiteral("-m"), QStringLiteral("m"), QStringLiteral("-b"), QStringLiteral("16"),
          QStringLiteral("--resample"), QStringLiteral("22.05")},
         false},
    };
    for (const auto &encoding : encodings) {
        SCOPED_TRACE(encoding.Name);
        const QString mp3 = dir.filePath(QStringLiteral("%1.mp3").arg(encoding.Name));
        ASSERT_EQ(RunTool(QStringLiteral("lame"), QStringList{QStringLiteral("--quiet")} +
                                                      encoding.Options + QStringList{wav, mp3})
                      .Status,
                  0);
        TVoiceLevel wholeLevel;
        const TLoudness whole = MeasureMp3Loudness(mp3, &wholeLevel);
        ASSERT_TRUE(std::isfinite(whole.Integrated));
        const QByteArray bytes = ReadBytes(mp3);
        // The header frame, which the encoder first writes as its header and
        // zeros (MPEG-1 Layer III: 144 x bit rate / sample rate bytes long).
        const qint64 headerFrame = 144 * 64000 / 44100;
        ASSERT_EQ(bytes.mid(4, headerFrame).contains("Info"), encoding.HeaderFrame);

        for (const int pieces : {1, 40}) {
            SCOPED_TRACE(testing::Message() << pieces << " pieces");
            const QString growing =
                dir.filePath(QStringLiteral("growing-%1-%2.mp3").arg(encoding.Name).arg(pieces));
            TEncodedVoiceFollower follower(growing);
            // As the encoder writes: the file appears, then grows piece by
            // piece; its header frame is filled in at the end.
            QFile out(growing);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const qint64 piece = bytes.size() / pieces + 1;
            for (qint64 at = 0; at < bytes.size(); at += piece) {
                QByteArray part = bytes.mid(at, piece);
                if (at == 0 && encoding.HeaderFrame)
                    part.replace(4, headerFrame - 4, QByteArray(headerFrame - 4, '\0'));
                ASSERT_EQ(out.write(part), part.size());
                QThread::msleep(5);
            }
            ASSERT_TRUE(out.seek(0));
            ASSERT_EQ(out.write(bytes.left(headerFrame)), headerFrame);
            out.close();
            TVoiceLevel level;
            const TLoudness followed = follower.Finish(&level);
            // The same blocks a little later (the encoder's delay is not
            // cut): within a tenth of a unit on this tremolo.
            EXPECT_NEAR(followed.Integrated, whole.Integrated, 0.1);
            EXPECT_NEAR(followed.TruePeak, whole.TruePeak, 0.05);
            EXPECT_NEAR(level.RmsDb(), wholeLevel.RmsDb(), 0.05);
            // The encoder's delay and padding are not cut: a frame or two more.
            EXPECT_GE(level.Frames, wholeLevel.Frames);
            EXPECT_LE(level.Frames, wholeLevel.Frames + 3 * 1152);
        }
    }

    TEncodedVoiceFollower never(dir.filePath(QStringLiteral("never.mp3")));
    EXPECT_THROW(never.Finish(), EVwaError);
}

// What the step says about a voice: in a shop owner's words first, without
// units, then a note on noise or on a trim that could not be done; the
// figures (with the real minus sign) for the tooltip.
TEST(PolishWords, TellTheLoudnessInWordsAndTheFiguresBeside)
{
    TVoiceAnalysis quiet;
    quiet.Format = {22050, 1};
    quiet.Frames = 22050 * 10;
    quiet.KeepTo = quiet.Frames;
    quiet.Loudness = -34.2;
    quiet.Level = TLevelOutcome::Levelled;
    quiet.GainDb = 18.2;
    quiet.SpeechFound = true;
    quiet.SpeechLevel = -20;
    quiet.NoiseLevel = -80;
    const QString promise =
        QStringLiteral("Your voice was quiet; it will be made as loud as a radio voice.");
    EXPECT_EQ(PolishSummary(quiet), promise);
    EXPECT_EQ(PolishSummary(quiet, -15.6),
              QStringLiteral("Your voice was quiet; it is now as loud as a radio voice."));
    // A target the encoded voice missed is not told as met.
    EXPECT_EQ(PolishSummary(quiet, -26.4),
              QStringLiteral("Your voice was quiet; it came out quieter than a radio voice."));
    EXPECT_EQ(PolishFigures(quiet, -26.4),
              QStringLiteral(
                  "Loudness: \u221234 LUFS, made \u221226 LUFS (the aim: \u221216 LUFS)\n"
                  "Background noise: 60 dB under the speech\nLength: 10.00 s of 10.00 s kept"));

    const struct {
        double Lufs;
        const char *Word;
    } words[] = {{-80, "silent"},      {-45, "very quiet"}, {-30, "quiet"},   {-16, "about right"},
                 {-13, "about right"}, {-10, "loud"},       {-3, "very loud"}};
    for (const auto &w : words)
        EXPECT_EQ(LoudnessWord(w.Lufs), QLatin1String(w.Word)) << w.Lufs;

    // Noise worth a word, and a trim that could not tell speech from it.
    TVoiceAnalysis noisy = quiet;
    noisy.NoiseLevel = -46;
    noisy.Trim = TTrimOutcome::CannotTell;
    EXPECT_EQ(PolishSummary(noisy),
              promise + QStringLiteral(" The silence at the start and end was not trimmed: the "
                                       "background noise is too close to the speech to tell "
                                       "them apart."));
    noisy.Trim = TTrimOutcome::Trimmed;
    EXPECT_EQ(PolishSummary(noisy), promise + QStringLiteral(" There is background noise in it: "
                                                             "\"Reduce background noise\" can "
                                                             "take it down."));
    EXPECT_EQ(PolishSummary(noisy, NAN, true),
              promise + QStringLiteral(" Its background noise is reduced."));

    TVoiceAnalysis tooQuiet;
    tooQuiet.Loudness = -52;
    tooQuiet.Level = TLevelOutcome::TooQuiet;
    EXPECT_TRUE(PolishSummary(tooQuiet).contains(QStringLiteral("seems too quiet")));
    EXPECT_TRUE(LevellingProblem(tooQuiet).contains(QStringLiteral("+36.0 dB")));
    TVoiceAnalysis silent;
    silent.Level = TLevelOutcome::NoSpeech;
    EXPECT_EQ(PolishSummary(silent), QStringLiteral("No speech was heard: the microphone seems "
                                                    "silent, so your voice is kept as it is."));
    TVoiceAnalysis notAsked = quiet;
    notAsked.Level = TLevelOutcome::NotAsked;
    EXPECT_EQ(PolishSummary(notAsked), QStringLiteral("Your voice is quiet."));
    EXPECT_EQ(PolishFigures(notAsked).section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Loudness: \u221234 LUFS"));
    EXPECT_TRUE(LevellingProblem(notAsked).isEmpty());
}

} // namespace
