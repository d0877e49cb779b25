/*
 * Loads the sound module from its shared library and hands out its table of functions. MediaModule
 * keeps the table for later calls, while LoadMediaModule does the loading and turns each failure
 * into an EMCIDeviceError.
 */
#include "recorder/MediaModule.h"

#include "common/ProgramFolders.h"

#include <QCoreApplication>
#include <QLibrary>

const TMediaModule &MediaModule()
{
    static const TMediaModule *module = nullptr;
    // Stays null when loading throws, so the next call tries again.
    if (!module)
        module = &LoadMediaModule(LibraryFolder() + QStringLiteral("/libvwa_media.so"));
    return *module;
}

const TMediaModule &LoadMediaModule(const QString &path)
{
    const auto failure = [&path](const QString &reason) {
        return EMCIDeviceError(
            QCoreApplication::translate("MediaModule", "Unable to load the sound module %1: %2")
                .arg(path, reason));
    };
    // Destroying a QLibrary does not unload the library, so the returned table outlives this local
    // object.
    QLibrary library(path);
    if (!library.load())
        throw failure(library.errorString());
    auto *entry = reinterpret_cast<TMediaModuleFn *>(library.resolve(kMediaModuleSymbol));
    if (!entry)
        throw failure(
            QCoreApplication::translate("MediaModule", "it is not the sound module (it has no %1)")
                .arg(QLatin1String(kMediaModuleSymbol)));
    return *entry();
}
