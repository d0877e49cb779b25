// How long the recorder's media device keeps the user waiting when it opens
// a voice file, and how much memory the open sound takes, beside the
// reference tools doing the same work in the same run:
//   - opening a 3-minute 128 kbit/s MP3 (decoded whole) beside
//     `lame --decode` of the same file to a WAV;
//   - opening and saving a 10-minute recording-format WAV beside copying
//     the file.
// Usage: bench_recorder_open [RUNS]   (needs lame and sox on PATH)

#include "recorder/MediaDevice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <vector>

namespace
{

double MedianMs(int runs, const std::function<void()> &work)
{
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        samples.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

bool Run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    return process.waitForFinished(300000) && process.exitCode() == 0;
}

long PeakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString tone = dir.filePath(QStringLiteral("tone.wav"));
    const QString mp3 = dir.filePath(QStringLiteral("voice.mp3"));
    const QString wav = dir.filePath(QStringLiteral("voice.wav"));
    if (!Run(QStringLiteral("sox"),
             {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
              QStringLiteral("-c"), QStringLiteral("2"), tone, QStringLiteral("synth"),
              QStringLiteral("180"), QStringLiteral("sine"), QStringLiteral("300")}) ||
        !Run(QStringLiteral("lame"),
             {QStringLiteral("--quiet"), QStringLiteral("-b"), QStringLiteral("128"), tone, mp3}) ||
        !Run(QStringLiteral("sox"),
             {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"),
              QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-b"), QStringLiteral("16"),
              wav, QStringLiteral("synth"), QStringLiteral("600"), QStringLiteral("sine"),
              QStringLiteral("440")})) {
        std::fprintf(stderr, "could not make the test sounds (sox and lame are needed)\n");
        return 1;
    }

    const long rssBefore = PeakRssKb();
    TMediaDevice device;
    device.SetFileName(mp3);
    const double openMp3 = MedianMs(runs, [&] { device.Open(); });
    const long rssMp3 = PeakRssKb() - rssBefore;
    const double lameDecode = MedianMs(runs, [&] {
        Run(QStringLiteral("lame"), {QStringLiteral("--quiet"), QStringLiteral("--decode"), mp3,
                                     dir.filePath(QStringLiteral("decoded.wav"))});
    });
    std::printf(
        "open 3 min MP3:          %8.1f ms  (lame --decode: %8.1f ms)  peak memory +%ld MB\n",
        openMp3, lameDecode, rssMp3 / 1024);

    device.SetFileName(wav);
    const double openSaveWav = MedianMs(runs, [&] {
        device.Open();
        device.Save();
    });
    const QString copy = dir.filePath(QStringLiteral("copy.wav"));
    const double copyWav = MedianMs(runs, [&] {
        QFile::remove(copy);
        QFile::copy(wav, copy);
    });
    std::printf("open+save 10 min WAV:    %8.1f ms  (file copy:     %8.1f ms)\n", openSaveWav,
                copyWav);
    return 0;
}
