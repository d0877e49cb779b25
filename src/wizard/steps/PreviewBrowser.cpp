#include "wizard/steps/PreviewBrowser.h"

#include "common/ProgramFolders.h"
#include "common/VwaError.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QOpenGLContext>

// Qt's setter of the OpenGL context that the program's contexts share with
// (exported by Qt GUI; the web engine declares it the same way).
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace
{

const char *const kModuleName = "libvwa_webengine.so";

// Beside the program's libraries.
QString ModulePath()
{
    return LibraryFolder() + QLatin1Char('/') + QLatin1String(kModuleName);
}

// The web engine, loaded after the application was made, warns on the
// terminal that it wants an OpenGL context shared by the whole program, made
// with the application (Qt::AA_ShareOpenGLContexts; made then, it loads the
// OpenGL driver before the window first paints). The browser module has the
// engine draw in software, which needs no context: an empty one that is never
// made (and loads nothing) stands in for it.
void StandInForSharedOpenGLContext()
{
    if (!QOpenGLContext::globalShareContext())
        qt_gl_set_global_share_context(new QOpenGLContext(QCoreApplication::instance()));
}

} // namespace

TPreviewBrowser *CreatePreviewBrowser(QWidget *parent)
{
    static TCreatePreviewBrowserFn *create = nullptr;
    if (!create) {
        StandInForSharedOpenGLContext();
        QLibrary module(ModulePath());
        create = reinterpret_cast<TCreatePreviewBrowserFn *>(
            module.resolve(kCreatePreviewBrowserSymbol));
        if (!create)
            throw EVwaError(QStringLiteral("Unable to load the web browser module %1: %2")
                                .arg(ModulePath(), module.errorString()));
    }
    return create(parent);
}
