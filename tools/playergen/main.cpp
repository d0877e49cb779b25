// playergen: writes the player movie and the design preview pictures.
//
//   playergen <resources folder>
//
// writes <folder>/player/AllSixPlayers.swf, the HTML5 player
// <folder>/player/VantorWebAudioPlayer.js and <folder>/previews/Design1.jpg
// to Design6.jpg. Run it with the source tree's resources/ folder after
// changing the player, and commit what it writes.

#include "Html5Player.h"
#include "PlayerMovie.h"
#include "designs/PreviewPainter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <cstdio>

using namespace playergen;
using namespace designs;

namespace
{

// True only if the file opened, took every byte and flushed. QFile buffers writes, so a full disk
// may show up only at the flush. Opening for writing empties an existing file first, so a failure
// after that can leave it cut short.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's own name counts as an argument, so two means exactly one folder. Wrong usage
    // exits with 2, a failed write with 1.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: playergen <resources folder>\n");
        return 2;
    }
    const QDir out(args[1]);
    // An existing folder counts as success, so the tool can run again over its earlier output.
    if (!out.mkpath("player") || !out.mkpath("previews")) {
        std::fprintf(stderr, "playergen: cannot create folders in %s\n", qPrintable(args[1]));
        return 1;
    }
    const QString moviePath = out.filePath("player/AllSixPlayers.swf");
    if (!WriteFile(moviePath, PlayerMovie())) {
        std::fprintf(stderr, "playergen: cannot write %s\n", qPrintable(moviePath));
        return 1;
    }
    QFile scriptTemplate(QStringLiteral(":/Html5Player.in.js"));
    const QString scriptPath = out.filePath("player/VantorWebAudioPlayer.js");
    // The template is opened first; if that fails, the old script stays untouched.
    if (!scriptTemplate.open(QIODevice::ReadOnly) ||
        !WriteFile(scriptPath, Html5PlayerScript(scriptTemplate.readAll()))) {
        std::fprintf(stderr, "playergen: cannot write %s\n", qPrintable(scriptPath));
        return 1;
    }
    const auto &designs = PlayerDesigns();
    for (size_t i = 0; i < designs.size(); ++i) {
        // The position in PlayerDesigns() sets the number: index 0 becomes Design1.jpg, so
        // reordering the designs renumbers their pictures.
        const QString path = out.filePath(QString("previews/Design%1.jpg").arg(i + 1));
        QImageWriter writer(path, "jpeg");
        writer.setQuality(92);
        // The first failure ends the run; files already written stay.
        if (!writer.write(RenderPreview(designs[i], PreviewColour))) {
            std::fprintf(stderr, "playergen: cannot write %s: %s\n", qPrintable(path),
                         qPrintable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}
