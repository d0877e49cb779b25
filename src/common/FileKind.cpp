/*
 * Sorts a path by the file type that stat() reports and words the outcome for a message; an empty
 * string means a regular file.
 */
#include "common/FileKind.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

QString NotAFileProblem(const QString &path)
{
    struct stat st {
    };
    // stat() follows links, so a dangling link gives ENOENT. An empty path skips the call, which
    // leaves errno meaningless, so ENOENT is put in its place.
    if (path.isEmpty() || stat(QFile::encodeName(path).constData(), &st) != 0) {
        const int error = path.isEmpty() ? ENOENT : errno;
        if (error == ENOENT)
            return QStringLiteral("does not exist");
        return QStringLiteral("cannot be reached: %1").arg(QString::fromLocal8Bit(strerror(error)));
    }
    if (S_ISREG(st.st_mode))
        return {};
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("is a folder, not a file");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("is a named pipe (FIFO), not a file");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return QStringLiteral("is a device, not a file");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("is a socket, not a file");
    return QStringLiteral("is not a regular file");
}
