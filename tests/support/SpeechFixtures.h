#pragma once

// Spoken voices for the voice polish tests, made at test time with espeak-ng
// and sox as a user's recordings come: speech at a chosen loudness, padded
// with silence, with pink noise under it, a breath before it; and the
// independent loudness meter, ffmpeg's ebur128 filter.

#include "audio/VoiceFile.h"
#include "audio/VoicePolish.h"
#include "support/RunProgram.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <vector>

namespace speech
{

// Runs a tool; empty when it succeeded, else what it said.
inline QString Run(const QString &tool, const QStringList &args)
{
    const TProgramRun run = RunTool(tool, args);
    return run.Status == 0 ? QString() : tool + QStringLiteral(" failed: ") + run.Err;
}

inline QString Sox(const QStringList &args)
{
    // Repeatable: the same noise at every run.
    return Run(QStringLiteral("sox"), QStringList{QStringLiteral("-R")} + args);
}

inline QString Num(double value)
{
    return QString::number(value, 'f', 3);
}

// The loudness and true peak of a voice file (WAV or MP3) by libebur128, as
// the program reads the file.
inline TLoudness FileLoudness(const QString &path)
{
    const TVoiceInfo info = CheckVoiceFile(path);
    return MeasureLoudness(*OpenVoiceSamples(path, info));
}

// The samples of a voice file, mixed to one channel.
inline std::vector<double> MonoSamples(const QString &path, quint32 *rate = nullptr)
{
    const TVoiceInfo info = CheckVoiceFile(path);
    const auto reader = OpenVoiceSamples(path, info);
    const int channels = reader->Format().Channels;
    if (rate)
        *rate = reader->Format().SampleRate;
    std::vector<double> all, block(size_t(4096 * channels));
    while (const qint64 got = reader->Read(block.data(), 4096))
        for (qint64 f = 0; f < got; ++f) {
            double sum = 0;
            for (int c = 0; c < channels; ++c)
                sum += block[size_t(f * channels + c)];
            all.push_back(sum / channels);
        }
    return all;
}

// The level in dB of full scale of [from, to) seconds of `samples`.
inline double RmsDb(const std::vector<double> &samples, quint32 rate, double from, double to)
{
    const size_t a = size_t(std::max(0.0, from * rate));
    const size_t b = std::min(samples.size(), size_t(to * rate));
    double sum = 0;
    for (size_t i = a; i < b; ++i)
        sum += samples[i] * samples[i];
    return b > a && sum > 0 ? 10 * std::log10(sum / double(b - a)) : -INFINITY;
}

// How much quieter than its loudest 10 ms block a voice is at its start
// and end: the seconds before the first and after the last block within
// `belowLoudest` dB of the loudest.
struct TEnds {
    double Lead = 0;
    double Tail = 0;
    double Seconds = 0;
};
inline TEnds SilentEnds(const QString &path, double belowLoudest = 30)
{
    quint32 rate = 0;
    const std::vector<double> samples = MonoSamples(path, &rate);
    const size_t block = rate / 100;
    std::vector<double> levels;
    for (size_t at = 0; at + block <= samples.size(); at += block) {
        double sum = 0;
        for (size_t i = at; i < at + block; ++i)
            sum += samples[i] * samples[i];
        levels.push_back(sum > 0 ? 10 * std::log10(sum / double(block)) : -200);
    }
    TEnds ends;
    ends.Seconds = double(samples.size()) / rate;
    if (levels.empty())
        return ends;
    const double loudest = *std::max_element(levels.begin(), levels.end());
    size_t first = 0, last = levels.size() - 1;
    while (first < levels.size() && levels[first] < loudest - belowLoudest)
        ++first;
    while (last > first && levels[last] < loudest - belowLoudest)
        --last;
    ends.Lead = double(first * block) / rate;
    ends.Tail = ends.Seconds - double((last + 1) * block) / rate;
    return ends;
}

// What ffmpeg's ebur128 filter measures: the integrated loudness (LUFS;
// -70 for silence, its floor) and the true peak (dBFS).
struct TFfmpegLoudness {
    double Integrated = NAN;
    double TruePeak = NAN;
    QString Error;
};
inline TFfmpegLoudness FfmpegLoudness(const QString &path)
{
    const TProgramRun run =
        RunTool(QStringLiteral("ffmpeg"),
                {QStringLiteral("-nostats"), QStringLiteral("-hide_banner"), QStringLiteral("-i"),
                 path, QStringLiteral("-af"), QStringLiteral("ebur128=peak=true"),
                 QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    TFfmpegLoudness result;
    if (run.Status != 0) {
        result.Error = QStringLiteral("ffmpeg failed: ") + run.Err.right(400);
        return result;
    }
    // The summary comes last: "I:  -16.0 LUFS" and, under "True peak:",
    // "Peak:  -1.4 dBFS".
    const QString summary = run.Err.mid(run.Err.lastIndexOf(QStringLiteral("Summary:")));
    const QRegularExpression integrated(QStringLiteral("I:\\s+(-?[0-9.]+|-inf) LUFS"));
    const QRegularExpression peak(QStringLiteral("Peak:\\s+(-?[0-9.]+|-inf) dBFS"));
    const auto value = [](const QRegularExpressionMatch &m) {
        return m.captured(1) == QLatin1String("-inf") ? -INFINITY : m.captured(1).toDouble();
    };
    const auto i = integrated.match(summary);
    const auto p = peak.match(summary);
    if (!i.hasMatch() || !p.hasMatch()) {
        result.Error = QStringLiteral("no summary in ffmpeg's output: ") + summary.left(400);
        return result;
    }
    result.Integrated = value(i);
    result.TruePeak = value(p);
    return result;
}

// Makes the fixtures in one folder.
class TSpeechMaker
{
  public:
    explicit TSpeechMaker(QString folder) : Folder(std::move(folder)) {}

    QString Path(const QString &name) const { return QDir(Folder).filePath(name); }

    // espeak-ng's speech of `text` at 48000 Hz mono, without its own
    // silence at the ends.
    QString Speak(const QString &name, const QString &text, QString *error) const
    {
        const QString raw = Path(name + QStringLiteral("-raw.wav"));
        const QString out = Path(name + QStringLiteral(".wav"));
        *error = Run(QStringLiteral("espeak-ng"), {QStringLiteral("-w"), raw, text});
        if (error->isEmpty())
            *error =
                Sox({raw, QStringLiteral("-r"), QStringLiteral("48000"), QStringLiteral("-b"),
                     QStringLiteral("16"), out, QStringLiteral("silence"), QStringLiteral("1"),
                     QStringLiteral("0.005"), QStringLiteral("-60d"), QStringLiteral("reverse"),
                     QStringLiteral("silence"), QStringLiteral("1"), QStringLiteral("0.005"),
                     QStringLiteral("-60d"), QStringLiteral("reverse")});
        return out;
    }

    // Silence of `seconds` at 48000 Hz mono.
    QString Silence(const QString &name, double seconds, QString *error) const
    {
        const QString out = Path(name + QStringLiteral(".wav"));
        *error = Sox({QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"),
                      QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-b"),
                      QStringLiteral("16"), out, QStringLiteral("trim"), QStringLiteral("0"),
                      Num(seconds)});
        return out;
    }

    // Pink noise of `seconds` at `lufs` (-70 at least: the meter's gate).
    QString PinkNoise(const QString &name, double seconds, double lufs, QString *error) const
    {
        const QString raw = Path(name + QStringLiteral("-raw.wav"));
        *error = Sox({QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"),
                      QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-b"),
                      QStringLiteral("16"), raw, QStringLiteral("synth"), Num(seconds),
                      QStringLiteral("pinknoise"), QStringLiteral("gain"), QStringLiteral("-20")});
        return error->isEmpty() ? AtLoudness(name, raw, lufs, error) : QString();
    }

    // `input` brought to `lufs` by sox's gain; where that would clip, sox's
    // limiter holds the peaks (a few rounds, as it takes some loudness).
    QString AtLoudness(const QString &name, const QString &input, double lufs, QString *error) const
    {
        const QString out = Path(name + QStringLiteral(".wav"));
        QString from = input;
        for (int round = 0; round < 4; ++round) {
            const TLoudness now = FileLoudness(from);
            // (Under -70 LUFS the meter's gate leaves nothing to measure.)
            if (!std::isfinite(now.Integrated)) {
                *error = from + QStringLiteral(" is too quiet to measure");
                return {};
            }
            const double gain = lufs - now.Integrated;
            if (round > 0 && std::abs(gain) < 0.2)
                break;
            const QString to = Path(name + QStringLiteral("-%1.wav").arg(round));
            QStringList args{from, to, QStringLiteral("gain")};
            if (now.TruePeak + gain > -0.5)
                args << QStringLiteral("-l");
            *error = Sox(args << Num(gain));
            if (!error->isEmpty())
                return {};
            from = to;
        }
        *error = Sox({from, out});
        return out;
    }

    // The inputs one after the other.
    QString Join(const QString &name, const QStringList &inputs, QString *error) const
    {
        const QString out = Path(name + QStringLiteral(".wav"));
        *error = Sox(inputs + QStringList{out});
        return out;
    }

    // The inputs mixed, each at its own level.
    QString Mix(const QString &name, const QString &a, const QString &b, QString *error) const
    {
        const QString out = Path(name + QStringLiteral(".wav"));
        *error = Sox({QStringLiteral("-m"), QStringLiteral("-v"), QStringLiteral("1"), a,
                      QStringLiteral("-v"), QStringLiteral("1"), b, out});
        return out;
    }

    // `input` with `seconds` of silence before and after it.
    QString Padded(const QString &name, const QString &input, double seconds, QString *error) const
    {
        const QString out = Path(name + QStringLiteral(".wav"));
        *error = Sox({input, out, QStringLiteral("pad"), Num(seconds), Num(seconds)});
        return out;
    }

    // A clip of recorded human speech from Debian's
    // asterisk-core-sounds-en-g722 (Allison Smith's voice, 16 kHz), at
    // 48000 Hz mono 16-bit, without its own silence at the ends; empty with
    // `error` set when the package is not there.
    QString Recorded(const QString &name, const QString &clip, QString *error) const
    {
        const QString source =
            QStringLiteral("/usr/share/asterisk/sounds/en_US_f_Allison/%1.g722").arg(clip);
        if (!QFileInfo::exists(source)) {
            *error = source + QStringLiteral(" is missing (asterisk-core-sounds-en-g722)");
            return {};
        }
        const QString raw = Path(name + QStringLiteral("-raw.wav"));
        *error = Run(QStringLiteral("ffmpeg"),
                     {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
                      QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                      QStringLiteral("g722"), QStringLiteral("-i"), source, QStringLiteral("-ar"),
                      QStringLiteral("48000"), raw});
        const QString out = Path(name + QStringLiteral(".wav"));
        if (error->isEmpty())
            *error = Sox({raw, QStringLiteral("-b"), QStringLiteral("16"), out,
                          QStringLiteral("silence"), QStringLiteral("1"), QStringLiteral("0.005"),
                          QStringLiteral("-50d"), QStringLiteral("reverse"),
                          QStringLiteral("silence"), QStringLiteral("1"), QStringLiteral("0.005"),
                          QStringLiteral("-50d"), QStringLiteral("reverse")});
        return out;
    }

    // `input` in a small room: a little echo that dies away within a few
    // tenths of a second (sox's reverb, dry sound kept), as long as `input`
    // and half a second.
    QString InARoom(const QString &name, const QString &input, QString *error) const
    {
        const QString out = Path(name + QStringLiteral(".wav"));
        *error = Sox({input, out, QStringLiteral("reverb"), QStringLiteral("20"),
                      QStringLiteral("50"), QStringLiteral("30"), QStringLiteral("100"),
                      QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("pad"),
                      QStringLiteral("0"), QStringLiteral("0.5")});
        return out;
    }

    // Mains hum: a 50 Hz tone at `dbfs` (its peak), `seconds` long.
    QString Hum(const QString &name, double seconds, double dbfs, QString *error) const
    {
        const QString out = Path(name + QStringLiteral(".wav"));
        *error =
            Sox({QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"),
                 QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-b"),
                 QStringLiteral("16"), out, QStringLiteral("synth"), Num(seconds),
                 QStringLiteral("sine"), QStringLiteral("50"), QStringLiteral("gain"), Num(dbfs)});
        return out;
    }

    // `input` with `before` and `after` seconds of silence.
    QString PaddedBy(const QString &name, const QString &input, double before, double after,
                     QString *error) const
    {
        const QString out = Path(name + QStringLiteral(".wav"));
        *error = Sox({input, out, QStringLiteral("pad"), Num(before), Num(after)});
        return out;
    }

    // All of `inputs` mixed, each at its own level.
    QString MixAll(const QString &name, const QStringList &inputs, QString *error) const
    {
        QStringList args;
        for (const QString &input : inputs)
            args << QStringLiteral("-v") << QStringLiteral("1") << input;
        const QString out = Path(name + QStringLiteral(".wav"));
        *error = Sox(QStringList{QStringLiteral("-m")} + args + QStringList{out});
        return out;
    }

  private:
    QString Folder;
};

} // namespace speech
