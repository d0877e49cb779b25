/*
 * Corrects fonts by walking the widget tree: the constructor hands its owner to FixFonts, which
 * leaves small-font screens alone and otherwise renames the font of the widget and, by recursion,
 * of its descendant widgets.
 */
#include "wizard/Big_DPI_Fix.h"

#include <QFont>
#include <QScreen>
#include <QWidget>

namespace
{

void FixFontName(QWidget *control)
{
    QFont font = control->font();
    if (font.family().compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
        font.setFamily(QStringLiteral("Arial"));
        control->setFont(font);
    }
}

} // namespace

TglSmallFontsDefence::TglSmallFontsDefence(QWidget *owner)
{
    // The window is never scaled: its layout is in pixels.
    FixFonts(owner);
}

bool TglSmallFontsDefence::IsSmallFonts(const QWidget *control)
{
    const QScreen *screen = control->screen();
    // A widget without a screen counts as small fonts, so nothing is changed.
    return !screen || screen->logicalDotsPerInchX() <= 96;
}

void TglSmallFontsDefence::FixFonts(QWidget *control)
{
    if (IsSmallFonts(control))
        return;
    FixFontName(control);
    for (QObject *child : control->children()) {
        if (auto *widget = qobject_cast<QWidget *>(child)) {
            FixFontName(widget);
            FixFonts(widget);
        }
    }
}
