// `VantorWebAudio probe FILE...`: the playing time of each file as the wizard
// measures it for setup.xml, one "FILE<TAB>milliseconds" line per file. A
// file in which no frames are found is reported, not measured as 0.

#include "audio/MP3Probe.h"
#include "audio/VoiceFile.h"
#include "cli/CommandLine.h"
#include "common/ProductInfo.h"

#include <QFile>

namespace
{

// Why a file the probe finds no frame in is not measured.
QString NoFramesProblem(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be read: %1").arg(file.errorString());
    if (file.size() == 0)
        return QStringLiteral("holds no MP3 frames: it is empty");
    try {
        // The voice check looks through the whole file, and lets the bit
        // rate change from frame to frame.
        if (CheckVoiceDevice(file, path).Kind == TVoiceKind::Wave)
            return QStringLiteral("holds no MP3 frames: it is a WAV file");
        return QStringLiteral("holds MP3 frames, but their playing time cannot be measured from "
                              "their headers: no frame count, and no three frames of one bit "
                              "rate in a row in the first 8192 bytes behind the tags");
    } catch (const EVoiceFile &) {
        return QStringLiteral("holds no MP3 frames");
    }
}

int RunProbe(const QStringList &args, TCommandIo &io)
{
    if (args.isEmpty())
        throw EUsageError(QStringLiteral("no file given"));
    // A file that cannot be opened or measured is reported and the rest are
    // still measured.
    int status = 0;
    const auto report = [&](const QString &message) {
        io.Out.flush();
        io.Err << kProgramName << " probe: " << message << '\n';
        io.Err.flush();
        status = 1;
    };
    for (const QString &path : args) {
        try {
            TMP3FrameInfo info;
            const qint32 ms = ProbeMP3File(path, info);
            if (info.Offset < 0)
                report(QStringLiteral("\"%1\" %2").arg(path, NoFramesProblem(path)));
            else
                io.Out << path << '\t' << ms << '\n';
        } catch (const EFOpenError &e) {
            report(e.Message());
        }
    }
    return status;
}

const TVerbRegistrar probe{{"probe", "FILE...",
                            "Print each MP3 file's playing time in milliseconds, as the "
                            "wizard measures it for setup.xml. A file that cannot be read, "
                            "or holds no MP3 frames, is reported and the exit status is 1.",
                            RunProbe}};

} // namespace
