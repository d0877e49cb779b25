// `VantorWebAudio make`, run as a user runs it: a separate process with the
// real encoder.

#include "audio/MP3Probe.h"
#include "common/TempDir.h"
#include "package/EmbedCode.h"
#include "package/TextLines.h"
#include "support/AudioFiles.h"
#include "support/RunProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

class MakeVerbTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(Root.isValid());
        Voice = Root.filePath(QStringLiteral("voice message.wav"));
        ASSERT_TRUE(WriteToneWav(Voice, 48000, 1, 1.0));
        Out = Root.filePath(QStringLiteral("Sites"));
        // A private temporary folder of its own (the program's and this
        // process's), so that what a run leaves there is its own and not
        // that of a test running beside it.
        OldRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QString runtime = Root.filePath(QStringLiteral("runtime"));
        ASSERT_TRUE(QDir().mkpath(runtime));
        ASSERT_TRUE(
            QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }

    void TearDown() override { qputenv("XDG_RUNTIME_DIR", OldRuntime); }

    TProgramRun Make(const QStringList &options) const
    {
        return RunProgram(QStringList{QStringLiteral("make"), QStringLiteral("--voice"), Voice,
                                      QStringLiteral("--out"), Out} +
                          options);
    }

    // `make` with its standard error on a terminal: run under script(1),
    // which shows both outputs as one, with CR LF line ends.
    TProgramRun MakeOnTerminal(const QString &voice, const QString &options) const
    {
        const QString command = QStringLiteral("'%1' make --voice '%2' --out '%3' %4")
                                    .arg(ProgramPath(), voice, Out, options);
        return RunTool(QStringLiteral("script"),
                       {QStringLiteral("-q"), QStringLiteral("-e"), QStringLiteral("-c"), command,
                        QStringLiteral("/dev/null")});
    }

    QStringList Script(const QString &name) const
    {
        return CrLfLines(
            ReadFile(Out + QLatin1Char('/') + name + QStringLiteral("/VantorWebAudio.js")));
    }

    // The first line of the object code in Project1's embed script.
    QString ObjectLine() const
    {
        return EmbedScriptObjectLines(ReadFile(Out + QStringLiteral("/Project1/VantorWebAudio.js")))
            .value(0);
    }

    QTemporaryDir Root;
    QString Voice;
    QString Out;
    QByteArray OldRuntime;
};

} // namespace

TEST_F(MakeVerbTest, MakesThePackageAndPrintsTheScriptTag)
{
    ASSERT_TRUE(WriteToneWav(Voice, 44100, 2, 1.0));
    const TProgramRun run =
        Make({QStringLiteral("--name"), QStringLiteral("Promo"), QStringLiteral("--design"),
              QStringLiteral("4"), QStringLiteral("--color"), QStringLiteral("#ff8000"),
              QStringLiteral("--autoplay"), QStringLiteral("--jump-url"),
              QStringLiteral("http://example.com/?a=1&b=2"), QStringLiteral("--lead-time"),
              QStringLiteral("5"), QStringLiteral("--fade-out"), QStringLiteral("--bitrate"),
              QStringLiteral("128"), QStringLiteral("--sample-rate"), QStringLiteral("44100"),
              QStringLiteral("--stereo")});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, QStringLiteral("<script language='JavaScript' src='Promo/VantorWebAudio.js' "
                                      "type='text/javascript'></script>\n"));
    EXPECT_EQ(run.Err, QString()); // no progress line when the output is not a terminal
    EXPECT_EQ(
        QDir(Out + QStringLiteral("/Promo")).entryList(QDir::Files, QDir::Name),
        QStringList({QStringLiteral("VantorWebAudio-player.html"),
                     QStringLiteral("VantorWebAudio.js"), QStringLiteral("VantorWebAudio.mp3"),
                     QStringLiteral("VantorWebAudio.swf"),
                     QStringLiteral("VantorWebAudioPlayer.js"), QStringLiteral("setup.xml")}));
    EXPECT_TRUE(ReadFile(Out + QStringLiteral("/VantorWebAudio-Promo.html"))
                    .contains(run.Out.trimmed().toUtf8()));

    const QStringList xml = CrLfLines(ReadFile(Out + QStringLiteral("/Promo/setup.xml")));
    ASSERT_EQ(xml.size(), 18);
    EXPECT_EQ(xml[0], QStringLiteral("<0.Design param=\"4\"/>"));
    EXPECT_EQ(xml[2], QStringLiteral("<2.Color param=\"0xFF8000\"/>"));
    EXPECT_EQ(xml[3], QStringLiteral("<3.Autoplay param=\"1\"/>"));
    EXPECT_EQ(xml[11], QStringLiteral("<11.LeadTime param=\"5000\"/>"));
    EXPECT_EQ(xml[12], QStringLiteral("<12.AudioFadeOut param=\"1\"/>"));
    EXPECT_EQ(xml[15], QStringLiteral("<15.URL param=\"http://example.com/?a=1&amp;b=2\"/>"));

    const TMediaFacts voice = ProbeWithFFprobe(Out + QStringLiteral("/Promo/VantorWebAudio.mp3"));
    EXPECT_EQ(voice.SampleRate, 44100) << voice.Error.toStdString();
    EXPECT_EQ(voice.Channels, 2);
    EXPECT_NEAR(voice.Seconds, 1.0, 0.1);

    // The preview it was made in is gone.
    EXPECT_TRUE(QDir(GetTempDir()).entryList({QStringLiteral("make-*")}, QDir::Dirs).isEmpty());
}

// On a terminal the encoding's progress is one line of rising percentages
// (from the voice's length and the bit rate), ended before the script tag.
TEST_F(MakeVerbTest, ShowsEncodingProgressOnATerminal)
{
    const QString longVoice = Root.filePath(QStringLiteral("long.wav"));
    // Long enough that the encoder runs past a few of its 400 ms steps.
    ASSERT_TRUE(WriteToneWav(longVoice, 44100, 2, 300.0));
    const TProgramRun run = MakeOnTerminal(longVoice, QStringLiteral("--bitrate 128 --stereo"));
    ASSERT_EQ(run.Status, 0) << run.Out.toStdString();

    QList<int> shown;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("\rEncoding the voice: (\\d+)%")).globalMatch(run.Out);
    while (it.hasNext())
        shown << it.next().captured(1).toInt();
    ASSERT_FALSE(shown.isEmpty()) << run.Out.toStdString();
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << run.Out.toStdString();
    EXPECT_LE(shown.last(), 100);
    EXPECT_GT(shown.last(), 0);
    EXPECT_TRUE(run.Out.contains(QStringLiteral("%   \r\n<script language='JavaScript' "
                                                "src='Project1/VantorWebAudio.js'")))
        << run.Out.toStdString();
}

// --quiet keeps the terminal to the script tag, with the same encoding
// that shows progress without it.
TEST_F(MakeVerbTest, QuietShowsNoProgressOnATerminal)
{
    const QString longVoice = Root.filePath(QStringLiteral("long.wav"));
    ASSERT_TRUE(WriteToneWav(longVoice, 44100, 2, 300.0));
    const TProgramRun run =
        MakeOnTerminal(longVoice, QStringLiteral("--bitrate 128 --stereo --quiet"));
    ASSERT_EQ(run.Status, 0) << run.Out.toStdString();
    EXPECT_EQ(run.Out,
              QStringLiteral("<script language='JavaScript' src='Project1/VantorWebAudio.js' "
                             "type='text/javascript'></script>\r\n"));
}

// --flash-only writes the package as it was before packages carried the
// HTML5 player: the same files less the player and its frame page, and the
// script that writes the movie's object code with document.write.
TEST_F(MakeVerbTest, FlashOnlyLeavesOutTheHtml5PlayerAndNothingElse)
{
    const QStringList choices = {QStringLiteral("--name"),    QStringLiteral("Shop"),
                                 QStringLiteral("--loop"),    QStringLiteral("7"),
                                 QStringLiteral("--design"),  QStringLiteral("2"),
                                 QStringLiteral("--buttons"), QStringLiteral("1")};
    ASSERT_EQ(Make(choices).Status, 0);
    const QString full = Root.filePath(QStringLiteral("full"));
    ASSERT_TRUE(QDir().rename(Out, full));
    const TProgramRun run = Make(choices + QStringList{QStringLiteral("--flash-only")});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, QStringLiteral("<script language='JavaScript' src='Shop/VantorWebAudio.js' "
                                      "type='text/javascript'></script>\n"));

    const QStringList files = {
        QStringLiteral("VantorWebAudio-Shop.html"), QStringLiteral("Shop/VantorWebAudio-loop.mp3"),
        QStringLiteral("Shop/VantorWebAudio.mp3"), QStringLiteral("Shop/VantorWebAudio.swf"),
        QStringLiteral("Shop/setup.xml")};
    for (const QString &file : files)
        EXPECT_EQ(ReadFile(Out + QLatin1Char('/') + file), ReadFile(full + QLatin1Char('/') + file))
            << file.toStdString();
    EXPECT_EQ(QDir(Out + QStringLiteral("/Shop")).entryList(QDir::Files).size(), 5);
    EXPECT_FALSE(QFileInfo::exists(Out + QStringLiteral("/Shop/VantorWebAudioPlayer.js")));
    EXPECT_FALSE(QFileInfo::exists(Out + QStringLiteral("/Shop/VantorWebAudio-player.html")));
    const QStringList script = Script(QStringLiteral("Shop"));
    const QByteArray fullScript = ReadFile(full + QStringLiteral("/Shop/VantorWebAudio.js"));
    // The same object code, the movie named from the sample page's folder.
    const QStringList object = EmbedScriptObjectLines(fullScript);
    ASSERT_EQ(script.size(), 8);
    ASSERT_EQ(object.size(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(script[i], QStringLiteral("document.write('%1');")
                                 .arg(QString(object[i]).replace(
                                     QStringLiteral("\"VantorWebAudio.swf\""),
                                     QStringLiteral("\"Shop/VantorWebAudio.swf\""))));
    // The HTML5 player is told that the first sound comes from the loop.
    EXPECT_EQ(EmbedScriptValue(fullScript, "first"), QStringLiteral("VantorWebAudio-loop.mp3"));
    EXPECT_EQ(ReadFile(full + QStringLiteral("/Shop/VantorWebAudioPlayer.js")),
              ReadFile(QStringLiteral(VWA_SOURCE_DIR "/resources/player/VantorWebAudioPlayer.js")));
}

// A transcript travels in a file of its own, UTF-8 with CR LF line ends,
// and the script tells the HTML5 player about it; setup.xml and the movie
// are the same as without one.
TEST_F(MakeVerbTest, TranscriptGoesBesideThePlayerAndTheScriptNamesIt)
{
    // The test's voice is a tone, which levelling would call no speech on
    // standard error: left unlevelled, the output is the transcript's alone.
    const QString noLevel = QStringLiteral("--no-level");
    ASSERT_EQ(Make({noLevel}).Status, 0);
    const QString plain = Root.filePath(QStringLiteral("plain"));
    ASSERT_TRUE(QDir().rename(Out, plain));
    const QString transcript = Root.filePath(QStringLiteral("what it says.txt"));
    QFile file(transcript);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A byte order mark, blank lines around, old Mac and Windows line ends.
    file.write("\xEF\xBB\xBF\r\nGr\xC3\xBC\xC3\x9F"
               "e \xE2\x80\x93 caf\xC3\xA9.\r\n\r\nSee you <soon> & "
               "'then'.\rBye\n\n");
    file.close();
    const TProgramRun run = Make({QStringLiteral("--transcript-file"), transcript, noLevel});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Err, QString());
    EXPECT_EQ(ReadFile(Out + QStringLiteral("/Project1/VantorWebAudio-transcript.txt")),
              QByteArray("Gr\xC3\xBC\xC3\x9F"
                         "e \xE2\x80\x93 caf\xC3\xA9.\r\n\r\nSee you <soon> & "
                         "'then'.\r\nBye\r\n"));
    const QByteArray script =
        ReadFile(Out + QStringLiteral("/Project1/") + QLatin1String(kScriptFileName));
    EXPECT_EQ(EmbedScriptValue(script, "first"), QStringLiteral("VantorWebAudio.mp3"));
    EXPECT_EQ(EmbedScriptValue(script, "transcript"),
              QStringLiteral("VantorWebAudio-transcript.txt"));
    for (const char *name : {"setup.xml", "VantorWebAudio.swf", "VantorWebAudioPlayer.js"})
        EXPECT_EQ(ReadFile(Out + QStringLiteral("/Project1/") + QLatin1String(name)),
                  ReadFile(plain + QStringLiteral("/Project1/") + QLatin1String(name)))
            << name;
}

// What the owner types is kept as typed, in any language and script: the
// project's name names the folder and the sample page and stands in the
// script tag and the page; the jump address stands in setup.xml (only its
// XML specials escaped); the transcript is the package's text, byte for byte.
TEST_F(MakeVerbTest, TypedTextIsKeptInEveryScript)
{
    ASSERT_TRUE(WriteToneWav(Voice, 22050, 1, 0.5));
    const struct {
        const char *Name;
        const char *Address;
        const char *Transcript;
    } cases[] = {
        {"Bäckerei_Müller", "https://bäckerei-müller.example/grüße.html",
         "Grüße aus der Bäckerei – frische Brötchen ab 6 Uhr!"},
        {"Café_Señor", "https://example.com/menú/año.html?q=niño&x=ç",
         "¡Bienvenue au café! Ça va? Mañana, señor."},
        {"Пекарня", "https://пример.example/страница", "Добро пожаловать в нашу пекарню."},
        {"パン屋さん", "https://example.jp/ようこそ",
         "いらっしゃいませ。焼きたてのパンがあります。"},
        {"مخبز", "https://example.com/مرحبا", "أهلاً وسهلاً بكم في مخبزنا"},
        {"Ζαχαροπλαστείο", "/σελίδα.html", "Καλώς ήρθατε· 😀 emoji too"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString name = QString::fromUtf8(c.Name);
        const QString transcriptFile = Root.filePath(name + QStringLiteral(".txt"));
        QFile file(transcriptFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.Transcript);
        file.close();
        const TProgramRun run = Make({QStringLiteral("--name"), name, QStringLiteral("--jump-url"),
                                      QString::fromUtf8(c.Address),
                                      QStringLiteral("--transcript-file"), transcriptFile});
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        const QString folder = Out + QLatin1Char('/') + name;
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/VantorWebAudio.swf")));
        EXPECT_EQ(ReadFile(folder + QStringLiteral("/VantorWebAudio-transcript.txt")),
                  QByteArray(c.Transcript) + "\r\n");
        const QStringList xml = CrLfLines(ReadFile(folder + QStringLiteral("/setup.xml")));
        ASSERT_EQ(xml.size(), 18);
        EXPECT_EQ(xml[15], QStringLiteral("<15.URL param=\"%1\"/>")
                               .arg(QString::fromUtf8(c.Address).toHtmlEscaped()));
        const QString page = QString::fromUtf8(
            ReadFile(Out + QStringLiteral("/VantorWebAudio-") + name + QStringLiteral(".html")));
        EXPECT_TRUE(page.contains(run.Out.trimmed())) << page.toStdString();
        // The tag names the folder, percent-encoded where a page needs it.
        EXPECT_TRUE(QUrl::fromPercentEncoding(run.Out.toUtf8())
                        .contains(QStringLiteral("src='") + name + QStringLiteral("/")))
            << run.Out.toStdString();
    }
}

// A transcript that is no text is refused before anything is written,
// naming the file and the cause; so is one a Flash-only package could not
// show.
TEST_F(MakeVerbTest, TranscriptThatIsNoTextIsRefused)
{
    const struct {
        const char *Name;
        QByteArray Bytes;
        QStringList Extra;
        int Status;
        const char *Message;
    } cases[] = {
        {"latin1.txt",
         "Gr\xFC\xDF"
         "e",
         {},
         1,
         "is not UTF-8 text"},
        {"voice.wav", QByteArray("RIFF\0\0\0\0WAVE", 12), {}, 1, "is not UTF-8 text"},
        {"blank.txt", " \r\n\t\n", {}, 1, "is empty"},
        {"fine.txt", "Hello.", {QStringLiteral("--flash-only")}, 2, "--flash-only"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = Root.filePath(QLatin1String(c.Name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.Bytes);
        file.close();
        const TProgramRun run =
            Make(QStringList{QStringLiteral("--transcript-file"), path} + c.Extra);
        EXPECT_EQ(run.Status, c.Status) << run.Err.toStdString();
        EXPECT_TRUE(run.Err.contains(QLatin1String(c.Message))) << run.Err.toStdString();
        if (c.Status == 1) {
            EXPECT_TRUE(run.Err.contains(path)) << run.Err.toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(Out));
    }
    const TProgramRun missing =
        Make({QStringLiteral("--transcript-file"), Root.filePath(QStringLiteral("none.txt"))});
    EXPECT_EQ(missing.Status, 2);
    EXPECT_TRUE(missing.Err.contains(QStringLiteral("none.txt' does not exist")));
}

// A size that makes the buttons smaller than 24 x 24 pixels is written as
// given, with a warning that says what size would do.
TEST_F(MakeVerbTest, SmallButtonsAreWarnedOfAndTheSizeIsKept)
{
    // Unlevelled, as the tone would be called no speech.
    const TProgramRun run =
        Make({QStringLiteral("--height"), QStringLiteral("20"), QStringLiteral("--no-level")});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Err, QStringLiteral("VantorWebAudio make: warning: At 50 x 20 the buttons are 15 "
                                      "pixels across, smaller than the 24 x 24 that visitors can "
                                      "easily click or tap; 80 x 32 or larger gives them that. The "
                                      "size is kept.\n"));
    EXPECT_TRUE(ObjectLine().endsWith(QStringLiteral(" width=\"50\" height=\"20\">")));
}

// With a web address the tag printed names the package by its absolute
// address; --iframe prints the frame's tag instead; an http:// address is
// taken with a warning. The sample page keeps the tag of a page beside the
// package folder.
TEST_F(MakeVerbTest, WebAddressMakesTheTagAbsoluteAndIframePrintsTheFrame)
{
    const TProgramRun run =
        Make({QStringLiteral("--name"), QStringLiteral("Café"), QStringLiteral("--web-address"),
              QStringLiteral("HTTPS://www.MyShop.com/audio"), QStringLiteral("--no-level")});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Err, QString());
    EXPECT_EQ(run.Out, QStringLiteral("<script language='JavaScript' "
                                      "src='https://www.myshop.com/audio/Caf%C3%A9/"
                                      "VantorWebAudio.js' type='text/javascript'></script>\n"));
    EXPECT_EQ(CrLfLines(ReadFile(Out + QStringLiteral("/VantorWebAudio-Café.html")))[4],
              QStringLiteral("<script language='JavaScript' src='Caf%C3%A9/VantorWebAudio.js' "
                             "type='text/javascript'></script>"));
    EXPECT_EQ(EmbedScriptValue(ReadFile(Out + QStringLiteral("/Café/VantorWebAudio.js")), "folder"),
              QStringLiteral("https://www.myshop.com/audio/Caf%C3%A9/"));

    const TProgramRun frame =
        RunProgram({QStringLiteral("make"), QStringLiteral("--from"), Out + QStringLiteral("/Café"),
                    QStringLiteral("--iframe"), QStringLiteral("--web-address"),
                    QStringLiteral("http://127.0.0.1:8080/")});
    ASSERT_EQ(frame.Status, 0) << frame.Err.toStdString();
    EXPECT_EQ(frame.Out,
              QStringLiteral("<iframe src=\"http://127.0.0.1:8080/Caf%C3%A9/"
                             "VantorWebAudio-player.html?lang=en\" width=\"150\" height=\"60\" "
                             "frameborder=\"0\" allow=\"autoplay\" title=\"Voice "
                             "message\"></iframe>\n"));
    EXPECT_TRUE(frame.Err.contains(QStringLiteral("warning: Pages served over https:// refuse")))
        << frame.Err.toStdString();

    // Made again from the package, the address it was made for stays unless
    // it is forgotten.
    const auto again = [&](const QStringList &options) {
        return RunProgram(QStringList{QStringLiteral("make"), QStringLiteral("--from"),
                                      Out + QStringLiteral("/Café")} +
                          options)
            .Out;
    };
    EXPECT_TRUE(again({}).contains(QStringLiteral("src='http://127.0.0.1:8080/Caf%C3%A9/")));
    EXPECT_TRUE(again({QStringLiteral("--no-web-address")})
                    .startsWith(QStringLiteral("<script language='JavaScript' src='Caf%C3%A9/")));
}

struct TSizeCase {
    const char *Name;
    QStringList Options;
    const char *Width;
    const char *Height;
};

class MakeSizeTest : public MakeVerbTest, public testing::WithParamInterface<TSizeCase>
{
};

// The size on the page keeps the design's proportions, as in the wizard:
// height 60 and the width in proportion without a side given, a typed side
// makes the other follow, both are taken as given.
TEST_P(MakeSizeTest, WritesTheWizardsSize)
{
    const TProgramRun run = Make(GetParam().Options);
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_TRUE(ObjectLine().endsWith(
        QStringLiteral(" width=\"%1\" height=\"%2\">")
            .arg(QLatin1String(GetParam().Width), QLatin1String(GetParam().Height))))
        << ObjectLine().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, MakeSizeTest,
    testing::Values(TSizeCase{"defaults", {}, "150", "60"},
                    TSizeCase{"one button", {"--buttons", "1"}, "60", "60"},
                    TSizeCase{"width", {"--width", "200"}, "200", "80"},
                    TSizeCase{"height", {"--design", "4", "--height", "50"}, "150", "50"},
                    TSizeCase{"both", {"--width", "333", "--height", "44"}, "333", "44"},
                    TSizeCase{"design 4", {"--design", "4"}, "180", "60"},
                    TSizeCase{
                        "design 4 one button", {"--design", "4", "--buttons", "1"}, "60", "60"},
                    TSizeCase{"design 4 width", {"--design", "4", "--width", "200"}, "200", "67"}),
    [](const testing::TestParamInfo<TSizeCase> &param) {
        return QString::fromLatin1(param.param.Name)
            .replace(QLatin1Char(' '), QLatin1Char('_'))
            .toStdString();
    });

struct TUsageCase {
    const char *Name;
    QStringList Options;
    const char *Message;
};

class MakeUsageTest : public MakeVerbTest, public testing::WithParamInterface<TUsageCase>
{
};

// A bad option or value is a usage error (status 2) with a message naming
// it, and nothing is written.
TEST_P(MakeUsageTest, IsRefusedWithStatus2)
{
    const TProgramRun run = Make(GetParam().Options);
    EXPECT_EQ(run.Status, 2) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.startsWith(QStringLiteral("VantorWebAudio make: ")));
    EXPECT_TRUE(run.Err.contains(QLatin1String(GetParam().Message))) << run.Err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Out));
}

INSTANTIATE_TEST_SUITE_P(
    Options, MakeUsageTest,
    testing::Values(
        TUsageCase{"design", {"--design", "7"}, "--design must be a whole number from 1 to 6"},
        TUsageCase{"design_text", {"--design", "two"}, "--design"},
        TUsageCase{"buttons", {"--buttons", "2"}, "--buttons must be one of 1, 3"},
        TUsageCase{"colour", {"--color", "red"}, "--color must be #RRGGBB"},
        TUsageCase{"colour_short", {"--color", "#FF800"}, "--color must be #RRGGBB"},
        TUsageCase{"name_colon", {"--name", "my:project"}, "cannot be used in project name"},
        TUsageCase{"name_dots", {"--name", ".."}, "Project Name cannot be \"..\""},
        TUsageCase{"name_empty", {"--name", ""}, "cannot be blank"},
        TUsageCase{"loop", {"--loop", "13"}, "--loop"},
        TUsageCase{"volume", {"--bg-volume", "101"}, "--bg-volume"},
        TUsageCase{"lead", {"--lead-time", "-1"}, "--lead-time"},
        TUsageCase{"width", {"--width", "9"}, "--width"},
        TUsageCase{"bitrate", {"--bitrate", "96"}, "--bitrate must be one of 8, 16"},
        TUsageCase{"rate", {"--sample-rate", "32000"}, "--sample-rate"},
        TUsageCase{"jump", {"--jump-url", "http://a/\nb"}, "--jump-url"},
        TUsageCase{"jump_javascript",
                   {"--jump-url", "javascript:document.title='ran'"},
                   "--jump-url: An address starting with \"javascript:\" cannot be used"},
        TUsageCase{"jump_javascript_disguised",
                   {"--jump-url", " JavaScript:alert(1)"},
                   "--jump-url: An address starting with \"javascript:\" cannot be used"},
        TUsageCase{"jump_data", {"--jump-url", "data:text/html,<b>hi</b>"}, "\"data:\""},
        TUsageCase{"jump_vbscript", {"--jump-url", "vbscript:msgbox(1)"}, "\"vbscript:\""},
        TUsageCase{"name_newline", {"--name", "a\nb"}, "cannot hold line breaks"},
        TUsageCase{"name_tab", {"--name", "a\tb"}, "cannot hold line breaks"},
        TUsageCase{"web_address_ftp",
                   {"--web-address", "ftp://www.myshop.com/audio/"},
                   "--web-address: A web address starts with https:// or http://"},
        TUsageCase{"web_address_no_scheme",
                   {"--web-address", "www.myshop.com/audio/"},
                   "--web-address: A web address starts with https://"},
        TUsageCase{"web_address_empty", {"--web-address", ""}, "--web-address: "},
        TUsageCase{"web_address_password",
                   {"--web-address", "https://me:secret@www.myshop.com/"},
                   "password"},
        TUsageCase{"web_address_twice",
                   {"--web-address", "https://a.example/", "--no-web-address"},
                   "cannot both be given"},
        TUsageCase{"iframe_without_player",
                   {"--iframe", "--flash-only"},
                   "--iframe needs the HTML5 player"},
        TUsageCase{"unknown", {"--colour", "#FFFFFF"}, "colour"},
        TUsageCase{"extra", {"stray"}, "stray"}),
    [](const testing::TestParamInfo<TUsageCase> &param) { return std::string(param.param.Name); });

TEST_F(MakeVerbTest, MissingVoiceOrFolderIsAUsageError)
{
    TProgramRun run =
        RunProgram({QStringLiteral("make"), QStringLiteral("--voice"),
                    Root.filePath(QStringLiteral("nothing.wav")), QStringLiteral("--out"), Out});
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("nothing.wav' does not exist")))
        << run.Err.toStdString();
    run = RunProgram({QStringLiteral("make"), QStringLiteral("--voice"), Voice});
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("--out is required"))) << run.Err.toStdString();
}

// What is there but is no file is named for what it is; a named pipe or a
// device is not read (it would be read for ever).
TEST_F(MakeVerbTest, VoiceThatIsNoFileIsNamedForWhatItIs)
{
    const QString pipe = Root.filePath(QStringLiteral("pipe.wav"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct {
        QString Path;
        const char *What;
    } cases[] = {{Root.path(), "a folder"},
                 {pipe, "a named pipe (FIFO)"},
                 {QStringLiteral("/dev/zero"), "a device"}};
    for (const auto &c : cases) {
        const TProgramRun run = RunTool(ProgramPath(),
                                        {QStringLiteral("make"), QStringLiteral("--voice"), c.Path,
                                         QStringLiteral("--out"), Out},
                                        20000);
        EXPECT_EQ(run.Status, 2) << run.Err.toStdString();
        EXPECT_TRUE(run.Err.startsWith(QStringLiteral("VantorWebAudio make: the voice file '%1' is "
                                                      "%2, not a file\n")
                                           .arg(c.Path, QLatin1String(c.What))))
            << run.Err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(Out));
}

TEST_F(MakeVerbTest, FailureWhileWritingIsStatus1)
{
    // A file stands where the package folder would go.
    QDir().mkpath(Out);
    QFile blocker(Out + QStringLiteral("/Project1"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const TProgramRun run = Make({});
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("Project1"))) << run.Err.toStdString();
    EXPECT_EQ(run.Err.count(QLatin1Char('\n')), 1) << run.Err.toStdString();
}

namespace
{

// A voice file as a user may hand it over: made from a good WAV and a good
// MP3 (both one second of tone).
struct TBadVoiceCase {
    const char *Name;
    const char *FileName;
    std::function<QByteArray(const QByteArray &wav, const QByteArray &mp3)> Bytes;
    const char *Problem; // after The voice file "<path>"; %1 is the file's size
};

void PrintTo(const TBadVoiceCase &c, std::ostream *out)
{
    *out << c.Name;
}

class MakeBadVoiceTest : public MakeVerbTest, public testing::WithParamInterface<TBadVoiceCase>
{
};

QByteArray RandomBytes(int size)
{
    QRandomGenerator random(7);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

QByteArray FirstFrame(const QByteArray &mp3)
{
    TMP3FrameInfo info;
    ProbeMP3Buffer(reinterpret_cast<const quint8 *>(mp3.constData()), qint32(mp3.size()),
                   qint32(mp3.size()), info);
    return mp3.mid(info.Offset, info.FrameLength);
}

QByteArray WithDataSize(QByteArray wav, quint32 size)
{
    const qsizetype at = wav.indexOf("data") + 4;
    qToLittleEndian(size, wav.data() + at);
    return wav;
}

} // namespace

// A voice that would make a silent or broken player: status 1, one line
// naming the file and the problem, and nothing in the output folder.
TEST_P(MakeBadVoiceTest, IsRefusedAndNothingIsWritten)
{
    const QString mp3 = Root.filePath(QStringLiteral("good.mp3"));
    ASSERT_EQ(RunTool(QStringLiteral("lame"), {QStringLiteral("--quiet"), Voice, mp3}).Status, 0);
    const QByteArray bytes = GetParam().Bytes(ReadFile(Voice), ReadFile(mp3));
    const QString bad = Root.filePath(QLatin1String(GetParam().FileName));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    const TProgramRun run = RunProgram(
        {QStringLiteral("make"), QStringLiteral("--voice"), bad, QStringLiteral("--out"), Out});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, QStringLiteral("VantorWebAudio make: The voice file \"%1\" %2\n")
                           .arg(bad, QString::fromLatin1(GetParam().Problem).arg(bytes.size())));
    EXPECT_TRUE(run.Out.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Out));
    EXPECT_TRUE(QDir(GetTempDir()).entryList({QStringLiteral("make-*")}, QDir::Dirs).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Voices, MakeBadVoiceTest,
    testing::Values(
        TBadVoiceCase{"Empty", "empty.wav", [](auto &, auto &) { return QByteArray(); },
                      "holds no sound: it is empty."},
        TBadVoiceCase{"TruncatedWav", "short.wav", [](auto &wav, auto &) { return wav.left(30); },
                      "is cut off after %1 bytes."},
        TBadVoiceCase{"RandomNamedWav", "noise.wav",
                      [](auto &, auto &) { return RandomBytes(5120); },
                      "is not a WAV or MP3 file."},
        TBadVoiceCase{"WavRenamedMp3", "voice.mp3", [](auto &wav, auto &) { return wav; },
                      "holds WAV sound but its name ends in \".mp3\"; rename it to end in "
                      "\".wav\"."},
        TBadVoiceCase{"RandomNamedMp3", "noise.mp3",
                      [](auto &, auto &) { return RandomBytes(5120); },
                      "is not a WAV or MP3 file."},
        TBadVoiceCase{"WavWithNoSamples", "silent.wav",
                      [](auto &wav, auto &) { return WithDataSize(wav.left(44), 0); },
                      "holds no sound."},
        TBadVoiceCase{"DataChunkClaimsMore", "cut.wav",
                      [](auto &wav, auto &) { return wav.left(wav.size() / 2); },
                      "is cut off after %1 bytes."},
        TBadVoiceCase{"OneMp3Frame", "one.mp3", [](auto &, auto &mp3) { return FirstFrame(mp3); },
                      "holds no sound: it is a single MP3 frame."}),
    [](const testing::TestParamInfo<TBadVoiceCase> &p) { return std::string(p.param.Name); });

// What a recording app or an editor exports (96 kHz, six channels, 24-bit)
// becomes a voice of the same length.
TEST_F(MakeVerbTest, MakesAVoiceOfASixChannelRecording)
{
    ASSERT_EQ(RunTool(QStringLiteral("sox"),
                      {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("96000"),
                       QStringLiteral("-c"), QStringLiteral("6"), QStringLiteral("-b"),
                       QStringLiteral("24"), Voice, QStringLiteral("synth"), QStringLiteral("2"),
                       QStringLiteral("sine"), QStringLiteral("300")})
                  .Status,
              0);
    const TProgramRun run =
        Make({QStringLiteral("--stereo"), QStringLiteral("--bitrate"), QStringLiteral("64"),
              QStringLiteral("--sample-rate"), QStringLiteral("44100")});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const TMediaFacts voice =
        ProbeWithFFprobe(Out + QStringLiteral("/Project1/VantorWebAudio.mp3"));
    EXPECT_EQ(voice.Channels, 2) << voice.Error.toStdString();
    EXPECT_NEAR(voice.Seconds, 2.0, 1152.0 / 44100);
    // Nothing of the conversion stays behind.
    EXPECT_TRUE(QDir(GetTempDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

namespace
{

// The mean volume ffmpeg's volumedetect finds in a file, in dB; NaN when it
// cannot tell.
double MeanVolume(const QString &path)
{
    const TProgramRun run =
        RunTool(QStringLiteral("ffmpeg"),
                {QStringLiteral("-hide_banner"), QStringLiteral("-i"), path, QStringLiteral("-af"),
                 QStringLiteral("volumedetect"), QStringLiteral("-f"), QStringLiteral("null"),
                 QStringLiteral("-")});
    static const QRegularExpression mean(QStringLiteral("mean_volume: (-?[0-9.]+|-inf) dB"));
    const QRegularExpressionMatch match = mean.match(run.Err);
    return match.hasMatch() ? match.captured(1).toDouble() : std::nan("");
}

qint64 SetupXmlAudioMs(const QString &packageFolder)
{
    const QStringList xml = CrLfLines(ReadFile(packageFolder + QStringLiteral("/setup.xml")));
    static const QRegularExpression length(QStringLiteral("^<7.AudioLenght param=\"(\\d+)\"/>$"));
    for (const QString &line : xml)
        if (const auto match = length.match(line); match.hasMatch())
            return match.captured(1).toLongLong();
    return -1;
}

} // namespace

// MP3s as users have them: a song with a cover picture in its tag, a short
// VBR file whose frames never share a bit rate, and junk with a false frame
// sync before the first frame (a damaged download). Each becomes a package
// whose voice is as long and as loud as the sound, and which carries none
// of the owner's tags.
TEST_F(MakeVerbTest, MakesAVoiceOfEveryKindOfRealMp3)
{
    const QString speech = Root.filePath(QStringLiteral("speech.wav"));
    ASSERT_EQ(RunTool(QStringLiteral("espeak-ng"),
                      {QStringLiteral("-w"), speech,
                       QStringLiteral("Hello, this is a short test of the voice message.")})
                  .Status,
              0);
    ASSERT_EQ(RunTool(QStringLiteral("sox"),
                      {speech, QStringLiteral("-r"), QStringLiteral("44100"), Voice})
                  .Status,
              0);
    const QString cover = Root.filePath(QStringLiteral("cover.jpg"));
    ASSERT_EQ(RunTool(QStringLiteral("ffmpeg"),
                      {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                       QStringLiteral("lavfi"), QStringLiteral("-i"),
                       QStringLiteral("testsrc=size=320x320"), QStringLiteral("-frames:v"),
                       QStringLiteral("1"), cover})
                  .Status,
              0);
    const QString song = Root.filePath(QStringLiteral("song.mp3"));
    ASSERT_EQ(RunTool(QStringLiteral("lame"),
                      {QStringLiteral("--quiet"), QStringLiteral("-b"), QStringLiteral("64"),
                       QStringLiteral("--ti"), cover, QStringLiteral("--tt"),
                       QStringLiteral("A song"), Voice, song})
                  .Status,
              0);
    const QString plain = Root.filePath(QStringLiteral("plain.mp3"));
    ASSERT_EQ(RunTool(QStringLiteral("lame"), {QStringLiteral("--quiet"), QStringLiteral("-b"),
                                               QStringLiteral("64"), Voice, plain})
                  .Status,
              0);
    ASSERT_GT(ReadFile(song).size() - ReadFile(plain).size(), 8192); // the tag
    QByteArray junk = QByteArray(600, '\x11');
    junk.replace(100, 4, QByteArray::fromHex("FFFB9064"));
    const QString damaged = Root.filePath(QStringLiteral("damaged.mp3"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(junk + ReadFile(plain));
    file.close();
    const QString vbr = Root.filePath(QStringLiteral("vbr.mp3"));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(VWA_SOURCE_DIR "/tests/audio/probe/"
                                                  "fuzz_mp3_probe-seeds/vbr-no-two-alike.mp3"),
                    vbr));

    const double speechVolume = MeanVolume(Voice);
    const struct {
        QString Path;
        double Seconds;
        double Volume;
    } voices[] = {
        {song, 2.852, speechVolume}, {damaged, 2.852, speechVolume}, {vbr, 0.4, MeanVolume(vbr)}};
    for (const auto &v : voices) {
        SCOPED_TRACE(v.Path.toStdString());
        // The voice as it is (no polish), so its level and length compare.
        const TProgramRun run = RunProgram(
            {QStringLiteral("make"), QStringLiteral("--voice"), v.Path, QStringLiteral("--out"),
             Out, QStringLiteral("--no-level"), QStringLiteral("--no-trim")});
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        const QString package = Out + QStringLiteral("/Project1");
        const QString mp3 = package + QStringLiteral("/VantorWebAudio.mp3");
        // The frames of 16 kbit/s are too small for the encoder's note of
        // its delay and padding, so a decoder plays those too: 0.08 s.
        const TMediaFacts voice = ProbeWithFFprobe(mp3);
        EXPECT_NEAR(voice.Seconds, v.Seconds + 0.04, 0.06) << voice.Error.toStdString();
        // setup.xml measures the frames, the encoder's delay and padding with them.
        EXPECT_NEAR(SetupXmlAudioMs(package), v.Seconds * 1000, 110);
        // 16 kbit/s and 22050 Hz take a little of the sound's top.
        EXPECT_NEAR(MeanVolume(mp3), v.Volume, 1.5);
        const QByteArray bytes = ReadFile(mp3);
        EXPECT_FALSE(bytes.startsWith("ID3"));
        EXPECT_FALSE(bytes.contains("APIC") || bytes.contains("A song"));
        EXPECT_LT(bytes.size(), v.Seconds * 16000 / 8 + 2000);
    }
}

// A voice of one sample is a valid WAV, but at 32 kbit/s and 48 kHz the
// encoder makes of it an MP3 that measures 0 ms: no package.
TEST_F(MakeVerbTest, VoiceEncodedToNothingIsRefused)
{
    ASSERT_TRUE(WriteToneWav(Voice, 48000, 1, 1.0 / 48000));
    const TProgramRun run = Make({QStringLiteral("--bitrate"), QStringLiteral("32"),
                                  QStringLiteral("--sample-rate"), QStringLiteral("48000")});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, QStringLiteral("VantorWebAudio make: The voice file \"%1\" was encoded to "
                                      "MP3, but what the encoder wrote measures 0 ms: it holds no "
                                      "sound a player can play.\n")
                           .arg(Voice));
    EXPECT_FALSE(QFileInfo::exists(Out));
}

// Folders the package cannot go into are named as the user gave them, with
// the system's reason, never as the private folder the package is made in.
TEST_F(MakeVerbTest, FolderProblemsNameTheUsersFolderAndTheReason)
{
    const QString name(300, QLatin1Char('n'));
    TProgramRun run = Make({QStringLiteral("--name"), name});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, QStringLiteral("VantorWebAudio make: Cannot create folder \"%1/%2\": File "
                                      "name too long\n")
                           .arg(Out, name));
    EXPECT_FALSE(QFileInfo::exists(Out));

    // A folder the user may not write into. As root every folder is
    // writable, so the program then runs as an ordinary user.
    const auto open =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(Root.path(), open));
    ASSERT_TRUE(QFile::setPermissions(Voice, QFile::ReadOwner | QFile::ReadOther));
    ASSERT_TRUE(QDir().mkpath(Out));
    ASSERT_TRUE(QFile::setPermissions(Out, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                               QFile::ExeOther));
    const QStringList make = {
        QStringLiteral("make"),   QStringLiteral("--voice"), Voice, QStringLiteral("--out"), Out,
        QStringLiteral("--name"), QStringLiteral("Promo")};
    run =
        geteuid() == 0
            ? RunTool(QStringLiteral("setpriv"),
                      QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                  QStringLiteral("--clear-groups"), QStringLiteral(VWA_PROGRAM)} +
                          make)
            : RunProgram(make);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, QStringLiteral("VantorWebAudio make: Cannot create folder \"%1/Promo\": "
                                      "Permission denied\n")
                           .arg(Out));
    EXPECT_TRUE(QDir(Out).isEmpty());
}
