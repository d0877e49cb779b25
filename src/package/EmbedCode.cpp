/*
 * Builds the texts through which a web page shows a package's player, and writes two of them, the
 * sample page and the embed script, to disk. The movie reference is the starting point: its folder
 * is cut off, percent-encoded and, where there is a web address, put behind it, and the tags and
 * scripts are made around the result. The object and embed lines come from a template and end up
 * inside the script, either one document.write each or as a list of strings in the HTML5 script.
 * Nothing is kept between calls.
 */
#include "package/EmbedCode.h"

#include "common/ProgramLanguage.h"
#include "package/PackageFile.h"
#include "package/SetupXml.h"
#include "package/TemplateText.h"
#include "package/WebAddress.h"
#include "package/WebAddresses.h"

#include <QCoreApplication>
#include <QFile>

namespace
{

const QString kLineEnd = QStringLiteral("\r\n");

// The eight lines of the "HTML" template with the movie's address as given.
QStringList ObjectLines(const QString &movieAddress, const QString &widthText,
                        const QString &heightText)
{
    // The object element and then the embed element each take the movie
    // and the size.
    TTemplateText html = TTemplateText::FromResource("HTML");
    for (int pass = 0; pass < 2; ++pass) {
        html.ReplaceFirst(QStringLiteral("FileName"), movieAddress);
        html.ReplaceFirst(QStringLiteral("Width"), widthText);
        html.ReplaceFirst(QStringLiteral("Height"), heightText);
    }
    // The template's lines must end in CR LF for this split. The pieces carry no line end, so
    // callers can put each one between quotes.
    return html.Text().split(kLineEnd);
}

// A text the program writes as a file: every line ending in CR LF.
QByteArray WithCrLf(QString text)
{
    // CR LF becomes LF first, or the last step would turn it into CR CR LF. So "a\r\nb" goes
    // through "a\nb\n" to "a\r\nb\r\n", and an empty text becomes a single CR LF.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    return text.replace(QLatin1Char('\n'), kLineEnd).toUtf8();
}

QByteArray ResourceText(const char *name)
{
    QFile file(QStringLiteral(":/") + QLatin1String(name));
    // A template that cannot be opened ends the call with an EVwaError naming it, so no caller
    // goes on with an empty text.
    if (!file.open(QIODevice::ReadOnly))
        throw EVwaError(
            QCoreApplication::translate("TemplateText", "The built-in template \"%1\" is missing")
                .arg(QLatin1String(name)));
    return file.readAll();
}

} // namespace

QString ToUrlPath(const QString &path)
{
    QString result = path;
    return result.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString PageAddress(const QString &relativePath)
{
    // The page declares no character set, so letters beyond ASCII travel as
    // their UTF-8 bytes, percent-encoded like the characters that would end
    // or cut the address.
    QString address;
    for (const char byte : ToUrlPath(relativePath).toUtf8()) {
        // Where char is signed, bytes from 0x80 up are negative and would fail the comparison
        // below without this cast. "é" is the bytes C3 A9 and becomes "%C3%A9". A percent sign is
        // encoded even where it already starts an escape: "%20" becomes "%2520". Blanks stay as
        // they are.
        const auto code = static_cast<unsigned char>(byte);
        if (code >= 0x80 || byte == '%' || byte == '#' || byte == '&' || byte == '\'')
            address += QStringLiteral("%%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
        else
            address += QLatin1Char(byte);
    }
    return address;
}

QStringList EmbedCodeLines(const QString &movieRef, const QString &widthText,
                           const QString &heightText)
{
    return ObjectLines(PageAddress(movieRef), widthText, heightText);
}

QString ScriptFolder(const QString &movieRef)
{
    const QString slashed = ToUrlPath(movieRef);
    // Without a slash lastIndexOf gives -1, so left(0) returns an empty folder.
    // "Promo\VantorWebAudio.swf" gives "Promo/".
    return slashed.left(slashed.lastIndexOf(QLatin1Char('/')) + 1);
}

QString PackageFolderAddress(const QString &movieRef, const QString &webAddress)
{
    // The folder is encoded before the web address is put in front, which leaves that address as
    // given. The blanks have to follow PageAddress, which would turn the percent sign of "%20"
    // into "%25".
    const QString folder = PageAddress(ScriptFolder(movieRef));
    if (webAddress.isEmpty())
        return folder;
    // An absolute address is whole: its blanks encoded too.
    return webAddress + QString(folder).replace(QLatin1Char(' '), QLatin1String("%20"));
}

QString ScriptTag(const QString &movieRef, const QString &webAddress)
{
    return QStringLiteral("<script language='JavaScript' src='") +
           PackageFolderAddress(movieRef, webAddress) + QLatin1String(kScriptFileName) +
           QStringLiteral("' type='text/javascript'></script>");
}

QByteArray ScriptText(const QStringList &embedLines)
{
    QString script;
    for (const QString &line : embedLines)
        script += QStringLiteral("document.write('") + line + QStringLiteral("');") + kLineEnd;
    return script.toUtf8();
}

QByteArray Html5ScriptText(const QString &movieRef, const TEmbedChoices &choices)
{
    // The movie's address is made from the script's own folder when the
    // script runs: the object code names it alone.
    QStringList object;
    // Each line becomes a quoted script string, and the join with commas below makes them the
    // items of one list.
    for (const QString &line :
         ObjectLines(QLatin1String(kMovieFileName), choices.WidthText, choices.HeightText))
        object << QLatin1Char('\'') + line + QLatin1Char('\'');
    TTemplateText script(QString::fromUtf8(ResourceText("EMBED_SCRIPT")));
    script.ReplaceFirst(QStringLiteral("Folder"),
                        PackageFolderAddress(movieRef, choices.WebAddress));
    script.ReplaceFirst(QStringLiteral("Width"), choices.WidthText);
    script.ReplaceFirst(QStringLiteral("Height"), choices.HeightText);
    script.ReplaceFirst(QStringLiteral("FirstSound"), choices.Hints.FirstSound);
    script.ReplaceFirst(QStringLiteral("Transcript"), choices.Hints.Transcript
                                                          ? QLatin1String(kTranscriptFileName)
                                                          : QLatin1String(""));
    script.ReplaceFirst(QStringLiteral("ObjectLines"), object.join(QStringLiteral(",\n")));
    // It stands between a visitor and the first sound: its comments (but
    // for the two lines that say what it is) stay in the template.
    QStringList lines = script.Text().split(QLatin1Char('\n'));
    // Going from the end keeps the indexes of the lines still to be looked at valid after a
    // removal. Only lines that start with the slashes go; a comment behind code stays.
    for (qsizetype i = lines.size() - 1; i >= 2; --i)
        if (lines[i].trimmed().startsWith(QLatin1String("//")))
            lines.removeAt(i);
    return WithCrLf(lines.join(QLatin1Char('\n')));
}

QString NormalizedTranscript(const QString &text)
{
    QString lines = text;
    // The pair has to go before the lone CR, or one CR LF would become two line breaks.
    // "a\r\nb\rc" becomes "a\nb\nc".
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines.trimmed();
}

QByteArray TranscriptFileText(const QString &transcript)
{
    // Normalizing again gives the same text for a transcript that already is in that form. An
    // empty one still yields one CR LF.
    return (NormalizedTranscript(transcript).split(QLatin1Char('\n')).join(kLineEnd) + kLineEnd)
        .toUtf8();
}

QByteArray SamplePageText(const QString &scriptTag)
{
    const QStringList lines = {
        QStringLiteral("<HTML>"),
        QStringLiteral("<TITLE>Sample web page with Vantor Web Audio</TITLE>"),
        QStringLiteral("<BODY>"),
        QStringLiteral("<CENTER>"),
        scriptTag,
        QStringLiteral("<br><A HREF=\"") + QLatin1String(kProductWebSite) +
            QStringLiteral("\" >Vantor Web Audio</A>"),
        QStringLiteral("</CENTER>"),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    };
    return (lines.join(kLineEnd) + kLineEnd).toUtf8();
}

QByteArray FramePageText()
{
    return WithCrLf(QString::fromUtf8(ResourceText("FRAME_PAGE")));
}

TEmbedFiles WriteEmbedFiles(const QString &pageFileName, const QString &movieRef,
                            const TEmbedChoices &choices)
{
    TEmbedFiles files;
    files.ScriptTag = ScriptTag(movieRef, choices.WebAddress);
    files.PagePath = pageFileName;
    // For "/site/page.html" and "Promo/VantorWebAudio.swf" this is
    // "/site/Promo/VantorWebAudio.js".
    files.ScriptPath =
        JoinPath(FolderOf(pageFileName), ScriptFolder(movieRef) + QLatin1String(kScriptFileName));
    // Without the HTML5 player the movie alone, its address absolute under
    // a web address.
    const QByteArray script =
        choices.Html5Player
            ? Html5ScriptText(movieRef, choices)
            : ScriptText(ObjectLines(PackageFolderAddress(movieRef, choices.WebAddress) +
                                         QLatin1String(kMovieFileName),
                                     choices.WidthText, choices.HeightText));
    // Both contents are complete before the first write, so a missing template leaves the existing
    // files untouched. The script's folder must exist by now, as WriteFileReplacing creates none.
    // If the second write throws, the new page is already in place.
    WriteFileReplacing(files.PagePath, SamplePageText(ScriptTag(movieRef)));
    WriteFileReplacing(files.ScriptPath, script);
    return files;
}

TEmbedFiles WriteEmbedFiles(const QString &pageFileName, const QString &movieRef,
                            const QString &widthText, const QString &heightText)
{
    // The other choices keep their defaults: no HTML5 player and no web address, so the script
    // holds the movie alone under a relative address.
    TEmbedChoices choices;
    choices.WidthText = widthText;
    choices.HeightText = heightText;
    return WriteEmbedFiles(pageFileName, movieRef, choices);
}

QString EmbedTag(TEmbedKind kind, const TPlayerSettings &settings, const QString &webAddress,
                 const QString &language)
{
    const QString movieRef =
        settings.ProjectName + QLatin1Char('/') + QLatin1String(kMovieFileName);
    if (kind == TEmbedKind::Script)
        return ScriptTag(movieRef, webAddress);
    if (!settings.Html5Player)
        return {};
    // The transcript's button stands below the player, inside the frame.
    const int transcriptRoom = settings.Transcript.isEmpty() ? 0 : 32;
    // Only a whole number can have the transcript's room added: "60" with a transcript gives 92.
    // Other text, such as "60%", is passed on escaped and without the room.
    bool numeric = false;
    const int height = settings.HeightText.toInt(&numeric);
    const QString code = language.isEmpty() ? ProgramLanguage() : language;
    // All values go in with one arg call, so a percent sign inside a value, such as the "%23" of
    // an encoded "#", is not read as a place marker.
    return QStringLiteral("<iframe src=\"%1%2?lang=%3\" width=\"%4\" height=\"%5\" "
                          "frameborder=\"0\" allow=\"autoplay\" title=\"%6\"></iframe>")
        .arg(PackageFolderAddress(movieRef, webAddress), QLatin1String(kFramePageFileName), code,
             settings.WidthText.toHtmlEscaped(),
             numeric ? QString::number(height + transcriptRoom)
                     : settings.HeightText.toHtmlEscaped(),
             QCoreApplication::translate("EmbedCode", "Voice message").toHtmlEscaped());
}
