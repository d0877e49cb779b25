// Folders and files of a package that cannot be made: the message names the
// path the user chose and gives the system's reason, and the check made
// before anything is written gives the same answer the writing would.

#include "package/PackageFile.h"
#include "package/PackageWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{

// Runs as an ordinary user for its lifetime: as root every folder is
// writable, so the refusal of a locked one needs another user.
class TAsOrdinaryUser
{
  public:
    // Switches only when the process starts as root. Any other user is already refused by a locked
    // folder, so nothing changes and Switched stays false.
    TAsOrdinaryUser()
    {
        if (geteuid() == 0) {
            // The group goes first: once the effective user is no longer root, the process may not
            // change its group. Only the effective ids change, so the real user stays root and the
            // destructor can switch back.
            Switched = setegid(kNobody) == 0 && seteuid(kNobody) == 0;
            EXPECT_TRUE(Switched) << "cannot act as an ordinary user";
        }
    }
    ~TAsOrdinaryUser()
    {
        if (Switched) {
            // The reverse order of the constructor: the user becomes root again first, because
            // setting the group back to 0 needs root's rights.
            EXPECT_EQ(seteuid(0), 0);
            EXPECT_EQ(setegid(0), 0);
        }
    }
    TAsOrdinaryUser(const TAsOrdinaryUser &) = delete;
    TAsOrdinaryUser &operator=(const TAsOrdinaryUser &) = delete;

  private:
    // Used both as user id and as group id.
    static constexpr uid_t kNobody = 65534;
    bool Switched = false;
};

// Turns the outcome of an action into text, so that success and failure are compared in the same
// way. Only EFCreateError is caught; another exception leaves the function and fails the test.
std::string Message(const std::function<void()> &action)
{
    try {
        action();
    } catch (const EFCreateError &e) {
        return e.Message().toStdString();
    }
    return "(no error)";
}

// Each test gets a fresh temporary folder holding an empty folder Sites, a folder "locked" without
// write permission and an empty file.txt. QTemporaryDir removes it all when the fixture is
// destroyed.
class PackageFiles : public testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(Root.isValid());
        // Others may pass through, so that an ordinary user reaches the
        // folders below.
        ASSERT_TRUE(QFile::setPermissions(Root.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ExeOwner | QFile::ReadOther |
                                                           QFile::ExeOther));
        ASSERT_TRUE(QDir(Root.path()).mkdir(QStringLiteral("Sites")));
        ASSERT_TRUE(QDir(Root.path()).mkdir(QStringLiteral("locked")));
        // Read and pass through, but no write, not even for the owner: entries can be looked up
        // here, but an ordinary user cannot add one.
        ASSERT_TRUE(QFile::setPermissions(Locked(), QFile::ReadOwner | QFile::ExeOwner |
                                                        QFile::ReadOther | QFile::ExeOther));
        // Opening for writing creates the file, and it closes empty at the end of SetUp. It serves
        // as a file standing where a folder is wanted.
        QFile file(Path(QStringLiteral("file.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QString Path(const QString &relative) const { return Root.filePath(relative); }
    QString Locked() const { return Path(QStringLiteral("locked")); }

    // Lists the paths at every depth below Root, not their contents. They are sorted because the
    // iterator promises no order, and two lists are compared as a whole.
    QStringList Everything() const
    {
        QStringList found;
        QDirIterator it(Root.path(), QDir::AllEntries | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        found.sort();
        return found;
    }

    QTemporaryDir Root;
};

// One byte per character, so 300 bytes: over the 255 that usual Linux file systems allow for a
// single name.
const QString kLongName = QString(300, QLatin1Char('n'));

// Builds the expected message. All three values go into one arg call, so a "%1" inside a path
// would not be taken for a placeholder.
std::string Cannot(const char *what, const QString &path, const char *reason)
{
    return QStringLiteral("Cannot create %1 \"%2\": %3")
        .arg(QLatin1String(what), path, QLatin1String(reason))
        .toStdString();
}

} // namespace

TEST_F(PackageFiles, CheckGivesTheSystemsReasonWithoutWritingAnything)
{
    const QStringList before = Everything();
    struct TCase {
        QString Path;
        bool Folder;
        std::string Expected;
    };
    // Each name has 250 bytes and is allowed by itself, but 17 of them with their slashes add 17 *
    // 251 = 4267 bytes, more than the 4096 Linux allows for a whole path.
    const QString deep = Path(QStringLiteral("Sites")) +
                         QString(QStringLiteral("/") + QString(250, QLatin1Char('d'))).repeated(17);
    // The bad part may be the last name, a folder above it, or lie below a folder "new" that does
    // not exist yet; the message gives the full path asked for in each case. Among those that
    // pass, a name of 255 bytes just fits, and an existing file.txt is no obstacle to a file.
    const TCase cases[] = {
        {Path(QStringLiteral("Sites/")) + kLongName, true,
         Cannot("folder", Path(QStringLiteral("Sites/")) + kLongName, "File name too long")},
        {Path(QStringLiteral("new/")) + kLongName, true,
         Cannot("folder", Path(QStringLiteral("new/")) + kLongName, "File name too long")},
        {Path(QStringLiteral("Sites/")) + kLongName + QStringLiteral("/Promo"), true,
         Cannot("folder", Path(QStringLiteral("Sites/")) + kLongName + QStringLiteral("/Promo"),
                "File name too long")},
        {Path(QStringLiteral("Sites/")) + kLongName + QStringLiteral(".html"), false,
         Cannot("file", Path(QStringLiteral("Sites/")) + kLongName + QStringLiteral(".html"),
                "File name too long")},
        {deep, true, Cannot("folder", deep, "File name too long")},
        {Path(QStringLiteral("file.txt/Promo")), true,
         Cannot("folder", Path(QStringLiteral("file.txt/Promo")), "Not a directory")},
        {Path(QStringLiteral("file.txt")), true,
         Cannot("folder", Path(QStringLiteral("file.txt")), "File exists")},
        {Path(QStringLiteral("Sites")), false,
         Cannot("file", Path(QStringLiteral("Sites")), "Is a directory")},
        // What can be made passes.
        {Path(QStringLiteral("new/deeper/Promo")), true, "(no error)"},
        {Path(QStringLiteral("Sites/")) + QString(255, QLatin1Char('n')), true, "(no error)"},
        {Path(QStringLiteral("Sites\\VantorWebAudio-Promo.html")), false, "(no error)"},
        {Path(QStringLiteral("file.txt")), false, "(no error)"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(Message([&] { CheckCreatable(c.Path, c.Folder); }), c.Expected);
    // Not even the missing folder "new" may be left behind by a check that passed.
    EXPECT_EQ(Everything(), before);
}

TEST_F(PackageFiles, LockedFolderIsPermissionDenied)
{
    const QString promo = Locked() + QStringLiteral("/Promo");
    const QString page = Locked() + QStringLiteral("/VantorWebAudio-Promo.html");
    const QString copied = Locked() + QStringLiteral("/setup.xml");
    const QString source = Path(QStringLiteral("file.txt"));
    // The copy below must be able to read its source as the other user; otherwise it could fail on
    // the source and not on the locked destination. This is done before the switch, while the
    // process still owns the file.
    ASSERT_TRUE(QFile::setPermissions(source, QFile::ReadOwner | QFile::ReadOther));

    // Lasts to the end of the test body, so the fixture removes its folder as the original user
    // again.
    const TAsOrdinaryUser user;
    EXPECT_EQ(Message([&] { CheckCreatable(promo, true); }),
              Cannot("folder", promo, "Permission denied"));
    // The folder exists already, yet that is not enough: it is refused because nothing can be
    // created in it.
    EXPECT_EQ(Message([&] { CheckCreatable(Locked(), true); }),
              Cannot("folder", Locked(), "Permission denied"));
    EXPECT_EQ(Message([&] { CheckCreatable(page, false); }),
              Cannot("file", page, "Permission denied"));
    EXPECT_EQ(Message([&] { CheckProjectFolder(Locked(), QStringLiteral("Promo")); }),
              Cannot("folder", promo, "Permission denied"));
    // What the writing itself reports.
    EXPECT_EQ(Message([&] { CreateFolder(promo); }), Cannot("folder", promo, "Permission denied"));
    EXPECT_EQ(Message([&] { WriteFileReplacing(page, "page"); }),
              Cannot("file", page, "Permission denied"));
    EXPECT_EQ(Message([&] { CopyFileReplacing(source, copied); }),
              Cannot("file", copied, "Permission denied"));
}

TEST_F(PackageFiles, WritingGivesTheSystemsReason)
{
    const QString tooLong = Path(QStringLiteral("Sites/")) + kLongName;
    EXPECT_EQ(Message([&] { CreateFolder(tooLong); }),
              Cannot("folder", tooLong, "File name too long"));
    EXPECT_EQ(Message([&] { CreateFolder(Path(QStringLiteral("file.txt"))); }),
              Cannot("folder", Path(QStringLiteral("file.txt")), "File exists"));
    EXPECT_EQ(Message([&] { WriteFileReplacing(tooLong, "x"); }),
              Cannot("file", tooLong, "File name too long"));
}

// Copies come from the program's own preview folder: the message names the
// user's file, and of the preview's only the file name.
TEST_F(PackageFiles, FailedCopyNamesTheDestinationNotThePreview)
{
    // Still empty, so the first copy fails on its missing source.
    QTemporaryDir preview;
    const QString source = preview.filePath(QStringLiteral("VantorWebAudio.mp3"));
    const QString destination = Path(QStringLiteral("Sites/VantorWebAudio.mp3"));
    EXPECT_EQ(Message([&] { CopyFileReplacing(source, destination); }),
              QStringLiteral("Cannot create file \"%1\": VantorWebAudio.mp3 is gone from the "
                             "preview (No such file or directory)")
                  .arg(destination)
                  .toStdString());
    // With the source now present, the second copy can fail only on its destination, which lies
    // below a file.
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString blocked = Path(QStringLiteral("file.txt/VantorWebAudio.mp3"));
    EXPECT_EQ(Message([&] { CopyFileReplacing(source, blocked); }),
              Cannot("file", blocked, "Not a directory"));
}

// The package folder fits, the sample page beside it does not: the check
// finds it before the folder is made.
TEST_F(PackageFiles, ProjectCheckCoversThePageBesideTheFolder)
{
    const QString sites = Path(QStringLiteral("Sites"));
    const QString name(236, QLatin1Char('p')); // the page's name: 15 + 236 + 5 = 256 bytes
    EXPECT_EQ(Message([&] { CheckProjectFolder(sites, name); }),
              Cannot("file",
                     sites + QStringLiteral("/VantorWebAudio-") + name + QStringLiteral(".html"),
                     "File name too long"));
    // One byte less, 15 + 235 + 5 = 255, and the page's name fits.
    EXPECT_EQ(Message([&] { CheckProjectFolder(sites, name.left(235)); }), "(no error)");
    // Here both names are too long, the folder's with 300 bytes and the page's with 320; the
    // folder is the one reported.
    EXPECT_EQ(Message([&] { CheckProjectFolder(sites + QStringLiteral("/new"), kLongName); }),
              Cannot("folder", sites + QStringLiteral("/new/") + kLongName, "File name too long"));
    EXPECT_TRUE(QDir(sites).isEmpty());
}
