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

QString PageAddress(const QString &relativePath)
{
    QString address;
    for (QChar c : ToUrlPath(relativePath)) {
        switch (c.unicode()) {
        case '%':
            address += QStringLiteral("%25");
            break;
        case '#':
            address += QStringLiteral("%23");
            break;
        case '&':
            address += QStringLiteral("%26");
            break;
        case '\'':
            address += QStringLiteral("%27");
            break;
        default:
            address += c;
        }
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

QByteArray ScriptText(const QStringList &embedLines)
{
    QString script;
    for (const QString &line : embedLines)
        script += QStringLiteral("document.write('") + line + QStringLiteral("');") + kLineEnd;
    return script.toUtf8();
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
                            const QString &widthText, const QString &heightText)
{
    TEmbedFiles files;
    files.ScriptTag = ScriptTag(movieRef);
    files.PagePath = pageFileName;
    files.ScriptPath =
        JoinPath(FolderOf(pageFileName), ScriptFolder(movieRef) + QLatin1String(kScriptFileName));
    const QStringList lines = EmbedCodeLines(movieRef, widthText, heightText);
    WriteFileReplacing(files.PagePath, SamplePageText(files.ScriptTag));
    WriteFileReplacing(files.ScriptPath, ScriptText(lines));
    return files;
}
