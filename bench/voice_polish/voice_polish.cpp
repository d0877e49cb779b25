// Voice polish's cost, beside lame alone in the same run: `VantorWebAudio
// make` of a 60 s spoken voice (espeak-ng, quiet, with silence at its ends
// and a little noise, as a laptop records it) with the voice as it is
// (--no-level --no-trim), with the default polish (levelled and trimmed),
// and with noise reduction too; and the polish alone, in process.
//
//   bench_voice_polish [RUNS] [KEEP.wav] [--busy]
//       (default 7 runs; medians compared; the voice copied to KEEP.wav;
//       --busy: a processor kept busy by stress-ng beside it all, as on a
//       machine where something else runs)
//
// The machine may be shared: beside the wall-clock time each figure has the
// CPU time (user and system, of the child processes or of this one).

#include "audio/MP3Encoder.h"
#include "audio/VoiceFile.h"
#include "audio/VoicePolish.h"
#include "support/SpeechFixtures.h"

#include <QCoreApplication>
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

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct TTime {
    double WallMs = 0;
    double CpuMs = 0;
};

double CpuMsOf(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto ms = [](const timeval &t) {
        return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The wall-clock time of `work` and the CPU time of this process and of the
// children it waited for.
TTime TimeMs(const std::function<void()> &work)
{
    const double cpu = CpuMsOf(RUSAGE_SELF) + CpuMsOf(RUSAGE_CHILDREN);
    QElapsedTimer clock;
    clock.start();
    work();
    TTime time;
    time.WallMs = double(clock.nsecsElapsed()) / 1e6;
    time.CpuMs = CpuMsOf(RUSAGE_SELF) + CpuMsOf(RUSAGE_CHILDREN) - cpu;
    return time;
}

struct TTimes {
    std::vector<double> Wall, Cpu;
    void Add(const TTime &time)
    {
        Wall.push_back(time.WallMs);
        Cpu.push_back(time.CpuMs);
    }
    double WallMs() const { return Median(Wall); }
    double CpuMs() const { return Median(Cpu); }
};

void RunOrExit(const QString &program, const QStringList &args)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, args);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program),
                     qPrintable(args.join(QLatin1Char(' '))));
        std::exit(1);
    }
}

void Check(const QString &error)
{
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::exit(1);
    }
}

// About 60 s of speech at -32 LUFS, a second of silence at each end, pink
// noise 35 dB under it.
QString SixtySecondVoice(const speech::TSpeechMaker &maker)
{
    QString error;
    const QString sentence = maker.Speak(
        QStringLiteral("sentence"),
        QStringLiteral("Welcome to our little shop. Every cup of coffee comes with a fresh "
                       "croissant today. Come in and say hello, we are open until six."),
        &error);
    Check(error);
    const QString pause = maker.Silence(QStringLiteral("pause"), 0.6, &error);
    Check(error);
    QStringList parts;
    double seconds = 0;
    const double sentenceSeconds = double(speech::MonoSamples(sentence).size()) / 48000;
    while (seconds + sentenceSeconds + 0.6 < 58) {
        parts << sentence << pause;
        seconds += sentenceSeconds + 0.6;
    }
    const QString body = maker.Join(QStringLiteral("body"), parts, &error);
    Check(error);
    const QString quiet = maker.AtLoudness(QStringLiteral("quiet"), body, -32, &error);
    Check(error);
    const QString padded = maker.Padded(QStringLiteral("padded"), quiet, 1.0, &error);
    Check(error);
    const double total = double(speech::MonoSamples(padded).size()) / 48000;
    const QString noise = maker.PinkNoise(QStringLiteral("noise"), total, -67, &error);
    Check(error);
    const QString voice = maker.Mix(QStringLiteral("voice"), padded, noise, &error);
    Check(error);
    return voice;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool busy = args.removeAll(QStringLiteral("--busy")) > 0;
    const int runs = !args.isEmpty() ? std::max(1, args.at(0).toInt()) : 7;
    QProcess stress;
    if (busy) {
        stress.start(QStringLiteral("stress-ng"),
                     {QStringLiteral("--cpu"), QStringLiteral("1"), QStringLiteral("--quiet")});
        if (!stress.waitForStarted()) {
            std::fprintf(stderr, "stress-ng did not start (scripts/setup.sh installs it)\n");
            return 1;
        }
    }
    struct TStop {
        QProcess &Process;
        ~TStop()
        {
            if (Process.state() == QProcess::NotRunning)
                return;
            Process.terminate();
            Process.waitForFinished();
        }
    } stop{stress};
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const speech::TSpeechMaker maker(dir.path());
    const QString voice = SixtySecondVoice(maker);
    const double seconds = double(speech::MonoSamples(voice).size()) / 48000;
    if (args.size() > 1) {
        QFile::remove(args.at(1));
        QFile::copy(voice, args.at(1));
    }

    // The wizard's start choices, as make uses them by default.
    TLameExeEncoder encoder;
    encoder.SourceFile = voice;
    encoder.TargetFile = dir.filePath(QStringLiteral("direct.mp3"));
    const QString lame = FindLameExecutable();
    const auto make = [&](const QString &name, const QStringList &options) {
        RunOrExit(QStringLiteral(VWA_PROGRAM),
                  QStringList{QStringLiteral("make"), QStringLiteral("--voice"), voice,
                              QStringLiteral("--out"), dir.filePath(name),
                              QStringLiteral("--quiet")} +
                      options);
    };

    TTimes direct, asItIs, polished, denoised;
    for (int i = 0; i < runs; ++i) { // interleaved, so load changes hit all alike
        direct.Add(TimeMs([&] { RunOrExit(lame, encoder.Arguments()); }));
        asItIs.Add(TimeMs([&] {
            make(QStringLiteral("plain"),
                 {QStringLiteral("--no-level"), QStringLiteral("--no-trim")});
        }));
        polished.Add(TimeMs([&] { make(QStringLiteral("polished"), {}); }));
        denoised.Add(
            TimeMs([&] { make(QStringLiteral("denoised"), {QStringLiteral("--denoise")}); }));
    }

    // The polish alone, in process: the analysis and the polished WAV.
    TTimes polishOnly, denoiseOnly;
    for (int i = 0; i < runs; ++i) {
        polishOnly.Add(TimeMs([&] {
            TVoicePolisher polisher({}, {});
            PrepareVoiceForEncoder(voice, polisher.Processing());
        }));
        TVoicePolishChoices all;
        all.Denoise = true;
        denoiseOnly.Add(TimeMs([&] {
            TVoicePolisher polisher(all, {});
            PrepareVoiceForEncoder(voice, polisher.Processing());
        }));
    }

    const double d = direct.WallMs(), dc = direct.CpuMs();
    const auto line = [&](const char *what, const TTimes &t, const char *more = "") {
        std::printf("  %-42s %7.1f ms %6.3f x lame | CPU %7.1f ms %6.3f x lame%s\n", what,
                    t.WallMs(), t.WallMs() / d, t.CpuMs(), t.CpuMs() / dc, more);
    };
    std::printf("Voice polish on a %.1f s spoken voice, %d runs each (medians; wall clock | CPU "
                "time, user and system)%s\n",
                seconds, runs, busy ? ", one processor kept busy by stress-ng" : "");
    line("lame alone, same voice and choices:", direct);
    line("make --no-level --no-trim (as it is):", asItIs);
    line("make (levelled and trimmed):", polished, "  (target: at most 1.15)");
    line("make --denoise (and noise reduced):", denoised, "  (target: at most 1.6)");
    std::printf("  %-42s %7.1f ms | CPU %7.1f ms\n",
                "in process: level and trim, WAV written:", polishOnly.WallMs(),
                polishOnly.CpuMs());
    std::printf("  %-42s %7.1f ms | CPU %7.1f ms  (noise reduction %.1f ms CPU)\n",
                "in process: with noise reduction too:", denoiseOnly.WallMs(), denoiseOnly.CpuMs(),
                denoiseOnly.CpuMs() - polishOnly.CpuMs());

    // What came out, measured.
    const TLoudness made =
        speech::FileLoudness(dir.filePath(QStringLiteral("polished/Project1/VantorWebAudio.mp3")));
    const TLoudness plain =
        speech::FileLoudness(dir.filePath(QStringLiteral("plain/Project1/VantorWebAudio.mp3")));
    std::printf("  voice as it is: %.1f LUFS, polished: %.1f LUFS, true peak %.1f dBTP\n",
                plain.Integrated, made.Integrated, made.TruePeak);
    return 0;
}
