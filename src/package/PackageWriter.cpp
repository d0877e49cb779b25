#include "package/PackageWriter.h"

#include "audio/MP3Encoder.h"
#include "audio/MP3Probe.h"
#include "audio/VoiceFile.h"
#include "common/FileKind.h"
#include "common/Interruption.h"
#include "common/TempDir.h"
#include "package/DesignTable.h"
#include "package/EmbedCode.h"
#include "package/PackageFile.h"
#include "package/PackageStaging.h"
#include "package/ProjectName.h"
#include "package/SetupXml.h"
#include "swf/swffmt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace
{

QByteArray ResourceBytes(const QString &name)
{
    QFile file(QStringLiteral(":/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw EVwaError(
            QCoreApplication::translate("PackageWriter", "The built-in resource \"%1\" is missing")
                .arg(name));
    return file.readAll();
}

// The project name becomes a folder inside the given one: a name that would
// lead elsewhere is refused before anything is written.
QString PackageFolder(const QString &parentFolder, const QString &projectName)
{
    const QString problem = ProjectNameProblem(projectName);
    if (!problem.isEmpty())
        throw EVwaError(problem);
    return JoinPath(parentFolder, projectName);
}

QString Name(const char *fileName)
{
    return QLatin1String(fileName);
}

// The files' paths relative to `root`, in which they all lie.
QStringList Relative(const QStringList &files, const QString &root)
{
    QStringList relative;
    for (const QString &file : files)
        relative << file.mid(root.size() + 1);
    return relative;
}

template <class E> void RethrowAs(const EVwaError &e, const QString &message)
{
    if (dynamic_cast<const E *>(&e))
        throw E(message);
}

// Rethrows the exception being handled; one that names staged files names
// them as the user will know them, keeping its kind.
[[noreturn]] void RethrowForUser(const TPackageStaging &staging)
{
    try {
        throw;
    } catch (const EVwaError &e) {
        const QString message = staging.ForUser(e.Message());
        if (message == e.Message())
            throw;
        RethrowAs<EFCreateError>(e, message);
        RethrowAs<ELameExeEncoder>(e, message);
        RethrowAs<EVoiceFile>(e, message);
        RethrowAs<ESWFFile>(e, message);
        RethrowAs<EFOpenError>(e, message);
        throw EVwaError(message);
    }
}

// What the embed script is made from. The first sound is the loop's when
// setup.xml names one.
TEmbedChoices EmbedChoicesOf(const TPlayerSettings &settings)
{
    TEmbedChoices choices;
    choices.WidthText = settings.WidthText;
    choices.HeightText = settings.HeightText;
    choices.Html5Player = settings.Html5Player;
    choices.Hints = {Name(settings.UseBGLoop ? kLoopFileName : kVoiceFileName),
                     !settings.Transcript.isEmpty()};
    choices.WebAddress = settings.WebAddress;
    return choices;
}

// The sample page among a package's files (the frame page is the other
// page a package holds).
bool IsSamplePage(const QString &file)
{
    return file.endsWith(QLatin1String(".html")) &&
           QFileInfo(file).fileName() != Name(kFramePageFileName);
}

} // namespace

// While a full package is staged the record gathers the staged files; it
// goes back to the earlier package's when the write fails, and takes the
// files' places when they are in.
class TPackageWriter::TStagedRecord
{
  public:
    explicit TStagedRecord(TPackageWriter &writer)
        : Writer(writer), EarlierFiles(writer.PackageFiles), EarlierPage(writer.SamplePagePath)
    {
        Writer.PackageFiles.clear();
        Writer.PendingScriptTag = &ScriptTag;
    }
    ~TStagedRecord() { Writer.PendingScriptTag = nullptr; }

    void Restore()
    {
        Writer.PackageFiles = EarlierFiles;
        Writer.SamplePagePath = EarlierPage;
    }

    void Keep(const TPackageStaging &staging)
    {
        for (QString &file : Writer.PackageFiles)
            file = staging.ForUser(file);
        Writer.SamplePagePath = staging.ForUser(Writer.SamplePagePath);
        Writer.PendingScriptTag = nullptr;
        if (Writer.Services.ShowScriptTag)
            Writer.Services.ShowScriptTag(ScriptTag);
    }

  private:
    TPackageWriter &Writer;
    QStringList EarlierFiles;
    QString EarlierPage;
    QString ScriptTag;
};

QString PreviewFolder()
{
    return GetTempDir() + QStringLiteral("vnw_preview");
}

QString SamplePageName(const QString &projectName)
{
    return QStringLiteral("VantorWebAudio-") + projectName + QStringLiteral(".html");
}

void CheckProjectFolder(const QString &projectFolder, const QString &projectName)
{
    const QString packageFolder = PackageFolder(projectFolder, projectName);
    CheckCreatable(packageFolder, true);
    // Every file of the package: a name too long, or a folder where a file
    // goes, is found before anything is written.
    for (const char *name :
         {kMovieFileName, kHtml5PlayerFileName, kFramePageFileName, kTranscriptFileName,
          kLoopFileName, kVoiceFileName, kSetupFileName, kScriptFileName})
        CheckCreatable(JoinPath(packageFolder, Name(name)), false);
    CheckCreatable(JoinPath(projectFolder, SamplePageName(projectName)), false);
}

void SetMovieStageSize(const QString &fileName, int width, int height)
{
    TSWFFile movie(fileName);
    movie.SetStageSize(fileName, width, height);
}

TPackageWriter::TPackageWriter(QStringList &packageFiles, QString &samplePagePath,
                               TPackageServices services)
    : PackageFiles(packageFiles), SamplePagePath(samplePagePath), Services(std::move(services))
{
}

void TPackageWriter::WritePlayerPackage(const TPlayerSettings &settings,
                                        const QString &parentFolder, bool designOnly)
{
    const QString packageFolder = PackageFolder(parentFolder, settings.ProjectName);
    if (settings.DesignIndex < 0) {
        PackageFiles.clear();
        CreateFolder(packageFolder);
        return;
    }
    if (designOnly) {
        // The style step's preview, written at every change into the
        // program's own folder: straight into place.
        PackageFiles.clear();
        CreateFolder(packageFolder);
        const QString movie = JoinPath(packageFolder, Name(kMovieFileName));
        WriteMovie(movie, DesignSize(settings.DesignIndex, settings.ButtonIndex));
        PackageFiles << movie;
        WriteSetupXml(settings, JoinPath(packageFolder, Name(kSetupFileName)), true);
        return;
    }

    // A full package is written whole or not at all: beside the earlier
    // one, then put in its place. The record keeps describing the earlier
    // package until the new one is there.
    TPackageStaging staging(parentFolder);
    TStagedRecord staged(*this);
    try {
        WriteFullPackage(settings, staging.Root());
        // With the loop on but none chosen, setup.xml names a loop file
        // that is not written.
        QStringList written = PackageFiles;
        if (settings.UseBGLoop && settings.SelectedLoopIndex < 0)
            written.removeAll(
                JoinPath(JoinPath(staging.Root(), settings.ProjectName), Name(kLoopFileName)));
        staging.Commit(Relative(written, staging.Root()));
    } catch (...) {
        staged.Restore();
        RethrowForUser(staging);
    }
    staged.Keep(staging);
}

void TPackageWriter::WriteFullPackage(const TPlayerSettings &settings, const QString &parentFolder)
{
    const QString packageFolder = JoinPath(parentFolder, settings.ProjectName);
    CreateFolder(packageFolder);
    const QString movie = JoinPath(packageFolder, Name(kMovieFileName));
    // The stage gets the design's native size; the size the user typed
    // reaches only the embed code.
    const QSize stage = DesignSize(settings.DesignIndex, settings.ButtonIndex);
    const QString setupXml = JoinPath(packageFolder, Name(kSetupFileName));

    // The movie, the HTML5 player, its frame page and the transcript do not
    // need the voice: they are written while the encoder runs. They are
    // listed last, after the files every package has.
    const QString html5Player = JoinPath(packageFolder, Name(kHtml5PlayerFileName));
    const QString framePage = JoinPath(packageFolder, Name(kFramePageFileName));
    const QString transcript = JoinPath(packageFolder, Name(kTranscriptFileName));
    const bool withTranscript = settings.Html5Player && !settings.Transcript.isEmpty();
    PackageFiles << movie;
    WriteSetupXml(settings, setupXml, false, [&] {
        WriteMovie(movie, stage);
        if (settings.Html5Player) {
            WriteFileReplacing(html5Player, ResourceBytes(QStringLiteral("HTML5_PLAYER")));
            WriteFileReplacing(framePage, FramePageText());
        }
        if (withTranscript)
            WriteFileReplacing(transcript, TranscriptFileText(settings.Transcript));
    });
    ThrowIfInterrupted();
    WriteEmbedFiles(settings, JoinPath(parentFolder, SamplePageName(settings.ProjectName)),
                    settings.ProjectName + QLatin1Char('/') + Name(kMovieFileName), true);
    if (settings.Html5Player)
        PackageFiles << html5Player << framePage;
    if (withTranscript)
        PackageFiles << transcript;
}

void TPackageWriter::WriteMovie(const QString &movie, QSize stage)
{
    // The style step writes the movie at every change, and the level-9
    // compression of the stage rewrite is most of a write's cost: each
    // size's movie is made once and written from memory after that.
    const auto key = std::make_pair(stage.width(), stage.height());
    if (const auto made = StagedMovies.find(key); made != StagedMovies.end()) {
        WriteFileReplacing(movie, made->second);
        return;
    }
    // The stage is rewritten in memory: the movie is written once, whole.
    TSWFFile built(ResourceBytes(QStringLiteral("ALL_SIX_PLAYERS")), movie);
    built.RewriteStage(stage.width(), stage.height());
    const QByteArray bytes = built.SaveToBytes();
    WriteFileReplacing(movie, bytes);
    StagedMovies.emplace(key, bytes);
}

void TPackageWriter::WriteSetupXml(const TPlayerSettings &settings, const QString &fileName,
                                   bool designOnly, const std::function<void()> &meanwhile)
{
    const QString folder = FolderOf(fileName);
    const QString voiceFile = folder + Name(kVoiceFileName);
    const QString loopFile = settings.UseBGLoop ? folder + Name(kLoopFileName) : QString();

    TSetupAudio audio;
    if (!designOnly) {
        if (!loopFile.isEmpty())
            PackageFiles << loopFile;
        // The voice always goes through the encoder, an MP3 too, so the
        // package has the bit rate, sample rate and channels chosen. The
        // loop is copied while it runs.
        const auto whileEncoding = [&] {
            if (meanwhile)
                meanwhile();
            // With the loop on but none chosen, setup.xml names the loop
            // file and no loop is written.
            if (!loopFile.isEmpty() && settings.SelectedLoopIndex == kOwnLoopIndex)
                WriteFileReplacing(loopFile, settings.OwnLoop);
            else if (!loopFile.isEmpty() && settings.SelectedLoopIndex >= 0)
                WriteFileReplacing(loopFile, ResourceBytes(QStringLiteral("SOUND%1").arg(
                                                 settings.SelectedLoopIndex + 1)));
        };
        if (!settings.KeptVoiceFile.isEmpty()) {
            // A reopened package's voice goes in as it was saved.
            if (const QString problem = NotAFileProblem(settings.KeptVoiceFile); !problem.isEmpty())
                //: %2 says what the path is instead ("does not exist", "is a folder, not a file").
                throw EVoiceFile(QCoreApplication::translate("PackageWriter",
                                                             "The voice of the player, \"%1\", %2.")
                                     .arg(settings.KeptVoiceFile, problem));
            whileEncoding();
            // Its bytes, not the file: a copy would take over the access
            // rights of the wizard's private copy.
            QFile kept(settings.KeptVoiceFile);
            if (!kept.open(QIODevice::ReadOnly))
                throw EVoiceFile(
                    QCoreApplication::translate("PackageWriter",
                                                "Cannot read the voice of the player, \"%1\": %2.")
                        .arg(settings.KeptVoiceFile, kept.errorString()));
            WriteFileReplacing(voiceFile, kept.readAll());
            PackageFiles << voiceFile;
            TMP3FrameInfo info;
            audio.AudioTimeMs = ProbeMP3File(voiceFile, info);
            if (audio.AudioTimeMs <= 0)
                throw EVoiceFile(QCoreApplication::translate("PackageWriter",
                                                             "The voice \"%1\" holds no MP3 sound.")
                                     .arg(settings.KeptVoiceFile));
            audio.AudioPath = QFileInfo(voiceFile).fileName();
            if (!loopFile.isEmpty())
                audio.LoopPath = QFileInfo(loopFile).fileName();
            WriteFileReplacing(fileName, FillSetupXml(settings, audio, designOnly));
            PackageFiles << fileName;
            return;
        }
        const QString voice = Services.SaveRecording();
        // Voice polish (levelled, trimmed, cleaned as the boxes say) works on
        // the samples before the encoder, and checks what the encoder made.
        // Its form is the encoder's only when the encoder's choices are known.
        TVoicePolisher polish(settings.VoicePolish,
                              Services.EncodingChoices ? Services.EncodingChoices()
                                                       : TEncodingChoices{},
                              bool(Services.EncodingChoices));
        // A polished voice is streamed to the encoder as it is made.
        TEncoderSource source =
            PrepareVoiceForEncoder(voice, polish.Processing(), TEncoderFeed::Stream);
        ThrowIfInterrupted();
        try {
            polish.EncodePolishedVoice(
                voice, source, voiceFile,
                [&](const QString &given, const std::function<void()> &during) {
                    Services.EncodeToMP3(given, voiceFile, during);
                },
                whileEncoding);
        } catch (const ELameExeEncoder &e) {
            // The encoder names the file it read: the user's, not the
            // converted copy.
            QString message = e.Message();
            if (source.IsConverted())
                message.replace(source.Path(), voice);
            // It says only that it could not write; a full disk is the
            // common cause, and is said so.
            if (FileSystemIsFull(folder))
                message =
                    QCoreApplication::translate("PackageWriter",
                                                "Cannot create file \"%1\": %2 (%3)")
                        .arg(voiceFile, QString::fromLocal8Bit(std::strerror(ENOSPC)), message);
            if (message == e.Message())
                throw;
            throw ELameExeEncoder(message);
        }
        PackageFiles << voiceFile;
        // A player whose voice has nothing to play is no player.
        if (CurrentFileSize(voiceFile) == 0)
            throw EVoiceFile(
                QCoreApplication::translate("PackageWriter",
                                            "%1 was given to the MP3 encoder, but the encoder "
                                            "wrote nothing.")
                    .arg(VoiceFileTitle(voice)));
        TMP3FrameInfo info;
        audio.AudioTimeMs = ProbeMP3File(voiceFile, info);
        if (audio.AudioTimeMs <= 0)
            throw EVoiceFile(QCoreApplication::translate(
                                 "PackageWriter",
                                 "%1 was encoded to MP3, but what the encoder wrote measures 0 ms: "
                                 "it holds no sound a player can play.")
                                 .arg(VoiceFileTitle(voice)));
        // A levelled voice was decoded and measured already.
        CheckEncodedVoice(source, voiceFile, voice,
                          polish.Report().Encoded ? &polish.Report().EncodedLevel : nullptr);
        if (Services.VoicePolished && settings.VoicePolish.Any())
            Services.VoicePolished(polish.Report());
        audio.AudioPath = QFileInfo(voiceFile).fileName();
        if (!loopFile.isEmpty())
            audio.LoopPath = QFileInfo(loopFile).fileName();
    }
    WriteFileReplacing(fileName, FillSetupXml(settings, audio, designOnly));
    PackageFiles << fileName;
}

void TPackageWriter::WriteEmbedFiles(const TPlayerSettings &settings, const QString &pageFileName,
                                     const QString &movieRef, bool rememberFiles)
{
    const TEmbedFiles files = ::WriteEmbedFiles(pageFileName, movieRef, EmbedChoicesOf(settings));
    if (rememberFiles)
        PackageFiles << files.ScriptPath << files.PagePath;
    if (PendingScriptTag)
        *PendingScriptTag = files.ScriptTag; // shown once the package is in place
    else if (Services.ShowScriptTag)
        Services.ShowScriptTag(files.ScriptTag);
    if (rememberFiles)
        SamplePagePath = pageFileName;
}

void TPackageWriter::SaveProjectFiles(const TPlayerSettings &settings, const QString &projectFolder)
{
    // Saving follows a full preview package; without its page that write
    // failed, and a copy of its remains would be no player.
    const bool complete = std::any_of(PackageFiles.cbegin(), PackageFiles.cend(), IsSamplePage);
    if (!complete)
        throw EVwaError(QCoreApplication::translate(
            "PackageWriter",
            "The preview of the player was not completed, so there is nothing to save. "
            "Go back to the preview step to make it again."));

    CheckProjectFolder(projectFolder, settings.ProjectName);
    // The copies are made beside the package folder and put in place
    // together, so a save that fails leaves the earlier package as it was.
    TPackageStaging staging(projectFolder);
    QStringList saved;
    QString scriptTag;
    try {
        const QString packageFolder = PackageFolder(staging.Root(), settings.ProjectName);
        CreateFolder(packageFolder);
        for (const QString &file : PackageFiles) {
            if (IsSamplePage(file)) {
                // The page and script are made again for the current name;
                // the script comes before the page and so replaces its copy.
                const TEmbedFiles embed = ::WriteEmbedFiles(
                    JoinPath(staging.Root(), SamplePageName(settings.ProjectName)),
                    settings.ProjectName + QLatin1Char('\\') + Name(kMovieFileName),
                    EmbedChoicesOf(settings));
                saved << embed.ScriptPath << embed.PagePath;
                scriptTag = embed.ScriptTag;
                continue;
            }
            // A loop listed but never written (loop on, none chosen) has
            // nothing to copy; every other file must arrive.
            if (!QFileInfo::exists(file) && QFileInfo(file).fileName() == Name(kLoopFileName))
                continue;
            const QString copy = JoinPath(packageFolder, QFileInfo(file).fileName());
            CopyFileReplacing(file, copy);
            if (QFileInfo(copy).size() != QFileInfo(file).size())
                throw EFCreateError(
                    QCoreApplication::translate("PackageWriter",
                                                "Cannot create file \"%1\": the copy is not whole")
                        .arg(copy));
            saved << copy;
        }
        saved.removeDuplicates();
        staging.Commit(Relative(saved, staging.Root()));
    } catch (...) {
        RethrowForUser(staging);
    }
    if (Services.ShowScriptTag)
        Services.ShowScriptTag(scriptTag);
}

void TPackageWriter::DeletePackageFiles(const QString &previewFolder)
{
    for (const QString &file : PackageFiles)
        QFile::remove(file);
    QDir dir;
    if (!PackageFiles.isEmpty())
        dir.rmdir(QFileInfo(PackageFiles.first()).path());
    dir.rmdir(previewFolder);
}
