#include "common/TempDir.h"

#include "common/VwaError.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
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

namespace
{

const char *const kRunPrefix = "run-";
// A run folder is made under this name, locked, and only then renamed to
// its run name, so that no other run takes it for a dead one.
const char *const kNewRunPrefix = ".new-run-";
const char *const kRunLockName = "run.lock";

class TRunFolder
{
  public:
    ~TRunFolder() { Remove(); }

    QString Path()
    {
        if (!FPath.isEmpty())
            return FPath;
        const QString temp = GetTempDir();
        QByteArray pattern = QFile::encodeName(temp) + kNewRunPrefix + "XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw EVwaError(QStringLiteral("Unable to create a folder in the temporary folder "
                                           "%1: %2")
                                .arg(temp, QString::fromLocal8Bit(std::strerror(errno))));
        const QByteArray lock = pattern + '/' + kRunLockName;
        Lock = open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (Lock < 0 || flock(Lock, LOCK_EX) != 0) {
            const int error = errno;
            QDir(QFile::decodeName(pattern)).removeRecursively();
            throw EVwaError(QStringLiteral("Unable to create a folder in the temporary folder "
                                           "%1: %2")
                                .arg(temp, QString::fromLocal8Bit(std::strerror(error))));
        }
        QByteArray named = pattern;
        named.replace(named.lastIndexOf(kNewRunPrefix), qstrlen(kNewRunPrefix), kRunPrefix);
        if (rename(pattern.constData(), named.constData()) != 0)
            named = pattern;
        FPath = QFile::decodeName(named) + QLatin1Char('/');
        return FPath;
    }

    void Remove()
    {
        if (FPath.isEmpty())
            return;
        QDir(FPath).removeRecursively();
        close(Lock);
        Lock = -1;
        FPath.clear();
    }

  private:
    QString FPath;
    int Lock = -1;
};

TRunFolder &RunFolder()
{
    static TRunFolder folder;
    return folder;
}

// Whether the run that made `folder` has ended: its lock can be taken.
bool RunHasEnded(const QByteArray &folder)
{
    const int fd = open((folder + '/' + kRunLockName).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    const bool ended = flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return ended;
}

} // namespace

QString RunTempDir()
{
    return RunFolder().Path();
}

void RemoveRunTempDir()
{
    RunFolder().Remove();
}

void RemoveDeadRunFolders()
{
    QString temp;
    try {
        temp = GetTempDir();
    } catch (const EVwaError &) {
        return; // nothing of ours can be there
    }
    const QDir dir(temp);
    const QStringList names =
        dir.entryList({QLatin1String(kRunPrefix) + QLatin1Char('*'),
                       QLatin1String(kNewRunPrefix) + QLatin1Char('*')},
                      QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        // A folder still being made may not hold its lock yet: only one
        // left for a minute is taken for a dead run's.
        if (name.startsWith(QLatin1String(kNewRunPrefix)) &&
            QFileInfo(path).lastModified().secsTo(QDateTime::currentDateTime()) < 60)
            continue;
        if (RunHasEnded(QFile::encodeName(path)))
            QDir(path).removeRecursively();
    }
    // Earlier versions made their files right in the temporary folder and
    // held no lock: what is left of them after an hour is a dead run's.
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    for (const QFileInfo &left :
         dir.entryInfoList({QStringLiteral("make-??????"), QStringLiteral("voice-??????.wav")},
                           QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (left.lastModified() > hourAgo)
            continue;
        if (left.isDir())
            QDir(left.filePath()).removeRecursively();
        else
            QFile::remove(left.filePath());
    }
}

bool FileSystemIsFull(const QString &folder)
{
    struct statvfs fs {
    };
    if (statvfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return false;
    // The superuser may use the blocks kept back for it.
    const auto blocks = geteuid() == 0 ? fs.f_bfree : fs.f_bavail;
    return quint64(blocks) * fs.f_frsize < 64 * 1024;
}
