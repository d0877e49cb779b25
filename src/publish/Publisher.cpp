#include "publish/Publisher.h"

#include "package/EmbedCode.h"
#include "package/PackageReader.h"
#include "package/PackageWriter.h"
#include "package/WebAddress.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace
{

constexpr const char *kLockFolder = ".VantorWebAudio-lock";
constexpr const char *kJournal = ".VantorWebAudio-journal";
constexpr const char *kManifest = ".VantorWebAudio-manifest";
// A lock whose holder has not shown itself for this long is taken over.
constexpr qint64 kStaleLockSeconds = 600;

// Where each file's bytes wait on the server, and where SFTP keeps the
// earlier file while its successor takes its name.
QString TemporaryName(const QString &name, const QString &remotePath)
{
    const QString base = remotePath.contains(QLatin1Char('/'))
                             ? remotePath.section(QLatin1Char('/'), -1)
                             : QStringLiteral("sample-page.html");
    return name + QStringLiteral("/.VantorWebAudio-upload-") + base;
}

QString AsideName(const QString &name, const QString &remotePath)
{
    const QString base = remotePath.contains(QLatin1Char('/'))
                             ? remotePath.section(QLatin1Char('/'), -1)
                             : QStringLiteral("sample-page.html");
    return name + QStringLiteral("/.VantorWebAudio-old-") + base;
}

QByteArray FileSha256(const QString &path, qint64 &size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EPublishError(
            QCoreApplication::translate("Publisher", "The package's file \"%1\" cannot be read: %2")
                .arg(path, file.errorString()));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        throw EPublishError(
            QCoreApplication::translate("Publisher", "The package's file \"%1\" cannot be read: %2")
                .arg(path, file.errorString()));
    size = file.size();
    return hash.result();
}

// The order of putting in place: what the player loads later first, then
// setup.xml, then the embed script (which names everything else), then the
// pages that load the script (the frame page, the sample page).
int PlacingRank(const QString &remotePath)
{
    const QString base = remotePath.section(QLatin1Char('/'), -1);
    if (base.endsWith(QLatin1String(".html")))
        return 3;
    if (base == QLatin1String(kScriptFileName))
        return 2;
    if (base == QLatin1String("setup.xml"))
        return 1;
    return 0;
}

QString HostName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return QStringLiteral("localhost");
    return QString::fromUtf8(name);
}

// The locks this process holds, by their token: one left by a publish of
// this process that could not let go of it (its connection was lost) is
// not waited for.
QSet<QByteArray> &HeldLocks()
{
    static QSet<QByteArray> held;
    return held;
}

QMutex &HeldLocksMutex()
{
    static QMutex mutex;
    return mutex;
}

QByteArray LockOwnerText(const QByteArray &token)
{
    return QByteArray::number(QDateTime::currentSecsSinceEpoch()) + ' ' + HostName().toUtf8() +
           ' ' + QByteArray::number(QCoreApplication::applicationPid()) + ' ' + token + '\n';
}

// Whether the lock's owner is gone: a process of this computer that no
// longer runs (or this one, where that publish has ended), or an owner that
// has not shown itself for ten minutes.
bool OwnerIsGone(const QByteArray &owner)
{
    const QList<QByteArray> parts = owner.trimmed().split(' ');
    if (parts.size() != 4)
        return true;
    bool ok = false;
    const qint64 since = parts[0].toLongLong(&ok);
    if (!ok || QDateTime::currentSecsSinceEpoch() - since > kStaleLockSeconds)
        return true;
    if (QString::fromUtf8(parts[1]) == HostName()) {
        const qint64 pid = parts[2].toLongLong(&ok);
        if (ok && pid == QCoreApplication::applicationPid()) {
            const QMutexLocker locked(&HeldLocksMutex());
            return !HeldLocks().contains(parts[3]);
        }
        if (ok && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            return true;
    }
    return false;
}

} // namespace

std::function<void(int)> &TPublisher::BeforePlacing()
{
    static std::function<void(int)> hook;
    return hook;
}

QList<TPublishFile> PackageFilesToPublish(const QString &packageFolder)
{
    const QFileInfo folderInfo(packageFolder);
    if (!folderInfo.isDir())
        throw EPublishError(QCoreApplication::translate("Publisher", "\"%1\" is no package folder")
                                .arg(packageFolder));
    const QString name = folderInfo.fileName();
    QList<TPublishFile> files;
    const auto add = [&](const QFileInfo &info, const QString &remotePath) {
        if (info.isSymLink())
            throw EPublishError(
                QCoreApplication::translate(
                    "Publisher",
                    "The package's file \"%1\" is a link (to \"%2\"): only the package's own "
                    "files are published, so replace the link by the file itself.")
                    .arg(info.filePath(), info.symLinkTarget()));
        if (!info.isFile())
            return;
        TPublishFile file;
        file.LocalPath = info.filePath();
        file.RemotePath = remotePath;
        file.Sha256 = FileSha256(file.LocalPath, file.Size);
        files << file;
    };
    const QDir folder(packageFolder);
    const QFileInfoList entries =
        folder.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &info : entries) {
        const QString file = info.fileName();
        if (file == QLatin1String("setup.xml") || file.startsWith(QLatin1String("VantorWebAudio")))
            add(info, name + QLatin1Char('/') + file);
    }
    if (files.isEmpty() || std::none_of(files.cbegin(), files.cend(), [](const TPublishFile &f) {
            return f.RemotePath.endsWith(QLatin1String("/setup.xml"));
        }))
        throw EPublishError(QCoreApplication::translate(
                                "Publisher", "\"%1\" holds no player package (no setup.xml)")
                                .arg(packageFolder));
    const QFileInfo page(folderInfo.dir().filePath(QStringLiteral("VantorWebAudio-") + name +
                                                   QStringLiteral(".html")));
    if (page.exists() || page.isSymLink())
        add(page, page.fileName());
    std::stable_sort(files.begin(), files.end(), [](const TPublishFile &a, const TPublishFile &b) {
        return PlacingRank(a.RemotePath) < PlacingRank(b.RemotePath);
    });
    return files;
}

bool GivePackageWebAddress(const QString &packageFolder, const QString &webAddress)
{
    TSavedPackage saved = ReadPlayerPackage(packageFolder);
    const QString address = NormalizedWebAddress(webAddress);
    if (saved.Settings.WebAddress == address)
        return false;
    saved.Settings.WebAddress = address;
    TPackageServices services;
    services.SaveRecording = [&] { return saved.VoiceFile; };
    services.EncodingChoices = [&] { return saved.Encoding; };
    services.EncodeToMP3 = [](const QString &, const QString &, const std::function<void()> &) {
        throw EPublishError(QCoreApplication::translate(
            "Publisher", "The package's voice would have to be encoded again"));
    };
    services.ShowScriptTag = [](const QString &) {};
    QStringList packageFiles;
    QString samplePage;
    TPackageWriter writer(packageFiles, samplePage, services);
    writer.WritePlayerPackage(saved.Settings, saved.ProjectFolder, false);
    return true;
}

TPublisher::TPublisher(TRemoteFolder &remote, const QString &packageFolder)
    : Remote(remote), PackageFolder(QDir::cleanPath(packageFolder)),
      Name(QFileInfo(PackageFolder).fileName())
{
}

namespace
{

// The lock of one package's folder on the server, held while it lives.
class TRemoteLock
{
  public:
    TRemoteLock(TRemoteFolder &remote, const QString &name, const std::function<bool()> &cancelled,
                const std::function<void()> &waiting)
        : Remote(remote), Folder(name + QLatin1Char('/') + QLatin1String(kLockFolder)),
          Owner(Folder + QStringLiteral("/owner")),
          Token(QUuid::createUuid().toByteArray(QUuid::Id128))
    {
        {
            const QMutexLocker locked(&HeldLocksMutex());
            HeldLocks().insert(Token);
        }
        QElapsedTimer withoutOwner;
        for (;;) {
            if (Remote.MakeFolder(Folder)) {
                Remote.Put(Owner, LockOwnerText(Token));
                return;
            }
            QByteArray owner;
            const bool hasOwner = Remote.Fetch(Owner, owner, 4096);
            if (hasOwner)
                withoutOwner.invalidate();
            else if (!withoutOwner.isValid())
                withoutOwner.start();
            // An owner that never wrote itself died between its two steps.
            if ((hasOwner && OwnerIsGone(owner)) || (!hasOwner && withoutOwner.elapsed() > 30000)) {
                Remote.Remove(Owner);
                Remote.RemoveFolder(Folder);
                continue;
            }
            waiting();
            for (int i = 0; i < 10; ++i) {
                if (cancelled && cancelled())
                    throw ERemoteError(
                        ERemoteError::Cancelled,
                        QCoreApplication::translate("Publisher", "The publish was cancelled."));
                QThread::msleep(100);
            }
        }
    }
    ~TRemoteLock()
    {
        {
            const QMutexLocker locked(&HeldLocksMutex());
            HeldLocks().remove(Token);
        }
        // Let go of the lock also after Cancel.
        Remote.Cancelled = {};
        try {
            Remote.Remove(Owner);
            Remote.RemoveFolder(Folder);
        } catch (const EVwaError &) {
            // A lock left behind is taken over by the next publish.
        }
    }
    // Shows that its holder is still at work.
    void Refresh() { Remote.Put(Owner, LockOwnerText(Token)); }

  private:
    TRemoteFolder &Remote;
    QString Folder;
    QString Owner;
    QByteArray Token;
};

} // namespace

TPublishReport TPublisher::Publish()
{
    TPublishReport report;
    TPublishProgress progress;
    const auto show = [&](TPublishProgress::TStage stage) {
        progress.Stage = stage;
        if (OnProgress)
            OnProgress(progress);
    };
    const auto cancelled = [&] { return Cancelled && Cancelled(); };
    const auto stopIfCancelled = [&] {
        if (cancelled())
            throw ERemoteError(
                ERemoteError::Cancelled,
                QCoreApplication::translate("Publisher", "The publish was cancelled."));
    };

    const QList<TPublishFile> files = PackageFilesToPublish(PackageFolder);
    Remote.Cancelled = cancelled;
    show(TPublishProgress::Connecting);
    Remote.Check(false);
    stopIfCancelled();
    Remote.MakeFolder(Name);
    TRemoteLock lock(Remote, Name, cancelled, [&] { show(TPublishProgress::Waiting); });

    const QString journalPath = Name + QLatin1Char('/') + QLatin1String(kJournal);
    const QString manifestPath = Name + QLatin1Char('/') + QLatin1String(kManifest);

    // Puts one sent file in its place.
    const auto place = [&](const QString &remotePath, bool existed) {
        const QString temporary = TemporaryName(Name, remotePath);
        if (Remote.ReplacesOnRename()) {
            Remote.Rename(temporary, remotePath);
            return;
        }
        const QString aside = AsideName(Name, remotePath);
        if (existed) {
            try {
                Remote.Rename(remotePath, aside);
            } catch (const ERemoteError &error) {
                if (error.Kind() != ERemoteError::NotWritable)
                    throw;
                // One left aside by a publish that was cut off.
                Remote.Remove(aside);
                Remote.Rename(remotePath, aside);
            }
        }
        try {
            Remote.Rename(temporary, remotePath);
        } catch (const EVwaError &) {
            if (existed)
                Remote.Rename(aside, remotePath);
            throw;
        }
        if (existed)
            Remote.Remove(aside);
    };

    // A publish cut off earlier: one that was still sending leaves only
    // temporary files to remove; one that was putting files in place is
    // finished, since all it sent had been checked.
    QByteArray journalText;
    if (Remote.Fetch(journalPath, journalText, kMaxManifestBytes)) {
        TPublishManifest journal;
        if (ParseManifest(journalText, Name, journal) &&
            journal.State == QLatin1String("placing")) {
            show(TPublishProgress::Placing);
            for (const TManifestEntry &entry : journal.Entries) {
                const QString temporary = TemporaryName(Name, entry.Path);
                if (Remote.SizeOf(temporary) != entry.Size)
                    continue;
                place(entry.Path, Remote.SizeOf(entry.Path) >= 0);
                if (!Remote.ReplacesOnRename())
                    Remote.Remove(AsideName(Name, entry.Path));
            }
            TPublishManifest finished;
            finished.Entries = journal.Entries;
            Remote.Put(manifestPath, finished.Text());
            report.Finished = true;
        } else {
            for (const TManifestEntry &entry : journal.Entries)
                Remote.Remove(TemporaryName(Name, entry.Path));
        }
        Remote.Remove(journalPath);
    }

    // What the server holds: the last manifest, where the server's sizes
    // agree with it.
    show(TPublishProgress::Comparing);
    TPublishManifest earlier;
    QByteArray manifestText;
    if (Remote.Fetch(manifestPath, manifestText, kMaxManifestBytes))
        ParseManifest(manifestText, Name, earlier);
    QList<TPublishFile> toSend;
    QHash<QString, bool> existed;
    for (const TPublishFile &file : files) {
        stopIfCancelled();
        const qint64 remoteSize = Remote.SizeOf(file.RemotePath);
        existed[file.RemotePath] = remoteSize >= 0;
        const TManifestEntry *kept = earlier.Find(file.RemotePath);
        if (kept && kept->Size == file.Size && kept->Sha256 == file.Sha256 &&
            remoteSize == file.Size) {
            report.Unchanged << file.RemotePath;
            continue;
        }
        toSend << file;
        progress.BytesToSend += file.Size;
    }
    progress.FilesToSend = int(toSend.size());

    TPublishManifest now;
    for (const TPublishFile &file : files)
        now.Entries << TManifestEntry{file.RemotePath, file.Size, file.Sha256};
    // Files of the earlier publish that the package no longer has.
    QList<TManifestEntry> gone;
    for (const TManifestEntry &entry : earlier.Entries)
        if (!now.Find(entry.Path))
            gone << entry;
    if (toSend.isEmpty() && gone.isEmpty() && !report.Finished) {
        show(TPublishProgress::Finished);
        return report;
    }

    // Sending, under temporary names; the journal lets the next publish
    // remove them should this one be cut off.
    TPublishManifest journal;
    journal.State = QStringLiteral("sending");
    for (const TPublishFile &file : toSend)
        journal.Entries << TManifestEntry{file.RemotePath, file.Size, file.Sha256};
    bool placing = false;
    const auto removeSent = [&] {
        if (placing)
            return;
        // What was sent goes also after Cancel.
        Remote.Cancelled = {};
        try {
            for (const TPublishFile &file : toSend)
                Remote.Remove(TemporaryName(Name, file.RemotePath));
            Remote.Remove(journalPath);
        } catch (const EVwaError &) {
            // The journal tells the next publish what is left.
        }
    };
    try {
        if (!toSend.isEmpty())
            Remote.Put(journalPath, journal.Text());
        QElapsedTimer clock;
        clock.start();
        for (const TPublishFile &file : toSend) {
            stopIfCancelled();
            progress.File = file.RemotePath;
            show(TPublishProgress::Sending);
            const qint64 before = progress.BytesSent;
            const QString temporary = TemporaryName(Name, file.RemotePath);
            Remote.PutFile(temporary, file.LocalPath, [&](qint64 sent) {
                progress.BytesSent = before + sent;
                const qint64 elapsed = clock.elapsed();
                if (progress.BytesSent > 0 && elapsed > 500)
                    progress.SecondsLeft = int((progress.BytesToSend - progress.BytesSent) *
                                               elapsed / progress.BytesSent / 1000);
                show(TPublishProgress::Sending);
                return !cancelled();
            });
            progress.BytesSent = before + file.Size;
            const qint64 size = Remote.SizeOf(temporary);
            if (size != file.Size)
                throw ERemoteError(ERemoteError::Full,
                                   QCoreApplication::translate(
                                       "Publisher",
                                       "The server %1 kept %2 of the %3 bytes of \"%4\": its disk "
                                       "or your web space may be full. Nothing was changed.")
                                       .arg(Remote.Describe(QString()))
                                       .arg(qMax<qint64>(size, 0))
                                       .arg(file.Size)
                                       .arg(file.RemotePath));
            ++progress.FilesDone;
            report.Sent << file.RemotePath;
            report.BytesSent += file.Size;
            lock.Refresh();
        }
        stopIfCancelled();
        // Placing: the whole new manifest, so that a publish cut off from
        // here on is finished (the files still under temporary names put in
        // place) and its manifest written by the next one.
        journal.State = QStringLiteral("placing");
        journal.Entries = now.Entries;
        Remote.Put(journalPath, journal.Text());
        placing = true;
    } catch (...) {
        removeSent();
        throw;
    }

    // Putting in place: from here on the publish is finished, by this run
    // or the next.
    show(TPublishProgress::Placing);
    int number = 0;
    for (const TPublishFile &file : toSend) {
        if (BeforePlacing())
            BeforePlacing()(number);
        ++number;
        place(file.RemotePath, existed.value(file.RemotePath));
    }
    Remote.Put(manifestPath, now.Text());
    Remote.Remove(journalPath);
    for (const TManifestEntry &entry : gone) {
        // Only what this program put there, as it put it.
        if (Remote.SizeOf(entry.Path) == entry.Size) {
            Remote.Remove(entry.Path);
            report.Removed << entry.Path;
        }
    }
    show(TPublishProgress::Finished);
    return report;
}
