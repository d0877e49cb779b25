// The exit-time deletion list: what is listed goes, what cannot be deleted
// is passed over quietly, and the list is empty afterwards.

#include "common/TempFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

class TempFiles : public testing::Test
{
  protected:
    void SetUp() override { TempFileList().clear(); }
    void TearDown() override { TempFileList().clear(); }

    QString Make(const QString &name)
    {
        const QString path = Dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        return path;
    }

    QTemporaryDir Dir;
};

TEST_F(TempFiles, ListedFilesAreDeletedAtExitAndTheListEmptied)
{
    const QString first = Make(QStringLiteral("a.mp3"));
    const QString second = Make(QStringLiteral("b.mp3"));
    const QString kept = Make(QStringLiteral("kept.mp3"));
    AddTempFile(first);
    AddTempFile(second);
    // Listing a file leaves it alone: the program still plays it.
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(second));

    DeleteTempFiles();
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_FALSE(QFile::exists(second));
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_TRUE(TempFileList().isEmpty());
}

// The audition adds its file at every press: the second deletion finds it
// gone and the files after it are still deleted.
TEST_F(TempFiles, AFileListedTwiceIsDeletedOnceWithoutComplaint)
{
    const QString audition = Make(QStringLiteral("vnw-soundtest.mp3"));
    const QString after = Make(QStringLiteral("after.mp3"));
    AddTempFile(audition);
    AddTempFile(audition);
    AddTempFile(Dir.filePath(QStringLiteral("never-made.mp3")));
    AddTempFile(after);

    EXPECT_NO_THROW(DeleteTempFiles());
    EXPECT_FALSE(QFile::exists(audition));
    EXPECT_FALSE(QFile::exists(after));
    EXPECT_TRUE(TempFileList().isEmpty());
}

// A folder on the list cannot be deleted as a file: it stays, and so does
// everything in it.
TEST_F(TempFiles, WhatCannotBeDeletedStays)
{
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("folder")));
    const QString folder = Dir.filePath(QStringLiteral("folder"));
    const QString after = Make(QStringLiteral("after.mp3"));
    AddTempFile(folder);
    AddTempFile(after);

    DeleteTempFiles();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_FALSE(QFile::exists(after));
}

TEST_F(TempFiles, ARunWithoutAuditionDeletesNothing)
{
    const QString bystander = Make(QStringLiteral("bystander.mp3"));
    EXPECT_TRUE(TempFileList().isEmpty());
    DeleteTempFiles();
    EXPECT_TRUE(QFile::exists(bystander));
}

} // namespace
