#include "package/PackageFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace
{

QString WithSlashes(const QString &path)
{
    QString result = path;
    return result.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

[[noreturn]] void ThrowCannotCreate(const QString &path, bool folder, int error)
{
    throw EFCreateError(
        (folder ? QStringLiteral("Cannot create folder \"%1\": %2")
                : QStringLiteral("Cannot create file \"%1\": %2"))
            .arg(path, QString::fromLocal8Bit(std::generic_category().message(error).c_str())));
}

} // namespace

QString JoinPath(const QString &folder, const QString &name)
{
    const QString base = WithSlashes(folder);
    if (base.endsWith(QLatin1Char('/')))
        return base + name;
    return base + QLatin1Char('/') + name;
}

QString FolderOf(const QString &path)
{
    const QString slashed = WithSlashes(path);
    return slashed.left(slashed.lastIndexOf(QLatin1Char('/')) + 1);
}

void WriteFileReplacing(const QString &path, const QByteArray &bytes)
{
    // A new file beside the old one, under a name of its own, renamed over
    // it once the whole content is written: the system's reason of any
    // failure is kept for the message.
    const QByteArray native = QFile::encodeName(WithSlashes(path));
    const QByteArray folder = native.left(native.lastIndexOf('/') + 1);
    struct stat old {
    };
    const bool replaces = ::stat(native.constData(), &old) == 0 && S_ISREG(old.st_mode);
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = folder + ".VantorWebAudio-write-" +
               QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        ThrowCannotCreate(path, false, errno);
    int error = 0;
    if (replaces)
        ::fchmod(fd, old.st_mode & 07777);
    for (qsizetype done = 0; done < bytes.size() && error == 0;) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno != EINTR)
            error = errno;
    }
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temp.constData(), native.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.constData());
        ThrowCannotCreate(path, false, error);
    }
}

void CreateFolder(const QString &path)
{
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(path).toStdString(), error);
    if (!error)
        return;
    // A file in the folder's place is reported as mkdir reports it.
    const QFileInfo info(path);
    if (info.exists() && !info.isDir())
        error = std::make_error_code(std::errc::file_exists);
    throw EFCreateError(QStringLiteral("Cannot create folder \"%1\": %2")
                            .arg(path, QString::fromLocal8Bit(error.message().c_str())));
}

void CopyFileReplacing(const QString &source, const QString &destination)
{
    std::error_code error;
    std::filesystem::copy_file(QFile::encodeName(source).toStdString(),
                               QFile::encodeName(destination).toStdString(),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (!error)
        return;
    // The source is the program's own file (the preview's); only its name
    // means something to the user.
    const QString reason = QString::fromLocal8Bit(error.message().c_str());
    if (!QFileInfo(source).isReadable())
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\": %2 is gone from the "
                                           "preview (%3)")
                                .arg(destination, QFileInfo(source).fileName(), reason));
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\": %2").arg(destination, reason));
}

void CheckCreatable(const QString &path, bool folder)
{
    const QByteArray native = QFile::encodeName(WithSlashes(path));
    if (native.size() >= PATH_MAX)
        ThrowCannotCreate(path, folder, ENAMETOOLONG);

    // Each folder on the way, from the first: it must be a folder the
    // program may pass through, up to the first one that is missing.
    const QList<QByteArray> parts = native.split('/');
    QByteArray current = native.startsWith('/') ? QByteArray("/") : QByteArray();
    QByteArray parent = current.isEmpty() ? QByteArray(".") : current;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].isEmpty())
            continue;
        const bool last =
            i == parts.size() - 1 || std::all_of(parts.begin() + i + 1, parts.end(),
                                                 [](const QByteArray &p) { return p.isEmpty(); });
        if (!current.isEmpty() && !current.endsWith('/'))
            current += '/';
        current += parts[i];
        struct stat st {
        };
        if (::stat(current.constData(), &st) == 0) {
            if (!last && !S_ISDIR(st.st_mode))
                ThrowCannotCreate(path, folder, ENOTDIR);
            if (last) {
                if (folder && !S_ISDIR(st.st_mode))
                    ThrowCannotCreate(path, folder, EEXIST);
                if (!folder && S_ISDIR(st.st_mode))
                    ThrowCannotCreate(path, folder, EISDIR);
                // A folder is written into; a file is replaced by one
                // written beside it.
                const QByteArray written = folder ? current : parent;
                if (::faccessat(AT_FDCWD, written.constData(), W_OK | X_OK, AT_EACCESS) != 0)
                    ThrowCannotCreate(path, folder, errno);
                return;
            }
            parent = current;
            continue;
        }
        if (errno != ENOENT)
            ThrowCannotCreate(path, folder, errno);

        // From here on everything is made in `parent`: it must be writable
        // and every new name must fit its file system.
        if (::faccessat(AT_FDCWD, parent.constData(), W_OK | X_OK, AT_EACCESS) != 0)
            ThrowCannotCreate(path, folder, errno);
        const long nameMax = ::pathconf(parent.constData(), _PC_NAME_MAX);
        for (qsizetype j = i; j < parts.size(); ++j)
            if (nameMax > 0 && parts[j].size() > nameMax)
                ThrowCannotCreate(path, folder, ENAMETOOLONG);
        return;
    }
}
