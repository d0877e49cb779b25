#pragma once

#include "audio/MP3Encoder.h"
#include "audio/VoicePolish.h"
#include "package/PlayerSettings.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <utility>

// What a full package needs from outside the core. The wizard passes its
// recorder and its encoder with the progress window; the command line passes
// the voice file it was given and the encoder with progress on the terminal.
struct TPackageServices {
    // Stops the recorder and gives the sound file to encode: the recording,
    // or the WAV or MP3 file the user loaded.
    std::function<QString()> SaveRecording;
    // Encodes the source into the MP3 destination with the chosen bit rate,
    // sample rate and channels; calls `meanwhile` once while the encoder runs
    // (the writer writes the files that do not need the voice then), returns
    // when the encoder has finished and throws when it failed.
    std::function<void(const QString &source, const QString &destination,
                       const std::function<void()> &meanwhile)>
        EncodeToMP3;
    // The encoding choices EncodeToMP3 uses: voice polish measures the
    // voice's loudness as the encoder will give it. Empty: the start values.
    std::function<TEncodingChoices()> EncodingChoices;
    // Told what voice polish did with the voice of a full package: its
    // loudness before and as encoded, or why it was kept as it was. May be
    // empty.
    std::function<void(const TVoicePolishReport &)> VoicePolished;
    // Shows the script tag of the embed code just written (the wizard's
    // memo; the command line prints it). May be empty.
    std::function<void(const QString &scriptTag)> ShowScriptTag;
};

// The folder every preview package of the wizard is written into, inside the
// user's private temporary folder.
QString PreviewFolder();

// Writes player packages and keeps the record of the last one: PackageFiles
// (every file written: the movie, the loop, the voice, setup.xml, the
// script, the page, the HTML5 player, its frame page and the transcript) and
// SamplePagePath (the sample page of the last full package). The record lives in the caller (the
// wizard's window fields), the writer updates it.
//
// A full package in ParentFolder: the folder named after the project holds
// VantorWebAudio.swf, VantorWebAudioPlayer.js and VantorWebAudio-player.html
// (unless the settings ask for the movie alone) with
// VantorWebAudio-transcript.txt (when the settings carry a transcript), the loop (when used), the
// voice, setup.xml and VantorWebAudio.js; the sample page "VantorWebAudio-<name>.html" lies beside
// that folder. The files that do not need the voice are written while the encoder runs. A
// design-only package (the style step's preview) is the movie and setup.xml alone.
class TPackageWriter
{
  public:
    TPackageWriter(QStringList &packageFiles, QString &samplePagePath, TPackageServices services);

    // Writes a package into ParentFolder; a full one encodes the voice.
    // A full package is written whole or not at all (TPackageStaging): it is
    // made beside the earlier one and put in its place, and when anything
    // fails the earlier package stays as it was, nothing of the new one is
    // left, and the record still describes the earlier one. Errors name the
    // files as they would have been named in ParentFolder. A design-only
    // package (the style step's preview, written at every change) is written
    // straight into place; what it wrote before an error stays listed.
    void WritePlayerPackage(const TPlayerSettings &settings, const QString &parentFolder,
                            bool designOnly);

    // Saving: copies the last full package into the project folder and
    // writes its page and script there again under the current project name,
    // whole or not at all as above. Nothing is encoded again; the record is
    // left as it was.
    void SaveProjectFiles(const TPlayerSettings &settings, const QString &projectFolder);

    // The exit clean-up: deletes the listed files, then the package folder
    // of the first one and the preview folder when they are left empty.
    // Failures are ignored.
    void DeletePackageFiles(const QString &previewFolder);

    // The steps of a package write. A full WriteSetupXml checks the voice
    // (PrepareVoiceForEncoder: a voice with no sound or a damaged one is
    // refused, a WAV form the encoder cannot take is converted first and
    // an MP3 is decoded for the encoder), encodes it, runs `meanwhile` while
    // the encoder runs and measures the result: an encoder that wrote
    // nothing, a voice measured at 0 ms, or one much shorter or far quieter
    // than what the encoder was given (CheckEncodedVoice) throws EVoiceFile
    // and setup.xml is not written.
    void WriteSetupXml(const TPlayerSettings &settings, const QString &fileName, bool designOnly,
                       const std::function<void()> &meanwhile = {});
    void WriteEmbedFiles(const TPlayerSettings &settings, const QString &pageFileName,
                         const QString &movieRef, bool rememberFiles);

  private:
    class TStagedRecord;

    void WriteFullPackage(const TPlayerSettings &settings, const QString &parentFolder);
    void WriteMovie(const QString &movie, QSize stage);

    QStringList &PackageFiles;
    QString &SamplePagePath;
    TPackageServices Services;
    // Set while a package is staged: the script tag waits there until the
    // package is in place.
    QString *PendingScriptTag = nullptr;
    // The movie with its stage rewritten, by stage width and height.
    std::map<std::pair<int, int>, QByteArray> StagedMovies;
};

// Checks, before anything is written, that a package of `projectName` can be
// saved in `projectFolder` (which may not exist yet): the package folder,
// its files and the sample page beside it (CheckCreatable). The command line
// checks this before it writes the package in a private folder, so that a
// name too long or a folder not writable is reported with the user's path
// and the system's reason, and not later with a private one. Throws
// EFCreateError, or EVwaError for a project name that is not allowed.
void CheckProjectFolder(const QString &projectFolder, const QString &projectName);

// Gives the movie file the stage width x height (pixels), saving it in place.
void SetMovieStageSize(const QString &fileName, int width, int height);

// The sample page's file name for a project: "VantorWebAudio-<name>.html".
QString SamplePageName(const QString &projectName);
