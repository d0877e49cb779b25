#include "package/PackageReader.h"

#include "audio/LoopCatalogue.h"
#include "audio/MP3Probe.h"
#include "common/FileKind.h"
#include "package/ColorText.h"
#include "package/DesignTable.h"
#include "package/EmbedCode.h"
#include "package/PackageFile.h"
#include "package/PackageWriter.h"
#include "package/SetupXml.h"
#include "package/WebAddress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>
#include <cmath>
#include <optional>

namespace
{

// setup.xml is under 1 KB; a sample page or a script a few KB. Anything far
// larger is not what the writer made, and is not read whole.
constexpr qint64 kMaxTextFileSize = 1 << 20;

// A text marked with QT_TRANSLATE_NOOP("PackageReader", ...), translated.
QString Translated(const char *text)
{
    return QCoreApplication::translate("PackageReader", text);
}

QString Name(const char *fileName)
{
    return QLatin1String(fileName);
}

QString Clean(const QString &path)
{
    QString slashed = path;
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(slashed);
}

bool IsFile(const QString &path)
{
    return NotAFileProblem(path).isEmpty();
}

// The text files of a package, as its messages name them.
enum class TTextFile { SamplePage, Configuration, EmbedScript, Transcript };

// The file's name in the messages of ReadTextFile. Each language writes it
// as its sentences there begin or go on ("Die Beispielseite", "la page
// d'exemple").
QString TextFileName(TTextFile file)
{
    switch (file) {
    case TTextFile::SamplePage:
        return QCoreApplication::translate("PackageReader", "the sample page", "Cannot read %1");
    case TTextFile::Configuration:
        return QCoreApplication::translate("PackageReader", "the player's configuration",
                                           "Cannot read %1");
    case TTextFile::EmbedScript:
        return QCoreApplication::translate("PackageReader", "the embed script", "Cannot read %1");
    case TTextFile::Transcript:
        break;
    }
    return QCoreApplication::translate("PackageReader", "the transcript", "Cannot read %1");
}

// A text file of the package, whole. Throws EPackageRead naming it.
QByteArray ReadTextFile(const QString &path, TTextFile kind)
{
    const QString what = TextFileName(kind);
    if (const QString problem = NotAFileProblem(path); !problem.isEmpty())
        //: %3 says what the path is instead ("is a folder, not a file", "does not exist").
        throw EPackageRead(
            QCoreApplication::translate("PackageReader", "Cannot read %1 \"%2\": it %3.")
                .arg(what, path, problem));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EPackageRead(
            QCoreApplication::translate("PackageReader", "Cannot read %1 \"%2\": %3.")
                .arg(what, path, file.errorString()));
    if (file.size() > kMaxTextFileSize)
        throw EPackageRead(QCoreApplication::translate(
                               "PackageReader",
                               "Cannot read %1 \"%2\": at %3 bytes it is far too large to be one.")
                               .arg(what, path)
                               .arg(file.size()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EPackageRead(
            QCoreApplication::translate("PackageReader", "Cannot read %1 \"%2\": %3.")
                .arg(what, path, file.errorString()));
    return bytes;
}

QStringList Lines(const QString &text)
{
    QString lf = text;
    lf.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = lf.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// The package folder a sample page's script tag names, relative to the
// page's folder; nullopt when the page has no such tag.
std::optional<QString> ScriptFolderOfPage(const QString &page)
{
    static const QRegularExpression tag(
        QStringLiteral(R"(<script\b[^>]*\bsrc\s*=\s*["']([^"']*?)VantorWebAudio\.js["'])"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match =
        tag.match(QString::fromUtf8(ReadTextFile(page, TTextFile::SamplePage)));
    if (!match.hasMatch())
        return std::nullopt;
    return QUrl::fromPercentEncoding(match.captured(1).toUtf8());
}

bool HoldsSetupXml(const QString &folder)
{
    return IsFile(JoinPath(folder, Name(kSetupFileName)));
}

QString PackageFolderOfPage(const QString &page)
{
    const std::optional<QString> scriptFolder = ScriptFolderOfPage(page);
    if (!scriptFolder)
        throw EPackageRead(QCoreApplication::translate(
                               "PackageReader",
                               "\"%1\" is not the sample page of a player: it has no script tag "
                               "that loads VantorWebAudio.js.")
                               .arg(page));
    const QString folder = Clean(JoinPath(QFileInfo(page).path(), *scriptFolder));
    if (!HoldsSetupXml(folder))
        throw EPackageRead(QCoreApplication::translate(
                               "PackageReader",
                               "The sample page \"%1\" shows the player in \"%2\", but there is no "
                               "setup.xml there: the package folder is missing or was moved.")
                               .arg(page, folder));
    return folder;
}

// A folder that holds sample pages rather than a package (the folder the
// owner saves into): the packages its pages show.
QStringList PackagesBesidePages(const QString &folder)
{
    QStringList packages;
    const QStringList pages = QDir(folder).entryList({QStringLiteral("VantorWebAudio-*.html")},
                                                     QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &page : pages) {
        try {
            packages << PackageFolderOfPage(JoinPath(folder, page));
        } catch (const EPackageRead &) {
            // A page whose package is gone is no choice.
        }
    }
    packages.removeDuplicates();
    return packages;
}

// The placeholders of the "SETUP_XML" template, line by line, each as a
// pattern that matches the line with any value and captures the value.
struct TSetupLine {
    QString Element; // "2.Color"
    QString Placeholder;
    QRegularExpression Pattern;
};

const QList<TSetupLine> &SetupLines()
{
    static const QList<TSetupLine> lines = [] {
        QFile resource(QStringLiteral(":/SETUP_XML"));
        if (!resource.open(QIODevice::ReadOnly))
            throw EVwaError(QCoreApplication::translate(
                "PackageReader", "The built-in resource \"SETUP_XML\" is missing"));
        static const QRegularExpression placeholder(QStringLiteral("---(\\w+)---"));
        static const QRegularExpression element(QStringLiteral("^<([0-9]+\\.\\w+)"));
        QList<TSetupLine> result;
        for (const QString &line : Lines(QString::fromUtf8(resource.readAll()))) {
            const QRegularExpressionMatch name = placeholder.match(line);
            TSetupLine entry;
            entry.Element = element.match(line).captured(1);
            entry.Placeholder = name.captured(1);
            entry.Pattern = QRegularExpression(
                QLatin1Char('^') + QRegularExpression::escape(line.left(name.capturedStart())) +
                QStringLiteral("([^\"]*)") +
                QRegularExpression::escape(line.mid(name.capturedEnd())) + QLatin1Char('$'));
            result << entry;
        }
        return result;
    }();
    return lines;
}

// The value of an XML attribute as the writer wrote it: the four entities
// it makes, back to their characters.
QString AttributeValue(const QString &text)
{
    QString value = text;
    value.replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    return value;
}

// setup.xml's values by placeholder name, each checked as it is read.
class TSetupValues
{
  public:
    TSetupValues(const QString &path) : Path(path)
    {
        const QStringList lines =
            Lines(QString::fromUtf8(ReadTextFile(path, TTextFile::Configuration)));
        const QList<TSetupLine> &expected = SetupLines();
        if (lines.size() != expected.size())
            throw EPackageRead(QCoreApplication::translate(
                                   "PackageReader",
                                   "Cannot read the player's configuration \"%1\": it has %2 "
                                   "lines, not the %3 of a setup.xml.")
                                   .arg(path)
                                   .arg(lines.size())
                                   .arg(expected.size()));
        for (int i = 0; i < lines.size(); ++i) {
            const QRegularExpressionMatch match = expected[i].Pattern.match(lines[i]);
            if (!match.hasMatch())
                throw EPackageRead(
                    QCoreApplication::translate(
                        "PackageReader",
                        "Cannot read the player's configuration \"%1\": line %2 should hold the "
                        "%3 setting, but reads \"%4\".")
                        .arg(path)
                        .arg(i + 1)
                        .arg(expected[i].Element, lines[i].left(80)));
            Values.insert(expected[i].Placeholder, {i, match.captured(1)});
        }
    }

    QString Text(const char *name) const { return Values.value(QLatin1String(name)).second; }

    // `what` is marked with QT_TRANSLATE_NOOP("PackageReader", ...).
    int Integer(const char *name, int minimum, int maximum, const char *what) const
    {
        const QString text = Text(name);
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || value < minimum || value > maximum || text != QString::number(value))
            //: %1 is what the line should hold ("a volume"), from %2 to %3.
            Refuse(name, QCoreApplication::translate("PackageReader", "not %1 from %2 to %3")
                             .arg(Translated(what))
                             .arg(minimum)
                             .arg(maximum));
        return value;
    }

    bool Flag(const char *name) const
    {
        const QString text = Text(name);
        if (text != QLatin1String("0") && text != QLatin1String("1"))
            Refuse(name,
                   QCoreApplication::translate("PackageReader", "neither 1 (on) nor 0 (off)"));
        return text == QLatin1String("1");
    }

    // Seconds written as milliseconds.
    int Seconds(const char *name) const
    {
        const int ms =
            Integer(name, 0, 60000, QT_TRANSLATE_NOOP("PackageReader", "a time in milliseconds"));
        if (ms % 1000 != 0)
            Refuse(name,
                   QCoreApplication::translate("PackageReader", "not a whole number of seconds"));
        return ms / 1000;
    }

    // A file name in the package folder; empty when the value is empty.
    QString FileName(const char *name) const
    {
        const QString text = Text(name);
        if (text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\')) ||
            text == QLatin1String(".") || text == QLatin1String(".."))
            Refuse(name, QCoreApplication::translate("PackageReader",
                                                     "not the name of a file beside it"));
        return text;
    }

    // `why` goes on the sentence after a comma: "..., not a colour 0xRRGGBB.".
    [[noreturn]] void Refuse(const char *name, const QString &why) const
    {
        const auto &[line, text] = Values.value(QLatin1String(name));
        //: %3 is the setting's element ("2.Color"), %4 what the line holds, %5 why that is wrong.
        throw EPackageRead(QCoreApplication::translate(
                               "PackageReader",
                               "Cannot read the player's configuration \"%1\": line %2 (%3) holds "
                               "\"%4\", %5.")
                               .arg(Path)
                               .arg(line + 1)
                               .arg(SetupLines().at(line).Element, text.left(80), why));
    }

  private:
    QString Path;
    QMap<QString, std::pair<int, QString>> Values;
};

// The size the embed script gives the player, when it gives one that the
// style step can show.
std::optional<QSize> ScriptSize(const QByteArray &script)
{
    static const QRegularExpression size(
        QStringLiteral(R"re(width="([0-9]{1,9})" height="([0-9]{1,9})")re"));
    const QRegularExpressionMatch match = size.match(QString::fromUtf8(script));
    if (!match.hasMatch())
        return std::nullopt;
    const int width = match.captured(1).toInt(), height = match.captured(2).toInt();
    if (width < kMinPlayerWidth || width > kMaxPlayerSize || height < kMinPlayerHeight ||
        height > kMaxPlayerSize)
        return std::nullopt;
    return QSize(width, height);
}

// The web address an embed script was written for: the folder of the
// package folder's absolute address, as the HTML5 player's script names it
// (var folder = '...') or as the movie's address in the object code of a
// script without it. Empty when the script was written for none.
QString ScriptWebAddress(const QByteArray &script)
{
    static const QRegularExpression folder(QStringLiteral(R"re(\bvar folder = '([^']*)';)re"));
    static const QRegularExpression movie(
        QStringLiteral(R"re(<param name="SRC" value="([^"]*/)VantorWebAudio\.swf">)re"));
    const QString text = QString::fromUtf8(script);
    QRegularExpressionMatch match = folder.match(text);
    if (!match.hasMatch())
        match = movie.match(text);
    return match.hasMatch() ? ParentWebAddress(match.captured(1)) : QString();
}

// The sound file setup.xml names, checked to be there and to hold MP3
// frames: the voice, or else the loop. Throws EPackageRead naming it.
QString SoundFile(const QString &folder, const QString &name, bool voice, qint64 &playingMs)
{
    const QString path = JoinPath(folder, name);
    if (const QString problem = NotAFileProblem(path); !problem.isEmpty())
        //: %2 is the file, %3 what it is instead ("does not exist", "is a folder, not a file").
        throw EPackageRead(
            (voice
                 ? QCoreApplication::translate(
                       "PackageReader", "The voice of the player in \"%1\" is missing: \"%2\" %3.")
                 : QCoreApplication::translate(
                       "PackageReader", "The loop of the player in \"%1\" is missing: \"%2\" %3."))
                .arg(folder, path, problem));
    TMP3FrameInfo info;
    try {
        playingMs = ProbeMP3File(path, info);
    } catch (const EVwaError &e) {
        throw EPackageRead((voice ? QCoreApplication::translate(
                                        "PackageReader", "Cannot read the voice of the player: %1")
                                  : QCoreApplication::translate(
                                        "PackageReader", "Cannot read the loop of the player: %1"))
                               .arg(e.Message()));
    }
    if (playingMs <= 0)
        throw EPackageRead(
            (voice ? QCoreApplication::translate(
                         "PackageReader", "The voice of the player, \"%1\", holds no MP3 sound.")
                   : QCoreApplication::translate(
                         "PackageReader", "The loop of the player, \"%1\", holds no MP3 sound."))
                .arg(path));
    return path;
}

template <class T> T Nearest(const QList<T> &choices, double value)
{
    T best = choices.first();
    for (T choice : choices)
        if (std::abs(double(choice) - value) < std::abs(double(best) - value))
            best = choice;
    return best;
}

} // namespace

bool EncodingChanges(const TEncodingChoices &saved, const TEncodingChoices &asked)
{
    return saved.Kilobits != asked.Kilobits ||
           !qFuzzyCompare(saved.SampleRateKHz, asked.SampleRateKHz) ||
           (!saved.MonoOutput && asked.MonoOutput);
}

bool ReadEncodingOfMP3(const QString &path, TEncodingChoices &choices, bool &exact)
{
    TMP3FrameInfo first;
    if (ProbeMP3File(path, first) <= 0 || first.Offset < 0)
        return false;
    TMP3FrameInfo frame = first;
    // The encoder's own tag frame ("Xing" or "Info") may have a bit rate of
    // its own: the frame after it tells the voice's.
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.seek(qint64(first.Offset) + first.FrameLength)) {
        const QByteArray header = file.read(4);
        TMP3FrameInfo next;
        if (header.size() == 4) {
            const quint32 bits = quint8(header[0]) | quint8(header[1]) << 8 |
                                 quint8(header[2]) << 16 | quint32(quint8(header[3])) << 24;
            if (DecodeFrameHeader(next, 0, bits) && IsSameKind(first.Header, bits))
                frame = next;
        }
    }
    const int kilobits = kMP3Bitrates[frame.Id][frame.Layer][frame.BitrateIndex];
    const double kHz = MP3SampleRate(frame) / 1000.0;
    const QList<int> bitRates = {8, 16, 32, 64, 128, 256};
    const QList<double> rates = {11.025, 22.05, 44.1, 48.0};
    choices.Kilobits = quint16(Nearest(bitRates, kilobits));
    choices.SampleRateKHz = Nearest(rates, kHz);
    choices.MonoOutput = frame.ChannelMode == 3;
    exact = choices.Kilobits == kilobits && qFuzzyCompare(choices.SampleRateKHz, kHz);
    return true;
}

QString PackageFolderOf(const QString &path)
{
    if (path.trimmed().isEmpty())
        throw EPackageRead(
            QCoreApplication::translate("PackageReader", "No player package was given."));
    const QString clean = Clean(path);
    const QFileInfo info(clean);
    if (info.isDir()) {
        if (HoldsSetupXml(clean))
            return clean;
        // The folder the owner saved into: the package its one sample page
        // shows.
        const QStringList packages = PackagesBesidePages(clean);
        if (packages.size() == 1)
            return packages.constFirst();
        if (packages.size() > 1) {
            QStringList names;
            for (const QString &package : packages)
                names << QFileInfo(package).fileName();
            throw EPackageRead(QCoreApplication::translate(
                                   "PackageReader",
                                   "\"%1\" holds %2 players (%3): choose the folder of one of "
                                   "them, or its sample page.")
                                   .arg(clean)
                                   .arg(packages.size())
                                   .arg(names.join(QStringLiteral(", "))));
        }
        throw EPackageRead(
            QCoreApplication::translate("PackageReader",
                                        "\"%1\" is not a player package: it holds no setup.xml.")
                .arg(clean));
    }
    if (const QString problem = NotAFileProblem(clean); !problem.isEmpty())
        //: %2 says what the path is instead ("does not exist", "is a device, not a file").
        throw EPackageRead(QCoreApplication::translate(
                               "PackageReader", "Cannot open the player package \"%1\": it %2.")
                               .arg(clean, problem));
    if (info.fileName().compare(Name(kSetupFileName), Qt::CaseInsensitive) == 0)
        return info.path();
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return PackageFolderOfPage(clean);
    throw EPackageRead(QCoreApplication::translate(
                           "PackageReader",
                           "\"%1\" is not a player package. Choose the package's folder, its "
                           "sample page (VantorWebAudio-NAME.html) or its setup.xml.")
                           .arg(clean));
}

TSavedPackage ReadPlayerPackage(const QString &path)
{
    TSavedPackage package;
    package.PackageFolder = PackageFolderOf(path);
    package.ProjectFolder = QFileInfo(package.PackageFolder).path();
    TPlayerSettings &settings = package.Settings;
    settings.ProjectName = QFileInfo(package.PackageFolder).fileName();

    const QString setupXml = JoinPath(package.PackageFolder, Name(kSetupFileName));
    const TSetupValues values(setupXml);
    if (!values.Flag("ChangePaths"))
        values.Refuse("ChangePaths",
                      QCoreApplication::translate(
                          "PackageReader", "which makes it the style step's preview of a look, not "
                                           "a saved player"));
    settings.DesignIndex =
        values.Integer("Design", 1, kDesignCount, QT_TRANSLATE_NOOP("PackageReader", "a design")) -
        1;
    const int buttons =
        values.Integer("ButtonCount", 1, 3, QT_TRANSLATE_NOOP("PackageReader", "a button count"));
    if (buttons == 2)
        values.Refuse("ButtonCount",
                      QCoreApplication::translate("PackageReader", "not 1 or 3 buttons"));
    settings.ButtonIndex = buttons == 1 ? 0 : 1;
    const QString color = values.Text("Color");
    settings.Color =
        color.startsWith(QLatin1String("0x")) ? HtmlToColor(QLatin1Char('#') + color.mid(2)) : -1;
    if (settings.Color < 0)
        values.Refuse("Color",
                      QCoreApplication::translate("PackageReader", "not a colour 0xRRGGBB"));
    settings.AutoPlay = values.Flag("AutoPlay");
    settings.StartLoopVolume =
        values.Integer("StartLoopVolume", 0, 100, QT_TRANSLATE_NOOP("PackageReader", "a volume"));
    settings.BGLoopVolume =
        values.Integer("BGLoopVolume", 0, 100, QT_TRANSLATE_NOOP("PackageReader", "a volume"));
    settings.LeadTimeSeconds = values.Seconds("LeadTime");
    settings.EndTimeSeconds = values.Seconds("EndTime");
    settings.FadeOut = values.Flag("FadeOut");
    settings.FadeUp = values.Flag("FadeUp");
    const QString jumpURL = AttributeValue(values.Text("JumpURL"));
    settings.UseJumpURL = !jumpURL.isEmpty();
    if (settings.UseJumpURL)
        settings.JumpURL = jumpURL;

    // The size on the page, from the embed script; without a script that
    // gives one, the size a new player of the design gets.
    const QString script = JoinPath(package.PackageFolder, Name(kScriptFileName));
    std::optional<QSize> size;
    bool transcriptShown = false;
    if (IsFile(script)) {
        const QByteArray text = ReadTextFile(script, TTextFile::EmbedScript);
        size = ScriptSize(text);
        package.HasHtml5Player = text.contains(kHtml5PlayerFileName);
        // The script names the transcript for the player (earlier versions
        // as an attribute of the player's script element).
        transcriptShown =
            text.contains(QByteArray("transcript = '") + kTranscriptFileName + '\'') ||
            text.contains(QByteArray("data-transcript=\"") + kTranscriptFileName);
        settings.WebAddress = ScriptWebAddress(text);
    }
    if (!size)
        size = ProportionalPlayerSize(DesignSize(settings.DesignIndex, settings.ButtonIndex),
                                      std::nullopt, std::nullopt);
    settings.WidthText = QString::number(size->width());
    settings.HeightText = QString::number(size->height());
    settings.Html5Player = true;

    // The transcript the HTML5 player shows, when the embed script names
    // one (a transcript file left from before, when the player has none
    // now, is no choice of the package).
    const QString transcript = JoinPath(package.PackageFolder, Name(kTranscriptFileName));
    if (transcriptShown) {
        if (const QString problem = NotAFileProblem(transcript); !problem.isEmpty())
            //: %2 is the file, %3 what it is instead ("does not exist").
            throw EPackageRead(QCoreApplication::translate(
                                   "PackageReader",
                                   "The transcript of the player in \"%1\" is missing: \"%2\" %3.")
                                   .arg(package.PackageFolder, transcript, problem));
        const QByteArray bytes = ReadTextFile(transcript, TTextFile::Transcript);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        if (utf8.hasError() || text.contains(QChar::Null))
            throw EPackageRead(
                QCoreApplication::translate(
                    "PackageReader", "Cannot read the transcript \"%1\": it is not UTF-8 text.")
                    .arg(transcript));
        settings.Transcript = NormalizedTranscript(text);
    }

    // The voice, kept as saved, and the choices it was encoded with.
    const QString voiceName = values.FileName("AudioPath");
    if (voiceName.isEmpty())
        values.Refuse("AudioPath",
                      QCoreApplication::translate("PackageReader", "which names no voice"));
    package.VoiceFile = SoundFile(package.PackageFolder, voiceName, true, package.VoiceLengthMs);
    ReadEncodingOfMP3(package.VoiceFile, package.Encoding, package.EncodingExact);
    settings.KeptVoiceFile = package.VoiceFile;

    // The loop: one of the built-in ones by its bytes, or the package's own.
    const QString loopName = values.FileName("LoopPath");
    settings.UseBGLoop = !loopName.isEmpty();
    if (settings.UseBGLoop) {
        qint64 loopMs = 0;
        package.LoopFile = SoundFile(package.PackageFolder, loopName, false, loopMs);
        QFile loop(package.LoopFile);
        if (!loop.open(QIODevice::ReadOnly))
            throw EPackageRead(
                QCoreApplication::translate("PackageReader",
                                            "Cannot read the loop of the player \"%1\": %2.")
                    .arg(package.LoopFile, loop.errorString()));
        const QByteArray bytes = loop.readAll();
        settings.SelectedLoopIndex = BuiltInLoopIndexOf(bytes);
        if (settings.SelectedLoopIndex < 0) {
            settings.SelectedLoopIndex = kOwnLoopIndex;
            settings.OwnLoop = bytes;
        }
    }
    return package;
}
