// The package writer with the real encoder, probe and movie rewrite: what a
// preview write leaves in the preview folder, what saving copies into the
// project folder, and the clean-up at exit.

#include "audio/MP3Encoder.h"
#include "audio/MP3Probe.h"
#include "audio/VoiceFile.h"
#include "common/TempDir.h"
#include "package/PackageFile.h"
#include "package/PackageWriter.h"
#include "package/TextLines.h"
#include "support/AudioFiles.h"
#include "support/FolderSnapshot.h"
#include "support/RunProgram.h"
#include "swf/swffmt.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

QByteArray Resource(const QString &name)
{
    return ReadFile(QStringLiteral(":/") + name);
}

// A writer as the wizard has it, with a recorder that hands over a short
// tone and the real encoder at the wizard's start choices.
class PackageWriterTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(Root.isValid());
        Voice = Root.filePath(QStringLiteral("voice.wav"));
        ASSERT_TRUE(WriteToneWav(Voice, 48000, 1, 1.5));
        Preview = Root.filePath(QStringLiteral("vnw_preview"));
        TPackageServices services;
        services.SaveRecording = [this] {
            ++Recordings;
            return Voice;
        };
        services.EncodeToMP3 = [this](const QString &source, const QString &destination,
                                      const std::function<void()> &meanwhile) {
            Encodings << source + QStringLiteral(" -> ") + destination;
            TLameExeEncoder encoder;
            encoder.SourceFile = source;
            encoder.TargetFile = destination;
            encoder.OnStarted = meanwhile;
            encoder.Encode();
        };
        services.ShowScriptTag = [this](const QString &tag) { ShownTags << tag; };
        Writer = std::make_unique<TPackageWriter>(PackageFiles, SamplePagePath, services);
    }

    QString InPreview(const QString &relative) const
    {
        return Preview + QLatin1Char('/') + relative;
    }

    QTemporaryDir Root;
    QString Voice;
    QString Preview;
    QStringList PackageFiles;
    QString SamplePagePath;
    int Recordings = 0;
    QStringList Encodings;
    QStringList ShownTags;
    std::unique_ptr<TPackageWriter> Writer;
};

} // namespace

TEST_F(PackageWriterTest, FullPackageWithLoopOnButNoneChosen)
{
    TPlayerSettings settings;
    settings.UseBGLoop = true;
    // The voice as it is, without polish: the encoder is given the file.
    settings.VoicePolish = {false, false, false};
    Writer->WritePlayerPackage(settings, Preview, false);

    // Movie, loop, voice, setup.xml, script, page, HTML5 player and its frame
    // page: the loop is listed but, with no loop chosen, not written.
    EXPECT_EQ(PackageFiles,
              QStringList({InPreview(QStringLiteral("Project1/VantorWebAudio.swf")),
                           InPreview(QStringLiteral("Project1/VantorWebAudio-loop.mp3")),
                           InPreview(QStringLiteral("Project1/VantorWebAudio.mp3")),
                           InPreview(QStringLiteral("Project1/setup.xml")),
                           InPreview(QStringLiteral("Project1/VantorWebAudio.js")),
                           InPreview(QStringLiteral("VantorWebAudio-Project1.html")),
                           InPreview(QStringLiteral("Project1/VantorWebAudioPlayer.js")),
                           InPreview(QStringLiteral("Project1/VantorWebAudio-player.html"))}));
    EXPECT_FALSE(QFileInfo::exists(PackageFiles[1]));
    EXPECT_EQ(SamplePagePath, PackageFiles[5]);
    EXPECT_EQ(Recordings, 1);
    // The voice was encoded beside the package, in the folder it was made
    // in before it was put in place; that folder is gone.
    ASSERT_EQ(Encodings.size(), 1);
    const QString encodedTo = Encodings[0].section(QStringLiteral(" -> "), 1);
    EXPECT_EQ(Encodings[0].section(QStringLiteral(" -> "), 0, 0), Voice);
    EXPECT_TRUE(encodedTo.startsWith(Preview + QStringLiteral("/.VantorWebAudio-staging-")))
        << encodedTo.toStdString();
    EXPECT_TRUE(encodedTo.endsWith(QStringLiteral("/Project1/VantorWebAudio.mp3")));
    EXPECT_FALSE(QFileInfo::exists(encodedTo));
    EXPECT_EQ(ShownTags,
              QStringList{QStringLiteral("<script language='JavaScript' src='Project1/"
                                         "VantorWebAudio.js' type='text/javascript'></script>")});

    // setup.xml names both files and carries the voice's measured length.
    TMP3FrameInfo info;
    const qint32 voiceMs = ProbeMP3File(PackageFiles[2], info);
    EXPECT_NEAR(voiceMs, 1500, 150); // whole frames, with the encoder's padding
    const QStringList xml = CrLfLines(ReadFile(PackageFiles[3]));
    ASSERT_EQ(xml.size(), 18);
    EXPECT_EQ(xml[5], QStringLiteral("<5.AudioPath param=\"VantorWebAudio.mp3\"/>"));
    EXPECT_EQ(xml[6], QStringLiteral("<6.LoopPath param=\"VantorWebAudio-loop.mp3\"/>"));
    EXPECT_EQ(xml[7], QStringLiteral("<7.AudioLenght param=\"%1\"/>").arg(voiceMs));
    EXPECT_EQ(xml[17], QStringLiteral("<17.ChangePaths=\"1\">"));
}

TEST_F(PackageWriterTest, LoopOffWritesNoLoop)
{
    Writer->WritePlayerPackage(TPlayerSettings{}, Preview, false);
    EXPECT_EQ(PackageFiles.size(), 7);
    EXPECT_FALSE(PackageFiles.join(QLatin1Char('\n')).contains(QStringLiteral("loop")));
    EXPECT_EQ(CrLfLines(ReadFile(InPreview(QStringLiteral("Project1/setup.xml"))))[6],
              QStringLiteral("<6.LoopPath param=\"\"/>"));
}

// The style step's preview: movie and setup.xml only, no recording touched.
TEST_F(PackageWriterTest, DesignOnlyPackageIsMovieAndConfiguration)
{
    TPlayerSettings settings;
    settings.UseBGLoop = true;
    settings.SelectedLoopIndex = 2;
    Writer->WritePlayerPackage(settings, Preview, true);
    EXPECT_EQ(PackageFiles, QStringList({InPreview(QStringLiteral("Project1/VantorWebAudio.swf")),
                                         InPreview(QStringLiteral("Project1/setup.xml"))}));
    EXPECT_EQ(QDir(InPreview(QStringLiteral("Project1"))).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(Recordings, 0);
    EXPECT_TRUE(Encodings.isEmpty());
    EXPECT_TRUE(ShownTags.isEmpty());
    EXPECT_TRUE(SamplePagePath.isEmpty());
}

TEST_F(PackageWriterTest, NoDesignSelectedMakesOnlyTheFolder)
{
    TPlayerSettings settings;
    settings.DesignIndex = -1;
    PackageFiles << QStringLiteral("earlier");
    Writer->WritePlayerPackage(settings, Preview, false);
    EXPECT_TRUE(PackageFiles.isEmpty());
    EXPECT_TRUE(QDir(InPreview(QStringLiteral("Project1"))).isEmpty());
    EXPECT_EQ(Recordings, 0);
}

struct TStageCase {
    int Design; // 1..6
    int Buttons;
    int Width;
    int Height;
};

class MovieStageTest : public PackageWriterTest, public testing::WithParamInterface<TStageCase>
{
};

// The movie's stage is the design's native size whatever size was typed;
// everything else of the movie is the built-in one.
TEST_P(MovieStageTest, IsTheNativeSize)
{
    TPlayerSettings settings;
    settings.DesignIndex = GetParam().Design - 1;
    settings.ButtonIndex = GetParam().Buttons == 1 ? 0 : 1;
    settings.WidthText = QStringLiteral("300");
    settings.HeightText = QStringLiteral("77");
    Writer->WritePlayerPackage(settings, Preview, true);
    TSWFFile movie(PackageFiles[0]);
    EXPECT_EQ(movie.StageWidth(), uint32_t(GetParam().Width));
    EXPECT_EQ(movie.StageHeight(), uint32_t(GetParam().Height));
    const QString original = Root.filePath(QStringLiteral("original.swf"));
    WriteFileReplacing(original, Resource(QStringLiteral("ALL_SIX_PLAYERS")));
    TSWFFile builtIn(original);
    EXPECT_EQ(movie.Header()[0], builtIn.Header()[0]);
    EXPECT_EQ(movie.Version(), builtIn.Version());
    EXPECT_EQ(movie.Body().mid(movie.RectSize()), builtIn.Body().mid(builtIn.RectSize()));
}

INSTANTIATE_TEST_SUITE_P(Designs, MovieStageTest,
                         testing::Values(TStageCase{1, 1, 40, 40}, TStageCase{1, 3, 100, 40},
                                         TStageCase{2, 1, 40, 40}, TStageCase{2, 3, 110, 40},
                                         TStageCase{3, 3, 100, 40}, TStageCase{4, 1, 40, 40},
                                         TStageCase{4, 3, 120, 40}, TStageCase{5, 3, 100, 40},
                                         TStageCase{6, 1, 40, 40}, TStageCase{6, 3, 120, 40}));

// The style step rewrites the movie at every change: a writer that has
// already written other sizes writes each movie exactly as a fresh one does,
// also over a movie changed on disk in between.
TEST_F(PackageWriterTest, RepeatedStyleChangesWriteTheSameMovies)
{
    QStringList freshFiles;
    QString freshPage;
    QList<QByteArray> fresh;
    TPlayerSettings settings;
    for (int design = 0; design < 6; ++design) {
        settings.DesignIndex = design;
        TPackageWriter(freshFiles, freshPage, {})
            .WritePlayerPackage(settings, Root.filePath(QStringLiteral("fresh")), true);
        fresh << ReadFile(freshFiles[0]);
    }
    for (int round = 0; round < 2; ++round) {
        for (int design : {3, 0, 5, 1, 4, 2}) {
            settings.DesignIndex = design;
            Writer->WritePlayerPackage(settings, Preview, true);
            EXPECT_EQ(ReadFile(PackageFiles[0]), fresh[design]) << design;
            WriteFileReplacing(PackageFiles[0], "changed");
        }
    }
}

// A chosen loop is a byte copy of its built-in sound, listed between the
// movie and the voice, and written afresh by the next package.
TEST_F(PackageWriterTest, ChosenLoopIsCopiedAndWrittenAgain)
{
    TPlayerSettings settings;
    settings.UseBGLoop = true;
    settings.SelectedLoopIndex = 0;
    Writer->WritePlayerPackage(settings, Preview, false);
    const QString loop = InPreview(QStringLiteral("Project1/VantorWebAudio-loop.mp3"));
    EXPECT_EQ(PackageFiles,
              QStringList({InPreview(QStringLiteral("Project1/VantorWebAudio.swf")), loop,
                           InPreview(QStringLiteral("Project1/VantorWebAudio.mp3")),
                           InPreview(QStringLiteral("Project1/setup.xml")),
                           InPreview(QStringLiteral("Project1/VantorWebAudio.js")),
                           InPreview(QStringLiteral("VantorWebAudio-Project1.html")),
                           InPreview(QStringLiteral("Project1/VantorWebAudioPlayer.js")),
                           InPreview(QStringLiteral("Project1/VantorWebAudio-player.html"))}));
    EXPECT_TRUE(ReadFile(loop) == Resource(QStringLiteral("SOUND1")));

    WriteFileReplacing(loop, "stale");
    Writer->WritePlayerPackage(settings, Preview, false);
    EXPECT_TRUE(ReadFile(loop) == Resource(QStringLiteral("SOUND1")));
}

TEST_F(PackageWriterTest, SecondWriteReplacesEveryFile)
{
    TPlayerSettings settings;
    Writer->WritePlayerPackage(settings, Preview, false);
    const QStringList first = PackageFiles;
    for (const QString &file : first)
        WriteFileReplacing(file, "stale");

    settings.Color = 0x123456;
    Writer->WritePlayerPackage(settings, Preview, false);
    EXPECT_EQ(PackageFiles, first);
    for (const QString &file : PackageFiles)
        EXPECT_NE(ReadFile(file), QByteArray("stale")) << file.toStdString();
    EXPECT_EQ(CrLfLines(ReadFile(PackageFiles[2]))[2],
              QStringLiteral("<2.Color param=\"0x563412\"/>"));
    EXPECT_EQ(Recordings, 2); // the voice is encoded again each time
}

// A transcript is listed after the HTML5 player, and saved with the package;
// the script tells the player of it.
TEST_F(PackageWriterTest, TranscriptComesLastAndIsSaved)
{
    TPlayerSettings settings;
    settings.Transcript = QStringLiteral("Hello,\nworld.");
    Writer->WritePlayerPackage(settings, Preview, false);
    ASSERT_EQ(PackageFiles.size(), 8);
    EXPECT_EQ(PackageFiles.constLast(),
              InPreview(QStringLiteral("Project1/VantorWebAudio-transcript.txt")));
    EXPECT_EQ(ReadFile(PackageFiles.constLast()), QByteArray("Hello,\r\nworld.\r\n"));

    const QString sites = Root.filePath(QStringLiteral("Sites"));
    Writer->SaveProjectFiles(settings, sites);
    EXPECT_EQ(ReadFile(sites + QStringLiteral("/Project1/VantorWebAudio-transcript.txt")),
              QByteArray("Hello,\r\nworld.\r\n"));
    EXPECT_EQ(EmbedScriptValue(ReadFile(sites + QStringLiteral("/Project1/VantorWebAudio.js")),
                               "transcript"),
              QStringLiteral("VantorWebAudio-transcript.txt"));
}

// Saving copies the preview under the current project name, which may differ
// from the one the preview was written under, and makes page and script anew.
TEST_F(PackageWriterTest, SaveUnderAnotherNameThanThePreview)
{
    TPlayerSettings settings;
    Writer->WritePlayerPackage(settings, Preview, false);
    const QStringList preview = PackageFiles;
    ShownTags.clear();

    const QString sites = Root.filePath(QStringLiteral("Sites"));
    settings.ProjectName = QStringLiteral("Promo");
    Writer->SaveProjectFiles(settings, sites + QLatin1Char('/'));

    const QDir promo(sites + QStringLiteral("/Promo"));
    EXPECT_EQ(
        promo.entryList(QDir::Files, QDir::Name),
        QStringList({QStringLiteral("VantorWebAudio-player.html"),
                     QStringLiteral("VantorWebAudio.js"), QStringLiteral("VantorWebAudio.mp3"),
                     QStringLiteral("VantorWebAudio.swf"),
                     QStringLiteral("VantorWebAudioPlayer.js"), QStringLiteral("setup.xml")}));
    for (int i : {0, 1, 2, 5, 6})
        EXPECT_EQ(ReadFile(promo.filePath(QFileInfo(preview[i]).fileName())), ReadFile(preview[i]));
    const QString tag =
        QStringLiteral("<script language='JavaScript' src='Promo/VantorWebAudio.js' "
                       "type='text/javascript'></script>");
    EXPECT_EQ(ShownTags, QStringList{tag});
    EXPECT_EQ(CrLfLines(ReadFile(sites + QStringLiteral("/VantorWebAudio-Promo.html")))[4], tag);
    // The script finds the package folder beside itself; where a browser
    // does not tell where it lies, it is the one beside the page.
    const QByteArray script = ReadFile(promo.filePath(QStringLiteral("VantorWebAudio.js")));
    EXPECT_EQ(EmbedScriptValue(script, "folder"), QStringLiteral("Promo/"));
    // Without a loop the first sound is the voice's.
    EXPECT_EQ(EmbedScriptValue(script, "first"), QStringLiteral("VantorWebAudio.mp3"));
    // The record still describes the preview.
    EXPECT_EQ(PackageFiles, preview);
    EXPECT_EQ(SamplePagePath, preview[4]);
    EXPECT_EQ(Recordings, 1);

    // Saving again replaces every file without a question.
    WriteFileReplacing(promo.filePath(QStringLiteral("setup.xml")), "stale");
    Writer->SaveProjectFiles(settings, sites);
    EXPECT_EQ(ReadFile(promo.filePath(QStringLiteral("setup.xml"))), ReadFile(preview[2]));
}

TEST_F(PackageWriterTest, SaveSkipsTheLoopThatWasNeverChosen)
{
    TPlayerSettings settings;
    settings.UseBGLoop = true;
    Writer->WritePlayerPackage(settings, Preview, false);
    const QString sites = Root.filePath(QStringLiteral("Sites"));
    Writer->SaveProjectFiles(settings, sites);
    EXPECT_EQ(QDir(sites + QStringLiteral("/Project1")).entryList(QDir::Files).size(), 6);
    EXPECT_TRUE(QFileInfo::exists(sites + QStringLiteral("/VantorWebAudio-Project1.html")));
}

// A save that cannot deliver a working player says so instead of reporting
// a package that is not there.
TEST_F(PackageWriterTest, SaveFailuresAreReported)
{
    TPlayerSettings settings;
    const QString sites = Root.filePath(QStringLiteral("Sites"));
    // Only a design-only preview so far: there is no full package to save.
    Writer->WritePlayerPackage(settings, Preview, true);
    EXPECT_THROW(Writer->SaveProjectFiles(settings, sites), EVwaError);

    // A voice lost from the preview is not silently left out.
    Writer->WritePlayerPackage(settings, Preview, false);
    QFile::remove(PackageFiles[1]);
    EXPECT_THROW(Writer->SaveProjectFiles(settings, sites), EFCreateError);
}

// The voice is checked before the encoder starts: a recording gone missing
// is refused with its name, and nothing is encoded.
TEST_F(PackageWriterTest, MissingVoiceIsRefusedBeforeEncoding)
{
    Voice = Root.filePath(QStringLiteral("missing.wav"));
    try {
        Writer->WritePlayerPackage(TPlayerSettings{}, Preview, false);
        FAIL() << "written";
    } catch (const EVoiceFile &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("The voice file \"%1\" cannot be opened: No such file or "
                                 "directory.")
                      .arg(Voice));
    }
    EXPECT_TRUE(Encodings.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(InPreview(QStringLiteral("Project1/setup.xml"))));
    EXPECT_TRUE(SamplePagePath.isEmpty());
}

// A full write is whole or nothing: when the encoder fails half way, after
// the movie, the loop and part of the voice were written, the earlier
// preview is as it was and still recorded, and nothing of the new one is
// left; without an earlier one, no folder either.
TEST_F(PackageWriterTest, AFailedWriteLeavesTheEarlierPackageAndItsRecord)
{
    TPackageServices services;
    services.SaveRecording = [this] { return Voice; };
    services.EncodeToMP3 = [](const QString &, const QString &destination,
                              const std::function<void()> &meanwhile) {
        meanwhile();
        WriteFileReplacing(destination, "half a voice");
        throw ELameExeEncoder(QStringLiteral("the encoder stopped"));
    };
    TPlayerSettings settings;
    settings.UseBGLoop = true;
    settings.SelectedLoopIndex = 4;
    TPackageWriter failing(PackageFiles, SamplePagePath, services);
    EXPECT_THROW(failing.WritePlayerPackage(settings, Preview, false), ELameExeEncoder);
    EXPECT_FALSE(QFileInfo::exists(Preview));
    EXPECT_TRUE(PackageFiles.isEmpty());
    EXPECT_TRUE(SamplePagePath.isEmpty());

    Writer->WritePlayerPackage(TPlayerSettings{}, Preview, false);
    const QStringList earlier = PackageFiles;
    const QString earlierPage = SamplePagePath;
    const TFolderSnapshot before = SnapshotOf(Root.path());
    EXPECT_THROW(failing.WritePlayerPackage(settings, Preview, false), ELameExeEncoder);
    EXPECT_EQ(SnapshotOf(Root.path()), before);
    EXPECT_EQ(PackageFiles, earlier);
    EXPECT_EQ(SamplePagePath, earlierPage);
    Writer->DeletePackageFiles(Preview);
    EXPECT_FALSE(QFileInfo::exists(Preview));
}

// A save that fails on the way (a preview file gone) leaves the package
// saved before exactly as it was, and nothing of the new one.
TEST_F(PackageWriterTest, AFailedSaveLeavesTheSavedPackageAsItWas)
{
    TPlayerSettings settings;
    Writer->WritePlayerPackage(settings, Preview, false);
    const QString sites = Root.filePath(QStringLiteral("Sites"));
    Writer->SaveProjectFiles(settings, sites);
    WriteFileReplacing(sites + QStringLiteral("/Project1/notes.txt"), "the owner's notes");
    const TFolderSnapshot before = SnapshotOf(sites);
    ShownTags.clear();

    settings.Color = 0x123456;
    settings.UseBGLoop = true;
    settings.SelectedLoopIndex = 1;
    Writer->WritePlayerPackage(settings, Preview, false);
    QFile::remove(PackageFiles[3]); // setup.xml
    EXPECT_THROW(Writer->SaveProjectFiles(settings, sites), EFCreateError);
    EXPECT_EQ(SnapshotOf(sites), before);
    EXPECT_EQ(ShownTags.size(), 1); // the preview's; the failed save shows none
}

TEST_F(PackageWriterTest, UnwritableFolderIsAFileCreationError)
{
    const QString blocked = Root.filePath(QStringLiteral("blocked"));
    WriteFileReplacing(blocked, "a file where the folder should be");
    EXPECT_THROW(Writer->WritePlayerPackage(TPlayerSettings{}, blocked, true), EFCreateError);
}

// At exit the last preview goes, its folders too; a package written earlier
// under another name stays.
TEST_F(PackageWriterTest, ExitCleanUpRemovesTheLastPreview)
{
    TPlayerSettings settings;
    settings.ProjectName = QStringLiteral("Earlier");
    Writer->WritePlayerPackage(settings, Preview, true);
    settings.ProjectName = QStringLiteral("Project1");
    settings.UseBGLoop = true;
    Writer->WritePlayerPackage(settings, Preview, false);

    Writer->DeletePackageFiles(Preview);
    EXPECT_EQ(QDir(Preview).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Earlier")});

    QDir(Preview + QStringLiteral("/Earlier")).removeRecursively();
    Writer->WritePlayerPackage(settings, Preview, false);
    Writer->DeletePackageFiles(Preview);
    EXPECT_FALSE(QFileInfo::exists(Preview));
}

namespace
{

struct TEncoderOutput {
    const char *Name;
    std::function<void(const QString &destination)> Write;
    QString Problem; // after the voice's name
};

class EncodedVoiceTest : public PackageWriterTest,
                         public testing::WithParamInterface<TEncoderOutput>
{
};

void PrintTo(const TEncoderOutput &output, std::ostream *out)
{
    *out << output.Name;
}

} // namespace

// After encoding the voice is measured: an encoder that wrote nothing, or
// wrote what measures 0 ms, makes no package.
TEST_P(EncodedVoiceTest, ThatHoldsNoSoundIsAFailure)
{
    TPackageServices services;
    services.SaveRecording = [this] { return Voice; };
    services.EncodeToMP3 = [](const QString &, const QString &destination,
                              const std::function<void()> &meanwhile) {
        meanwhile();
        GetParam().Write(destination);
    };
    TPackageWriter writer(PackageFiles, SamplePagePath, services);
    try {
        writer.WritePlayerPackage(TPlayerSettings{}, Preview, false);
        FAIL() << "written";
    } catch (const EVoiceFile &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("The voice file \"%1\" %2").arg(Voice, GetParam().Problem));
    }
    // Nothing of the failed write is left, and nothing is recorded.
    EXPECT_FALSE(QFileInfo::exists(Preview));
    EXPECT_TRUE(SamplePagePath.isEmpty());
    EXPECT_TRUE(PackageFiles.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, EncodedVoiceTest,
    testing::Values(
        TEncoderOutput{
            "NoFile", [](const QString &) {},
            QStringLiteral("was given to the MP3 encoder, but the encoder wrote nothing.")},
        TEncoderOutput{
            "EmptyFile", [](const QString &d) { WriteFileReplacing(d, {}); },
            QStringLiteral("was given to the MP3 encoder, but the encoder wrote nothing.")},
        TEncoderOutput{"NotMp3", [](const QString &d) { WriteFileReplacing(d, "no frames here"); },
                       QStringLiteral("was encoded to MP3, but what the encoder wrote measures 0 "
                                      "ms: it holds no sound a player can play.")}),
    [](const testing::TestParamInfo<TEncoderOutput> &p) { return std::string(p.param.Name); });

// The real encoder makes 0 ms of a voice one sample long at 32 kbit/s and
// 48 kHz: two frames and the tag frame, too few for the probe.
TEST_F(PackageWriterTest, VoiceTheRealEncoderMakesNothingOfIsAFailure)
{
    ASSERT_TRUE(WriteToneWav(Voice, 48000, 1, 1.0 / 48000));
    TPackageServices services;
    services.SaveRecording = [this] { return Voice; };
    services.EncodeToMP3 = [](const QString &source, const QString &destination,
                              const std::function<void()> &meanwhile) {
        TLameExeEncoder encoder;
        encoder.SourceFile = source;
        encoder.TargetFile = destination;
        encoder.OnStarted = meanwhile;
        encoder.Choices = {32, true, 48};
        encoder.Encode();
    };
    TPackageWriter writer(PackageFiles, SamplePagePath, services);
    try {
        writer.WritePlayerPackage(TPlayerSettings{}, Preview, false);
        FAIL() << "written";
    } catch (const EVoiceFile &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("measures 0 ms")))
            << e.Message().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(Preview));
}

// A voice the encoder cannot take as it is goes to it converted, from the
// private temporary folder; the copy goes once the voice is encoded, and an
// encoder's message names the user's file, not the copy.
TEST_F(PackageWriterTest, MultichannelVoiceIsEncodedFromAConvertedCopy)
{
    ASSERT_EQ(RunTool(QStringLiteral("sox"),
                      {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("96000"),
                       QStringLiteral("-c"), QStringLiteral("6"), QStringLiteral("-b"),
                       QStringLiteral("24"), Voice, QStringLiteral("synth"), QStringLiteral("1.5"),
                       QStringLiteral("sine"), QStringLiteral("440")})
                  .Status,
              0);
    Writer->WritePlayerPackage(TPlayerSettings{}, Preview, false);
    ASSERT_EQ(Encodings.size(), 1);
    const QString source = Encodings[0].section(QStringLiteral(" -> "), 0, 0);
    EXPECT_TRUE(source.startsWith(GetTempDir())) << source.toStdString();
    EXPECT_FALSE(QFileInfo::exists(source));
    TMP3FrameInfo info;
    EXPECT_NEAR(ProbeMP3File(PackageFiles[1], info), 1500, 150);

    TPackageServices services;
    services.SaveRecording = [this] { return Voice; };
    services.EncodeToMP3 = [](const QString &from, const QString &, const std::function<void()> &) {
        throw ELameExeEncoder(
            QStringLiteral("Unable to encode %1 to MP3: Can't init infile '%1'").arg(from));
    };
    TPackageWriter failing(PackageFiles, SamplePagePath, services);
    try {
        failing.WritePlayerPackage(TPlayerSettings{}, Preview, false);
        FAIL() << "written";
    } catch (const ELameExeEncoder &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Unable to encode %1 to MP3: Can't init infile '%1'").arg(Voice));
    }
}

// Saving into a folder that cannot take the package is refused before
// anything is copied, naming the user's folder and the reason.
TEST_F(PackageWriterTest, SaveRefusesANameTooLongBeforeCopying)
{
    TPlayerSettings settings;
    Writer->WritePlayerPackage(settings, Preview, false);
    const QString sites = Root.filePath(QStringLiteral("Sites"));
    settings.ProjectName = QString(300, QLatin1Char('p'));
    try {
        Writer->SaveProjectFiles(settings, sites);
        FAIL() << "saved";
    } catch (const EFCreateError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot create folder \"%1/%2\": File name too long")
                                   .arg(sites, settings.ProjectName));
    }
    EXPECT_FALSE(QFileInfo::exists(sites));
}
