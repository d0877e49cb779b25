// picturecompare: tells whether two picture files show the same picture
// within rounding (see PictureCompare.h).
//
//   picturecompare <made> <committed>
//
// Exit status 0 when they do, 1 when they differ (a line says how), 2 when a
// file cannot be read as a picture.

#include "PictureCompare.h"

#include <QGuiApplication>
#include <QImageReader>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: picturecompare <made> <committed>\n");
        return 2;
    }
    QImage pictures[2];
    for (int i = 0; i < 2; ++i) {
        QImageReader reader(args[i + 1]);
        pictures[i] = reader.read();
        if (pictures[i].isNull()) {
            std::fprintf(stderr, "picturecompare: cannot read %s as a picture: %s\n",
                         qPrintable(args[i + 1]), qPrintable(reader.errorString()));
            return 2;
        }
    }
    const picturecompare::TComparison comparison =
        picturecompare::Compare(pictures[0], pictures[1]);
    const bool same = comparison.Same();
    std::printf(
        "%s: %s%s\n", qPrintable(args[2]),
        same ? "the same within rounding: " : "DIFFERS: ", qPrintable(comparison.Describe()));
    return same ? 0 : 1;
}
