// The embed code: the "HTML" template, the script that writes it into a page,
// the sample page and the script tag the user pastes into their own page.

#include "package/EmbedCode.h"
#include "package/PackageFile.h"
#include "package/TextLines.h"
#include "package/WebAddresses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Checks the texts that put the player into a web page, from the template resource to the files on
// disk. EmbedCodeLines fills in the movie reference and size, ScriptText wraps the lines in
// document.write calls, and ScriptTag derives the tag that loads the script from the same movie
// reference. WriteEmbedFiles writes the page and script and returns their paths with the tag to
// show, which EmbedTag builds from the player settings instead. The tests share no state: those
// that write files do so in a temporary folder of their own, and most texts go through CrLfLines,
// which also expects a closing CR LF.
TEST(EmbedTemplate, HasEightLinesWithTheAddressSettings)
{
    QFile file(QStringLiteral(":/HTML"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray html = file.readAll();
    // Eight lines have seven breaks between them, as the last line carries none; a trailing
    // newline would make the split below yield a ninth, empty entry.
    EXPECT_FALSE(html.endsWith("\n"));
    EXPECT_EQ(html.count('\n'), 7);
    // Equal counts of LF and CR LF mean that no LF stands without its CR; a bare LF would raise
    // only the first count.
    EXPECT_EQ(html.count("\r\n"), 7);
    const QList<QByteArray> lines = html.split('\n');
    EXPECT_EQ(
        lines[0],
        QByteArray("<object classid=\"clsid:D27CDB6E-AE6D-11CF-96B8-444553540000\" codebase=\"") +
            kFlashCabinetAddress + "\" width=\"---Width---\" height=\"---Height---\">\r");
    EXPECT_EQ(lines[5], QByteArray("pluginspage=\"") + kFlashDownloadPage +
                            "\" type=\"application/x-shockwave-flash\" width=\"---Width---\" "
                            "height=\"---Height---\" bgcolor=\"#FFFFFF\" >\r");
    EXPECT_EQ(lines[7], QByteArray("</object>"));
    // The comparisons above take the address from this same constant, so they would pass whatever
    // path it held; the literal ending here pins it, version fragment included.
    EXPECT_TRUE(
        QByteArray(kFlashCabinetAddress).endsWith("/pub/shockwave/cabs/flash/swflash.cab#3,0,0,0"));
    EXPECT_TRUE(QByteArray(kFlashDownloadPage).endsWith("/shockwave/download/"));
}

TEST(EmbedCode, ScriptWritesTheObjectAndEmbedWithMovieAndTypedSize)
{
    const QStringList script =
        CrLfLines(ScriptText(EmbedCodeLines(QStringLiteral("Project1/VantorWebAudio.swf"),
                                            QStringLiteral("150"), QStringLiteral("60"))));
    // An assertion rather than an expectation, because the checks below index up to script[7] and
    // a shorter list would be read out of range.
    ASSERT_EQ(script.size(), 8);
    EXPECT_EQ(script[0],
              QStringLiteral("document.write('<object classid=\"clsid:D27CDB6E-AE6D-11CF-"
                             "96B8-444553540000\" codebase=\"%1\" width=\"150\" height=\"60\">');")
                  .arg(QLatin1String(kFlashCabinetAddress)));
    EXPECT_EQ(script[1],
              QStringLiteral(
                  "document.write('<param name=\"SRC\" value=\"Project1/VantorWebAudio.swf\">');"));
    // The embed tag spans two calls: this line leaves it open, without a closing >, and script[5]
    // finishes it. Their order and adjacency therefore matter to the markup the browser receives.
    EXPECT_EQ(
        script[4],
        QStringLiteral(
            "document.write('<embed src=\"Project1/VantorWebAudio.swf\" wmode=\"transparent\"');"));
    EXPECT_TRUE(script[5].endsWith(
        QStringLiteral(" width=\"150\" height=\"60\" bgcolor=\"#FFFFFF\" >');")));
    EXPECT_EQ(script[7], QStringLiteral("document.write('</object>');"));
    // The tag comes from the movie reference by exchanging the .swf file name for the .js one, so
    // the folder part stays the same in both.
    EXPECT_EQ(ScriptTag(QStringLiteral("Project1/VantorWebAudio.swf")),
              QStringLiteral("<script language='JavaScript' src='Project1/VantorWebAudio.js' "
                             "type='text/javascript'></script>"));
}

TEST(EmbedCode, SamplePageCarriesTheTagAndTheProductLink)
{
    const QString tag = ScriptTag(QStringLiteral("Promo/VantorWebAudio.swf"));
    const QStringList page = CrLfLines(SamplePageText(tag));
    const QStringList expected = {
        QStringLiteral("<HTML>"),
        QStringLiteral("<TITLE>Sample web page with Vantor Web Audio</TITLE>"),
        QStringLiteral("<BODY>"),
        QStringLiteral("<CENTER>"),
        tag,
        QStringLiteral("<br><A HREF=\"%1\" >Vantor Web Audio</A>")
            .arg(QLatin1String(kProductWebSite)),
        QStringLiteral("</CENTER>"),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    };
    // Comparing whole lists also catches a line added, dropped or moved; the tag has to come
    // through unchanged as the fifth line.
    EXPECT_EQ(page, expected);
}

// The page goes to the given path, the script into the folder the movie
// reference names beside it; a backslash and a slash in the reference give
// the same files.
TEST(EmbedCode, WritesPageThenScriptBesideIt)
{
    QTemporaryDir sites;
    ASSERT_TRUE(sites.isValid());
    ASSERT_TRUE(QDir(sites.path()).mkdir(QStringLiteral("Promo")));
    const QString page = sites.filePath(QStringLiteral("VantorWebAudio-Promo.html"));

    // The script's place is the page's folder plus the reference with its extension changed: a
    // page in the temporary folder and Promo/VantorWebAudio.swf give Promo/VantorWebAudio.js under
    // that folder.
    const TEmbedFiles slashed = WriteEmbedFiles(page, QStringLiteral("Promo/VantorWebAudio.swf"),
                                                QStringLiteral("150"), QStringLiteral("60"));
    EXPECT_EQ(slashed.PagePath, page);
    EXPECT_EQ(slashed.ScriptPath, sites.filePath(QStringLiteral("Promo/VantorWebAudio.js")));
    EXPECT_EQ(slashed.ScriptTag,
              QStringLiteral("<script language='JavaScript' src='Promo/VantorWebAudio.js' "
                             "type='text/javascript'></script>"));
    const QByteArray pageBytes = ReadFile(slashed.PagePath);
    const QByteArray scriptBytes = ReadFile(slashed.ScriptPath);
    EXPECT_TRUE(pageBytes.contains(slashed.ScriptTag.toUtf8()));
    EXPECT_TRUE(scriptBytes.contains("value=\"Promo/VantorWebAudio.swf\""));

    // This call reuses the page path and so writes over the first call's files, which is why their
    // bytes were read into pageBytes and scriptBytes beforehand.
    const TEmbedFiles backslashed =
        WriteEmbedFiles(page, QStringLiteral("Promo\\VantorWebAudio.swf"), QStringLiteral("150"),
                        QStringLiteral("60"));
    EXPECT_EQ(backslashed.ScriptPath, slashed.ScriptPath);
    EXPECT_EQ(backslashed.ScriptTag, slashed.ScriptTag);
    EXPECT_EQ(ReadFile(backslashed.PagePath), pageBytes);
    EXPECT_EQ(ReadFile(backslashed.ScriptPath), scriptBytes);
}

TEST(EmbedCode, UnwritableFolderRaisesAnErrorNamingTheFile)
{
    QTemporaryDir sites;
    // Nothing creates the folder "missing", so the page cannot be created in it; the error has to
    // carry the full page path.
    const QString page = sites.filePath(QStringLiteral("missing/VantorWebAudio-Promo.html"));
    try {
        WriteEmbedFiles(page, QStringLiteral("Promo/VantorWebAudio.swf"), QStringLiteral("1"),
                        QStringLiteral("1"));
        // Reached only when the call returns normally. An exception of another type passes the
        // handler below and GoogleTest reports it as a failure.
        FAIL() << "no error";
    } catch (const EFCreateError &e) {
        EXPECT_TRUE(e.Message().contains(page)) << e.Message().toStdString();
    }
}

// Both texts are UTF-8 bytes, decoded with fromUtf8 in the test, since one name holds letters
// outside ASCII.
struct TNameCase {
    const char *Name;
    const char *Address; // the movie's address in the page and the script
};

class ProjectNameInPageTest : public testing::TestWithParam<TNameCase>
{
};

// A project name lands in a JavaScript string literal and in HTML
// attributes; whatever it holds, the script stays one string per line and
// the tag one attribute, and the addresses lead to the package folder.
TEST_P(ProjectNameInPageTest, KeepsScriptAndTagIntact)
{
    const QString name = QString::fromUtf8(GetParam().Name);
    const QString address = QString::fromUtf8(GetParam().Address);
    const QStringList script =
        CrLfLines(ScriptText(EmbedCodeLines(name + QStringLiteral("/VantorWebAudio.swf"),
                                            QStringLiteral("150"), QStringLiteral("60"))));
    EXPECT_EQ(
        script[1],
        QStringLiteral("document.write('<param name=\"SRC\" value=\"%1/VantorWebAudio.swf\">');")
            .arg(address));
    for (const QString &line : script) {
        // Cuts off the 16 characters of document.write(' and the 3 of '); to leave the literal's
        // content. For document.write('</object>'); that is 28 - 19 = 9 characters, </object>.
        const QString inner = line.mid(16, line.size() - 16 - 3);
        // A quote inside would end the JavaScript literal early, and a backslash would start an
        // escape and change the text written.
        EXPECT_FALSE(inner.contains(QLatin1Char('\'')) || inner.contains(QLatin1Char('\\')))
            << line.toStdString();
    }
    // The reference has a backslash here and a slash in the script above; both must lead to the
    // same encoded address with a slash.
    EXPECT_EQ(ScriptTag(name + QStringLiteral("\\VantorWebAudio.swf")),
              QStringLiteral("<script language='JavaScript' src='%1/VantorWebAudio.js' "
                             "type='text/javascript'></script>")
                  .arg(address));
}

// An apostrophe would close the literal or the tag's attribute, & could begin a character
// reference as in a&lt, and # would cut the path off as a fragment. The percent sign is itself
// encoded, so 100% becomes 100%25 and cannot be taken for an escape. Letters outside ASCII are
// encoded by their UTF-8 bytes, Ü as %C3%9C, while a space stays as it is in these relative
// addresses.
INSTANTIATE_TEST_SUITE_P(Names, ProjectNameInPageTest,
                         testing::Values(TNameCase{"Project1", "Project1"},
                                         TNameCase{"My Project", "My Project"},
                                         TNameCase{"Bob's Promo", "Bob%27s Promo"},
                                         TNameCase{"Q&A", "Q%26A"}, TNameCase{"a&lt", "a%26lt"},
                                         TNameCase{"No#1", "No%231"}, TNameCase{"100%", "100%25"},
                                         TNameCase{"Über-Café", "%C3%9Cber-Caf%C3%A9"}));

// The tags an owner pastes: relative to a page beside the package folder
// without a web address, absolute with one; the frame at the player's size
// with room for the transcript's button, in the language asked for.
TEST(EmbedTag, ScriptAndFrameForAPackageAndAnAddress)
{
    // Only the project name is set, so the first frame tag below also relies on the defaults: 150
    // by 60, no transcript and the HTML5 player switched on.
    TPlayerSettings settings;
    settings.ProjectName = QStringLiteral("Promo");
    const QString audio = QStringLiteral("https://www.myshop.com/audio/");
    EXPECT_EQ(EmbedTag(TEmbedKind::Script, settings, QString()),
              QStringLiteral("<script language='JavaScript' src='Promo/VantorWebAudio.js' "
                             "type='text/javascript'></script>"));
    EXPECT_EQ(EmbedTag(TEmbedKind::Script, settings, audio),
              QStringLiteral("<script language='JavaScript' "
                             "src='https://www.myshop.com/audio/Promo/VantorWebAudio.js' "
                             "type='text/javascript'></script>"));
    EXPECT_EQ(EmbedTag(TEmbedKind::Frame, settings, audio, QStringLiteral("en")),
              QStringLiteral("<iframe "
                             "src=\"https://www.myshop.com/audio/Promo/"
                             "VantorWebAudio-player.html?lang=en\" width=\"150\" height=\"60\" "
                             "frameborder=\"0\" allow=\"autoplay\" "
                             "title=\"Voice message\"></iframe>"));

    settings.ProjectName = QStringLiteral("Bäckerei Süß");
    settings.WidthText = QStringLiteral("90");
    settings.HeightText = QStringLiteral("90");
    // A transcript makes the frame 32 pixels higher and no wider: the typed 90 by 90 becomes 90 by
    // 122, where the frame without one kept its 60.
    settings.Transcript = QStringLiteral("Fresh bread.");
    EXPECT_EQ(EmbedTag(TEmbedKind::Frame, settings, QString(), QStringLiteral("de")),
              QStringLiteral("<iframe src=\"B%C3%A4ckerei S%C3%BC%C3%9F/"
                             "VantorWebAudio-player.html?lang=de\" width=\"90\" height=\"122\" "
                             "frameborder=\"0\" allow=\"autoplay\" "
                             "title=\"Voice message\"></iframe>"));
    // In an absolute address the space is encoded too, as %20, while the relative frame address
    // above keeps it as a plain space.
    EXPECT_TRUE(EmbedTag(TEmbedKind::Script, settings, audio)
                    .contains(QStringLiteral("/audio/B%C3%A4ckerei%20S%C3%BC%C3%9F/")));

    // Without the HTML5 player there is no frame to offer, so the result is empty even though a
    // web address is given.
    settings.Html5Player = false;
    EXPECT_EQ(EmbedTag(TEmbedKind::Frame, settings, audio), QString());
}

// With a web address the tag shown is absolute, while the sample page,
// which lies beside the package folder, keeps the relative tag that works
// from the disk too. The movie alone gets its absolute address in the
// script's object code; with the HTML5 player the script finds its own
// folder and keeps the absolute one for browsers that do not tell it.
TEST(EmbedCode, WebAddressMakesTheShownTagAndTheScriptsAddressesAbsolute)
{
    QTemporaryDir sites;
    ASSERT_TRUE(QDir(sites.path()).mkdir(QStringLiteral("Promo")));
    const QString page = sites.filePath(QStringLiteral("VantorWebAudio-Promo.html"));
    // The size and the player choice stay at their defaults for the first call, which gives the
    // movie's object code alone; the same object is changed step by step for the later calls.
    TEmbedChoices choices;
    choices.WebAddress = QStringLiteral("https://www.myshop.com/audio/");
    // Kept as the yardstick for the page on disk, whose fifth line must equal it after both of the
    // following writes, whatever tag is returned for showing.
    const QString relativeTag = ScriptTag(QStringLiteral("Promo/VantorWebAudio.swf"));

    const TEmbedFiles movieOnly =
        WriteEmbedFiles(page, QStringLiteral("Promo\\VantorWebAudio.swf"), choices);
    EXPECT_EQ(movieOnly.ScriptTag,
              QStringLiteral("<script language='JavaScript' "
                             "src='https://www.myshop.com/audio/Promo/VantorWebAudio.js' "
                             "type='text/javascript'></script>"));
    EXPECT_EQ(CrLfLines(ReadFile(page))[4], relativeTag);
    const QStringList script = CrLfLines(ReadFile(movieOnly.ScriptPath));
    ASSERT_EQ(script.size(), 8);
    EXPECT_EQ(script[1], QStringLiteral("document.write('<param name=\"SRC\" "
                                        "value=\"https://www.myshop.com/audio/Promo/"
                                        "VantorWebAudio.swf\">');"));
    EXPECT_EQ(script[4],
              QStringLiteral("document.write('<embed src=\"https://www.myshop.com/audio/Promo/"
                             "VantorWebAudio.swf\" wmode=\"transparent\"');"));

    choices.Html5Player = true;
    // The first hint is the sound file the script names as "first"; the second says whether there
    // is a transcript, and decides between its file name and an empty value in the script.
    choices.Hints = {QStringLiteral("VantorWebAudio-loop.mp3"), true};
    const TEmbedFiles withPlayer =
        WriteEmbedFiles(page, QStringLiteral("Promo/VantorWebAudio.swf"), choices);
    EXPECT_EQ(withPlayer.ScriptTag, movieOnly.ScriptTag);
    EXPECT_EQ(CrLfLines(ReadFile(page))[4], relativeTag);
    const QByteArray html5 = ReadFile(withPlayer.ScriptPath);
    // Called only for its check that the text ends in CR LF; the lines are not needed.
    CrLfLines(html5);
    EXPECT_EQ(EmbedScriptValue(html5, "folder"),
              QStringLiteral("https://www.myshop.com/audio/Promo/"));
    EXPECT_EQ(EmbedScriptValue(html5, "first"), QStringLiteral("VantorWebAudio-loop.mp3"));
    EXPECT_EQ(EmbedScriptValue(html5, "transcript"),
              QStringLiteral("VantorWebAudio-transcript.txt"));
    // The object code inside the HTML5 script names the bare movie file, without folder or web
    // address, unlike the movie-only script above, which holds the whole address.
    EXPECT_EQ(EmbedScriptObjectLines(html5),
              EmbedCodeLines(QStringLiteral("VantorWebAudio.swf"), QStringLiteral("150"),
                             QStringLiteral("60")));

    // Without a web address the folder falls back to the package folder as seen from the page,
    // Promo/, still ending in a slash.
    choices.WebAddress.clear();
    choices.Hints = {QStringLiteral("VantorWebAudio.mp3"), false};
    const QByteArray relative = ReadFile(
        WriteEmbedFiles(page, QStringLiteral("Promo/VantorWebAudio.swf"), choices).ScriptPath);
    EXPECT_EQ(EmbedScriptValue(relative, "folder"), QStringLiteral("Promo/"));
    EXPECT_EQ(EmbedScriptValue(relative, "transcript"), QString());
}

// The frame page asks for nothing inline (a strict security policy on the
// package's server would refuse it): the embed script alone, told that it
// is in a frame.
TEST(EmbedCode, FramePageHoldsTheEmbedScriptAlone)
{
    const QByteArray page = FramePageText();
    const QStringList lines = CrLfLines(page);
    EXPECT_EQ(lines.first(), QStringLiteral("<!DOCTYPE html>"));
    EXPECT_TRUE(lines.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    // This compares a whole line, so the script tag can hold no further attribute. The bare file
    // name works because the page and the script lie in the same folder.
    EXPECT_TRUE(
        lines.contains(QStringLiteral("<script src=\"VantorWebAudio.js\" data-frame></script>")));
    // Together with the line matched above, a single script element means that no inline script
    // exists beside the external one.
    EXPECT_EQ(page.count("<script"), 1);
    // The word is refused anywhere in the page, which covers style elements and style attributes
    // alike, but also a mere mention in a comment.
    EXPECT_FALSE(page.contains("style"));
}
