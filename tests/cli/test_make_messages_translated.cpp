// The messages of the command line in the owner's language: a package that
// cannot be read back, a voice that cannot be decoded and a package folder
// whose name is no project name are told by make in German under --lang de,
// word for word, and in French and Spanish differently from English, with no
// English sentence left in them. A movie that cannot be read keeps its fixed
// text and error code, and the explanation after them is translated.

#include "support/AudioFiles.h"
#include "support/RunProgram.h"
#include "support/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Runs the program as a separate process and compares what it writes to standard error with the
// expected text. MakeMessagesTest builds a fresh package for each case; the case's function then
// damages it, or prepares other bad input, and returns the arguments for make. The test body runs
// make on that one state in English, German, French and Spanish, matches the German against a
// pattern and searches each translation for leftover English words. A separate test does the like
// for swf-info with two unreadable movies, comparing its output in full.
bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// setup.xml with the value of one setting's line replaced.
bool SetSetting(const QString &package, const char *element, const char *value)
{
    // The pattern takes the line from the element's name up to its carriage return, so the CR LF
    // line end survives the change. The space or equals sign required after the name keeps a
    // longer name with the same beginning from matching. Returns false, with the file untouched,
    // when no line matches.
    const QString path = package + QStringLiteral("/setup.xml");
    QString text = QString::fromUtf8(ReadFile(path));
    const QRegularExpressionMatch line =
        QRegularExpression(QStringLiteral("<%1[ =][^\\r]*").arg(QLatin1String(element)))
            .match(text);
    if (!line.hasMatch())
        return false;
    QString changed = line.captured(0);
    // Only what stands between the quotes changes: with 9.StartLoopVolume and 500, the line keeps
    // its name and its form and param becomes "500".
    changed.replace(QRegularExpression(QStringLiteral("\"[^\"]*\"")),
                    QStringLiteral("\"%1\"").arg(QLatin1String(value)));
    text.replace(line.capturedStart(), line.capturedLength(), changed);
    return WriteBytes(path, text.toUtf8());
}

// One bad input and what make must say about it, the same state being used for all four languages.
struct TCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char *Name;
    // Breaks what the fixture made (the package Promo in Sites, with a loop
    // and a transcript) and gives make's arguments after --lang CODE.
    std::function<QStringList(const QString &root, const QString &sites, const QString &promo)>
        Arguments;
    // The exit status expected in every language: 2 for the folder name that cannot serve as a
    // project name, 1 for the other cases.
    int Status;
    // The German message after "VantorWebAudio make: ", with %1 for the
    // package folder Promo, %2 for the folder Sites and * for any text.
    const char *German;
};

// GoogleTest finds this function by argument lookup and uses it to print the parameter; without it
// a failure would show the struct as raw bytes.
void PrintTo(const TCase &c, std::ostream *out)
{
    *out << c.Name;
}

class MakeMessagesTest : public testing::TestWithParam<TCase>
{
  protected:
    // Runs before every case, so a case may delete or rename parts of the package without
    // disturbing the next. A failed ASSERT here also keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(Root.isValid());
        Voice = Root.filePath(QStringLiteral("voice.wav"));
        ASSERT_TRUE(WriteToneWav(Voice, 44100, 1, 1.5));
        const QString transcript = Root.filePath(QStringLiteral("words.txt"));
        ASSERT_TRUE(WriteBytes(transcript, "Welcome to the shop.\n"));
        Sites = Root.filePath(QStringLiteral("Sites"));
        Promo = Sites + QStringLiteral("/Promo");
        // The package must hold a voice, a loop and a transcript, because separate cases break
        // each of them. A failure to make it ends the test here, before it can be taken for one of
        // the expected refusals.
        const TProgramRun made = RunProgram(
            {QStringLiteral("make"), QStringLiteral("--voice"), Voice, QStringLiteral("--out"),
             Sites, QStringLiteral("--name"), QStringLiteral("Promo"), QStringLiteral("--loop"),
             QStringLiteral("4"), QStringLiteral("--transcript-file"), transcript,
             QStringLiteral("--no-level"), QStringLiteral("--quiet")});
        ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
    }

    // make's message, its first line without the program's name.
    QString Message(const QString &code, const QStringList &arguments, int status) const
    {
        // The checks below are EXPECT, since ASSERT returns without a value and cannot be used in
        // a function that returns a QString. Only the first line of standard error is handed back;
        // later lines are not compared.
        const TProgramRun run = RunProgram(
            QStringList{QStringLiteral("--lang"), code, QStringLiteral("make")} + arguments);
        EXPECT_EQ(run.Status, status) << code.toStdString() << ": " << run.Err.toStdString();
        const QString first = run.Err.section(QLatin1Char('\n'), 0, 0);
        const QString prefix = QStringLiteral("VantorWebAudio make: ");
        EXPECT_TRUE(first.startsWith(prefix)) << first.toStdString();
        return first.mid(prefix.size());
    }

    // Declared in the fixture so that the folder lives as long as the test; its destructor removes
    // everything the case made in it.
    QTemporaryDir Root;
    QString Voice;
    QString Sites;
    QString Promo;
};

// The words of English sentences that no translated message may hold once
// what it quotes (paths, values) and what it cites in brackets (a library's
// own words) is taken out.
QStringList EnglishWordsIn(QString message)
{
    // Quoted text goes first, in straight, German and French quotation marks, then bracketed text,
    // so that a path or a cited reason holding a word such as "not" does not count as
    // untranslated.
    message.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|„[^“]*“|«[^»]*»|'[^']*'|"
                                                     "\\([^)]*\\)")));
    QStringList found;
    // Whole words are compared with case respected: German "ist" does not count as "is", and
    // "Cannot" needs its own entry beside "cannot". Each word is reported once at most.
    for (const char *word : {"the", "is", "not", "of", "cannot", "Cannot", "holds", "could", "be",
                             "it", "missing", "give", "which"})
        if (message.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word))))
            found << QLatin1String(word);
    return found;
}

TEST_P(MakeMessagesTest, IsToldInTheChosenLanguage)
{
    // Called once only, because it changes the files: a second call could not, for instance,
    // rename the Promo folder again. The runs of make that follow all meet the same broken input.
    const QStringList arguments = GetParam().Arguments(Root.path(), Sites, Promo);
    const int status = GetParam().Status;
    const QString english = Message(QStringLiteral("en"), arguments, status);
    const QString german = Message(QStringLiteral("de"), arguments, status);

    // The expected text as a pattern: its words as they are, %1 and %2 the
    // folders, * any text.
    static const QRegularExpression token(QStringLiteral("%1|%2|\\*"));
    const QString words = QString::fromUtf8(GetParam().German);
    QString expected;
    qsizetype at = 0;
    // Copies the text piece by piece, escaping the literal parts, since dots and brackets in them
    // would otherwise act as pattern signs. For NotAPackage, %1 starts at position 1: the opening
    // quotation mark is copied, the escaped Promo path follows, and at moves to 3, where "/photos"
    // begins.
    for (const QRegularExpressionMatch &m : token.globalMatch(words)) {
        expected += QRegularExpression::escape(words.mid(at, m.capturedStart() - at));
        expected += m.captured() == QLatin1String("*")    ? QStringLiteral(".*")
                    : m.captured() == QLatin1String("%1") ? QRegularExpression::escape(Promo)
                                                          : QRegularExpression::escape(Sites);
        at = m.capturedEnd();
    }
    // The rest after the last placeholder, or the whole text when it has none.
    expected += QRegularExpression::escape(words.mid(at));
    // Anchored at both ends, so words added before or after the expected message fail the test
    // too.
    EXPECT_TRUE(
        QRegularExpression(QLatin1Char('^') + expected + QLatin1Char('$')).match(german).hasMatch())
        << "German: " << german.toStdString();
    // Tests the word list itself: if it found fewer than two words in the English message, finding
    // none in a translation would prove little.
    EXPECT_TRUE(EnglishWordsIn(english).size() >= 2) << english.toStdString();

    // The German message is already at hand and is not asked for again, so each case runs make
    // four times in all.
    for (const QString &code : {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")}) {
        const QString translated =
            code == QLatin1String("de") ? german : Message(code, arguments, status);
        // Catches a message that falls back to English as a whole; the word check after it catches
        // one translated only in part.
        EXPECT_NE(translated, english) << code.toStdString();
        EXPECT_EQ(EnglishWordsIn(translated), QStringList())
            << code.toStdString() << ": " << translated.toStdString();
    }
}

// Removes the old file first, so the bytes go into a new file at that path and not into the
// existing one.
QString ReplaceFile(const QString &path, const QByteArray &bytes)
{
    QFile::remove(path);
    WriteBytes(path, bytes);
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Problems, MakeMessagesTest,
    testing::Values(
        TCase{"NotAPackage",
              [](const QString &, const QString &, const QString &promo) {
                  // An empty folder inside the package: make is pointed at it and must not accept
                  // it because its parent is a player.
                  QDir(promo).mkdir(QStringLiteral("photos"));
                  return QStringList{QStringLiteral("--from"), promo + QStringLiteral("/photos")};
              },
              1, "„%1/photos“ ist kein Player-Paket: Der Ordner enthält keine setup.xml."},
        TCase{"NotASamplePage",
              [](const QString &, const QString &sites, const QString &) {
                  const QString page = sites + QStringLiteral("/shop.html");
                  WriteBytes(page, "<html><body>Our shop</body></html>\n");
                  return QStringList{QStringLiteral("--from"), page};
              },
              1,
              "„%2/shop.html“ ist nicht die Beispielseite eines Players: Sie hat kein Script-Tag, "
              "das VantorWebAudio.js lädt."},
        TCase{"TwoPlayersInOneFolder",
              [](const QString &, const QString &sites, const QString &promo) {
                  // A second package beside the first: its sample page names
                  // its own folder.
                  QDir().mkpath(sites + QStringLiteral("/Sale"));
                  // Copies the files under their own names, so Sale is a complete package in its
                  // own right.
                  for (const QString &name : QDir(promo).entryList(QDir::Files))
                      QFile::copy(promo + QLatin1Char('/') + name,
                                  sites + QStringLiteral("/Sale/") + name);
                  QByteArray page = ReadFile(sites + QStringLiteral("/VantorWebAudio-Promo.html"));
                  // Turns the script tag's src='Promo/... into src='Sale/..., so each of the two
                  // pages leads to a different folder and the message has to list both.
                  page.replace("Promo/", "Sale/");
                  WriteBytes(sites + QStringLiteral("/VantorWebAudio-Sale.html"), page);
                  return QStringList{QStringLiteral("--from"), sites};
              },
              1,
              "„%2“ enthält 2 Player (Promo, Sale): Wählen Sie den Ordner eines davon oder seine "
              "Beispielseite."},
        TCase{"SetupXmlTooShort",
              [](const QString &, const QString &, const QString &promo) {
                  // One line ended by CR LF, which gives the count of 1 in the message against the
                  // 18 expected.
                  ReplaceFile(promo + QStringLiteral("/setup.xml"),
                              "<?xml version=\"1.0\"?><player/>\r\n");
                  return QStringList{QStringLiteral("--from"), promo};
              },
              1,
              "Die Konfiguration des Players „%1/setup.xml“ kann nicht gelesen werden: Sie hat 1 "
              "Zeilen, nicht die 18 einer setup.xml."},
        TCase{"SetupXmlFarTooLarge",
              [](const QString &, const QString &, const QString &promo) {
                  // All spaces and no line end, so the line count is wrong as well; the expected
                  // message speaks of the size, which therefore has to be checked before the
                  // lines.
                  ReplaceFile(promo + QStringLiteral("/setup.xml"), QByteArray(2000000, ' '));
                  return QStringList{QStringLiteral("--from"), promo};
              },
              1,
              "Die Konfiguration des Players „%1/setup.xml“ kann nicht gelesen werden: Mit 2000000 "
              "Bytes ist die Datei dafür viel zu groß."},
        TCase{"VolumeOutOfRange",
              [](const QString &, const QString &, const QString &promo) {
                  SetSetting(promo, "9.StartLoopVolume", "500");
                  return QStringList{QStringLiteral("--from"), promo};
              },
              1,
              "Die Konfiguration des Players „%1/setup.xml“ kann nicht gelesen werden: Zeile 10 "
              "(9.StartLoopVolume) enthält „500“, erwartet wird eine Lautstärke von 0 bis 100."},
        TCase{"StylePreviewInsteadOfAPlayer",
              [](const QString &, const QString &, const QString &promo) {
                  SetSetting(promo, "17.ChangePaths", "0");
                  return QStringList{QStringLiteral("--from"), promo};
              },
              1,
              "Die Konfiguration des Players „%1/setup.xml“ kann nicht gelesen werden: Zeile 18 "
              "(17.ChangePaths) enthält „0“, damit ist dies nur die Stilvorschau aus Schritt 3, "
              "kein gespeicherter Player."},
        TCase{"VoiceMissing",
              [](const QString &, const QString &, const QString &promo) {
                  QFile::remove(promo + QStringLiteral("/VantorWebAudio.mp3"));
                  return QStringList{QStringLiteral("--from"), promo};
              },
              1, "Die Stimme des Players in „%1“ fehlt: „%1/VantorWebAudio.mp3“ existiert nicht."},
        TCase{"LoopIsAFolder",
              [](const QString &, const QString &, const QString &promo) {
                  // The file has to go before a folder can take its name. The path then exists,
                  // and the message must say what it is instead of only calling it missing.
                  const QString loop = promo + QStringLiteral("/VantorWebAudio-loop.mp3");
                  QFile::remove(loop);
                  QDir().mkdir(loop);
                  return QStringList{QStringLiteral("--from"), promo};
              },
              1,
              "Der Loop des Players in „%1“ fehlt: „%1/VantorWebAudio-loop.mp3“ ist ein Ordner, "
              "keine Datei."},
        TCase{"TranscriptNotUtf8",
              [](const QString &, const QString &, const QString &promo) {
                  // Byte E4 opens a three-byte sequence in UTF-8, but a plain "f" follows it. The
                  // literal is split there because the compiler would read that "f" as another
                  // digit of the hex escape.
                  ReplaceFile(promo + QStringLiteral("/VantorWebAudio-transcript.txt"),
                              "Willkommen im Gesch\xe4"
                              "ft.\n");
                  return QStringList{QStringLiteral("--from"), promo};
              },
              1,
              "Die Abschrift „%1/VantorWebAudio-transcript.txt“ kann nicht gelesen werden: Sie ist "
              "kein UTF-8-Text."},
        TCase{"FolderNameIsNoProjectName",
              [](const QString &, const QString &sites, const QString &promo) {
                  // No --name is given, so the project name has to come from the folder, and the
                  // colon rules it out. The pattern leaves the reason in brackets open.
                  QDir().rename(promo, sites + QStringLiteral("/Pro:mo"));
                  return QStringList{QStringLiteral("--from"), sites + QStringLiteral("/Pro:mo")};
              },
              2,
              "der Name des Paketordners „Pro:mo“ kann kein Projektname sein (*): geben Sie --name "
              "an"},
        TCase{"VoiceDamaged",
              [](const QString &root, const QString &, const QString &promo) {
                  // The package's MP3 with a hole of junk in its middle.
                  const QByteArray mp3 = ReadFile(promo + QStringLiteral("/VantorWebAudio.mp3"));
                  const QString holed = root + QStringLiteral("/holed.mp3");
                  // Both halves of the MP3 are kept with 5000 junk bytes between them, so the file
                  // still begins like the good one. It lies in the root folder, which has no
                  // placeholder, hence the * before its name in the expected text.
                  WriteBytes(holed, mp3.left(mp3.size() / 2) + QByteArray(5000, '\x11') +
                                        mp3.mid(mp3.size() / 2));
                  return QStringList{QStringLiteral("--voice"), holed, QStringLiteral("--out"),
                                     root + QStringLiteral("/Out")};
              },
              1, "Die Sprachdatei \"*/holed.mp3\" konnte nicht dekodiert werden: *"}),
    [](const testing::TestParamInfo<TCase> &p) { return std::string(p.param.Name); });

// The movie's fixed text and error code stay as they are in every language;
// what follows them is the owner's language.
TEST(SwfMessagesTest, KeepTheFixedTextAndTranslateTheExplanation)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString cut = root.filePath(QStringLiteral("cut.swf"));
    // Four bytes, half of the 8-byte header, which is where the 4 and the 8 in the expected
    // messages come from.
    ASSERT_TRUE(WriteBytes(cut, "FWS\x0a"));
    const QString folder = root.filePath(QStringLiteral("movie.swf"));
    // A folder whose name ends like a movie's, to show that the error code goes with the cause: 21
    // here, 0 for the cut file.
    ASSERT_TRUE(QDir().mkdir(folder));
    struct TExpected {
        QString File;
        // The language given to --lang, not the error code, which is part of Message.
        const char *Code;
        // The text after "VantorWebAudio swf-info: ", with %1 for the path in File.
        QString Message;
    };
    for (const TExpected &c : {
             TExpected{cut, "en",
                       QStringLiteral("File read failed! Error 0: \"%1\": the file ends after 4 "
                                      "bytes, inside the 8-byte header.")},
             TExpected{cut, "de",
                       QStringLiteral("File read failed! Error 0: \"%1\": Die Datei endet nach 4 "
                                      "Bytes, mitten im 8 Bytes langen Kopf.")},
             TExpected{cut, "fr",
                       QStringLiteral("File read failed! Error 0: \"%1\": le fichier s'arrête "
                                      "après 4 octets, au milieu de l'en-tête de 8 octets.")},
             TExpected{cut, "es",
                       QStringLiteral("File read failed! Error 0: \"%1\": el archivo termina "
                                      "tras 4 bytes, dentro de la cabecera de 8 bytes.")},
             TExpected{folder, "de",
                       QStringLiteral("File read failed! Error 21: \"%1\": Es ist ein Ordner, "
                                      "keine Datei.")},
         }) {
        const TProgramRun run = RunProgram(
            {QStringLiteral("--lang"), QLatin1String(c.Code), QStringLiteral("swf-info"), c.File});
        EXPECT_EQ(run.Status, 1) << c.Code;
        // Compares the whole of standard error, the final line break included, so a second line or
        // a changed prefix fails as well.
        EXPECT_EQ(run.Err, QStringLiteral("VantorWebAudio swf-info: ") + c.Message.arg(c.File) +
                               QLatin1Char('\n'))
            << c.Code;
    }
}

} // namespace
