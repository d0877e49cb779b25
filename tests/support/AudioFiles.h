#pragma once

// Sound files for tests: tones written as WAV, and what ffprobe finds in a
// file after decoding it (rate, channels, the length of the decoded sound).

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QtEndian>
#include <cmath>

// Writes a 16-bit PCM WAV of a tone that glides from 300 to 900 Hz, with a
// slightly different phase per channel so the channels are not identical.
inline bool WriteToneWav(const QString &path, int sampleRate, int channels, double seconds)
{
    const qint64 frames = qint64(std::llround(sampleRate * seconds));
    const quint32 dataBytes = quint32(frames * channels * 2);
    QByteArray wav;
    wav.reserve(44 + int(dataBytes));
    auto put32 = [&wav](quint32 v) {
        v = qToLittleEndian(v);
        wav.append(reinterpret_cast<const char *>(&v), 4);
    };
    auto put16 = [&wav](quint16 v) {
        v = qToLittleEndian(v);
        wav.append(reinterpret_cast<const char *>(&v), 2);
    };
    wav.append("RIFF");
    put32(36 + dataBytes);
    wav.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(quint16(channels));
    put32(quint32(sampleRate));
    put32(quint32(sampleRate * channels * 2));
    put16(quint16(channels * 2));
    put16(16);
    wav.append("data");
    put32(dataBytes);
    double phase = 0;
    for (qint64 i = 0; i < frames; ++i) {
        const double t = double(i) / sampleRate;
        phase += 2 * M_PI * (300 + 600 * t / seconds) / sampleRate;
        for (int c = 0; c < channels; ++c)
            put16(quint16(qint16(std::lround(8000 * std::sin(phase + c)))));
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}

struct TMediaFacts {
    int SampleRate = 0;
    int Channels = 0;
    double Seconds = 0; // decoded samples / sample rate (encoder padding removed)
    QString Error;
};

// Asks ffprobe to decode the first audio stream and count its samples.
inline TMediaFacts ProbeWithFFprobe(const QString &path)
{
    TMediaFacts facts;
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                   QStringLiteral("a:0"), QStringLiteral("-show_entries"),
                   QStringLiteral("stream=sample_rate,channels:frame=nb_samples"),
                   QStringLiteral("-of"), QStringLiteral("json"), path});
    if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0) {
        facts.Error =
            QStringLiteral("ffprobe failed: ") + QString::fromUtf8(ffprobe.readAllStandardError());
        return facts;
    }
    const QJsonObject root = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    const QJsonObject stream = root.value(QStringLiteral("streams")).toArray().first().toObject();
    facts.SampleRate = stream.value(QStringLiteral("sample_rate")).toString().toInt();
    facts.Channels = stream.value(QStringLiteral("channels")).toInt();
    qint64 samples = 0;
    for (const QJsonValue frame : root.value(QStringLiteral("frames")).toArray())
        samples += frame.toObject().value(QStringLiteral("nb_samples")).toInteger();
    if (facts.SampleRate > 0)
        facts.Seconds = double(samples) / facts.SampleRate;
    return facts;
}
