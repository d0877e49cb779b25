// picturegen: draws the window pictures, the checker's side picture and the
// application icon.
//
//   picturegen <resources folder>
//
// writes <folder>/pictures/{Background,LeftStrip,BottomBand,CheckerSide}.jpg,
// <folder>/pictures/UrlLogo.png, <folder>/icons/VantorWebAudio{.svg,-48.png,
// -128.png} and the colour picker's palette <folder>/palette/Pal.b (a Windows
// bitmap). Run it with the source tree's resources/ folder after changing a
// picture, and commit what it writes. Text is set in Liberation Sans, read
// from its files so that every run makes the same bytes.

#include "Icon.h"
#include "PalettePicture.h"
#include "Pictures.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

using namespace picturegen;

namespace
{

const char *const kFontFiles[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
};

bool WriteImage(const QString &path, const QImage &image, const char *format, int quality)
{
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (writer.write(image))
        return true;
    std::fprintf(stderr, "picturegen: cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: picturegen <resources folder>\n");
        return 2;
    }
    for (const char *file : kFontFiles) {
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0) {
            std::fprintf(stderr, "picturegen: cannot load %s (package fonts-liberation)\n", file);
            return 1;
        }
    }
    const QDir out(args[1]);
    if (!out.mkpath(QStringLiteral("pictures")) || !out.mkpath(QStringLiteral("icons")) ||
        !out.mkpath(QStringLiteral("palette"))) {
        std::fprintf(stderr, "picturegen: cannot create folders in %s\n", qPrintable(args[1]));
        return 1;
    }
    const int jpegQuality = 92;
    bool ok =
        WriteImage(out.filePath("pictures/Background.jpg"), Background(), "jpeg", jpegQuality) &&
        WriteImage(out.filePath("pictures/LeftStrip.jpg"), LeftStrip(), "jpeg", jpegQuality) &&
        WriteImage(out.filePath("pictures/BottomBand.jpg"), BottomBand(), "jpeg", jpegQuality) &&
        WriteImage(out.filePath("pictures/CheckerSide.jpg"), CheckerSide(), "jpeg", jpegQuality) &&
        WriteImage(out.filePath("pictures/UrlLogo.png"), UrlLogo(), "png", -1) &&
        WriteImage(out.filePath("icons/VantorWebAudio-48.png"), IconImage(48), "png", -1) &&
        WriteImage(out.filePath("icons/VantorWebAudio-128.png"), IconImage(128), "png", -1) &&
        WriteImage(out.filePath("palette/Pal.b"), PalettePicture(), "bmp", -1);
    QFile svg(out.filePath("icons/VantorWebAudio.svg"));
    const QByteArray svgText = IconSvg();
    ok = ok && svg.open(QIODevice::WriteOnly) && svg.write(svgText) == svgText.size();
    return ok ? 0 : 1;
}
