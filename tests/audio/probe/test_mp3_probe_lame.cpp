// The probe on real encoder output: speech encoded by lame with every bit
// rate, sample rate and channel choice the wizard offers, plus VBR files with
// a "Xing" frame count and files with ID3 tags. Each must measure within two
// frames of the duration ffprobe reports for the same file.

#include "audio/MP3Probe.h"
#include "support/RunProgram.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

// About 13 seconds of speech at the recorder's 48 kHz, once mono and once
// stereo (the second channel quieter, so the channels differ).
class TSpeech
{
  public:
    TSpeech()
    {
        const QString raw = Dir.filePath(QStringLiteral("speech.wav"));
        Run(QStringLiteral("espeak-ng"),
            {QStringLiteral("-s"), QStringLiteral("140"), QStringLiteral("-w"), raw,
             QStringLiteral("Welcome to our web site. This short spoken message was recorded "
                            "for you. It plays over a quiet background loop, and it lasts "
                            "for about ten seconds in all, which is long enough.")});
        Run(QStringLiteral("sox"), {raw, QStringLiteral("-r"), QStringLiteral("48000"), Mono});
        Run(QStringLiteral("sox"),
            {raw, QStringLiteral("-r"), QStringLiteral("48000"), QStringLiteral("-c"),
             QStringLiteral("2"), Stereo, QStringLiteral("remix"), QStringLiteral("1"),
             QStringLiteral("1v0.5")});
    }

    static TProgramRun Run(const QString &tool, const QStringList &args)
    {
        const TProgramRun run = RunTool(tool, args);
        EXPECT_EQ(run.Status, 0) << tool.toStdString() << ' ' << args.join(' ').toStdString()
                                 << ": " << run.Err.toStdString();
        return run;
    }

    QTemporaryDir Dir;
    const QString Mono = Dir.filePath(QStringLiteral("mono.wav"));
    const QString Stereo = Dir.filePath(QStringLiteral("stereo.wav"));
};

struct TEncoding {
    std::string Name;
    QStringList LameOptions; // everything before the input and output paths
    int SampleRate;          // of the output
    bool Mono;
};

void PrintTo(const TEncoding &e, std::ostream *os)
{
    *os << e.Name;
}

class LameOutput : public testing::TestWithParam<TEncoding>
{
  protected:
    static void SetUpTestSuite() { Speech = new TSpeech; }
    static void TearDownTestSuite()
    {
        delete Speech;
        Speech = nullptr;
    }
    static TSpeech *Speech;
};

TSpeech *LameOutput::Speech = nullptr;

double FfprobeSeconds(const QString &path)
{
    const TProgramRun run =
        TSpeech::Run(QStringLiteral("ffprobe"),
                     {QStringLiteral("-v"), QStringLiteral("error"),
                      QStringLiteral("-show_entries"), QStringLiteral("format=duration"),
                      QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    bool ok = false;
    const double seconds = run.Out.trimmed().toDouble(&ok);
    EXPECT_TRUE(ok) << "ffprobe said: " << run.Out.toStdString();
    return seconds;
}

TEST_P(LameOutput, MeasuresWithinTwoFramesOfFfprobe)
{
    const TEncoding &e = GetParam();
    const QString mp3 = Speech->Dir.filePath(QString::fromStdString(e.Name) + ".mp3");
    TSpeech::Run(QStringLiteral("lame"),
                 QStringList{QStringLiteral("--quiet")} + e.LameOptions +
                     QStringList{e.Mono ? Speech->Mono : Speech->Stereo, mp3});
    ASSERT_TRUE(QFileInfo::exists(mp3));

    TMP3FrameInfo info;
    const qint32 ms = ProbeMP3File(mp3, info);
    const double reference = FfprobeSeconds(mp3) * 1000;
    const double frameMs = (e.SampleRate >= 32000 ? 1152.0 : 576.0) * 1000 / e.SampleRate;
    constexpr double kPrintedPrecisionMs = 0.001; // ffprobe prints microseconds
    EXPECT_LE(std::abs(ms - reference), 2 * frameMs + kPrintedPrecisionMs)
        << "probe " << ms << " ms, ffprobe " << reference << " ms, frames of " << frameMs << " ms";
    EXPECT_EQ(MP3SampleRate(info), e.SampleRate);
    EXPECT_EQ(info.ChannelMode == 3, e.Mono);
}

// The wizard's choices: 8 and 16 kbit/s only at 11025 and 22050 Hz, 256 only
// at 44100 and 48000, the rest at every rate; mono or stereo.
std::vector<TEncoding> WizardChoices()
{
    const struct {
        int Kbps;
        std::vector<int> Rates;
    } choices[] = {{8, {11025, 22050}},
                   {16, {11025, 22050}},
                   {32, {11025, 22050, 44100, 48000}},
                   {64, {11025, 22050, 44100, 48000}},
                   {128, {11025, 22050, 44100, 48000}},
                   {256, {44100, 48000}}};
    std::vector<TEncoding> encodings;
    for (const auto &choice : choices) {
        for (int rate : choice.Rates) {
            for (bool mono : {true, false}) {
                QStringList options;
                if (mono)
                    options << QStringLiteral("-m") << QStringLiteral("m");
                options << QStringLiteral("-b") << QString::number(choice.Kbps)
                        << QStringLiteral("--resample") << QString::number(rate / 1000.0);
                encodings.push_back({std::to_string(choice.Kbps) + "k_" + std::to_string(rate) +
                                         (mono ? "_mono" : "_stereo"),
                                     options, rate, mono});
            }
        }
    }
    return encodings;
}

INSTANTIATE_TEST_SUITE_P(Wizard, LameOutput, testing::ValuesIn(WizardChoices()),
                         [](const auto &row) { return row.param.Name; });

QStringList Options(const char *options)
{
    return QString::fromLatin1(options).split(QLatin1Char(' '));
}

// VBR files carry a "Xing" frame count behind the first header; where that
// lies depends on the MPEG version and the channels. Tags come before and
// after the frames.
INSTANTIATE_TEST_SUITE_P(
    TagsAndVbr, LameOutput,
    testing::Values(
        TEncoding{"Vbr_44100_stereo", Options("-V 2 --resample 44.1"), 44100, false},
        TEncoding{"Vbr_48000_mono", Options("-m m -V 4 --resample 48"), 48000, true},
        TEncoding{"Vbr_22050_stereo", Options("-V 5 --resample 22.05"), 22050, false},
        TEncoding{"Vbr_22050_mono", Options("-m m -V 5 --resample 22.05"), 22050, true},
        TEncoding{"Vbr_11025_mono", Options("-m m -V 6 --resample 11.025"), 11025, true},
        TEncoding{"Id3v2_64k_44100",
                  Options("--add-id3v2 --pad-id3v2-size 3000 --tt Welcome -b 64 --resample 44.1"),
                  44100, false},
        TEncoding{"Id3v1_32k_22050", Options("--id3v1-only --tt Welcome -b 32 --resample 22.05"),
                  22050, true},
        TEncoding{"Id3v2Vbr_11025", Options("--add-id3v2 --tt Welcome -V 4 --resample 11.025"),
                  11025, false},
        // A tag as large as a cover picture makes it: the frames start far
        // beyond the first 8192 bytes.
        TEncoding{"Id3v2Of150KB_64k_44100",
                  Options("--add-id3v2 --pad-id3v2-size 150000 -b 64 --resample 44.1"), 44100,
                  false},
        TEncoding{"Id3v2Of8KBVbr_22050",
                  Options("--add-id3v2 --pad-id3v2-size 7800 -V 5 --resample 22.05"), 22050,
                  false}),
    [](const auto &row) { return row.param.Name; });

} // namespace
