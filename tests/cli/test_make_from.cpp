// `VantorWebAudio make --from`, run as a user runs it: a package made before
// is read back, the options given replace what was read, and the package is
// written in its own place (or where --out and --name say). A file that comes
// out the same is not written at all; the voice is kept as saved unless
// another voice, other encoding choices or polish are asked for; the
// transcript is kept, replaced or left out; the result is the
// package a fresh make of the same choices gives. A package that cannot be
// read is refused with its problem and nothing is written.

#include "package/TextLines.h"
#include "support/AudioFiles.h"
#include "support/FolderSnapshot.h"
#include "support/RunProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace
{

class MakeFromTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(Root.isValid());
        Voice = Root.filePath(QStringLiteral("voice.wav"));
        ASSERT_TRUE(WriteToneWav(Voice, 48000, 1, 1.5));
        Sites = Root.filePath(QStringLiteral("Sites"));
        Fresh = Root.filePath(QStringLiteral("Fresh"));
        Promo = Sites + QStringLiteral("/Promo");
        OldRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QString runtime = Root.filePath(QStringLiteral("runtime"));
        ASSERT_TRUE(QDir().mkpath(runtime));
        ASSERT_TRUE(
            QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }

    void TearDown() override { qputenv("XDG_RUNTIME_DIR", OldRuntime); }

    // make of the voice into `out` as the package "Promo".
    TProgramRun Make(const QString &out, const QStringList &options) const
    {
        return RunProgram(QStringList{QStringLiteral("make"), QStringLiteral("--voice"), Voice,
                                      QStringLiteral("--out"), out, QStringLiteral("--name"),
                                      QStringLiteral("Promo")} +
                          options);
    }

    TProgramRun MakeFrom(const QString &package, const QStringList &options) const
    {
        return RunProgram(QStringList{QStringLiteral("make"), QStringLiteral("--from"), package} +
                          options);
    }

    QTemporaryDir Root;
    QString Voice;
    QString Sites;
    QString Fresh;
    QString Promo;
    QByteArray OldRuntime;
};

// What a test expects of a folder's files as they differ.
std::set<std::string> AsSet(const std::vector<std::string> &names)
{
    return {names.begin(), names.end()};
}

// The files of `fresh` that `changed` does not hold byte for byte.
std::vector<std::string> NotIn(const TFolderSnapshot &fresh, const TFolderSnapshot &changed)
{
    std::vector<std::string> missing;
    for (const auto &[name, value] : fresh)
        if (!changed.count(name) || changed.at(name) != value)
            missing.push_back(name);
    return missing;
}

struct TChange {
    const char *Name;
    QStringList Made;              // the options of the first make
    QStringList Changes;           // the options given to make --from
    QStringList Fresh;             // the options of a fresh make that gives the same package
    std::set<std::string> Written; // the files of Sites that are written again
};

void PrintTo(const TChange &change, std::ostream *out)
{
    *out << change.Name;
}

class MakeFromChangeTest : public MakeFromTest, public testing::WithParamInterface<TChange>
{
};

const QStringList kEveryChoice = {"--design",
                                  "4",
                                  "--buttons",
                                  "1",
                                  "--color",
                                  "#FF8000",
                                  "--autoplay",
                                  "--jump-url",
                                  "https://example.com/thanks?x=1&y=\"2\"",
                                  "--loop",
                                  "3",
                                  "--start-volume",
                                  "80",
                                  "--bg-volume",
                                  "35",
                                  "--lead-time",
                                  "5",
                                  "--end-time",
                                  "7",
                                  "--fade-up",
                                  "--bitrate",
                                  "32",
                                  "--sample-rate",
                                  "44100",
                                  "--stereo",
                                  "--width",
                                  "70"};

const std::set<std::string> kSetupXml = {"Promo/setup.xml"};

TEST_P(MakeFromChangeTest, WritesWhatChangedAndTheFreshPackagesBytes)
{
    TChange change = GetParam();
    // "@other.wav": a voice of its own, longer and in stereo; "@said.txt"
    // and "@other.txt": transcripts.
    const QString other = Root.filePath(QStringLiteral("other.wav"));
    ASSERT_TRUE(WriteToneWav(other, 44100, 2, 2.0));
    const std::pair<const char *, const char *> transcripts[] = {
        {"said.txt", "Welcome to the shop.\r\nOpen every day but Sunday.\r\n"},
        {"other.txt", "\xEF\xBB\xBF"
                      "Closed in August.\n"}};
    for (const auto &[name, text] : transcripts) {
        QFile file(Root.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    for (QStringList *options : {&change.Made, &change.Changes, &change.Fresh}) {
        options->replaceInStrings(QStringLiteral("@other.wav"), other);
        for (const auto &[name, text] : transcripts)
            options->replaceInStrings(QLatin1Char('@') + QLatin1String(name),
                                      Root.filePath(QLatin1String(name)));
    }
    ASSERT_EQ(Make(Sites, change.Made).Status, 0);
    const TFolderSnapshot before = IdentitiesOf(Sites);
    const TFolderSnapshot beforeBytes = SnapshotOf(Sites);

    const TProgramRun run = MakeFrom(Promo, change.Changes);
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(AsSet(Differences(IdentitiesOf(Sites), before)), change.Written);
    if (change.Written.empty()) {
        EXPECT_EQ(SnapshotOf(Sites), beforeBytes);
    }

    // A fresh make of the same choices: every file it writes is there,
    // byte for byte.
    const TProgramRun fresh = Make(Fresh, change.Fresh);
    ASSERT_EQ(fresh.Status, 0) << fresh.Err.toStdString();
    EXPECT_EQ(run.Out, fresh.Out);
    EXPECT_EQ(NotIn(SnapshotOf(Fresh), SnapshotOf(Sites)), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(
    Options, MakeFromChangeTest,
    testing::Values(
        TChange{"NoOptionsWritesNothing", kEveryChoice, {}, kEveryChoice, {}},
        TChange{"NoOptionsOfTheStartValues", {}, {}, {}, {}},
        TChange{"ColourOnlyWritesOnlySetupXml",
                {},
                {"--color", "#112233"},
                {"--color", "#112233"},
                kSetupXml},
        TChange{"TheSameChoicesAgainWriteNothing", kEveryChoice, kEveryChoice, kEveryChoice, {}},
        TChange{"AnotherDesignKeepsTheSize",
                {"--width", "200"},
                {"--design", "4"},
                {"--design", "4", "--width", "200", "--height", "80"},
                {"Promo/setup.xml", "Promo/VantorWebAudio.swf"}},
        TChange{"OneButtonKeepsTheHeightAndTheWidthFollows",
                {"--height", "80"},
                {"--buttons", "1"},
                {"--buttons", "1", "--height", "80"},
                {"Promo/setup.xml", "Promo/VantorWebAudio.swf", "Promo/VantorWebAudio.js"}},
        TChange{"WidthOnlyTheHeightFollows",
                {"--design", "6"},
                {"--width", "300"},
                {"--design", "6", "--width", "300"},
                {"Promo/VantorWebAudio.js"}},
        TChange{"EverythingSwitchedOff",
                kEveryChoice,
                {"--no-autoplay", "--no-jump-url", "--no-loop", "--no-fade-up", "--no-fade-out"},
                {"--design",       "4",       "--buttons",   "1",  "--color",       "#FF8000",
                 "--start-volume", "80",      "--bg-volume", "35", "--lead-time",   "5",
                 "--end-time",     "7",       "--bitrate",   "32", "--sample-rate", "44100",
                 "--stereo",       "--width", "70"},
                // The embed script names the voice as the first sound now.
                {"Promo/VantorWebAudio.js", "Promo/setup.xml"}},
        TChange{"AnotherLoop",
                {"--loop", "3"},
                {"--loop", "7"},
                {"--loop", "7"},
                {"Promo/VantorWebAudio-loop.mp3"}},
        TChange{"LoopValues",
                {"--loop", "3"},
                {"--start-volume", "0", "--bg-volume", "100", "--lead-time", "0", "--end-time",
                 "60", "--fade-out"},
                {"--loop", "3", "--start-volume", "0", "--bg-volume", "100", "--lead-time", "0",
                 "--end-time", "60", "--fade-out"},
                kSetupXml},
        TChange{"AnotherAddress",
                {"--jump-url", "https://example.com/"},
                {"--jump-url", "thanks.html", "--autoplay"},
                {"--jump-url", "thanks.html", "--autoplay"},
                kSetupXml},
        TChange{"EncodingAsSavedKeepsTheVoice",
                {"--bitrate", "64", "--stereo"},
                {"--bitrate", "64", "--stereo", "--sample-rate", "22050"},
                {"--bitrate", "64", "--stereo"},
                {}},
        TChange{"AnotherVoice",
                {},
                {"--voice", "@other.wav"},
                {"--voice", "@other.wav"},
                {"Promo/VantorWebAudio.mp3", "Promo/setup.xml"}},
        TChange{"TranscriptKept",
                {"--transcript-file", "@said.txt"},
                {"--color", "#112233"},
                {"--transcript-file", "@said.txt", "--color", "#112233"},
                kSetupXml},
        TChange{"AnotherTranscript",
                {"--transcript-file", "@said.txt"},
                {"--transcript-file", "@other.txt"},
                {"--transcript-file", "@other.txt"},
                {"Promo/VantorWebAudio-transcript.txt"}},
        TChange{"TranscriptAdded",
                {"--loop", "2"},
                {"--transcript-file", "@said.txt"},
                {"--loop", "2", "--transcript-file", "@said.txt"},
                {"Promo/VantorWebAudio-transcript.txt", "Promo/VantorWebAudio.js"}},
        TChange{"TranscriptLeftOut",
                {"--transcript-file", "@said.txt"},
                {"--no-transcript"},
                {},
                {"Promo/VantorWebAudio.js"}}),
    [](const testing::TestParamInfo<TChange> &p) { return std::string(p.param.Name); });

// --out and --name: a copy elsewhere; the package it came from stays as it
// was, and the copy is what a fresh make gives, the voice kept.
TEST_F(MakeFromTest, ElsewhereUnderAnotherNameLeavesThePackageAsItWas)
{
    ASSERT_EQ(Make(Sites, {QStringLiteral("--loop"), QStringLiteral("2")}).Status, 0);
    const TFolderSnapshot before = IdentitiesOf(Sites);
    const QString elsewhere = Root.filePath(QStringLiteral("Elsewhere"));
    const TProgramRun run =
        MakeFrom(Sites + QStringLiteral("/VantorWebAudio-Promo.html"),
                 {QStringLiteral("--out"), elsewhere, QStringLiteral("--name"),
                  QStringLiteral("Copy"), QStringLiteral("--color"), QStringLiteral("#000000")});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, QStringLiteral("<script language='JavaScript' src='Copy/VantorWebAudio.js' "
                                      "type='text/javascript'></script>\n"));
    EXPECT_EQ(IdentitiesOf(Sites), before);
    ASSERT_EQ(RunProgram({QStringLiteral("make"), QStringLiteral("--voice"), Voice,
                          QStringLiteral("--out"), Fresh, QStringLiteral("--name"),
                          QStringLiteral("Copy"), QStringLiteral("--loop"), QStringLiteral("2"),
                          QStringLiteral("--color"), QStringLiteral("#000000")})
                  .Status,
              0);
    EXPECT_EQ(SnapshotOf(elsewhere), SnapshotOf(Fresh));
}

// Other encoding choices: the package's own voice is encoded again with
// them (from its MP3: there is no other), and nothing else is written but
// setup.xml when the length moves.
TEST_F(MakeFromTest, OtherEncodingChoicesEncodeTheSavedVoiceAgain)
{
    const QString stereo = Root.filePath(QStringLiteral("stereo.wav"));
    ASSERT_TRUE(WriteToneWav(stereo, 48000, 2, 1.5));
    ASSERT_EQ(RunProgram({QStringLiteral("make"), QStringLiteral("--voice"), stereo,
                          QStringLiteral("--out"), Sites, QStringLiteral("--name"),
                          QStringLiteral("Promo"), QStringLiteral("--stereo")})
                  .Status,
              0);
    const TFolderSnapshot before = IdentitiesOf(Sites);
    const TProgramRun run = MakeFrom(
        Promo, {QStringLiteral("--bitrate"), QStringLiteral("64"), QStringLiteral("--mono"),
                QStringLiteral("--sample-rate"), QStringLiteral("44100")});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const std::set<std::string> written = AsSet(Differences(IdentitiesOf(Sites), before));
    EXPECT_TRUE(written.count("Promo/VantorWebAudio.mp3"));
    for (const std::string &name : written)
        EXPECT_TRUE(name == "Promo/VantorWebAudio.mp3" || name == "Promo/setup.xml") << name;
    const TMediaFacts voice = ProbeWithFFprobe(Promo + QStringLiteral("/VantorWebAudio.mp3"));
    EXPECT_EQ(voice.SampleRate, 44100) << voice.Error.toStdString();
    EXPECT_EQ(voice.Channels, 1);
    // The saved voice at 16 kbit/s carries no tag with the encoder's delay,
    // which comes along as a moment of silence.
    EXPECT_NEAR(voice.Seconds, 1.5, 0.1);
}

// A package does not tell how its voice was polished: polish options make
// the voice again from the saved one, and only the voice and setup.xml can
// change.
TEST_F(MakeFromTest, PolishOptionsMakeTheSavedVoiceAgain)
{
    ASSERT_EQ(Make(Sites, {}).Status, 0);
    const QByteArray voice = ReadFile(Promo + QStringLiteral("/VantorWebAudio.mp3"));
    for (const char *polish : {"--no-level", "--no-trim", "--denoise"}) {
        const TFolderSnapshot before = IdentitiesOf(Sites);
        const TProgramRun run = MakeFrom(Promo, {QLatin1String(polish)});
        ASSERT_EQ(run.Status, 0) << polish << run.Err.toStdString();
        const std::set<std::string> written = AsSet(Differences(IdentitiesOf(Sites), before));
        EXPECT_TRUE(written.count("Promo/VantorWebAudio.mp3")) << polish;
        for (const std::string &name : written)
            EXPECT_TRUE(name == "Promo/VantorWebAudio.mp3" || name == "Promo/setup.xml")
                << polish << ' ' << name;
        EXPECT_NE(ReadFile(Promo + QStringLiteral("/VantorWebAudio.mp3")), voice) << polish;
    }
}

// A package without the HTML5 player (made with --flash-only) gains it when
// made again, unless --flash-only is given again; then nothing is written.
TEST_F(MakeFromTest, FlashOnlyPackageGainsTheHtml5Player)
{
    ASSERT_EQ(Make(Sites, {QStringLiteral("--flash-only")}).Status, 0);
    const TFolderSnapshot flashOnly = IdentitiesOf(Sites);
    ASSERT_EQ(MakeFrom(Promo, {QStringLiteral("--flash-only")}).Status, 0);
    EXPECT_EQ(IdentitiesOf(Sites), flashOnly);

    const TProgramRun run = MakeFrom(Promo, {});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(AsSet(Differences(IdentitiesOf(Sites), flashOnly)),
              (std::set<std::string>{"Promo/VantorWebAudio.js", "Promo/VantorWebAudioPlayer.js",
                                     "Promo/VantorWebAudio-player.html"}));
    ASSERT_EQ(Make(Fresh, {}).Status, 0);
    EXPECT_EQ(SnapshotOf(Sites), SnapshotOf(Fresh));
}

struct TUnreadable {
    const char *Name;
    // Breaks the package; gives what --from is given.
    std::function<QString(const QString &sites, const QString &package)> Break;
    int Status;
    // The message's words, %1 for the package folder.
    const char *Message;
};

void PrintTo(const TUnreadable &c, std::ostream *out)
{
    *out << c.Name;
}

class MakeFromUnreadableTest : public MakeFromTest, public testing::WithParamInterface<TUnreadable>
{
};

TEST_P(MakeFromUnreadableTest, IsRefusedAndNothingIsWritten)
{
    ASSERT_EQ(Make(Sites, {QStringLiteral("--loop"), QStringLiteral("4")}).Status, 0);
    const QString from = GetParam().Break(Sites, Promo);
    const TFolderSnapshot before = SnapshotOf(Root.path());
    const TProgramRun run = MakeFrom(from, {QStringLiteral("--color"), QStringLiteral("#000000")});
    EXPECT_EQ(run.Status, GetParam().Status);
    // (A usage error adds the usage line.)
    EXPECT_EQ(run.Err.section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("VantorWebAudio make: ") +
                  QString::fromUtf8(GetParam().Message).replace(QStringLiteral("%1"), Promo));
    EXPECT_EQ(SnapshotOf(Root.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Problems, MakeFromUnreadableTest,
    testing::Values(
        TUnreadable{"NoSuchPackage",
                    [](const QString &, const QString &package) { return package + "2"; }, 2,
                    "the package '%12' does not exist"},
        TUnreadable{"NotAPackage",
                    [](const QString &, const QString &package) {
                        QDir(package).mkdir(QStringLiteral("photos"));
                        return package + QStringLiteral("/photos");
                    },
                    1, "\"%1/photos\" is not a player package: it holds no setup.xml."},
        TUnreadable{"SetupXmlUnreadable",
                    [](const QString &, const QString &package) {
                        QFile setup(package + QStringLiteral("/setup.xml"));
                        setup.open(QIODevice::WriteOnly | QIODevice::Truncate);
                        setup.write("<?xml version=\"1.0\"?><player/>\r\n");
                        return package + QStringLiteral("/setup.xml");
                    },
                    1,
                    "Cannot read the player's configuration \"%1/setup.xml\": it has 1 lines, "
                    "not the 18 of a setup.xml."},
        TUnreadable{"VoiceMissing",
                    [](const QString &, const QString &package) {
                        QFile::remove(package + QStringLiteral("/VantorWebAudio.mp3"));
                        return package;
                    },
                    1,
                    "The voice of the player in \"%1\" is missing: "
                    "\"%1/VantorWebAudio.mp3\" does not exist."},
        TUnreadable{"LoopMissing",
                    [](const QString &, const QString &package) {
                        QFile::remove(package + QStringLiteral("/VantorWebAudio-loop.mp3"));
                        return package;
                    },
                    1,
                    "The loop of the player in \"%1\" is missing: "
                    "\"%1/VantorWebAudio-loop.mp3\" does not exist."}),
    [](const testing::TestParamInfo<TUnreadable> &p) { return std::string(p.param.Name); });

// Options that contradict each other, and a package whose jump address the
// player would no longer follow, are usage errors until settled.
TEST_F(MakeFromTest, ContradictionsAndRefusedAddressesAreUsageErrors)
{
    ASSERT_EQ(Make(Sites, {}).Status, 0);
    const TProgramRun both =
        MakeFrom(Promo, {QStringLiteral("--autoplay"), QStringLiteral("--no-autoplay")});
    EXPECT_EQ(both.Status, 2);
    EXPECT_TRUE(
        both.Err.contains(QStringLiteral("--autoplay and --no-autoplay cannot both be given")))
        << both.Err.toStdString();
    const TProgramRun channels =
        MakeFrom(Promo, {QStringLiteral("--stereo"), QStringLiteral("--mono")});
    EXPECT_EQ(channels.Status, 2);

    // An address from before they were checked.
    const QString setupXml = Promo + QStringLiteral("/setup.xml");
    QByteArray setup = ReadFile(setupXml);
    setup.replace("<15.URL param=\"\"/>", "<15.URL param=\"javascript:alert(1)\"/>");
    QFile file(setupXml);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(setup);
    file.close();
    const TFolderSnapshot before = IdentitiesOf(Sites);
    const TProgramRun refused = MakeFrom(Promo, {});
    EXPECT_EQ(refused.Status, 2);
    EXPECT_TRUE(
        refused.Err.contains(QStringLiteral("the package's jump address 'javascript:alert(1)' "
                                            "is refused")))
        << refused.Err.toStdString();
    EXPECT_EQ(IdentitiesOf(Sites), before);
    const TProgramRun dropped = MakeFrom(Promo, {QStringLiteral("--no-jump-url")});
    EXPECT_EQ(dropped.Status, 0) << dropped.Err.toStdString();
    EXPECT_EQ(AsSet(Differences(IdentitiesOf(Sites), before)), kSetupXml);
}

} // namespace
