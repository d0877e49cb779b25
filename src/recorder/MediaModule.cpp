#include "recorder/MediaModule.h"

#include "common/ProgramFolders.h"

#include <QLibrary>

const TMediaModule &MediaModule()
{
    static const TMediaModule *module = nullptr;
    if (!module) {
        const QString path = LibraryFolder() + QStringLiteral("/libvwa_media.so");
        QLibrary library(path);
        auto *entry = reinterpret_cast<TMediaModuleFn *>(library.resolve(kMediaModuleSymbol));
        if (!entry)
            throw EMCIDeviceError(QStringLiteral("Unable to load the sound module %1: %2")
                                      .arg(path, library.errorString()));
        module = entry();
    }
    return *module;
}
