// Whole-or-nothing package writes on their own: a package staged beside
// the earlier one and put in its place. A failure at any rename, or a
// writer killed half way, leaves the earlier package byte for byte; the
// owner's other files are never touched; two writers take turns.

#include "common/VwaError.h"
#include "package/PackageFile.h"
#include "package/PackageStaging.h"
#include "support/FolderSnapshot.h"
#include "support/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using TFiles = std::map<QString, QByteArray>;

// A package's files as the writer lays them out in a parent folder.
TFiles Package(const QByteArray &tag, bool withLoop = false)
{
    TFiles files = {
        {QStringLiteral("Promo/VantorWebAudio.swf"), "movie " + tag},
        {QStringLiteral("Promo/VantorWebAudio.mp3"), "voice " + tag},
        {QStringLiteral("Promo/setup.xml"), "setup " + tag},
        {QStringLiteral("Promo/VantorWebAudio.js"), "script " + tag},
        {QStringLiteral("VantorWebAudio-Promo.html"), "page " + tag},
    };
    if (withLoop)
        files[QStringLiteral("Promo/VantorWebAudio-loop.mp3")] = "loop " + tag;
    return files;
}

QStringList Names(const TFiles &files)
{
    QStringList names;
    for (const auto &file : files)
        names << file.first;
    return names;
}

void Stage(const TPackageStaging &staging, const TFiles &files)
{
    for (const auto &[name, bytes] : files) {
        const QString path = staging.Root() + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(path).path());
        WriteFileReplacing(path, bytes);
    }
}

class PackageStagingTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(Root.isValid());
        Parent = Root.filePath(QStringLiteral("Sites"));
        TPackageStaging::BeforeRename() = nullptr;
    }
    void TearDown() override
    {
        TPackageStaging::BeforeRename() = nullptr;
        TPackageStaging::UseHardLinks() = true;
    }

    // The earlier package, and beside and among its files the owner's own.
    void MakeEarlierPackage()
    {
        TPackageStaging staging(Parent);
        Stage(staging, Package("old"));
        staging.Commit(Names(Package("old")));
        WriteFileReplacing(Parent + QStringLiteral("/index.html"), "the owner's page");
        WriteFileReplacing(Parent + QStringLiteral("/Promo/notes.txt"), "the owner's notes");
        QDir().mkpath(Parent + QStringLiteral("/Promo/images"));
        WriteFileReplacing(Parent + QStringLiteral("/Promo/images/logo.png"), "logo");
    }

    QTemporaryDir Root;
    QString Parent;
};

} // namespace

TEST_F(PackageStagingTest, CommitPutsThePackageInPlaceAndTouchesNothingElse)
{
    MakeEarlierPackage();
    const QString notes = Parent + QStringLiteral("/Promo/notes.txt");
    const auto inode = [](const QString &path) {
        struct stat st {
        };
        return stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t notesInode = inode(notes);
    // Access rights the owner gave a package file stay with its successor.
    ASSERT_TRUE(QFile::setPermissions(Parent + QStringLiteral("/Promo/setup.xml"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    TFolderSnapshot expected = SnapshotOf(Parent);

    TPackageStaging staging(Parent);
    const TFiles next = Package("new", true);
    Stage(staging, next);
    staging.Commit(Names(next));
    // Without hard links the same comes out.
    TPackageStaging::UseHardLinks() = false;
    TPackageStaging again(Parent);
    Stage(again, next);
    again.Commit(Names(next));

    for (const auto &[name, bytes] : next)
        EXPECT_EQ(ReadFile(Parent + QLatin1Char('/') + name), bytes) << name.toStdString();
    const TFolderSnapshot now = SnapshotOf(Parent);
    for (const auto &[name, bytes] : next)
        expected[name.toStdString()] = now.at(name.toStdString());
    EXPECT_EQ(now, expected);
    EXPECT_EQ(inode(notes), notesInode);
    struct stat st {
    };
    ASSERT_EQ(stat(QFile::encodeName(Parent + QStringLiteral("/Promo/setup.xml")).constData(), &st),
              0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

class FailedRenameTest : public PackageStagingTest,
                         public testing::WithParamInterface<std::tuple<int, bool>>
{
};

// Whichever rename fails, the ones before it are undone: the earlier
// package, the owner's files and nothing else, byte for byte; also where
// the earlier files are moved aside for want of hard links.
TEST_P(FailedRenameTest, PutsTheEarlierPackageBack)
{
    MakeEarlierPackage();
    const TFolderSnapshot before = SnapshotOf(Parent);
    TPackageStaging::UseHardLinks() = std::get<1>(GetParam());
    TPackageStaging::BeforeRename() = [](int rename) {
        if (rename == std::get<0>(GetParam()))
            throw EFCreateError(QStringLiteral("the disk failed"));
    };
    {
        TPackageStaging staging(Parent);
        const TFiles next = Package("new", true); // the loop is new to the folder
        Stage(staging, next);
        EXPECT_THROW(staging.Commit(Names(next)), EFCreateError);
    }
    EXPECT_EQ(SnapshotOf(Parent), before);
}

INSTANTIATE_TEST_SUITE_P(EachRename, FailedRenameTest,
                         testing::Combine(testing::Range(0, 6), testing::Bool()));

// A package new to a folder that did not exist: nothing is left of it, the
// folder neither.
TEST_F(PackageStagingTest, AFailedNewPackageLeavesNothing)
{
    TPackageStaging::BeforeRename() = [](int rename) {
        if (rename == 3)
            throw EFCreateError(QStringLiteral("the disk failed"));
    };
    const QString deeper = Parent + QStringLiteral("/new/site");
    {
        TPackageStaging staging(deeper);
        Stage(staging, Package("new"));
        EXPECT_THROW(staging.Commit(Names(Package("new"))), EFCreateError);
    }
    EXPECT_FALSE(QFileInfo::exists(Parent));
}

// A writer killed in the middle of its renames leaves a mixed package; the
// next writer into the folder puts the earlier one back first. One killed
// before its renames leaves only its staging folder, which goes too.
TEST_F(PackageStagingTest, AWriterKilledHalfWayIsUndoneByTheNext)
{
    for (const auto &[killedAt, hardLinks] :
         {std::pair(-1, true), std::pair(3, true), std::pair(3, false), std::pair(4, false)}) {
        SCOPED_TRACE(killedAt);
        SCOPED_TRACE(hardLinks);
        TPackageStaging::UseHardLinks() = hardLinks;
        QDir(Parent).removeRecursively();
        MakeEarlierPackage();
        const TFolderSnapshot before = SnapshotOf(Parent);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            TPackageStaging::BeforeRename() = [killedAt = killedAt](int rename) {
                if (rename == killedAt)
                    _exit(0);
            };
            TPackageStaging staging(Parent);
            Stage(staging, Package("new", true));
            if (killedAt < 0)
                _exit(0);
            staging.Commit(Names(Package("new", true)));
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const TFolderSnapshot left = SnapshotOf(Parent);
        EXPECT_FALSE(NamesStartingWith(left, ".VantorWebAudio-staging-").empty());
        if (killedAt > 0) {
            EXPECT_EQ(ReadFile(Parent + QStringLiteral("/Promo/VantorWebAudio.js")),
                      QByteArray("script new")); // the mix the next writer finds
        }

        {
            TPackageStaging next(Parent);
        }
        EXPECT_EQ(SnapshotOf(Parent), before);
    }
}

// A folder where a package file goes, or a staged file that is not there
// whole, is found before anything is changed.
TEST_F(PackageStagingTest, WhatCannotBeCommittedIsFoundBeforeAnyChange)
{
    MakeEarlierPackage();
    const QString setupXml = Parent + QStringLiteral("/Promo/setup.xml");
    ASSERT_TRUE(QFile::remove(setupXml));
    ASSERT_TRUE(QDir().mkpath(setupXml));
    WriteFileReplacing(setupXml + QStringLiteral("/kept.txt"), "the owner's");
    TFolderSnapshot before = SnapshotOf(Parent);
    {
        TPackageStaging staging(Parent);
        Stage(staging, Package("new"));
        try {
            staging.Commit(Names(Package("new")));
            FAIL() << "committed";
        } catch (const EFCreateError &e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Cannot create file \"%1\": Is a directory").arg(setupXml));
        }
    }
    EXPECT_EQ(SnapshotOf(Parent), before);

    QDir(setupXml).removeRecursively();
    WriteFileReplacing(setupXml, "setup old");
    before = SnapshotOf(Parent);
    {
        TPackageStaging staging(Parent);
        TFiles next = Package("new");
        next[QStringLiteral("Promo/VantorWebAudio.mp3")] = QByteArray();
        Stage(staging, next);
        try {
            staging.Commit(Names(next));
            FAIL() << "committed";
        } catch (const EFCreateError &e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Cannot create file \"%1/Promo/VantorWebAudio.mp3\": it was "
                                     "not written whole")
                          .arg(Parent));
        }
    }
    EXPECT_EQ(SnapshotOf(Parent), before);
}

namespace
{

// Whether `pid` waits for a lock (a "->" line of /proc/locks names it).
bool WaitsForALock(pid_t pid)
{
    const QList<QByteArray> lines = ReadFile(QStringLiteral("/proc/locks")).split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 5 && fields[1] == "->" && fields[5] == QByteArray::number(pid))
            return true;
    }
    return false;
}

} // namespace

// While one writer commits into a folder, another waits for it, and then
// puts its own package in place whole.
TEST_F(PackageStagingTest, TwoWritersCommitOneAfterTheOther)
{
    MakeEarlierPackage();
    const TFolderSnapshot before = SnapshotOf(Parent);
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TPackageStaging staging(Parent);
        Stage(staging, Package("second"));
        char c = 1;
        if (write(ready[1], &c, 1) != 1 || read(go[0], &c, 1) != 1)
            _exit(2);
        try {
            staging.Commit(Names(Package("second")));
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    // This process commits now: it holds the folder's lock as a writer does.
    const QByteArray lockPath = QFile::encodeName(Parent + QStringLiteral("/.VantorWebAudio.lock"));
    const int lock = open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    ASSERT_EQ(write(go[1], &c, 1), 1);
    while (!WaitsForALock(child))
        QThread::msleep(5);
    TFolderSnapshot now = SnapshotOf(Parent);
    now.erase(".VantorWebAudio.lock");
    for (const std::string &staging : NamesStartingWith(now, ".VantorWebAudio-staging-"))
        now.erase(staging);
    EXPECT_EQ(now, before); // nothing of the second writer's yet
    unlink(lockPath.constData());
    close(lock);

    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (const auto &[name, bytes] : Package("second"))
        EXPECT_EQ(ReadFile(Parent + QLatin1Char('/') + name), bytes) << name.toStdString();
    EXPECT_TRUE(NamesStartingWith(SnapshotOf(Parent), ".VantorWebAudio").empty());
}
