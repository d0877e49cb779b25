#pragma once

// Whole-or-nothing package writes.
//
// A package is written into a staging folder beside it (".VantorWebAudio-
// staging-XXXXXX" in the folder the package folder and the sample page lie
// in, so on the same file system), in the same layout as there. Commit()
// checks the staged files and then puts them in place by renames, each file
// replacing its namesake at once. Until the last rename the earlier package
// is whole; when a rename fails, the ones before it are undone: each file
// renamed over was kept beside it as a second name (a hard link, or, where
// the file system has none, the file itself moved aside), and files new to
// the folder are removed again. Files in the folders that are not the
// package's are never touched. The steps are noted in a journal before the
// first rename, so a writer killed half way is undone by the next writer
// into the same folder, which also removes the staging folders that dead
// writers left.
//
// Two writers of one package are serialised by a lock on the parent folder
// (flock on ".VantorWebAudio.lock" there, held only while a commit runs and
// removed after it): each stages on its own, and the package afterwards is
// that of whichever committed last, whole. A lock, not one rename of a
// whole folder: the sample page lies outside the package folder, and a
// folder swapped in would have to carry over the owner's own files in it.

#include <QString>
#include <QStringList>
#include <functional>

class TPackageStaging
{
  public:
    // Makes `parentFolder` when it is missing, with its parents, and the
    // staging folder in it. Throws EFCreateError naming the folder and the
    // system's reason.
    explicit TPackageStaging(const QString &parentFolder);
    // Without a commit: removes the staging folder with what it holds, and
    // the folders the constructor made when they are empty.
    ~TPackageStaging();
    TPackageStaging(const TPackageStaging &) = delete;
    TPackageStaging &operator=(const TPackageStaging &) = delete;

    // Where the package is written, as if it were the parent folder; no
    // trailing '/'.
    const QString &Root() const { return FRoot; }
    const QString &ParentFolder() const { return FParent; }

    // A text (a path, an error message) with the staged paths in it turned
    // into the paths the files will have: what the user knows them by.
    QString ForUser(const QString &text) const;

    // Puts the staged files in place. `files` are paths relative to Root(),
    // the package folder's as "<name>/<file>", the sample page as its file
    // name; a package folder that is missing is made. First every file is
    // checked (there, a plain file that is not empty) and written through
    // to the disk, and every place is checked (no folder where a file goes);
    // then the renames, leaving out each file whose place already holds
    // exactly its bytes (that file is not touched); then the staging folder
    // goes. Throws EFCreateError naming the user's file and the reason; the
    // earlier package is then as it was.
    void Commit(const QStringList &files);

    // For tests: called before each rename of a commit with its number
    // (from 0), so that a test can make one fail or end the process there.
    static std::function<void(int)> &BeforeRename();
    // For tests: off, the earlier files are moved aside as on a file system
    // without hard links (FAT on a USB stick), which cannot be mounted here.
    static bool &UseHardLinks();

  private:
    QString FParent;
    QString FStaging;
    QString FRoot;
    QStringList CreatedFolders; // by the constructor, innermost first
    int OwnerLock = -1;
    bool Committed = false;
    bool KeepStaging = false; // a failed undo: the next writer tries again
};
