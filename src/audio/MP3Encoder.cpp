#include "audio/MP3Encoder.h"

#include "audio/MP3Probe.h"
#include "audio/WaveFile.h"
#include "common/Interruption.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cmath>

namespace
{

const char *const kLameName = "lame";

// How long each wait for the encoder lasts before progress is reported.
constexpr int kProgressStepMs = 400;

// The encoder reports errors on stderr, among progress lines drawn with
// carriage returns and terminal escapes. Only the tail is kept, so a long
// encoding's progress output does not pile up in memory.
class TMessageTail
{
  public:
    void Add(const QByteArray &output)
    {
        Tail += output;
        if (Tail.size() > kKeep)
            Tail = Tail.right(kKeep);
    }

    QString LastLine() const
    {
        static const QRegularExpression escapes(QStringLiteral("\x1b\\[[0-9;]*[A-Za-z]"));
        static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]"));
        QString text = QString::fromLocal8Bit(Tail);
        text.remove(escapes);
        const QStringList lines = text.split(lineBreaks, Qt::SkipEmptyParts);
        // A message may follow the figures of a progress line that was not
        // ended ("  128.0  100.0  98.5  1.0  0.5Error writing mp3 output").
        static const QRegularExpression figures(
            QStringLiteral("^\\s*(?:[\\d.,%|:/]+\\s+)+[\\d.,%|:/]+(?=[A-Za-z])"));
        for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
            const QString trimmed = QString(*line).remove(figures).trimmed();
            if (!trimmed.isEmpty())
                return trimmed;
        }
        return {};
    }

  private:
    static constexpr qsizetype kKeep = 4096;
    QByteArray Tail;
};

// A path the encoder cannot mistake for an option: a file named "-b.wav"
// given relative would otherwise be read as a switch.
QString PathArgument(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

int EncodeProgressPercent(qint64 outputBytes, qint32 expectedBytes)
{
    const double expected = expectedBytes == 0 ? 1.0 : double(expectedBytes);
    const double percent = std::trunc(double(outputBytes) / expected * 100.0);
    return int(qBound(0.0, percent, 100.0));
}

qint64 CurrentFileSize(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.size() : 0;
}

QString FindLameExecutable()
{
    const QString name = QString::fromLatin1(kLameName);
    QString programDir;
    if (QCoreApplication::instance()) {
        programDir = QCoreApplication::applicationDirPath();
        const QFileInfo beside(programDir + QLatin1Char('/') + name);
        if (beside.isFile() && beside.isExecutable())
            return beside.absoluteFilePath();
    }
    const QString onPath = QStandardPaths::findExecutable(name);
    if (!onPath.isEmpty())
        return onPath;
    const QString where =
        programDir.isEmpty()
            ? QCoreApplication::translate("MP3Encoder", "on the PATH")
            : QCoreApplication::translate("MP3Encoder", "beside the program (%1) or on the PATH")
                  .arg(programDir);
    throw ELameExeEncoder(
        QCoreApplication::translate(
            "MP3Encoder", "The MP3 encoder \"%1\" was not found %2. Install the \"%1\" package.")
            .arg(name, where));
}

qint64 EncoderTimeLimitMs(qint64 playingMs)
{
    return 120000 + qMax<qint64>(playingMs, 0);
}

namespace
{

QMutex StreamedMutex;
QHash<QString, qint64> StreamedPlayingMs;

} // namespace

void TellStreamedPlayingTimeMs(const QString &path, qint64 ms)
{
    const QMutexLocker lock(&StreamedMutex);
    if (ms < 0)
        StreamedPlayingMs.remove(path);
    else
        StreamedPlayingMs.insert(path, ms);
}

qint64 SoundPlayingTimeMs(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        const QMutexLocker lock(&StreamedMutex);
        return StreamedPlayingMs.value(path, 0);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    try {
        const TWaveLayout layout = ReadWaveLayout(file);
        return layout.Format.BytesToMs(layout.PresentDataSize);
    } catch (const EWaveFile &) {
    }
    TMP3FrameInfo info;
    return qMax<qint64>(ProbeMP3File(path, info), 0);
}

QStringList TLameExeEncoder::Arguments() const
{
    // Only the output rate is given (--resample): lame reads the input's own
    // rate from the file, and telling it one (-s) would replace that rate and
    // change the voice's length and pitch.
    QStringList args;
    if (Choices.MonoOutput)
        args << QStringLiteral("-m") << QStringLiteral("m");
    // QString::number ignores the user's locale: always a point, shortest
    // form (11.025, 22.05, 44.1, 48), as the encoder expects.
    args << QStringLiteral("-b") << QString::number(Choices.Kilobits)
         << QStringLiteral("--resample") << QString::number(Choices.SampleRateKHz, 'g', 15)
         << PathArgument(SourceFile) << PathArgument(TargetFile);
    return args;
}

void TLameExeEncoder::Encode()
{
    const QString program = FindLameExecutable();
    const qint64 playingMs = SoundPlayingTimeMs(SourceFile);
    const qint64 limitMs = TimeLimitMs > 0 ? TimeLimitMs : EncoderTimeLimitMs(playingMs);
    QProcess lame;
    lame.setProgram(program);
    lame.setArguments(Arguments());
    lame.setStandardInputFile(QProcess::nullDevice());
    lame.setStandardOutputFile(QProcess::nullDevice());
    lame.start();
    if (!lame.waitForStarted(-1))
        throw ELameExeEncoder(
            QCoreApplication::translate("MP3Encoder", "Unable to start the MP3 encoder %1: %2")
                .arg(program, lame.errorString()));

    // However this is left, the encoder does not run on behind it.
    struct TStopper {
        QProcess &Process;
        ~TStopper()
        {
            if (Process.state() == QProcess::NotRunning)
                return;
            Process.kill();
            Process.waitForFinished(-1);
        }
    } stopper{lame};

    QElapsedTimer running;
    running.start();
    if (OnStarted)
        OnStarted();
    TMessageTail messages;
    while (!lame.waitForFinished(kProgressStepMs)) {
        if (lame.state() == QProcess::NotRunning)
            break;
        ThrowIfInterrupted();
        messages.Add(lame.readAllStandardError());
        if (running.elapsed() > limitMs)
            throw ELameExeEncoder(
                QCoreApplication::translate(
                    "MP3Encoder", "The MP3 encoder %1 had not finished encoding \"%2\" (a voice of "
                                  "%3 s) after %4 s and was stopped: it seems to hang.")
                    .arg(program, SourceFile, QLocale().toString(playingMs / 1000.0, 'f', 1),
                         QLocale().toString(limitMs / 1000.0, 'g', 4)));
        if (OnProgress)
            OnProgress(*this);
    }
    messages.Add(lame.readAllStandardError());
    // Ctrl+C reaches the encoder too, which then ends by it.
    ThrowIfInterrupted();

    if (lame.exitStatus() != QProcess::NormalExit)
        throw ELameExeEncoder(
            QCoreApplication::translate(
                "MP3Encoder", "The MP3 encoder %1 stopped unexpectedly while encoding %2.")
                .arg(program, SourceFile));
    if (lame.exitCode() != 0) {
        QString reason = messages.LastLine();
        if (reason.isEmpty())
            reason = QCoreApplication::translate("MP3Encoder", "%1 ended with exit status %2")
                         .arg(program)
                         .arg(lame.exitCode());
        throw ELameExeEncoder(
            QCoreApplication::translate("MP3Encoder", "Unable to encode %1 to MP3: %2")
                .arg(SourceFile, reason));
    }
}
