// The page the wizard previews a player on: the sample page's script tag on
// a page of the wizard's language and character set, with its own font and
// without the product's link, beside the sample page.

#include "common/VwaError.h"
#include "package/EmbedCode.h"
#include "package/PreviewPage.h"
#include "package/TextLines.h"

#include <gtest/gtest.h>

TEST(PreviewPage, LiesBesideTheSamplePageUnderItsName)
{
    EXPECT_EQ(PreviewPagePath(QStringLiteral("/tmp/p/VantorWebAudio-Promo.html")),
              QStringLiteral("/tmp/p/VantorWebAudio-Promo.preview.html"));
    // A name with dots keeps them: only the page's own ending goes.
    EXPECT_EQ(PreviewPagePath(QStringLiteral("/tmp/p/VantorWebAudio-v1.2.html")),
              QStringLiteral("/tmp/p/VantorWebAudio-v1.2.preview.html"));
}

TEST(PreviewPage, CarriesTheTagInTheLanguageWithoutTheLink)
{
    const QString tag = ScriptTag(QStringLiteral("B\u00E4ckerei/VantorWebAudio.swf"));
    const QStringList page = CrLfLines(PreviewPageText(SamplePageText(tag), QStringLiteral("de"),
                                                       QStringLiteral("Vorschau <Ihres> Players")));
    const QStringList expected = {
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("<html lang=\"de\">"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta charset=\"utf-8\">"),
        QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"),
        QStringLiteral("<title>Vorschau &lt;Ihres&gt; Players</title>"),
        QStringLiteral("<style>body { margin: 16px; font: 16px/1.5 system-ui, sans-serif; "
                       "text-align: center; }</style>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        tag,
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    EXPECT_EQ(page, expected);
}

TEST(PreviewPage, RefusesAPageWithoutAPlayersTag)
{
    const QByteArray page = SamplePageText(
        QStringLiteral("<script src='Promo/other.js' type='text/javascript'></script>"));
    EXPECT_THROW(PreviewPageText(page, QStringLiteral("en"), QStringLiteral("x")), EVwaError);
}
