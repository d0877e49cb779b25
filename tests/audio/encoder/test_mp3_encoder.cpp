// The MP3 encoder driver with the real `lame`: its arguments, the rates it
// forces, the progress figure, failures, awkward paths, and what comes out
// (checked with ffprobe) for every choice the wizard offers.

#include "audio/MP3Encoder.h"
#include "support/AudioFiles.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QThread>
#include <climits>
#include <gtest/gtest.h>
#include <optional>
#include <signal.h>

namespace
{

std::string Text(const QString &s)
{
    return s.toStdString();
}

// Runs a block with PATH set to something else, and puts PATH back after.
class TPathOverride
{
  public:
    explicit TPathOverride(const QByteArray &path) : Saved(qgetenv("PATH"))
    {
        qputenv("PATH", path);
    }
    ~TPathOverride() { qputenv("PATH", Saved); }

  private:
    QByteArray Saved;
};

} // namespace

TEST(LameExeEncoder, ArgumentsCarryTheChoicesInOrderWhateverTheLocale)
{
    struct TCase {
        TEncodingChoices Choices;
        QStringList Options;
    };
    const TCase cases[] = {
        {{16, true, 22.05}, {"-m", "m", "-b", "16", "--resample", "22.05"}},
        {{128, false, 44.1}, {"-b", "128", "--resample", "44.1"}},
        {{64, true, 11.025}, {"-m", "m", "-b", "64", "--resample", "11.025"}},
        {{32, false, 48}, {"-b", "32", "--resample", "48"}},
    };
    // A decimal comma in the user's number format must not reach lame.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const TCase &c : cases) {
        TLameExeEncoder encoder;
        encoder.SourceFile = QStringLiteral("/voice/in put.wav");
        encoder.TargetFile = QStringLiteral("/pkg/out \"1\".mp3");
        encoder.Choices = c.Choices;
        const QStringList expected =
            c.Options + QStringList{encoder.SourceFile, encoder.TargetFile};
        EXPECT_EQ(encoder.Arguments(), expected)
            << Text(encoder.Arguments().join(QLatin1Char('|')));
    }
    QLocale::setDefault(saved);
}

TEST(LameExeEncoder, RelativePathsCannotPassForOptions)
{
    TLameExeEncoder encoder;
    encoder.SourceFile = QStringLiteral("-b.wav");
    encoder.TargetFile = QStringLiteral("--out.mp3");
    const QStringList args = encoder.Arguments();
    EXPECT_EQ(args.at(args.size() - 2), QDir::current().absoluteFilePath(QStringLiteral("-b.wav")));
    EXPECT_EQ(args.last(), QDir::current().absoluteFilePath(QStringLiteral("--out.mp3")));
}

TEST(EncodeProgress, PercentOfTheExpectedSizeKeptWithinTheBar)
{
    struct TCase {
        qint64 Output;
        qint32 Expected;
        int Percent;
    };
    const TCase cases[] = {
        {0, 1000, 0},        {500, 1000, 50},   {999, 1000, 99},
        {1000, 1000, 100},   {5000, 1000, 100}, // output past the estimate
        {1, 0, 100},         {0, 0, 0},         // no estimate: 1 byte counts as all
        {LLONG_MAX, 1, 100}, {100, -7, 0},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(EncodeProgressPercent(c.Output, c.Expected), c.Percent)
            << c.Output << " of " << c.Expected;
}

class LameRun : public ::testing::Test
{
  protected:
    QTemporaryDir Dir;
    QString Wav;

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Wav = Dir.filePath(QStringLiteral("voice.wav"));
        ASSERT_TRUE(WriteToneWav(Wav, 48000, 1, 1.0));
    }
};

TEST_F(LameRun, MissingEncoderIsNamedAndNothingIsWritten)
{
    const TPathOverride path(QFile::encodeName(Dir.path()));
    TLameExeEncoder encoder;
    encoder.SourceFile = Wav;
    encoder.TargetFile = Dir.filePath(QStringLiteral("out.mp3"));
    try {
        encoder.Encode();
        FAIL() << "no error without an encoder";
    } catch (const ELameExeEncoder &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("\"lame\""))) << Text(e.Message());
    }
    EXPECT_FALSE(QFile::exists(encoder.TargetFile));
}

TEST_F(LameRun, FailingEncoderReportsItsLastMessage)
{
    struct TCase {
        QString Source;
        QString Target;
        QString Expected; // lame's own words
    };
    const TCase cases[] = {
        {Dir.filePath(QStringLiteral("no such voice.wav")), Dir.filePath(QStringLiteral("a.mp3")),
         QStringLiteral("Can't init infile")},
        {Wav, Dir.filePath(QStringLiteral("no folder/b.mp3")),
         QStringLiteral("Can't init outfile")},
    };
    for (const TCase &c : cases) {
        TLameExeEncoder encoder;
        encoder.SourceFile = c.Source;
        encoder.TargetFile = c.Target;
        try {
            encoder.Encode();
            ADD_FAILURE() << "no error for " << Text(c.Source) << " -> " << Text(c.Target);
        } catch (const ELameExeEncoder &e) {
            EXPECT_TRUE(e.Message().contains(c.Expected)) << Text(e.Message());
            EXPECT_TRUE(e.Message().contains(c.Source)) << Text(e.Message());
            EXPECT_FALSE(e.Message().contains(QLatin1Char('\x1b'))) << Text(e.Message());
        }
    }
}

TEST_F(LameRun, PathsWithBlanksQuotesAndShellCharactersAreHarmless)
{
    const QString names[] = {
        QStringLiteral("my voice.wav"),
        QStringLiteral("it's \"quoted\".wav"),
        QStringLiteral("$(touch pwned); `touch pwned` & x.wav"),
        QStringLiteral("-m.wav"),
        QStringLiteral("stimme größe.wav"),
    };
    for (const QString &name : names) {
        const QString source = Dir.filePath(name);
        ASSERT_TRUE(QFile::copy(Wav, source));
        TLameExeEncoder encoder;
        encoder.SourceFile = source;
        encoder.TargetFile = Dir.filePath(QStringLiteral("out ") + name + QStringLiteral(".mp3"));
        encoder.Encode();
        const TMediaFacts facts = ProbeWithFFprobe(encoder.TargetFile);
        EXPECT_EQ(facts.SampleRate, 22050) << Text(name) << Text(facts.Error);
        EXPECT_NEAR(facts.Seconds, 1.0, 0.1) << Text(name);
    }
    EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("pwned"))));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
}

TEST_F(LameRun, ProgressIsReportedWhileTheOutputGrows)
{
    // 90 s of stereo: well over a second of lame's CPU time even on a fast
    // machine, so several 400 ms steps.
    const QString longWav = Dir.filePath(QStringLiteral("long.wav"));
    ASSERT_TRUE(WriteToneWav(longWav, 44100, 2, 90.0));
    TLameExeEncoder encoder;
    encoder.SourceFile = longWav;
    encoder.TargetFile = Dir.filePath(QStringLiteral("long.mp3"));
    encoder.Choices = {128, false, 44.1};
    const qint32 estimate = qint32(90 * 128 * 125.25); // as the recorder estimates it
    QList<qint64> sizes;
    QList<int> percents;
    encoder.OnProgress = [&](TLameExeEncoder &sender) {
        EXPECT_EQ(&sender, &encoder);
        sizes << CurrentFileSize(sender.TargetFile);
        percents << EncodeProgressPercent(sizes.last(), estimate);
    };
    EXPECT_EQ(CurrentFileSize(encoder.TargetFile), 0); // not there yet
    encoder.Encode();

    const qint64 final = CurrentFileSize(encoder.TargetFile);
    ASSERT_FALSE(sizes.isEmpty()) << "no progress reported";
    EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end()));
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_TRUE(std::any_of(sizes.begin(), sizes.end(), [&](qint64 s) {
        return s > 0 && s < final;
    })) << "the output never seen growing";
    EXPECT_LT(percents.first(), 100);
}

// The package writer writes its other files while the encoder runs: that
// work runs once, before the first wait, and its failure stops the encoder.
TEST_F(LameRun, WorkMeanwhileRunsOnceAndItsFailureStopsTheEncoder)
{
    const QString longWav = Dir.filePath(QStringLiteral("long.wav"));
    ASSERT_TRUE(WriteToneWav(longWav, 44100, 2, 90.0));
    TLameExeEncoder encoder;
    encoder.SourceFile = longWav;
    encoder.TargetFile = Dir.filePath(QStringLiteral("long.mp3"));
    encoder.Choices = {128, false, 44.1};
    QStringList calls;
    encoder.OnStarted = [&] { calls << QStringLiteral("started"); };
    encoder.OnProgress = [&](TLameExeEncoder &) { calls << QStringLiteral("progress"); };
    encoder.Encode();
    ASSERT_GE(calls.size(), 2);
    EXPECT_EQ(calls.count(QStringLiteral("started")), 1);
    EXPECT_EQ(calls.first(), QStringLiteral("started"));
    const qint64 complete = CurrentFileSize(encoder.TargetFile);

    QFile::remove(encoder.TargetFile);
    encoder.OnProgress = nullptr;
    encoder.OnStarted = [] { throw EVwaError(QStringLiteral("disk full")); };
    // The encoder is stopped and waited for before the error leaves: Qt has
    // no running process to complain about ("QProcess: Destroyed while
    // process ... is still running" on the user's terminal).
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { warnings << message; });
    EXPECT_THROW(encoder.Encode(), EVwaError);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << Text(warnings.join(QLatin1Char('\n')));
    const qint64 left = CurrentFileSize(encoder.TargetFile);
    QThread::msleep(500);
    EXPECT_EQ(CurrentFileSize(encoder.TargetFile), left) << "the encoder still runs";
    EXPECT_LT(left, complete);
}

// An encoder that hangs is stopped at its time limit, with a message that
// names the voice and says what happened; it does not run on.
TEST_F(LameRun, AHangingEncoderIsStoppedAtItsTimeLimit)
{
    const QString bin = Dir.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString pidFile = Dir.filePath(QStringLiteral("lame.pid"));
    const QString fake = bin + QStringLiteral("/lame");
    QFile script(fake);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho $$ > '" + QFile::encodeName(pidFile) + "'\nexec sleep 600\n");
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const TPathOverride path(QFile::encodeName(bin) + ':' + qgetenv("PATH"));

    TLameExeEncoder encoder;
    encoder.SourceFile = Wav;
    encoder.TargetFile = Dir.filePath(QStringLiteral("out.mp3"));
    encoder.TimeLimitMs = 1500;
    try {
        encoder.Encode();
        FAIL() << "no error from a hanging encoder";
    } catch (const ELameExeEncoder &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("The MP3 encoder %1 had not finished encoding \"%2\" (a voice of "
                                 "1.0 s) after 1.5 s and was stopped: it seems to hang.")
                      .arg(fake, Wav));
    }
    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    EXPECT_NE(kill(pid.readAll().trimmed().toInt(), 0), 0) << "the encoder runs on";
}

// The limit has a generous floor and grows with the voice: the encoder
// works many times faster than a voice plays.
TEST_F(LameRun, TheTimeLimitGrowsWithTheVoice)
{
    EXPECT_EQ(EncoderTimeLimitMs(0), 120000);
    EXPECT_EQ(EncoderTimeLimitMs(60000), 180000);
    EXPECT_EQ(EncoderTimeLimitMs(3600000), 3720000);
    EXPECT_EQ(SoundPlayingTimeMs(Wav), 1000);
    const QString mp3 = Dir.filePath(QStringLiteral("voice.mp3"));
    TLameExeEncoder encoder;
    encoder.SourceFile = Wav;
    encoder.TargetFile = mp3;
    encoder.Encode();
    EXPECT_NEAR(SoundPlayingTimeMs(mp3), 1000, 150);
    EXPECT_EQ(SoundPlayingTimeMs(Dir.filePath(QStringLiteral("nothing.wav"))), 0);
}

// Every choice the wizard offers, from a recording (48 kHz mono WAV) and from
// a loaded file (44.1 kHz stereo MP3): the voice keeps its length, and comes
// out at the chosen rate and channel count (a mono source stays mono).
struct TEncodingCase {
    bool FromMp3;
    quint16 Kilobits;
    double SampleRateKHz;
    bool Mono;
};

class EncodedVoice : public ::testing::TestWithParam<TEncodingCase>
{
  protected:
    static constexpr double kSeconds = 5.0;
    static inline std::optional<QTemporaryDir> Dir;
    static inline QString Recording;
    static inline QString LoadedMp3;

    static void SetUpTestSuite()
    {
        Dir.emplace();
        Recording = Dir->filePath(QStringLiteral("recording.wav"));
        LoadedMp3 = Dir->filePath(QStringLiteral("loaded.mp3"));
        const QString stereoWav = Dir->filePath(QStringLiteral("stereo.wav"));
        ASSERT_TRUE(WriteToneWav(Recording, 48000, 1, kSeconds));
        ASSERT_TRUE(WriteToneWav(stereoWav, 44100, 2, kSeconds));
        ASSERT_EQ(QProcess::execute(QStringLiteral("lame"),
                                    {QStringLiteral("--silent"), QStringLiteral("-b"),
                                     QStringLiteral("128"), stereoWav, LoadedMp3}),
                  0);
    }
    static void TearDownTestSuite() { Dir.reset(); }
};

TEST_P(EncodedVoice, KeepsLengthAtTheChosenRateAndChannels)
{
    const TEncodingCase c = GetParam();
    TLameExeEncoder encoder;
    encoder.SourceFile = c.FromMp3 ? LoadedMp3 : Recording;
    encoder.TargetFile = Dir->filePath(QStringLiteral("out-%1-%2-%3-%4.mp3")
                                           .arg(c.FromMp3)
                                           .arg(c.Kilobits)
                                           .arg(c.SampleRateKHz)
                                           .arg(c.Mono));
    encoder.Choices = {c.Kilobits, c.Mono, c.SampleRateKHz};
    encoder.Encode();

    const TMediaFacts facts = ProbeWithFFprobe(encoder.TargetFile);
    ASSERT_TRUE(facts.Error.isEmpty()) << Text(facts.Error);
    EXPECT_EQ(facts.SampleRate, int(std::lround(c.SampleRateKHz * 1000)));
    EXPECT_EQ(facts.Channels, c.Mono || !c.FromMp3 ? 1 : 2);
    // Below 32 kbit/s at 11025 Hz a frame is too small for lame's gapless
    // playback tag, so the decoder also plays the encoder's start-up delay
    // and the last frame's padding: allow one frame (576 samples) for that.
    EXPECT_NEAR(facts.Seconds, kSeconds, 0.1 + 576.0 / facts.SampleRate);
}

// The rates each bit rate leaves enabled (256 kbit/s is always encoded at
// 44.1 kHz).
std::vector<TEncodingCase> OfferedChoices()
{
    const std::pair<quint16, std::vector<double>> rates[] = {
        {8, {11.025, 22.05}},
        {16, {11.025, 22.05}},
        {32, {11.025, 22.05, 44.1, 48}},
        {64, {11.025, 22.05, 44.1, 48}},
        {128, {11.025, 22.05, 44.1, 48}},
        {256, {44.1}},
    };
    std::vector<TEncodingCase> cases;
    for (bool fromMp3 : {false, true})
        for (const auto &[kbps, kHzs] : rates)
            for (double kHz : kHzs)
                for (bool mono : {true, false})
                    cases.push_back({fromMp3, kbps, kHz, mono});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryChoice, EncodedVoice, ::testing::ValuesIn(OfferedChoices()),
                         [](const ::testing::TestParamInfo<TEncodingCase> &param) {
                             const TEncodingCase &c = param.param;
                             return std::string(c.FromMp3 ? "mp3" : "wav") + "_" +
                                    std::to_string(c.Kilobits) + "k_" +
                                    std::to_string(std::lround(c.SampleRateKHz * 1000)) + "Hz_" +
                                    (c.Mono ? "mono" : "stereo");
                         });
