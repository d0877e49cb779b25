#include "package/PackageStaging.h"

#include "common/Interruption.h"
#include "package/PackageFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

const char *const kStagingPrefix = ".VantorWebAudio-staging-";
const char *const kLockName = ".VantorWebAudio.lock";
const char *const kOwnerName = "owner.lock";
const char *const kFilesName = "files";
const char *const kOldName = "old";
const char *const kJournalName = "journal";
const QByteArray kJournalHeader = "VantorWebAudio staging journal 1\n";

QByteArray Native(const QString &path)
{
    return QFile::encodeName(path);
}

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

[[noreturn]] void ThrowFile(const QString &userPath, int error)
{
    throw EFCreateError(
        QCoreApplication::translate("PackageStaging", "Cannot create file \"%1\": %2")
            .arg(userPath, Reason(error)));
}

[[noreturn]] void ThrowFilesIn(const QString &folder, int error)
{
    throw EFCreateError(
        QCoreApplication::translate("PackageStaging", "Cannot create files in folder \"%1\": %2")
            .arg(folder, Reason(error)));
}

[[noreturn]] void ThrowFolder(const QString &userPath, int error)
{
    throw EFCreateError(
        QCoreApplication::translate("PackageStaging", "Cannot create folder \"%1\": %2")
            .arg(userPath, Reason(error)));
}

// Writes what the file system holds of a file or folder through to the disk.
int SyncPath(const QByteArray &path)
{
    const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int result = fsync(fd) == 0 ? 0 : errno;
    close(fd);
    // Some file systems cannot sync a folder; that is no failure.
    return result == EINVAL || result == EROFS ? 0 : result;
}

bool Exists(const QByteArray &path)
{
    struct stat st {
    };
    return lstat(path.constData(), &st) == 0;
}

// The lock that serialises commits into one folder. The file is removed
// when the lock is let go; a writer that was waiting on the removed file
// finds it gone and takes a new one.
class TParentLock
{
  public:
    explicit TParentLock(const QByteArray &parent) : Path(parent + kLockName)
    {
        for (;;) {
            Fd = open(Path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            if (Fd < 0)
                Fd = open(Path.constData(), O_RDONLY | O_CLOEXEC);
            if (Fd < 0)
                return; // nothing can be written there; the writes will say why
            while (flock(Fd, LOCK_EX) != 0) {
                if (errno != EINTR) {
                    // A file system without locks: go on unserialised.
                    close(Fd);
                    Fd = -1;
                    return;
                }
                if (InterruptSignal() != 0) {
                    close(Fd);
                    Fd = -1;
                    ThrowIfInterrupted();
                }
            }
            struct stat held {
            }, named{};
            if (fstat(Fd, &held) == 0 && stat(Path.constData(), &named) == 0 &&
                held.st_ino == named.st_ino && held.st_dev == named.st_dev)
                return;
            close(Fd);
        }
    }

    ~TParentLock()
    {
        if (Fd < 0)
            return;
        unlink(Path.constData());
        close(Fd);
    }

    TParentLock(const TParentLock &) = delete;
    TParentLock &operator=(const TParentLock &) = delete;

  private:
    QByteArray Path;
    int Fd = -1;
};

struct TJournal {
    QList<QByteArray> Folders; // made by the commit
    QList<QByteArray> Files;   // put in place, in order
};

QByteArray JournalText(const TJournal &journal)
{
    QByteArray text = kJournalHeader;
    for (const QByteArray &folder : journal.Folders)
        text += "folder " + folder.toPercentEncoding() + '\n';
    for (const QByteArray &file : journal.Files)
        text += "file " + file.toPercentEncoding() + '\n';
    return text;
}

bool ReadJournal(const QByteArray &path, TJournal &journal)
{
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.readAll();
    if (!text.startsWith(kJournalHeader))
        return false;
    for (const QByteArray &line : text.mid(kJournalHeader.size()).split('\n')) {
        if (line.startsWith("folder "))
            journal.Folders << QByteArray::fromPercentEncoding(line.mid(7));
        else if (line.startsWith("file "))
            journal.Files << QByteArray::fromPercentEncoding(line.mid(5));
    }
    return true;
}

// True when `target` is a plain file that holds exactly the bytes of
// `staged`.
bool SameBytes(const QByteArray &staged, const QByteArray &target)
{
    struct stat a {
    }, b{};
    if (lstat(staged.constData(), &a) != 0 || lstat(target.constData(), &b) != 0 ||
        !S_ISREG(b.st_mode) || a.st_size != b.st_size)
        return false;
    QFile one(QFile::decodeName(staged)), two(QFile::decodeName(target));
    if (!one.open(QIODevice::ReadOnly) || !two.open(QIODevice::ReadOnly))
        return false;
    while (!one.atEnd()) {
        const QByteArray x = one.read(1 << 16), y = two.read(1 << 16);
        if (x.isEmpty() || x != y)
            return false;
    }
    return two.atEnd();
}

// A relative path that stays inside the folder it is taken from.
bool IsInside(const QByteArray &relative)
{
    if (relative.isEmpty() || relative.startsWith('/'))
        return false;
    for (const QByteArray &part : relative.split('/'))
        if (part.isEmpty() || part == "." || part == "..")
            return false;
    return true;
}

// Undoes a commit into `parent` (ending in '/'), from the last step back: a file that was renamed
// over gets its old name back, a file that was new there is removed, a folder the commit made goes
// when it is empty. Returns the first failure's errno and path, 0 when all went back.
int Undo(const QByteArray &parent, const QByteArray &staging, const TJournal &journal,
         QByteArray &failedPath)
{
    int failure = 0;
    for (auto file = journal.Files.crbegin(); file != journal.Files.crend(); ++file) {
        if (!IsInside(*file))
            continue;
        const QByteArray target = parent + *file;
        const QByteArray old = staging + '/' + kOldName + '/' + *file;
        const QByteArray staged = staging + '/' + kFilesName + '/' + *file;
        if (Exists(old)) {
            if (rename(old.constData(), target.constData()) != 0 && failure == 0) {
                failure = errno;
                failedPath = target;
            }
        } else if (!Exists(staged)) {
            if (unlink(target.constData()) != 0 && errno != ENOENT && failure == 0) {
                failure = errno;
                failedPath = target;
            }
        }
    }
    for (auto folder = journal.Folders.crbegin(); folder != journal.Folders.crend(); ++folder)
        if (IsInside(*folder))
            rmdir((parent + *folder).constData());
    return failure;
}

// Removes the staging folders that writers into `parent` (ending in '/')
// left when they died, first undoing a commit that one was in the middle
// of. A staging folder whose writer runs on holds its owner lock and is
// left alone. Runs under the parent's lock.
void RemoveDeadStagings(const QByteArray &parent)
{
    DIR *dir = opendir(parent.constData());
    if (!dir)
        return;
    QList<QByteArray> dead;
    while (const dirent *entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(kStagingPrefix))
            continue;
        const QByteArray staging = parent + name;
        struct stat st {
        };
        if (lstat(staging.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            continue;
        const int owner = open((staging + '/' + kOwnerName).constData(), O_RDONLY | O_CLOEXEC);
        if (owner >= 0) {
            const bool alive = flock(owner, LOCK_EX | LOCK_NB) != 0;
            close(owner);
            if (alive)
                continue;
        }
        dead << staging;
    }
    closedir(dir);
    for (const QByteArray &staging : dead) {
        TJournal journal;
        if (ReadJournal(staging + '/' + kJournalName, journal)) {
            QByteArray failed;
            if (Undo(parent, staging, journal, failed) != 0)
                continue; // kept, so that the earlier files are not lost
        }
        QDir(QFile::decodeName(staging)).removeRecursively();
    }
}

// Makes the folder and every missing parent; returns those it made,
// innermost first. Throws as CreateFolder does.
QStringList MakeFolders(const QString &folder)
{
    QStringList missing;
    QString path = QDir::cleanPath(JoinPath(folder, QString()));
    while (!path.isEmpty() && !Exists(Native(path))) {
        missing.prepend(path);
        const QString up = QFileInfo(path).path();
        if (up == path)
            break;
        path = up;
    }
    QStringList made;
    for (const QString &each : missing) {
        if (mkdir(Native(each).constData(), 0777) != 0 && errno != EEXIST) {
            const int error = errno;
            for (const QString &undo : made)
                rmdir(Native(undo).constData());
            ThrowFolder(folder, error);
        }
        made.prepend(each);
    }
    if (!QFileInfo(folder).isDir())
        ThrowFolder(folder, ENOTDIR);
    return made;
}

} // namespace

std::function<void(int)> &TPackageStaging::BeforeRename()
{
    static std::function<void(int)> hook;
    return hook;
}

bool &TPackageStaging::UseHardLinks()
{
    static bool use = true;
    return use;
}

TPackageStaging::TPackageStaging(const QString &parentFolder) : FParent(parentFolder)
{
    CreatedFolders = MakeFolders(parentFolder);
    const QByteArray parent = Native(JoinPath(parentFolder, QString()));
    try {
        TParentLock lock(parent);
        RemoveDeadStagings(parent);
        QByteArray pattern = parent + kStagingPrefix + "XXXXXX";
        if (!mkdtemp(pattern.data()))
            ThrowFilesIn(parentFolder, errno);
        OwnerLock =
            open((pattern + '/' + kOwnerName).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (OwnerLock < 0 || flock(OwnerLock, LOCK_EX) != 0 ||
            mkdir((pattern + '/' + kFilesName).constData(), 0700) != 0) {
            const int error = errno;
            QDir(QFile::decodeName(pattern)).removeRecursively();
            ThrowFilesIn(parentFolder, error);
        }
        // Absolute, so that every staged path has it as its beginning.
        FStaging = QFileInfo(QFile::decodeName(pattern)).absoluteFilePath();
        FRoot = FStaging + QLatin1Char('/') + QLatin1String(kFilesName);
    } catch (...) {
        for (const QString &folder : CreatedFolders)
            rmdir(Native(folder).constData());
        if (OwnerLock >= 0)
            close(OwnerLock);
        throw;
    }
}

TPackageStaging::~TPackageStaging()
{
    if (!KeepStaging && !Committed)
        QDir(FStaging).removeRecursively();
    close(OwnerLock);
    if (!Committed)
        for (const QString &folder : CreatedFolders)
            if (rmdir(Native(folder).constData()) != 0)
                break;
}

QString TPackageStaging::ForUser(const QString &text) const
{
    QString result = text;
    return result.replace(FRoot + QLatin1Char('/'), JoinPath(FParent, QString()));
}

void TPackageStaging::Commit(const QStringList &files)
{
    const QByteArray parent = Native(JoinPath(FParent, QString()));
    const QByteArray staging = Native(FStaging);
    const auto userPath = [&](const QByteArray &relative) {
        return JoinPath(FParent, QFile::decodeName(relative));
    };

    // Every file is there whole and on the disk before anything moves.
    QList<QByteArray> relatives;
    QList<QByteArray> folders; // of the files, relative, each once
    for (const QString &file : files) {
        const QByteArray relative = Native(file);
        if (!IsInside(relative))
            throw EFCreateError(
                QCoreApplication::translate("PackageStaging",
                                            "Cannot create file \"%1\": not a place inside "
                                            "the folder")
                    .arg(userPath(relative)));
        relatives << relative;
        const QByteArray staged = Native(FRoot) + '/' + relative;
        struct stat st {
        };
        if (lstat(staged.constData(), &st) != 0)
            ThrowFile(userPath(relative), errno);
        if (!S_ISREG(st.st_mode) || st.st_size == 0)
            throw EFCreateError(
                QCoreApplication::translate("PackageStaging",
                                            "Cannot create file \"%1\": it was not written "
                                            "whole")
                    .arg(userPath(relative)));
        if (const int error = SyncPath(staged))
            ThrowFile(userPath(relative), error);
        const qsizetype slash = relative.lastIndexOf('/');
        if (slash > 0 && !folders.contains(relative.left(slash)))
            folders << relative.left(slash);
    }
    for (const QByteArray &folder : folders)
        if (const int error = SyncPath(Native(FRoot) + '/' + folder))
            ThrowFolder(userPath(folder), error);
    if (const int error = SyncPath(Native(FRoot)))
        ThrowFolder(FParent, error);

    TParentLock lock(parent);
    RemoveDeadStagings(parent);
    ThrowIfInterrupted();

    // A file whose place already holds its bytes stays as it is (its times,
    // its links): a package written again without a change rewrites
    // nothing, and one with a new colour only its setup.xml.
    relatives.removeIf([&](const QByteArray &relative) {
        return SameBytes(Native(FRoot) + '/' + relative, parent + relative);
    });

    // The places: the package folder is made when missing; no folder may
    // stand where a file goes. Each file renamed over keeps a second name
    // in the staging folder until the commit is through.
    TJournal journal;
    if (mkdir((staging + '/' + kOldName).constData(), 0700) != 0 && errno != EEXIST)
        ThrowFilesIn(FParent, errno);
    for (const QByteArray &folder : folders) {
        struct stat st {
        };
        const QByteArray target = parent + folder;
        if (lstat(target.constData(), &st) != 0) {
            if (errno != ENOENT)
                ThrowFolder(userPath(folder), errno);
            journal.Folders << folder;
        } else if (!S_ISDIR(st.st_mode) &&
                   !(S_ISLNK(st.st_mode) && QFileInfo(QFile::decodeName(target)).isDir())) {
            ThrowFolder(userPath(folder), EEXIST);
        }
        if (mkdir((staging + '/' + kOldName + '/' + folder).constData(), 0700) != 0 &&
            errno != EEXIST)
            ThrowFolder(userPath(folder), errno);
    }
    std::vector<bool> moveAside(std::size_t(relatives.size()), false);
    for (qsizetype i = 0; i < relatives.size(); ++i) {
        const QByteArray target = parent + relatives[i];
        struct stat st {
        };
        if (lstat(target.constData(), &st) != 0) {
            if (errno != ENOENT)
                ThrowFile(userPath(relatives[i]), errno);
            continue;
        }
        if (S_ISDIR(st.st_mode))
            ThrowFile(userPath(relatives[i]), EISDIR);
        // The new file keeps the access rights the owner gave the old one.
        if (S_ISREG(st.st_mode))
            chmod((Native(FRoot) + '/' + relatives[i]).constData(), st.st_mode & 07777);
        const QByteArray old = staging + '/' + kOldName + '/' + relatives[i];
        if (!UseHardLinks() || link(target.constData(), old.constData()) != 0) {
            if (UseHardLinks() &&
                (errno == ENOSPC || errno == EIO || errno == EDQUOT || errno == EROFS))
                ThrowFile(userPath(relatives[i]), errno);
            moveAside[std::size_t(i)] = true; // no hard links here
        }
    }
    journal.Files = relatives;
    {
        const QByteArray path = staging + '/' + kJournalName;
        const QByteArray text = JournalText(journal);
        const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0 || write(fd, text.constData(), size_t(text.size())) != text.size() ||
            fsync(fd) != 0) {
            const int error = errno;
            if (fd >= 0)
                close(fd);
            ThrowFile(userPath(relatives.value(0)), error);
        }
        close(fd);
        if (const int error = SyncPath(staging))
            ThrowFile(userPath(relatives.value(0)), error);
    }

    // The renames run to their end or are undone, whatever signal comes.
    TSignalsHeld held;
    try {
        for (const QByteArray &folder : journal.Folders)
            if (mkdir((parent + folder).constData(), 0777) != 0 && errno != EEXIST)
                ThrowFolder(userPath(folder), errno);
        for (qsizetype i = 0; i < relatives.size(); ++i) {
            if (BeforeRename())
                BeforeRename()(int(i));
            const QByteArray target = parent + relatives[i];
            if (moveAside[std::size_t(i)] &&
                rename(target.constData(),
                       (staging + '/' + kOldName + '/' + relatives[i]).constData()) != 0)
                ThrowFile(userPath(relatives[i]), errno);
            if (rename((Native(FRoot) + '/' + relatives[i]).constData(), target.constData()) != 0)
                ThrowFile(userPath(relatives[i]), errno);
        }
        for (const QByteArray &folder : folders)
            if (const int error = SyncPath(parent + folder))
                ThrowFolder(userPath(folder), error);
        if (const int error = SyncPath(parent))
            ThrowFolder(FParent, error);
    } catch (const EVwaError &e) {
        QByteArray failed;
        const int error = Undo(parent, staging, journal, failed);
        if (error == 0) {
            unlink((staging + '/' + kJournalName).constData());
            throw;
        }
        // The staging folder stays with its journal: the next writer into
        // the folder tries again to put the earlier files back.
        KeepStaging = true;
        throw EFCreateError(
            QCoreApplication::translate("PackageStaging",
                                        "%1; putting the earlier file \"%2\" back failed too: %3")
                .arg(e.Message(), QFile::decodeName(failed), Reason(error)));
    }
    // The commit is through once its journal is gone; the earlier files'
    // second names go with the staging folder.
    unlink((staging + '/' + kJournalName).constData());
    SyncPath(staging);
    Committed = true;
    QDir(FStaging).removeRecursively();
}
