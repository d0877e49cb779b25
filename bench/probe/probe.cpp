// Files measured per second by the MP3 probe, beside ffprobe on the same
// files in the same run.
//
// The program makes FILES real MP3 files (100 by default) with lame from a
// few seconds of espeak-ng speech, cycling through the encoder settings the
// wizard offers plus VBR and tagged files. It then measures them:
//   - ProbeMP3File in this process, over ROUNDS rounds of all files;
//   - `VantorWebAudio probe FILE`, one process per file, as a user runs it;
//   - `ffprobe FILE`, one process per file, as a user runs it.
// It also prints how far the probe's figures lie from ffprobe's, in frames.

#include "audio/MP3Probe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

// Runs a tool to its end; its standard output, or exits when it fails.
QByteArray Run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program),
                     process.readAllStandardError().constData());
        std::exit(1);
    }
    return process.readAllStandardOutput();
}

// lame options for file number i: the wizard's CBR choices in turn, every
// fifth file VBR or tagged instead.
QStringList EncoderOptions(int i)
{
    static const struct {
        int Kbps;
        const char *Rate;
    } kWizard[] = {{8, "11.025"}, {8, "22.05"},  {16, "11.025"},  {16, "22.05"},  {32, "11.025"},
                   {32, "22.05"}, {32, "44.1"},  {32, "48"},      {64, "11.025"}, {64, "22.05"},
                   {64, "44.1"},  {64, "48"},    {128, "11.025"}, {128, "22.05"}, {128, "44.1"},
                   {128, "48"},   {256, "44.1"}, {256, "48"}};
    static const char *kOthers[] = {"-V 2 --resample 44.1", "-V 5 --resample 22.05",
                                    "--add-id3v2 --tt Message -b 64 --resample 44.1",
                                    "--id3v1-only --tt Message -b 32 --resample 22.05"};
    if (i % 5 == 4)
        return QString::fromLatin1(kOthers[(i / 5) % 4]).split(QLatin1Char(' '));
    const auto &w = kWizard[(i - i / 5) % 18];
    QStringList options;
    if (i % 2)
        options << QStringLiteral("-m") << QStringLiteral("m");
    return options << QStringLiteral("-b") << QString::number(w.Kbps)
                   << QStringLiteral("--resample") << QString::fromLatin1(w.Rate);
}

QStringList MakeFiles(const QTemporaryDir &dir, int count)
{
    const QString speech = dir.filePath(QStringLiteral("speech.wav"));
    const QString source = dir.filePath(QStringLiteral("source.wav"));
    Run(QStringLiteral("espeak-ng"),
        {QStringLiteral("-w"), speech,
         QStringLiteral("Thank you for visiting. This message plays over a background loop, "
                        "and it tells you about our shop and its opening hours.")});
    Run(QStringLiteral("sox"),
        {speech, QStringLiteral("-r"), QStringLiteral("48000"), QStringLiteral("-c"),
         QStringLiteral("2"), source, QStringLiteral("remix"), QStringLiteral("1"),
         QStringLiteral("1v0.5")});
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString mp3 =
            dir.filePath(QStringLiteral("voice%1.mp3").arg(i, 3, 10, QLatin1Char('0')));
        Run(QStringLiteral("lame"),
            QStringList{QStringLiteral("--quiet")} + EncoderOptions(i) + QStringList{source, mp3});
        files << mp3;
    }
    return files;
}

double FfprobeMs(const QString &file)
{
    return Run(QStringLiteral("ffprobe"),
               {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                QStringLiteral("format=duration"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
                file})
               .trimmed()
               .toDouble() *
           1000;
}

double FramesApart(qint32 ms, double referenceMs, const TMP3FrameInfo &info)
{
    const int rate = MP3SampleRate(info);
    return std::abs(ms - referenceMs) / (info.SamplesPerFrame * 1000.0 / rate);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    QTemporaryDir dir;
    std::printf("making %d MP3 files with lame...\n", count);
    std::fflush(stdout);
    const QStringList files = MakeFiles(dir, count);

    // In this process, as the wizard measures: warm once, then time.
    std::vector<qint32> probed;
    std::vector<TMP3FrameInfo> infos(files.size());
    for (int i = 0; i < files.size(); ++i)
        probed.push_back(ProbeMP3File(files[i], infos[i]));
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < rounds; ++r) {
        for (const QString &file : files) {
            TMP3FrameInfo info;
            ProbeMP3File(file, info);
        }
    }
    const double inProcess = double(rounds) * files.size() / (timer.nsecsElapsed() / 1e9);

    // One process per file, the probe verb and ffprobe.
    timer.restart();
    for (const QString &file : files)
        Run(QStringLiteral(VWA_PROGRAM), {QStringLiteral("probe"), file});
    const double verb = files.size() / (timer.nsecsElapsed() / 1e9);
    std::vector<double> reference;
    timer.restart();
    for (const QString &file : files)
        reference.push_back(FfprobeMs(file));
    const double ffprobe = files.size() / (timer.nsecsElapsed() / 1e9);

    double worst = 0;
    for (int i = 0; i < files.size(); ++i)
        worst = std::max(worst, FramesApart(probed[i], reference[i], infos[i]));

    std::printf("files per second over %d MP3 files:\n", count);
    std::printf("  ProbeMP3File, in process (%d rounds) %12.0f\n", rounds, inProcess);
    std::printf("  VantorWebAudio probe, process/file   %12.1f\n", verb);
    std::printf("  ffprobe, process/file (reference)    %12.1f\n", ffprobe);
    std::printf("  ratio in process / ffprobe           %12.0fx (target >= 100x)\n",
                ffprobe > 0 ? inProcess / ffprobe : 0.0);
    std::printf("  ratio process/file / ffprobe         %12.1fx\n",
                ffprobe > 0 ? verb / ffprobe : 0.0);
    std::printf("  largest difference from ffprobe      %12.2f frames\n", worst);
    return 0;
}
