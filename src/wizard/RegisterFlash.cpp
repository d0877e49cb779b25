#include "wizard/RegisterFlash.h"

#include "wizard/steps/Application.h"

#include <QDir>
#include <QFileInfo>

bool RegisterFlash(const QString &runtimeFolder)
{
    // The loader script, the runtime's scripts and its WebAssembly.
    const QDir folder(runtimeFolder);
    const bool complete =
        QFileInfo(folder.filePath(QStringLiteral("ruffle.js"))).isFile() &&
        !folder.entryList({QStringLiteral("core.ruffle.*.js")}, QDir::Files).isEmpty() &&
        !folder.entryList({QStringLiteral("*.wasm")}, QDir::Files).isEmpty();
    if (!complete)
        TApplication::ShowError(QStringLiteral("Unable to register %1").arg(runtimeFolder));
    return complete;
}
