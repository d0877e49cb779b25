#pragma once

// Puts a saved package on the owner's web space, whole or not at all.
//
// Into the site's folder go the package folder (named as on the disk) with
// the package's own files, and the sample page beside it. The files whose
// bytes the server already holds (the manifest of the last publish says so,
// and the server's sizes agree) are not sent again. The others go up under
// temporary names in the package folder (".VantorWebAudio-upload-*"), are
// checked by their size on the server, and only then renamed into place:
// the embed script and setup.xml last, the sample page after them, so a
// visitor never loads half a player. Until the first rename the earlier
// player is untouched; a failure, a cut connection or Cancel before it
// removes what was sent. Before the first rename the plan is written to a
// journal on the server, so a publish cut off while renaming is finished by
// the next one (which first completes it). SFTP servers do not rename over
// a file: there the earlier file is renamed aside just before its
// successor takes its name, and removed after.
//
// Two publishes of one package take turns: a lock folder in the package
// folder (made in one step by every protocol) names its holder; one left by
// a publish that died (its process is gone on this computer, or it is older
// than ten minutes) is taken over. Files on the server that are not the
// package's are never touched.

#include "common/VwaError.h"
#include "publish/PublishManifest.h"
#include "publish/RemoteFolder.h"

#include <QString>
#include <QStringList>
#include <functional>

// A package that cannot be published as it is on the disk (a link among its
// files, a file that cannot be read).
VWA_DECLARE_ERROR(EPublishError);

// One file of a package as it is published.
struct TPublishFile {
    QString LocalPath;
    QString RemotePath; // relative to the site's folder
    qint64 Size = 0;
    QByteArray Sha256;
};

// The files a package publishes: the package folder's own regular files
// (setup.xml and those named VantorWebAudio*; the owner's other files in it
// stay on the disk), and its sample page beside it when there is one, in
// the order they are put in place (setup.xml, the embed script and the
// pages that load it last). A link among them is refused: it could lead to any file of the
// computer. Throws EPublishError.
QList<TPublishFile> PackageFilesToPublish(const QString &packageFolder);

// The package's web address made the site's (the folder's public address):
// the tags it shows and its embed script then name its files where they
// are published. The package is written again in place, its voice kept as
// it is (nothing is encoded); a package that has that address already is
// not touched. Returns whether it was written. Throws EVwaError.
bool GivePackageWebAddress(const QString &packageFolder, const QString &webAddress);

struct TPublishProgress {
    enum TStage { Connecting, Waiting, Comparing, Sending, Placing, Finished } Stage = Connecting;
    int FilesDone = 0;
    int FilesToSend = 0;
    qint64 BytesSent = 0;
    qint64 BytesToSend = 0;
    QString File;         // the file being sent
    int SecondsLeft = -1; // -1: not known yet
};

struct TPublishReport {
    QStringList Sent;      // remote paths sent
    QStringList Unchanged; // remote paths the server already held
    QStringList Removed;   // files of the earlier publish the package no longer has
    qint64 BytesSent = 0;
    bool Finished = false; // an earlier publish cut off while renaming was finished
};

class TPublisher
{
  public:
    TPublisher(TRemoteFolder &remote, const QString &packageFolder);

    std::function<void(const TPublishProgress &)> OnProgress;
    // Asked between steps and during transfers; true cancels (until the
    // renames begin: those are finished whatever is asked).
    std::function<bool()> Cancelled;

    // Throws ERemoteError or EPublishError; the earlier player is then
    // whole on the server.
    TPublishReport Publish();

    // For tests: called before each rename into place with its number
    // (from 0), so that a test can cut the connection there.
    static std::function<void(int)> &BeforePlacing();

  private:
    TRemoteFolder &Remote;
    QString PackageFolder;
    QString Name;
};
