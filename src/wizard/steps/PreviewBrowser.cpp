#include "wizard/steps/PreviewBrowser.h"

#include "common/ProgramFolders.h"
#include "common/VwaError.h"

#include <QCoreApplication>
#include <QLibrary>

namespace
{

const char *const kModuleName = "libvwa_webengine.so";

// Beside the program's libraries.
QString ModulePath()
{
    return LibraryFolder() + QLatin1Char('/') + QLatin1String(kModuleName);
}

} // namespace

TPreviewBrowser *CreatePreviewBrowser(QWidget *parent)
{
    static TCreatePreviewBrowserFn *create = nullptr;
    if (!create) {
        QLibrary module(ModulePath());
        create = reinterpret_cast<TCreatePreviewBrowserFn *>(
            module.resolve(kCreatePreviewBrowserSymbol));
        if (!create)
            throw EVwaError(QCoreApplication::translate(
                                "PreviewBrowser", "Unable to load the web browser module %1: %2")
                                .arg(ModulePath(), module.errorString()));
    }
    return create(parent);
}
