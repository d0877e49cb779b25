// Voice polish's cost, beside lame alone in the same run: `VantorWebAudio
// make` of a 60 s spoken voice (espeak-ng, quiet, with silence at its ends
// and a little noise, as a laptop records it) with the voice as it is
// (--no-level --no-trim), with the default polish (levelled and trimmed),
// and with noise reduction too; and the polish alone, in process.
//
//   bench_voice_polish [RUNS]   (default 7; medians compared)

#include "audio/MP3Encoder.h"
#include "audio/VoiceFile.h"
#include "audio/VoicePolish.h"
#include "support/SpeechFixtures.h"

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
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const speech::TSpeechMaker maker(dir.path());
    const QString voice = SixtySecondVoice(maker);
    const double seconds = double(speech::MonoSamples(voice).size()) / 48000;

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

    std::vector<double> direct, asItIs, polished, denoised;
    for (int i = 0; i < runs; ++i) { // interleaved, so load changes hit all alike
        direct.push_back(TimeMs([&] { RunOrExit(lame, encoder.Arguments()); }));
        asItIs.push_back(TimeMs([&] {
            make(QStringLiteral("plain"),
                 {QStringLiteral("--no-level"), QStringLiteral("--no-trim")});
        }));
        polished.push_back(TimeMs([&] { make(QStringLiteral("polished"), {}); }));
        denoised.push_back(
            TimeMs([&] { make(QStringLiteral("denoised"), {QStringLiteral("--denoise")}); }));
    }

    // The polish alone, in process: the analysis and the polished WAV.
    std::vector<double> polishOnly, denoiseOnly;
    for (int i = 0; i < runs; ++i) {
        polishOnly.push_back(TimeMs([&] {
            TVoicePolisher polisher({}, {});
            PrepareVoiceForEncoder(voice, polisher.Processing());
        }));
        TVoicePolishChoices all;
        all.Denoise = true;
        denoiseOnly.push_back(TimeMs([&] {
            TVoicePolisher polisher(all, {});
            PrepareVoiceForEncoder(voice, polisher.Processing());
        }));
    }

    const double d = Median(direct);
    std::printf("Voice polish on a %.1f s spoken voice, %d runs each (medians)\n", seconds, runs);
    std::printf("  lame alone, same voice and choices:        %8.1f ms\n", d);
    std::printf("  make --no-level --no-trim (as it is):      %8.1f ms  %6.3f x lame\n",
                Median(asItIs), Median(asItIs) / d);
    std::printf("  make (levelled and trimmed):               %8.1f ms  %6.3f x lame"
                "  (target: at most 1.15)\n",
                Median(polished), Median(polished) / d);
    std::printf("  make --denoise (and noise reduced):        %8.1f ms  %6.3f x lame\n",
                Median(denoised), Median(denoised) / d);
    std::printf("  in process: level and trim, WAV written:   %8.1f ms\n", Median(polishOnly));
    std::printf("  in process: with noise reduction too:      %8.1f ms  (noise reduction "
                "%.1f ms)\n",
                Median(denoiseOnly), Median(denoiseOnly) - Median(polishOnly));

    // What came out, measured.
    const TLoudness made =
        speech::FileLoudness(dir.filePath(QStringLiteral("polished/Project1/VantorWebAudio.mp3")));
    const TLoudness plain =
        speech::FileLoudness(dir.filePath(QStringLiteral("plain/Project1/VantorWebAudio.mp3")));
    std::printf("  voice as it is: %.1f LUFS, polished: %.1f LUFS, true peak %.1f dBTP\n",
                plain.Integrated, made.Integrated, made.TruePeak);
    return 0;
}
