// Verbs for people who handle movies by hand: `swf-info` shows what the
// wizard reads from a movie, `swf-stage` rewrites its stage size in place as
// the package writer does.

#include "cli/CommandLine.h"
#include "swf/swffmt.h"

#include <QCoreApplication>

namespace
{

int RunSwfInfo(const QStringList &args, TCommandIo &io)
{
    // The count is checked before args[0] is read, so a call without a file ends in a usage error
    // instead of an index out of range.
    if (args.size() != 1)
        throw EUsageError(QCoreApplication::translate("SwfVerbs", "expected one movie file"));
    // The movie is opened before the first line goes out: if that throws, no partial listing is
    // printed.
    const TSWFFile movie(args[0]);
    io.Out << "signature: " << (movie.Compressed() ? "CWS" : "FWS") << '\n'
           << "version: " << int(movie.Version()) << '\n'
           << "file length: " << movie.FileLength() << '\n'
           << "stage left: " << movie.StageLeft() << '\n'
           << "stage top: " << movie.StageTop() << '\n'
           << "stage width: " << movie.StageWidth() << '\n'
           << "stage height: " << movie.StageHeight() << '\n'
           << "stage nbits: " << movie.RectBits() << '\n'
           << "frame rate: " << int(movie.FrameRate()) << '\n'
           << "frame count: " << movie.FrameCount() << '\n'
           << "tag count: " << movie.TagCount() << '\n';
    return 0;
}

// A stage extent in pixels: a whole number from 0 up.
int32_t ParseExtent(const QString &text, const char *what)
{
    // toInt gives 0 for text it cannot convert, so only ok tells "abc" from a real "0". "12.5", an
    // empty text and 3000000000 (too large for an int) fail on ok; "-3" converts and is refused by
    // its sign.
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0)
        throw EUsageError(QCoreApplication::translate(
                              "SwfVerbs", "%1 must be a whole number of pixels from 0 up, not '%2'")
                              .arg(QLatin1String(what), text));
    return value;
}

int RunSwfStage(const QStringList &args, TCommandIo &io)
{
    if (args.size() != 3)
        throw EUsageError(
            QCoreApplication::translate("SwfVerbs", "expected a movie file, a width and a height"));
    // Both sizes are parsed before the movie is opened, so a mistyped number leaves the file
    // untouched.
    const int32_t width = ParseExtent(args[1], "WIDTH");
    const int32_t height = ParseExtent(args[2], "HEIGHT");
    TSWFFile movie(args[0]);
    // The path just read is also passed here, which makes the change in place.
    movie.SetStageSize(args[0], width, height);
    io.Out << QCoreApplication::translate("SwfVerbs", "%1: stage %2 x %3 pixels")
                  .arg(args[0])
                  .arg(width)
                  .arg(height)
           << '\n';
    return 0;
}

// QT_TRANSLATE_NOOP only marks the help for translation; the text stored here is still English.
const TVerbRegistrar swfInfo{
    {"swf-info", "FILE",
     QT_TRANSLATE_NOOP("VerbHelp",
                       "Print a Flash movie's header, stage, frame fields and tag count"),
     RunSwfInfo}};
// The usage order must match the args indexes in RunSwfStage.
const TVerbRegistrar swfStage{
    {"swf-stage", "FILE WIDTH HEIGHT",
     QT_TRANSLATE_NOOP("VerbHelp", "Set a Flash movie's stage size in pixels, in place"),
     RunSwfStage}};

} // namespace
