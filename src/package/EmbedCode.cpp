/*
 * Builds the texts that put the player on a web page and writes the sample page and its script.
 * The page holds only a script tag; the script, placed in the movie's folder, writes the embed
 * code line by line with document.write and may add a line that loads the HTML5 player. Movie
 * paths pass through PageAddress wherever they enter markup, because they end up inside quoted
 * attributes and script strings. Transcript text is brought to uniform line ends separately.
 */
#include "package/EmbedCode.h"

#include "package/PackageFile.h"
#include "package/TemplateText.h"
#include "package/WebAddresses.h"

namespace
{

const QString kLineEnd = QStringLiteral("\r\n");

} // namespace

QString ToUrlPath(const QString &path)
{
    QString result = path;
    return result.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// Backslashes become slashes first. A name such as "50%é.swf" then gives "50%25%C3%A9.swf"; a
// space stays as it is.
QString PageAddress(const QString &relativePath)
{
    // The page declares no character set, so letters beyond ASCII travel as
    // their UTF-8 bytes, percent-encoded like the characters that would end
    // or cut the address.
    QString address;
    for (const char byte : ToUrlPath(relativePath).toUtf8()) {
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
    // The object element and then the embed element each take the movie
    // and the size.
    TTemplateText html = TTemplateText::FromResource("HTML");
    for (int pass = 0; pass < 2; ++pass) {
        html.ReplaceFirst(QStringLiteral("FileName"), PageAddress(movieRef));
        html.ReplaceFirst(QStringLiteral("Width"), widthText);
        html.ReplaceFirst(QStringLiteral("Height"), heightText);
    }
    return html.Text().split(kLineEnd);
}

// The result keeps its closing slash, so a file name can be appended directly: "media\a.swf" gives
// "media/". Without any slash, lastIndexOf returns -1 and the result is empty, meaning the page's
// own folder.
QString ScriptFolder(const QString &movieRef)
{
    const QString slashed = ToUrlPath(movieRef);
    return slashed.left(slashed.lastIndexOf(QLatin1Char('/')) + 1);
}

QString ScriptTag(const QString &movieRef)
{
    return QStringLiteral("<script language='JavaScript' src='") +
           PageAddress(ScriptFolder(movieRef)) + QLatin1String(kScriptFileName) +
           QStringLiteral("' type='text/javascript'></script>");
}

// Each line goes between single quotes unchanged, so it must hold no apostrophe, backslash or line
// break. PageAddress removes the first two from the movie's address; the size texts come in as
// given.
QByteArray ScriptText(const QStringList &embedLines)
{
    QString script;
    for (const QString &line : embedLines)
        script += QStringLiteral("document.write('") + line + QStringLiteral("');") + kLineEnd;
    return script.toUtf8();
}

// Makes one script statement that writes a script element. The hints become data attributes, left
// out when not set. FirstSound is inserted as given, inside double quotes within a single-quoted
// string, so it must contain neither kind of quote.
QString Html5PlayerLine(const QString &movieRef, const THtml5PlayerHints &hints)
{
    QString names;
    if (!hints.FirstSound.isEmpty())
        names += QStringLiteral(" data-first=\"%1\"").arg(hints.FirstSound);
    if (hints.Transcript)
        names += QStringLiteral(" data-transcript=\"%1\"").arg(QLatin1String(kTranscriptFileName));
    return QStringLiteral("document.write('<script src=\"") + PageAddress(ScriptFolder(movieRef)) +
           QLatin1String(kHtml5PlayerFileName) + QLatin1Char('"') + names +
           QStringLiteral("></script>');") + kLineEnd;
}

QString NormalizedTranscript(const QString &text)
{
    QString lines = text;
    // The pairs must go first; otherwise a carriage return with its line feed would turn into two
    // line ends.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines.trimmed();
}

// The text ends with exactly one line end, so an empty transcript gives a lone line end.
QByteArray TranscriptFileText(const QString &transcript)
{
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

TEmbedFiles WriteEmbedFiles(const QString &pageFileName, const QString &movieRef,
                            const QString &widthText, const QString &heightText, bool html5Player,
                            const THtml5PlayerHints &hints)
{
    TEmbedFiles files;
    files.ScriptTag = ScriptTag(movieRef);
    files.PagePath = pageFileName;
    // The script's folder is taken relative to the page's folder, matching the relative address in
    // the script tag.
    files.ScriptPath =
        JoinPath(FolderOf(pageFileName), ScriptFolder(movieRef) + QLatin1String(kScriptFileName));
    // Built before the first write, so that a failure with the template comes before either file
    // is touched.
    const QStringList lines = EmbedCodeLines(movieRef, widthText, heightText);
    WriteFileReplacing(files.PagePath, SamplePageText(files.ScriptTag));
    QByteArray script = ScriptText(lines);
    // Added behind the embed code, so the player's script element lands after the object and embed
    // elements on the page.
    if (html5Player)
        script += Html5PlayerLine(movieRef, hints).toUtf8();
    WriteFileReplacing(files.ScriptPath, script);
    return files;
}
