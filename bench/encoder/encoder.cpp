// Encoding a 60 s voice through TLameExeEncoder (400 ms waits, progress
// figure on every step as the command line shows it) beside lame started
// directly on the same file with the same arguments, in the same run. The
// voice is a gliding tone, which lame encodes faster than speech, so the
// driver's own share of the time shows more, not less.
//
//   bench_encoder [RUNS]     (default 5; the medians are compared)

#include "audio/MP3Encoder.h"
#include "support/AudioFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace
{

// The reference: lame started with posix_spawn and waited for in one go.
double RunLameDirectly(const QString &program, const QStringList &args)
{
    std::vector<QByteArray> bytes{QFile::encodeName(program)};
    for (const QString &arg : args)
        bytes.push_back(QFile::encodeName(arg));
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "lame failed\n");
        std::exit(1);
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    posix_spawn_file_actions_destroy(&actions);
    return ms;
}

double RunDriver(TLameExeEncoder &encoder, qint32 estimate, int &ticks)
{
    encoder.OnProgress = [&](TLameExeEncoder &sender) {
        ++ticks;
        (void)EncodeProgressPercent(CurrentFileSize(sender.TargetFile), estimate);
    };
    QElapsedTimer clock;
    clock.start();
    encoder.Encode();
    return double(clock.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString voice = dir.filePath(QStringLiteral("voice.wav"));
    if (!dir.isValid() || !WriteToneWav(voice, 48000, 1, 60.0)) {
        std::fprintf(stderr, "cannot write the test voice\n");
        return 1;
    }

    // The wizard's start choices: mono, 16 kbit/s, 22050 Hz.
    TLameExeEncoder encoder;
    encoder.SourceFile = voice;
    encoder.TargetFile = dir.filePath(QStringLiteral("driver.mp3"));
    const qint32 estimate = qint32(60 * encoder.Choices.Kilobits * 125.25);
    const QString lame = FindLameExecutable();
    QStringList directArgs = encoder.Arguments();
    directArgs.last() = dir.filePath(QStringLiteral("direct.mp3"));

    std::vector<double> direct, driver;
    int ticks = 0;
    for (int i = 0; i < runs; ++i) { // interleaved, so load changes hit both alike
        direct.push_back(RunLameDirectly(lame, directArgs));
        driver.push_back(RunDriver(encoder, estimate, ticks));
    }
    const double d = Median(direct);
    const double t = Median(driver);
    std::printf("60 s voice, %s %s, %d runs each (medians)\n", qPrintable(lame),
                qPrintable(encoder.Arguments().mid(0, 6).join(QLatin1Char(' '))), runs);
    std::printf("  lame started directly:   %8.1f ms\n", d);
    std::printf("  through TLameExeEncoder: %8.1f ms  (%d progress steps in all)\n", t, ticks);
    std::printf("  driver / direct:         %8.3f  (target: at most 1.05)\n", t / d);
    return 0;
}
