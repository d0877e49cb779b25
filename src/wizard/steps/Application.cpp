#include "wizard/steps/Application.h"

#include "common/ProductInfo.h"
#include "common/ProgramFolders.h"
#include "common/VwaError.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QStandardPaths>
#include <unistd.h>

namespace
{

// The application icon as installed in the icon theme's folders (the
// program's own share/icons first, then the desktop's data folders), its
// PNG sizes only, each read by the PNG reader alone. The window shows it at
// once; taken from the theme it would also be read from the SVG, and Qt
// would load every image plugin (or an SVG renderer) before the window first
// paints. Empty where the icon is not installed (a build folder).
QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {48, 128}) {
        const QString file = QStringLiteral("icons/hicolor/%1x%1/apps/%2.png")
                                 .arg(size)
                                 .arg(QLatin1String(VWA_APP_ID));
        QString path = QDir::cleanPath(DataFolder() + QStringLiteral("/../") + file);
        if (!QFileInfo::exists(path))
            path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, file);
        if (path.isEmpty())
            continue;
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}
std::function<void(const QString &)> &ErrorSink()
{
    static std::function<void(const QString &)> sink;
    return sink;
}
} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromLatin1(kProgramName));
    setApplicationVersion(QString::fromLatin1(kProductVersion));
    setApplicationDisplayName(QString::fromLatin1(kProductTitle));
    // The menu entry and the icon installed under the application's id: the
    // desktop matches the window to them.
    setDesktopFileName(QStringLiteral(VWA_APP_ID));
    setWindowIcon(ProgramIcon());
    // The window's layout is made for "MS Sans Serif", which Linux lacks:
    // Arial has its metrics, or Liberation Sans, made to Arial's. ("Arial"
    // alone would not do: where it is only fontconfig's alias, Qt passes it
    // over and falls back to a wider face.)
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const EVwaError &e) {
        ShowError(e.Message());
    } catch (const std::exception &e) {
        ShowError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

void TApplication::ShowError(const QString &message)
{
    if (ErrorSink()) {
        ErrorSink()(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, applicationDisplayName(), message, QMessageBox::Ok,
                    activeWindow());
    box.exec();
}

void TApplication::AllowWebEngineAsRoot()
{
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void TApplication::SetErrorSink(std::function<void(const QString &)> sink)
{
    ErrorSink() = std::move(sink);
}
