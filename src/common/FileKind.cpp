#include "common/FileKind.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

QString NotAFileProblem(const QString &path)
{
    struct stat st {
    };
    if (path.isEmpty() || stat(QFile::encodeName(path).constData(), &st) != 0) {
        const int error = path.isEmpty() ? ENOENT : errno;
        if (error == ENOENT)
            return QCoreApplication::translate("FileKind", "does not exist");
        return QCoreApplication::translate("FileKind", "cannot be reached: %1")
            .arg(QString::fromLocal8Bit(strerror(error)));
    }
    if (S_ISREG(st.st_mode))
        return {};
    if (S_ISDIR(st.st_mode))
        return QCoreApplication::translate("FileKind", "is a folder, not a file");
    if (S_ISFIFO(st.st_mode))
        return QCoreApplication::translate("FileKind", "is a named pipe (FIFO), not a file");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return QCoreApplication::translate("FileKind", "is a device, not a file");
    if (S_ISSOCK(st.st_mode))
        return QCoreApplication::translate("FileKind", "is a socket, not a file");
    return QCoreApplication::translate("FileKind", "is not a regular file");
}
