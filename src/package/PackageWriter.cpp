#include "package/PackageWriter.h"

#include "audio/MP3Encoder.h"
#include "audio/MP3Probe.h"
#include "audio/VoiceFile.h"
#include "common/TempDir.h"
#include "package/DesignTable.h"
#include "package/EmbedCode.h"
#include "package/PackageFile.h"
#include "package/ProjectName.h"
#include "package/SetupXml.h"
#include "swf/swffmt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

QByteArray ResourceBytes(const QString &name)
{
    QFile file(QStringLiteral(":/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw EVwaError(QStringLiteral("The built-in resource \"%1\" is missing").arg(name));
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

} // namespace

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
    // The longest names in the package folder.
    for (const char *name : {kHtml5PlayerFileName, kLoopFileName})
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
    PackageFiles.clear();
    const QString packageFolder = PackageFolder(parentFolder, settings.ProjectName);
    CreateFolder(packageFolder);
    if (settings.DesignIndex < 0)
        return;

    const QString movie = JoinPath(packageFolder, Name(kMovieFileName));
    // The stage gets the design's native size; the size the user typed
    // reaches only the embed code.
    const QSize stage = DesignSize(settings.DesignIndex, settings.ButtonIndex);
    const QString setupXml = JoinPath(packageFolder, Name(kSetupFileName));
    if (designOnly) {
        WriteMovie(movie, stage);
        PackageFiles << movie;
        WriteSetupXml(settings, setupXml, true);
        return;
    }

    // The movie and the HTML5 player do not need the voice: they are
    // written while the encoder runs. The HTML5 player is listed last, after
    // the files every package has, also when a later step fails.
    const QString html5Player = JoinPath(packageFolder, Name(kHtml5PlayerFileName));
    bool html5PlayerWritten = false;
    const auto listHtml5Player = [&] {
        if (html5PlayerWritten)
            PackageFiles << html5Player;
    };
    PackageFiles << movie;
    try {
        WriteSetupXml(settings, setupXml, false, [&] {
            WriteMovie(movie, stage);
            if (settings.Html5Player) {
                WriteFileReplacing(html5Player, ResourceBytes(QStringLiteral("HTML5_PLAYER")));
                html5PlayerWritten = true;
            }
        });
        WriteEmbedFiles(settings, JoinPath(parentFolder, SamplePageName(settings.ProjectName)),
                        settings.ProjectName + QLatin1Char('/') + Name(kMovieFileName), true);
    } catch (...) {
        listHtml5Player();
        throw;
    }
    listHtml5Player();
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
    WriteFileReplacing(movie, ResourceBytes(QStringLiteral("ALL_SIX_PLAYERS")));
    SetMovieStageSize(movie, stage.width(), stage.height());
    QFile written(movie);
    if (written.open(QIODevice::ReadOnly))
        StagedMovies.emplace(key, written.readAll());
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
            if (!loopFile.isEmpty() && settings.SelectedLoopIndex >= 0)
                WriteFileReplacing(loopFile, ResourceBytes(QStringLiteral("SOUND%1").arg(
                                                 settings.SelectedLoopIndex + 1)));
        };
        const QString voice = Services.SaveRecording();
        // Voice polish (levelled, trimmed, cleaned as the boxes say) works on
        // the samples before the encoder, and checks what the encoder made.
        TVoicePolisher polish(settings.VoicePolish, Services.EncodingChoices
                                                        ? Services.EncodingChoices()
                                                        : TEncodingChoices{});
        TEncoderSource source = PrepareVoiceForEncoder(voice, polish.Processing());
        try {
            polish.EncodePolishedVoice(
                voice, source, voiceFile,
                [&](const QString &given, const std::function<void()> &during) {
                    Services.EncodeToMP3(given, voiceFile, during);
                },
                whileEncoding);
        } catch (const ELameExeEncoder &e) {
            if (QFileInfo::exists(voiceFile))
                PackageFiles << voiceFile;
            // The encoder names the file it read: the user's, not the
            // converted copy.
            if (!source.IsConverted())
                throw;
            throw ELameExeEncoder(QString(e.Message()).replace(source.Path(), voice));
        } catch (...) {
            // What a failed encoding left behind is listed all the same, so
            // that the exit clean-up removes it.
            if (QFileInfo::exists(voiceFile))
                PackageFiles << voiceFile;
            throw;
        }
        PackageFiles << voiceFile;
        // A player whose voice has nothing to play is no player.
        if (CurrentFileSize(voiceFile) == 0)
            throw EVoiceFile(QStringLiteral("%1 was given to the MP3 encoder, but the encoder "
                                            "wrote nothing.")
                                 .arg(VoiceFileTitle(voice)));
        TMP3FrameInfo info;
        audio.AudioTimeMs = ProbeMP3File(voiceFile, info);
        if (audio.AudioTimeMs <= 0)
            throw EVoiceFile(
                QStringLiteral("%1 was encoded to MP3, but what the encoder wrote measures 0 ms: "
                               "it holds no sound a player can play.")
                    .arg(VoiceFileTitle(voice)));
        CheckEncodedVoice(source, voiceFile, voice);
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
    const TEmbedFiles files = ::WriteEmbedFiles(pageFileName, movieRef, settings.WidthText,
                                                settings.HeightText, settings.Html5Player);
    if (rememberFiles)
        PackageFiles << files.ScriptPath << files.PagePath;
    if (Services.ShowScriptTag)
        Services.ShowScriptTag(files.ScriptTag);
    if (rememberFiles)
        SamplePagePath = pageFileName;
}

void TPackageWriter::SaveProjectFiles(const TPlayerSettings &settings, const QString &projectFolder)
{
    // Saving follows a full preview package; without its page that write
    // failed, and a copy of its remains would be no player.
    const bool complete = std::any_of(PackageFiles.cbegin(), PackageFiles.cend(),
                                      [](const QString &f) { return f.endsWith(".html"); });
    if (!complete)
        throw EVwaError(QStringLiteral(
            "The preview of the player was not completed, so there is nothing to save. "
            "Go back to the preview step to make it again."));

    CheckProjectFolder(projectFolder, settings.ProjectName);
    const QString packageFolder = PackageFolder(projectFolder, settings.ProjectName);
    CreateFolder(packageFolder);
    for (const QString &file : PackageFiles) {
        if (file.endsWith(QLatin1String(".html"))) {
            // The page and script are made again for the current name; the
            // script comes before the page and so replaces its copy.
            WriteEmbedFiles(settings, JoinPath(projectFolder, SamplePageName(settings.ProjectName)),
                            settings.ProjectName + QLatin1Char('\\') + Name(kMovieFileName), false);
            continue;
        }
        // A loop listed but never written (loop on, none chosen) has nothing
        // to copy; every other file must arrive.
        if (!QFileInfo::exists(file) && QFileInfo(file).fileName() == Name(kLoopFileName))
            continue;
        CopyFileReplacing(file, JoinPath(packageFolder, QFileInfo(file).fileName()));
    }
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
