#pragma once

#include <QByteArray>
#include <QString>

// The page the wizard's preview shows the player on. The sample page beside
// a package stays as it always was: nine lines with an English title, no
// language or character set, and a link to the product under the player.
// An owner's page today declares its language and character set and sets
// its own font, and the HTML5 player speaks the page's language; so the
// preview carries the sample page's script tag on such a page, in the
// language the wizard speaks, without the product's link.

// Where the preview page of a sample page lies: beside it, named after it
// ("VantorWebAudio-Promo.preview.html"), so that the tag's relative address
// reaches the same package and no package folder can have its name.
QString PreviewPagePath(const QString &samplePagePath);

// The preview page for the sample page's text: an HTML5 page of `language`
// (a code such as "de") in UTF-8 with `title`, the player centred on it in a
// plain sans-serif font. Throws EVwaError when the sample page holds no
// script tag of a player.
QByteArray PreviewPageText(const QByteArray &samplePage, const QString &language,
                           const QString &title);
