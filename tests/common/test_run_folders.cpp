// The run's own folder in the private temporary folder: it goes with the
// run, and what runs that were killed left is removed by the next start,
// while the folders of runs still going are left alone.

#include "common/TempDir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

class RunFolders : public testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(Root.isValid());
        OldRuntime = qgetenv("XDG_RUNTIME_DIR");
        ASSERT_TRUE(QFile::setPermissions(Root.path(),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Root.path()));
    }
    void TearDown() override
    {
        RemoveRunTempDir();
        qputenv("XDG_RUNTIME_DIR", OldRuntime);
    }

    // A run in another process that makes its folder and a file in it,
    // then ends at once without cleaning up (`wait` false, as if killed) or
    // waits until `release` is written to.
    pid_t OtherRun(bool wait, int release = -1)
    {
        int made[2];
        EXPECT_EQ(pipe(made), 0);
        const pid_t child = fork();
        if (child == 0) {
            QFile file(RunTempDir() + QStringLiteral("voice-123456.wav"));
            if (!file.open(QIODevice::WriteOnly))
                _exit(1);
            file.write("converted voice");
            file.close();
            char c = 1;
            if (write(made[1], &c, 1) != 1)
                _exit(1);
            if (wait && read(release, &c, 1) != 1)
                _exit(1);
            _exit(0); // no clean-up, as a killed run
        }
        char c = 0;
        EXPECT_EQ(read(made[0], &c, 1), 1);
        close(made[0]);
        close(made[1]);
        if (!wait)
            waitpid(child, nullptr, 0);
        return child;
    }

    QStringList Entries() const
    {
        return QDir(GetTempDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir Root;
    QByteArray OldRuntime;
};

} // namespace

TEST_F(RunFolders, TheRunsFolderIsItsOwnAndGoesWithIt)
{
    const QString folder = RunTempDir();
    EXPECT_TRUE(folder.startsWith(GetTempDir() + QStringLiteral("run-"))) << folder.toStdString();
    EXPECT_TRUE(folder.endsWith(QLatin1Char('/')));
    EXPECT_EQ(RunTempDir(), folder);
    QFile file(folder + QStringLiteral("voice.wav"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // This run goes on: its folder is not taken for a dead one.
    RemoveDeadRunFolders();
    EXPECT_TRUE(QFileInfo::exists(file.fileName()));
    RemoveRunTempDir();
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(' ').toStdString();
}

TEST_F(RunFolders, WhatKilledRunsLeftIsRemovedAndRunsGoingOnKeepTheirs)
{
    OtherRun(false);
    OtherRun(false);
    int release[2];
    ASSERT_EQ(pipe(release), 0);
    const pid_t going = OtherRun(true, release[0]);
    ASSERT_EQ(Entries().size(), 3) << Entries().join(' ').toStdString();
    // What an earlier version left right in the temporary folder, an hour
    // ago and just now.
    const QString old = GetTempDir() + QStringLiteral("voice-abcdef.wav");
    const QString fresh = GetTempDir() + QStringLiteral("make-ghijkl");
    QFile oldFile(old);
    ASSERT_TRUE(oldFile.open(QIODevice::WriteOnly));
    oldFile.setFileTime(QDateTime::currentDateTime().addSecs(-7200),
                        QFileDevice::FileModificationTime);
    oldFile.close();
    ASSERT_TRUE(QDir().mkpath(fresh));

    RemoveDeadRunFolders();
    const QStringList left = Entries();
    EXPECT_EQ(left.size(), 2) << left.join(' ').toStdString();
    EXPECT_TRUE(left.contains(QStringLiteral("make-ghijkl")));
    EXPECT_FALSE(left.contains(QStringLiteral("voice-abcdef.wav")));

    char c = 1;
    ASSERT_EQ(write(release[1], &c, 1), 1);
    waitpid(going, nullptr, 0);
    RemoveDeadRunFolders();
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("make-ghijkl")});
}
