#include "common/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>

Q_LOGGING_CATEGORY(lcProgramFiles, "vwa.files", QtWarningMsg)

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
    // An installed tree is told by where its libraries lie, not by what is
    // there, so that a file missing from it is reported where it belongs.
    const QString libraries = LibraryFolder();
    const QFileInfo folder(libraries);
    const bool installed = folder.fileName() == QLatin1String("vantorwebaudio") &&
                           QFileInfo(folder.path()).fileName() == QLatin1String("lib");
    if (installed)
        return QDir::cleanPath(libraries + QStringLiteral("/../../share/vantorwebaudio"));
    return libraries;
}

QString DataFile(const QString &relativePath)
{
    const QString path = DataFolder() + QLatin1Char('/') + relativePath;
    if (QFileInfo::exists(path))
        qCInfo(lcProgramFiles, "%s: found at %s", qUtf8Printable(relativePath),
               qUtf8Printable(path));
    else
        qCInfo(lcProgramFiles, "%s: missing, looked for %s", qUtf8Printable(relativePath),
               qUtf8Printable(path));
    return path;
}
