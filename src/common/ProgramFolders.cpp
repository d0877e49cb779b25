#include "common/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>

QString LibraryFolder()
{
    // The file this function was loaded from: the core library.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&LibraryFolder), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalPath();
}

QString DataFolder()
{
    const QString libraries = LibraryFolder();
    const QString installed =
        QDir::cleanPath(libraries + QStringLiteral("/../../share/vantorwebaudio"));
    // An installed tree keeps its data apart; a build folder beside the
    // libraries.
    if (QFileInfo(libraries).fileName() == QLatin1String("vantorwebaudio") &&
        QFileInfo::exists(installed))
        return installed;
    return libraries;
}
