#include "common/TempDir.h"

#include "common/VwaError.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// A folder is ours when it is a real folder (not a link), owned by us and
// closed to everyone else.
bool IsPrivateFolder(const QByteArray &path)
{
    struct stat st {
    };
    if (lstat(path.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

QString MakePrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    if (!IsPrivateFolder(native)) {
        // Ours but too open: close it. Anything else (a link, someone else's
        // folder) is not used.
        struct stat st {
        };
        if (lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid())
            chmod(native.constData(), 0700);
        if (!IsPrivateFolder(native))
            return {};
    }
    return path;
}

} // namespace

QString GetTempDir()
{
    // $XDG_RUNTIME_DIR is private by definition; otherwise a per-user folder
    // below the system's temporary folder.
    QStringList candidates;
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && IsPrivateFolder(QFile::encodeName(runtime)))
        candidates << runtime + QStringLiteral("/vantorwebaudio");
    candidates << QDir::tempPath() + QStringLiteral("/vantorwebaudio-") +
                      QString::number(geteuid());

    for (const QString &candidate : candidates) {
        const QString dir = MakePrivateFolder(QDir::cleanPath(candidate));
        if (!dir.isEmpty())
            return dir + QLatin1Char('/');
    }
    throw EVwaError(QStringLiteral("Unable to create a private temporary folder (%1): %2")
                        .arg(candidates.last(), QString::fromLocal8Bit(std::strerror(errno))));
}
