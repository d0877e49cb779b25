#include "wizard/RegisterFlash.h"

#include "wizard/steps/Application.h"

#include <QCoreApplication>
#include <QDir>

bool RegisterFlash(const QString &runtimeFolder)
{
    // The loader script, the runtime's scripts and its WebAssembly, in one
    // look at the folder (a name pattern would be compiled for each).
    bool loader = false, runtime = false, webAssembly = false;
    for (const QString &name : QDir(runtimeFolder).entryList(QDir::Files)) {
        loader = loader || name == QLatin1String("ruffle.js");
        runtime = runtime || (name.startsWith(QLatin1String("core.ruffle.")) &&
                              name.endsWith(QLatin1String(".js")));
        webAssembly = webAssembly || name.endsWith(QLatin1String(".wasm"));
    }
    const bool complete = loader && runtime && webAssembly;
    if (!complete)
        TApplication::ShowError(
            QCoreApplication::translate("RegisterFlash", "Unable to register %1")
                .arg(runtimeFolder));
    return complete;
}
