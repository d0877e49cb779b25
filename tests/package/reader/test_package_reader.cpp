// Reading a saved package back with the real writer, encoder and probe:
// every choice a package is made with comes back as written, from whichever
// file the owner points at; written again unchanged, no file of the package
// is written at all; a loop that is none of the built-in ones is kept; and
// what is not a package, or a package with a part missing, is refused with
// a message naming what is wrong and where.

#include "audio/LoopCatalogue.h"
#include "audio/MP3Encoder.h"
#include "flow/EncodingRules.h"
#include "package/DesignTable.h"
#include "package/EmbedCode.h"
#include "package/PackageFile.h"
#include "package/PackageReader.h"
#include "package/PackageWriter.h"
#include "package/SetupXml.h"
#include "package/TextLines.h"
#include "support/AudioFiles.h"
#include "support/FolderSnapshot.h"
#include "support/RunProgram.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Saves packages into a temporary folder with the real writer and reads them back with
// ReadPlayerPackage. The fixture makes a voice file and gives the writer services that record,
// encode and report the encoding choices; a test sets its choices, calls Write and then reads the
// package. Round trips compare the settings and then save again to show that no file is touched.
// Other tests cover the paths that lead to a package, a loop or transcript changed after saving,
// and broken packages with the exact message for each.
class PackageReaderTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running, so no test goes on without
        // its folder or voice.
        ASSERT_TRUE(Root.isValid());
        // The voice stands outside Sites, so snapshots of Sites see only what was saved there.
        Voice = Root.filePath(QStringLiteral("voice.wav"));
        // In stereo, so that the encoder gives one channel or two as asked.
        ASSERT_TRUE(WriteToneWav(Voice, 48000, 2, 1.5));
        Sites = Root.filePath(QStringLiteral("Sites"));
        TPackageServices services;
        // The services capture the fixture, not copies of its members: Voice and Choices are read
        // when the writer calls them. A test can therefore set Choices after SetUp, as long as it
        // does so before Write.
        services.SaveRecording = [this] { return Voice; };
        services.EncodeToMP3 = [this](const QString &source, const QString &destination,
                                      const std::function<void()> &meanwhile) {
            // Counted before the encoder runs, so an attempt that fails counts as well.
            ++Encodings;
            TLameExeEncoder encoder;
            encoder.SourceFile = source;
            encoder.TargetFile = destination;
            encoder.Choices = WithForcedSampleRate(Choices);
            // The writer's callback is handed on to run once the encoder has started.
            encoder.OnStarted = meanwhile;
            encoder.Encode();
        };
        // As the wizard and make tell them: the polished voice is given to
        // the encoder in the form it writes.
        services.EncodingChoices = [this] { return WithForcedSampleRate(Choices); };
        Writer = std::make_unique<TPackageWriter>(PackageFiles, SamplePagePath, services);
    }

    // Writes a package into Sites the way make and the wizard's save do.
    void Write(const TPlayerSettings &settings)
    {
        Writer->WritePlayerPackage(settings, Sites, false);
    }

    // The default is the project name of fresh settings, so a test that leaves the name alone can
    // call this without an argument.
    QString Package(const QString &name = QStringLiteral("Project1")) const
    {
        return JoinPath(Sites, name);
    }

    // Declared first and so destroyed last: the folder is removed only after the writer and the
    // other members are gone.
    QTemporaryDir Root;
    QString Voice;
    QString Sites;
    // What the next Write encodes with, before the sample rate is forced.
    TEncodingChoices Choices;
    // Encoder runs so far. A test that wants to know about one save sets it back to 0 first.
    int Encodings = 0;
    QStringList PackageFiles;
    QString SamplePagePath;
    // Declared last and so destroyed first, while the members its services refer to still exist.
    std::unique_ptr<TPackageWriter> Writer;
};

// Every choice that reaches the package, compared one by one so that a
// failure names it.
void ExpectSameChoices(const TPlayerSettings &read, const TPlayerSettings &written)
{
    EXPECT_EQ(read.DesignIndex, written.DesignIndex);
    EXPECT_EQ(read.ButtonIndex, written.ButtonIndex);
    EXPECT_EQ(read.Color, written.Color);
    EXPECT_EQ(read.WidthText, written.WidthText);
    EXPECT_EQ(read.HeightText, written.HeightText);
    EXPECT_EQ(read.AutoPlay, written.AutoPlay);
    EXPECT_EQ(read.UseJumpURL, written.UseJumpURL);
    if (written.UseJumpURL) {
        EXPECT_EQ(read.JumpURL, written.JumpURL);
    }
    EXPECT_EQ(read.UseBGLoop, written.UseBGLoop);
    if (written.UseBGLoop) {
        EXPECT_EQ(read.SelectedLoopIndex, written.SelectedLoopIndex);
    }
    EXPECT_EQ(read.StartLoopVolume, written.StartLoopVolume);
    EXPECT_EQ(read.BGLoopVolume, written.BGLoopVolume);
    EXPECT_EQ(read.LeadTimeSeconds, written.LeadTimeSeconds);
    EXPECT_EQ(read.EndTimeSeconds, written.EndTimeSeconds);
    EXPECT_EQ(read.FadeUp, written.FadeUp);
    EXPECT_EQ(read.FadeOut, written.FadeOut);
    EXPECT_EQ(read.ProjectName, written.ProjectName);
    EXPECT_EQ(read.Transcript, written.Transcript);
    EXPECT_EQ(read.WebAddress, written.WebAddress);
}

// One package to save and read back.
struct TRoundTrip {
    // Also the last part of the test's name, so it may hold only letters, digits and underscores,
    // and must be unique in the list.
    const char *Name;
    // Changes fresh settings in place; what it leaves alone keeps its start value.
    std::function<void(TPlayerSettings &)> Choose;
    TEncodingChoices Encoding;
};

// GoogleTest finds this overload through the type's namespace and prints the name instead of the
// raw bytes of the struct.
void PrintTo(const TRoundTrip &trip, std::ostream *out)
{
    *out << trip.Name;
}

// Adds only the parameter interface: the fixture is already a testing::Test, and TestWithParam
// would bring in a second one.
class ReadBackTest : public PackageReaderTest, public testing::WithParamInterface<TRoundTrip>
{
};

// Works in two halves: the package is read and compared with what was chosen, then the settings
// just read are saved over it and the folder is compared with its state before.
TEST_P(ReadBackTest, GivesEveryChoiceAndWritesNothingAgain)
{
    TPlayerSettings written;
    GetParam().Choose(written);
    // Has to come before Write, since the services read Choices while the package is being made.
    Choices = GetParam().Encoding;
    Write(written);
    const QString package = Package(written.ProjectName);
    const TFolderSnapshot bytes = SnapshotOf(Sites);
    // The bytes alone would not show a file replaced by an equal one, so the identity of each file
    // is recorded as well.
    const TFolderSnapshot files = IdentitiesOf(Sites);

    const TSavedPackage read = ReadPlayerPackage(package);
    ExpectSameChoices(read.Settings, written);
    EXPECT_EQ(read.PackageFolder, package);
    EXPECT_EQ(read.ProjectFolder, Sites);
    // HasHtml5Player tells what the saved package contains, while the setting of the same kind
    // comes back true even for a package made without that player.
    EXPECT_EQ(read.HasHtml5Player, written.Html5Player);
    EXPECT_TRUE(read.Settings.Html5Player) << "a package saved again gains the HTML5 player";
    // The voice is kept, and its frames tell how it was encoded.
    EXPECT_EQ(read.VoiceFile, JoinPath(package, QLatin1String(kVoiceFileName)));
    // The settings read name the package's own voice as the one to keep, and the second save below
    // relies on that to do without the encoder.
    EXPECT_EQ(read.Settings.KeptVoiceFile, read.VoiceFile);
    // Compared with the choices after the sample rate was forced, because that is the form the
    // encoder was given.
    const TEncodingChoices encoded = WithForcedSampleRate(Choices);
    EXPECT_EQ(read.Encoding.Kilobits, encoded.Kilobits);
    EXPECT_DOUBLE_EQ(read.Encoding.SampleRateKHz, encoded.SampleRateKHz);
    EXPECT_EQ(read.Encoding.MonoOutput, encoded.MonoOutput);
    EXPECT_TRUE(read.EncodingExact);
    const QStringList setup = CrLfLines(ReadFile(JoinPath(package, QLatin1String(kSetupFileName))));
    EXPECT_EQ(setup.at(7), QStringLiteral("<7.AudioLenght param=\"%1\"/>").arg(read.VoiceLengthMs));

    // Written again as read (in the form it was made), nothing is written:
    // every file of the package stays the file it was.
    TPlayerSettings again = read.Settings;
    // The reader always asks for the HTML5 player here, so the FlashOnly package would gain it and
    // change. Taking the form found on disk keeps the second save a true repeat.
    again.Html5Player = read.HasHtml5Player;
    // The first save has already run the encoder; only runs of the second one are to count.
    Encodings = 0;
    Write(again);
    EXPECT_EQ(Encodings, 0) << "the kept voice was encoded again";
    EXPECT_EQ(SnapshotOf(Sites), bytes);
    // The result lists the files that differ, so a failure names them.
    EXPECT_EQ(Differences(IdentitiesOf(Sites), files), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ReadBackTest,
    testing::Values(
        TRoundTrip{"StartValues", [](TPlayerSettings &) {}, {}},
        TRoundTrip{"StyleOfDesign5With1Button",
                   [](TPlayerSettings &s) {
                       s.DesignIndex = 4;
                       s.ButtonIndex = 0;
                       s.Color = 0x0080FF; // #FF8000
                       s.WidthText = QStringLiteral("97");
                       s.HeightText = QStringLiteral("41");
                   },
                   {}},
        TRoundTrip{"AutoPlayAndAnAddressWithQuotesAndAmpersands",
                   [](TPlayerSettings &s) {
                       s.AutoPlay = true;
                       s.UseJumpURL = true;
                       s.JumpURL = QStringLiteral("https://example.com/thanks?a=1&b=\"x\"<y>");
                   },
                   {}},
        TRoundTrip{"Loop12WithEveryLoopValueAtItsEnds",
                   [](TPlayerSettings &s) {
                       s.UseBGLoop = true;
                       s.SelectedLoopIndex = 11;
                       s.StartLoopVolume = 0;
                       s.BGLoopVolume = 100;
                       s.LeadTimeSeconds = 0;
                       s.EndTimeSeconds = 60;
                       s.FadeUp = true;
                       s.FadeOut = true;
                   },
                   {}},
        TRoundTrip{"LoopOffKeepsTheLoopValues",
                   [](TPlayerSettings &s) {
                       s.StartLoopVolume = 35;
                       s.BGLoopVolume = 7;
                       s.LeadTimeSeconds = 17;
                       s.EndTimeSeconds = 9;
                       s.FadeOut = true;
                   },
                   {}},
        TRoundTrip{"NameWithBlanksAndCharactersThePageEncodes",
                   [](TPlayerSettings &s) {
                       s.ProjectName = QStringLiteral("Grüße & Co's #1 50%");
                       s.UseBGLoop = true;
                       s.SelectedLoopIndex = 0;
                   },
                   {}},
        TRoundTrip{"FlashOnly", [](TPlayerSettings &s) { s.Html5Player = false; }, {}},
        TRoundTrip{"WebAddress",
                   [](TPlayerSettings &s) {
                       s.WebAddress = QStringLiteral("https://www.myshop.com/audio/");
                   },
                   {}},
        TRoundTrip{"WebAddressOfTheSiteItselfAndANameItEncodes",
                   [](TPlayerSettings &s) {
                       s.WebAddress = QStringLiteral("http://127.0.0.1:8080/");
                       s.ProjectName = QStringLiteral("Bäckerei Süß");
                   },
                   {}},
        TRoundTrip{"FlashOnlyWithAWebAddress",
                   [](TPlayerSettings &s) {
                       s.Html5Player = false;
                       s.WebAddress = QStringLiteral("https://shop.example/a%20b/audio/");
                   },
                   {}},
        TRoundTrip{"TranscriptOfSeveralLines",
                   [](TPlayerSettings &s) {
                       s.Transcript =
                           QStringLiteral("Grüße from the shop.\n\nOpen <every> day & night.");
                   },
                   {}},
        TRoundTrip{"Encoded8kMono11k", [](TPlayerSettings &) {}, {8, true, 11.025}},
        TRoundTrip{"Encoded32kStereo48k", [](TPlayerSettings &) {}, {32, false, 48.0}},
        TRoundTrip{"Encoded64kStereo44k", [](TPlayerSettings &) {}, {64, false, 44.1}},
        TRoundTrip{"Encoded128kMono22k", [](TPlayerSettings &) {}, {128, true, 22.05}},
        TRoundTrip{"Encoded256kStereo44k", [](TPlayerSettings &) {}, {256, false, 44.1}}),
    [](const testing::TestParamInfo<TRoundTrip> &p) { return std::string(p.param.Name); });

// The package folder, its setup.xml, its sample page, or the folder saved
// into when it holds one player: all lead to the same package.
TEST_F(PackageReaderTest, FindsThePackageWhereverTheOwnerPoints)
{
    TPlayerSettings settings;
    settings.ProjectName = QStringLiteral("Promo");
    Write(settings);
    const QString package = Package(QStringLiteral("Promo"));
    // The trailing slash and the backslashes must also come out as the plain package path. Sites
    // itself is accepted only because it holds a single player at this point.
    for (const QString &path :
         {package, package + QLatin1Char('/'), JoinPath(package, QStringLiteral("setup.xml")),
          JoinPath(Sites, QStringLiteral("VantorWebAudio-Promo.html")), Sites,
          QString(package).replace(QLatin1Char('/'), QLatin1Char('\\'))}) {
        // Adds the path to any failure, since the check below is the same for each of them.
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(PackageFolderOf(path), package);
    }
    // ReadPlayerPackage accepts the same kinds of path, not only the package folder.
    EXPECT_EQ(ReadPlayerPackage(Sites).Settings.ProjectName, QStringLiteral("Promo"));

    // Two players in the folder: the owner is asked to choose one.
    settings.ProjectName = QStringLiteral("Second");
    // The same settings under another name give a second package beside the first, and the path
    // that worked above now has two answers.
    Write(settings);
    try {
        PackageFolderOf(Sites);
        ADD_FAILURE() << "a folder of two players was taken for one";
    } catch (const EPackageRead &e) {
        // The message counts the players and names them, so that the owner can tell which folder
        // to choose.
        EXPECT_EQ(e.Message(), QStringLiteral("\"%1\" holds 2 players (Promo, Second): choose the "
                                              "folder of one of them, or its sample page.")
                                   .arg(Sites));
    }
}

// A loop that is none of the twelve is the package's own: kept, and written
// as it is wherever the package is saved.
TEST_F(PackageReaderTest, ForeignLoopIsKeptAsThePackagesOwn)
{
    TPlayerSettings settings;
    settings.UseBGLoop = true;
    // The package starts with a built-in loop, the third, whose file is then replaced.
    settings.SelectedLoopIndex = 2;
    Write(settings);
    const QString loop = JoinPath(Package(), QLatin1String(kLoopFileName));
    // The test's voice is encoded over the loop file: real MP3 sound, but not the bytes of a
    // built-in loop.
    ASSERT_EQ(RunTool(QStringLiteral("lame"), {QStringLiteral("--quiet"), Voice, loop}).Status, 0);
    const QByteArray own = ReadFile(loop);
    // A loop is recognised by its bytes, and -1 means that no built-in one matches.
    EXPECT_EQ(BuiltInLoopIndexOf(own), -1);
    // ReadLoopSound counts from 1 and the index from 0, so sound 3 has index 2.
    EXPECT_EQ(BuiltInLoopIndexOf(ReadLoopSound(3)), 2);

    const TSavedPackage read = ReadPlayerPackage(Package());
    EXPECT_TRUE(read.Settings.UseBGLoop);
    // A special index marks the package's own loop. The sound itself travels in OwnLoop, so the
    // settings can be saved elsewhere.
    EXPECT_EQ(read.Settings.SelectedLoopIndex, kOwnLoopIndex);
    EXPECT_EQ(read.Settings.OwnLoop, own);
    EXPECT_EQ(read.LoopFile, loop);

    const TFolderSnapshot files = IdentitiesOf(Sites);
    // Saved in the same place, the loop must not be replaced by a built-in one, nor any other file
    // be written.
    Write(read.Settings);
    EXPECT_EQ(Differences(IdentitiesOf(Sites), files), std::vector<std::string>());
    TPlayerSettings copy = read.Settings;
    // The new folder has no loop file yet, so the right bytes there must have come with the
    // settings.
    copy.ProjectName = QStringLiteral("Copy");
    Write(copy);
    EXPECT_EQ(ReadFile(JoinPath(Package(QStringLiteral("Copy")), QLatin1String(kLoopFileName))),
              own);
}

// A package whose embed script is gone gets the size a new player of its
// design gets; it is written again in full.
TEST_F(PackageReaderTest, MissingScriptGivesTheDesignsStartSize)
{
    TPlayerSettings settings;
    settings.DesignIndex = 3;
    // None of the 18 lines of setup.xml holds the size, so once the script is deleted 300 by 100
    // can no longer be read from there.
    settings.WidthText = QStringLiteral("300");
    settings.HeightText = QStringLiteral("100");
    Write(settings);
    ASSERT_TRUE(QFile::remove(JoinPath(Package(), QLatin1String(kScriptFileName))));
    const TSavedPackage read = ReadPlayerPackage(Package());
    // The expected size is worked out for the same design with neither a width nor a height asked
    // for.
    const QSize start = ProportionalPlayerSize(DesignSize(3, 1), std::nullopt, std::nullopt);
    EXPECT_EQ(read.Settings.WidthText, QString::number(start.width()));
    EXPECT_EQ(read.Settings.HeightText, QString::number(start.height()));
    // With the script gone the package counts as one without the HTML5 player.
    EXPECT_FALSE(read.HasHtml5Player);
}

// A transcript left out is no longer named by the embed script; the file
// left beside the player from before is not taken back.
TEST_F(PackageReaderTest, TranscriptFileTheScriptNoLongerNamesIsNotTakenBack)
{
    TPlayerSettings settings;
    settings.Transcript = QStringLiteral("Welcome.");
    Write(settings);
    const QString transcript = JoinPath(Package(), QLatin1String(kTranscriptFileName));
    // Shows that the first save did write the transcript; otherwise the checks after the second
    // save would prove little.
    ASSERT_TRUE(QFileInfo(transcript).isFile());
    settings.Transcript.clear();
    Write(settings);
    // The second save leaves the old file in place. The empty transcript read below therefore
    // comes from the script no longer naming it, not from a missing file.
    ASSERT_TRUE(QFileInfo(transcript).isFile());
    EXPECT_EQ(ReadPlayerPackage(Package()).Settings.Transcript, QString());
}

// One way to spoil a good package, and the message that must follow.
struct TBrokenPackage {
    const char *Name;
    // Breaks the package "Promo" in Sites; gives the path to point at.
    std::function<QString(const QString &sites, const QString &package)> Break;
    // The whole message, with %1 for Sites and %2 for the package folder.
    const char *Message;
};

void PrintTo(const TBrokenPackage &broken, std::ostream *out)
{
    *out << broken.Name;
}

class BrokenPackageTest : public PackageReaderTest,
                          public testing::WithParamInterface<TBrokenPackage>
{
};

void ReplaceLine(const QString &setupXml, int index, const QString &line)
{
    QStringList lines = SplitCrLf(ReadFile(setupXml));
    lines[index] = line;
    // Joining leaves the last line without a break, so one is added to end the file as the
    // template does.
    WriteFileReplacing(setupXml, (lines.join(QStringLiteral("\r\n")) + "\r\n").toUtf8());
}

TEST_P(BrokenPackageTest, IsRefusedNamingWhatIsWrongAndWhere)
{
    TPlayerSettings settings;
    settings.ProjectName = QStringLiteral("Promo");
    // The loop and the transcript are switched on so that the package has these parts and the
    // cases below can remove them.
    settings.UseBGLoop = true;
    settings.SelectedLoopIndex = 0;
    settings.Transcript = QStringLiteral("Welcome.");
    Write(settings);
    const QString path = GetParam().Break(Sites, Package(QStringLiteral("Promo")));
    try {
        ReadPlayerPackage(path);
        ADD_FAILURE() << "read";
    } catch (const EPackageRead &e) {
        // The markers are replaced by name, not with arg(), which fills the lowest number present:
        // in a message with only %2 it would put Sites there.
        EXPECT_EQ(e.Message(),
                  QString::fromUtf8(GetParam().Message)
                      .replace(QStringLiteral("%1"), Sites)
                      .replace(QStringLiteral("%2"), Package(QStringLiteral("Promo"))));
    }
}

QString Setup(const QString &package)
{
    return JoinPath(package, QStringLiteral("setup.xml"));
}

INSTANTIATE_TEST_SUITE_P(
    Problems, BrokenPackageTest,
    testing::Values(
        TBrokenPackage{"NothingThere",
                       [](const QString &sites, const QString &) {
                           return JoinPath(sites, QStringLiteral("Gone"));
                       },
                       "Cannot open the player package \"%1/Gone\": it does not exist."},
        TBrokenPackage{"FolderWithoutSetupXml",
                       [](const QString &sites, const QString &) {
                           QDir(sites).mkdir(QStringLiteral("Photos"));
                           return JoinPath(sites, QStringLiteral("Photos"));
                       },
                       "\"%1/Photos\" is not a player package: it holds no setup.xml."},
        TBrokenPackage{"AnotherFile",
                       [](const QString &, const QString &package) {
                           // The file exists and belongs to the package, so it is refused for its
                           // kind and not for being absent.
                           return JoinPath(package, QStringLiteral("VantorWebAudio.swf"));
                       },
                       "\"%2/VantorWebAudio.swf\" is not a player package. Choose the package's "
                       "folder, its sample page (VantorWebAudio-NAME.html) or its setup.xml."},
        TBrokenPackage{"PageWithoutTheScriptTag",
                       [](const QString &sites, const QString &) {
                           const QString page = JoinPath(sites, QStringLiteral("index.html"));
                           WriteFileReplacing(page, "<html><body>Welcome</body></html>\n");
                           return page;
                       },
                       "\"%1/index.html\" is not the sample page of a player: it has no script "
                       "tag that loads VantorWebAudio.js."},
        TBrokenPackage{"PageOfAPackageMovedAway",
                       [](const QString &sites, const QString &package) {
                           // The page is left behind with its old script tag, which still leads to
                           // the folder's former name.
                           QDir().rename(package, JoinPath(sites, QStringLiteral("Old")));
                           return JoinPath(sites, QStringLiteral("VantorWebAudio-Promo.html"));
                       },
                       "The sample page \"%1/VantorWebAudio-Promo.html\" shows the player in "
                       "\"%2\", but there is no setup.xml there: the package folder is missing "
                       "or was moved."},
        TBrokenPackage{"SetupXmlCutShort",
                       [](const QString &, const QString &package) {
                           const QByteArray text = ReadFile(Setup(package));
                           WriteFileReplacing(Setup(package), text.left(text.indexOf("<9.")));
                           return package;
                       },
                       "Cannot read the player's configuration \"%2/setup.xml\": it has 9 lines, "
                       "not the 18 of a setup.xml."},
        TBrokenPackage{"SetupXmlLineOfAnotherKind",
                       [](const QString &, const QString &package) {
                           ReplaceLine(Setup(package), 2, QStringLiteral("<Color>blue</Color>"));
                           return package;
                       },
                       "Cannot read the player's configuration \"%2/setup.xml\": line 3 should "
                       "hold the 2.Color setting, but reads \"<Color>blue</Color>\"."},
        TBrokenPackage{"DesignSeven",
                       [](const QString &, const QString &package) {
                           // Designs are written from 1 to 6, so 7 is the first value past the
                           // end.
                           ReplaceLine(Setup(package), 0,
                                       QStringLiteral("<0.Design param=\"7\"/>"));
                           return package;
                       },
                       "Cannot read the player's configuration \"%2/setup.xml\": line 1 "
                       "(0.Design) holds \"7\", not a design from 1 to 6."},
        TBrokenPackage{"ColourNotHexadecimal",
                       [](const QString &, const QString &package) {
                           ReplaceLine(Setup(package), 2,
                                       QStringLiteral("<2.Color param=\"0xGG0000\"/>"));
                           // Points at setup.xml itself; the message is the same as for the
                           // folder.
                           return Setup(package);
                       },
                       "Cannot read the player's configuration \"%2/setup.xml\": line 3 "
                       "(2.Color) holds \"0xGG0000\", not a colour 0xRRGGBB."},
        TBrokenPackage{"LeadTimeNotWholeSeconds",
                       [](const QString &, const QString &package) {
                           // The settings hold whole seconds, and 2500 milliseconds would be 2.5
                           // of them.
                           ReplaceLine(Setup(package), 11,
                                       QStringLiteral("<11.LeadTime param=\"2500\"/>"));
                           return package;
                       },
                       "Cannot read the player's configuration \"%2/setup.xml\": line 12 "
                       "(11.LeadTime) holds \"2500\", not a whole number of seconds."},
        TBrokenPackage{"StylePreview",
                       [](const QString &, const QString &package) {
                           // This is the value FillSetupXml writes for a design-only file, which
                           // names no audio.
                           ReplaceLine(Setup(package), 17,
                                       QStringLiteral("<17.ChangePaths=\"0\">"));
                           return package;
                       },
                       "Cannot read the player's configuration \"%2/setup.xml\": line 18 "
                       "(17.ChangePaths) holds \"0\", which makes it the style step's preview of "
                       "a look, not a saved player."},
        TBrokenPackage{"VoiceMissing",
                       [](const QString &, const QString &package) {
                           QFile::remove(JoinPath(package, QStringLiteral("VantorWebAudio.mp3")));
                           return package;
                       },
                       "The voice of the player in \"%2\" is missing: \"%2/VantorWebAudio.mp3\" "
                       "does not exist."},
        TBrokenPackage{"VoiceNotMp3",
                       [](const QString &, const QString &package) {
                           // The file is there but has no MP3 frames, which gives another message
                           // than a missing voice.
                           WriteFileReplacing(
                               JoinPath(package, QStringLiteral("VantorWebAudio.mp3")),
                               "no sound in here");
                           return package;
                       },
                       "The voice of the player, \"%2/VantorWebAudio.mp3\", holds no MP3 sound."},
        TBrokenPackage{"LoopMissing",
                       [](const QString &, const QString &package) {
                           // setup.xml still names the loop, so its absence is an error and not a
                           // player without a loop.
                           QFile::remove(
                               JoinPath(package, QStringLiteral("VantorWebAudio-loop.mp3")));
                           return package;
                       },
                       "The loop of the player in \"%2\" is missing: "
                       "\"%2/VantorWebAudio-loop.mp3\" does not exist."},
        TBrokenPackage{"TranscriptMissing",
                       [](const QString &, const QString &package) {
                           // The embed script still names the transcript, unlike in the test above
                           // where the script no longer did.
                           QFile::remove(
                               JoinPath(package, QStringLiteral("VantorWebAudio-transcript.txt")));
                           return package;
                       },
                       "The transcript of the player in \"%2\" is missing: "
                       "\"%2/VantorWebAudio-transcript.txt\" does not exist."},
        TBrokenPackage{"TranscriptNotUtf8",
                       [](const QString &, const QString &package) {
                           // FC and DF are ü and ß in Latin-1, but the byte FC cannot occur in
                           // UTF-8, so the text has to be refused and not read with wrong letters.
                           WriteFileReplacing(
                               JoinPath(package, QStringLiteral("VantorWebAudio-transcript.txt")),
                               "Gr\xFC\xDF Gott\r\n");
                           return package;
                       },
                       "Cannot read the transcript \"%2/VantorWebAudio-transcript.txt\": it is "
                       "not UTF-8 text."}),
    [](const testing::TestParamInfo<TBrokenPackage> &p) { return std::string(p.param.Name); });

} // namespace
