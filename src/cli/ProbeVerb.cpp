// `VantorWebAudio probe FILE...`: the playing time of each file as the wizard
// measures it for setup.xml, one "FILE<TAB>milliseconds" line per file.

#include "audio/MP3Probe.h"
#include "cli/CommandLine.h"
#include "common/ProductInfo.h"

namespace
{

int RunProbe(const QStringList &args, TCommandIo &io)
{
    if (args.isEmpty())
        throw EUsageError(QStringLiteral("no file given"));
    // A file that cannot be opened is reported and the rest are still measured.
    int status = 0;
    for (const QString &path : args) {
        try {
            TMP3FrameInfo info;
            const qint32 ms = ProbeMP3File(path, info);
            io.Out << path << '\t' << ms << '\n';
        } catch (const EFOpenError &e) {
            io.Out.flush();
            io.Err << kProgramName << " probe: " << e.Message() << '\n';
            io.Err.flush();
            status = 1;
        }
    }
    return status;
}

const TVerbRegistrar probe{{"probe", "FILE...",
                            "Print each MP3 file's playing time in milliseconds, as the "
                            "wizard measures it for setup.xml.",
                            RunProbe}};

} // namespace
