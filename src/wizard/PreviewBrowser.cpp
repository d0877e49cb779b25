/*
 * Makes the preview browser through a function looked up in a separately built library, which is
 * loaded at the first call and not with the wizard. Later calls reuse the function found.
 */
#include "wizard/PreviewBrowser.h"

#include "common/VwaError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace {

const char *const kModuleName = "libvwa_webengine.so";

// Beside the program first; then the build folder, where the tests run from.
QStringList ModuleCandidates()
{
    return {QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kModuleName),
            QStringLiteral(VWA_MODULE_DIR "/") + QLatin1String(kModuleName)};
}

} // namespace

TPreviewBrowser *CreatePreviewBrowser(QWidget *parent)
{
    // Set only by a successful lookup, so after a failure the next call searches again.
    static TCreatePreviewBrowserFn *create = nullptr;
    if (!create) {
        QString errors;
        for (const QString &path : ModuleCandidates()) {
            if (!QFileInfo::exists(path))
                continue;
            // The QLibrary object goes at the end of each pass, but its destructor does not unload
            // the library, so the function pointer stays valid.
            QLibrary module(path);
            create = reinterpret_cast<TCreatePreviewBrowserFn *>(
                module.resolve(kCreatePreviewBrowserSymbol));
            if (create)
                break;
            errors = module.errorString();
        }
        // The message names the first place searched, with the loader's error only if a file
        // existed but could not be used.
        if (!create)
            throw EVwaError(QStringLiteral("Unable to load the web browser module %1%2")
                                .arg(ModuleCandidates().constFirst(),
                                     errors.isEmpty() ? QString() : QStringLiteral(": ") + errors));
    }
    return create(parent);
}
