/*
 * Cuts the player's script tag out of a sample page's text and sets it, unchanged, into a new
 * HTML5 page. Since the tag keeps its address, the text must be saved where PreviewPagePath
 * points, in the sample page's folder. A page without such a tag ends in EVwaError.
 */
#include "package/PreviewPage.h"

#include "common/VwaError.h"
#include "package/EmbedCode.h"
#include "package/PackageFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

QString PreviewPagePath(const QString &samplePagePath)
{
    // completeBaseName drops only the last suffix, so a project name with dots stays whole:
    // "X-a.b.html" gives "X-a.b.preview.html".
    const QFileInfo page(samplePagePath);
    return JoinPath(FolderOf(samplePagePath),
                    page.completeBaseName() + QStringLiteral(".preview.html"));
}

QByteArray PreviewPageText(const QByteArray &samplePage, const QString &language,
                           const QString &title)
{
    // Group 1 holds the opening quote and \1 asks for the same one right after the script's name,
    // so src must end in that name.
    static const QRegularExpression tag(
        QStringLiteral(R"(<script\b[^>]*\bsrc\s*=\s*(["'])[^"']*%1\1[^>]*>\s*</script>)")
            .arg(QRegularExpression::escape(QLatin1String(kScriptFileName))),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = tag.match(QString::fromUtf8(samplePage));
    if (!match.hasMatch())
        throw EVwaError(QCoreApplication::translate(
            "PreviewPage", "The sample page has no script tag of a player to preview."));
    // The tag stays out of arg(), which would take a "%20" in its address for a place marker.
    const QString lines[] = {
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("<html lang=\"%1\">").arg(language.toHtmlEscaped()),
        QStringLiteral("<head>"),
        QStringLiteral("<meta charset=\"utf-8\">"),
        QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"),
        QStringLiteral("<title>%1</title>").arg(title.toHtmlEscaped()),
        QStringLiteral("<style>body { margin: 16px; font: 16px/1.5 system-ui, sans-serif; "
                       "text-align: center; }</style>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        match.captured(0),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    QString page;
    for (const QString &line : lines)
        page += line + QStringLiteral("\r\n");
    return page.toUtf8();
}
