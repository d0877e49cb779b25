// Package writing, beside references measured in the same run:
//  - the design-only write that every change on the style step makes (movie
//    with its stage rewritten, and setup.xml), beside writing the same two
//    files' bytes as they are;
//  - `VantorWebAudio make` of a 60 s voice, beside lame alone encoding the
//    same voice with the same choices: a WAV (handed to lame as it is), and
//    an MP3 (decoded for lame first, where lame alone decodes it itself).
//
//   bench_package [WRITES] [RUNS]   (defaults 200 and 5; medians compared)

#include "audio/MP3Encoder.h"
#include "package/PackageFile.h"
#include "package/PackageWriter.h"
#include "package/SetupXml.h"
#include "support/AudioFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double TimeMs(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

void RunOrExit(const QString &program, const QStringList &args)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, args);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed\n", qPrintable(program));
        std::exit(1);
    }
}

QByteArray Resource(const char *name)
{
    QFile file(QStringLiteral(":/") + QLatin1String(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void DesignOnlyWrites(const QString &folder, int writes)
{
    QStringList files;
    QString page;
    TPackageWriter writer(files, page, {});
    TPlayerSettings settings;
    const QString preview = folder + QStringLiteral("/vnw_preview");
    const QByteArray movie = Resource("ALL_SIX_PLAYERS");
    const QByteArray xml = FillSetupXml(settings, {}, true);

    std::vector<double> package, copy;
    for (int i = 0; i < writes; ++i) { // interleaved, so load changes hit both alike
        settings.DesignIndex = i % 6;
        settings.ButtonIndex = i % 2;
        package.push_back(TimeMs([&] { writer.WritePlayerPackage(settings, preview, true); }));
        copy.push_back(TimeMs([&] {
            WriteFileReplacing(folder + QStringLiteral("/copy.swf"), movie);
            WriteFileReplacing(folder + QStringLiteral("/copy.xml"), xml);
        }));
    }
    const double p = Median(package);
    const double c = Median(copy);
    std::printf("Design-only package (movie + setup.xml), %d writes (medians)\n", writes);
    std::printf("  the two files' bytes written as they are: %8.3f ms\n", c);
    std::printf("  WritePlayerPackage, design only:          %8.3f ms  (target: under 5 ms)\n", p);
    std::printf("  package / plain write:                    %8.2f\n\n", p / c);
}

void FullMake(const QString &folder, const QString &voice, const char *kind, int runs)
{
    // The wizard's start choices, as `make` uses them by default.
    TLameExeEncoder encoder;
    encoder.SourceFile = voice;
    encoder.TargetFile = folder + QStringLiteral("/direct.mp3");
    const QString lame = FindLameExecutable();
    const QStringList makeArgs = {QStringLiteral("make"), QStringLiteral("--voice"), voice,
                                  QStringLiteral("--out"), folder + QStringLiteral("/site")};

    std::vector<double> direct, made;
    for (int i = 0; i < runs; ++i) {
        direct.push_back(TimeMs([&] { RunOrExit(lame, encoder.Arguments()); }));
        made.push_back(TimeMs([&] { RunOrExit(QStringLiteral(VWA_PROGRAM), makeArgs); }));
    }
    const double d = Median(direct);
    const double m = Median(made);
    std::printf("Full package of a 60 s voice, %s, %d runs each (medians)\n", kind, runs);
    std::printf("  lame alone, same voice and choices: %8.1f ms\n", d);
    std::printf("  VantorWebAudio make:                %8.1f ms\n", m);
    std::printf("  make / lame:                        %8.3f  (target: at most 1.1)\n\n", m / d);
}

void FullMakes(const QString &folder, int runs)
{
    const QString wav = folder + QStringLiteral("/voice.wav");
    const QString mp3 = folder + QStringLiteral("/voice.mp3");
    if (!WriteToneWav(wav, 48000, 1, 60.0)) {
        std::fprintf(stderr, "cannot write the test voice\n");
        std::exit(1);
    }
    RunOrExit(FindLameExecutable(), {QStringLiteral("-b"), QStringLiteral("128"), wav, mp3});
    FullMake(folder, wav, "WAV 48 kHz mono", runs);
    FullMake(folder, mp3, "MP3 128 kbit/s 48 kHz mono", runs);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int writes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    DesignOnlyWrites(dir.path(), writes);
    FullMakes(dir.path(), runs);
    return 0;
}
