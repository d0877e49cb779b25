/*
 * Paints the wizard's and the checker's pictures at fixed pixel sizes. Each public function makes
 * a Canvas, lays down a ground and adds details over it, so the order of the calls decides what
 * covers what. The left strip and the checker's picture share PaintSlate, PaintNameBlock and
 * PaintVoice, and a change to one of these shows in both. Colours come from the palette, often
 * thinned with WithAlpha.
 */
#include "Pictures.h"

#include "Mark.h"
#include "Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace picturegen
{

namespace
{

using namespace palette;

QImage Canvas(int width, int height, bool alpha = false)
{
    QImage image(width, height, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // QImage leaves new pixels undefined, so the canvas is filled before anything is blended onto
    // it.
    image.fill(alpha ? Qt::transparent : Qt::white);
    return image;
}

// Works on its own copy, so the shared palette colours stay opaque.
QColor WithAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

// The dark slate ground of the strip and the checker's picture: a gentle
// top-to-bottom gradient with soft light from the upper left.
void PaintSlate(QPainter &painter, const QRectF &area, double glowRadius)
{
    QLinearGradient ground(area.topLeft(), area.bottomLeft());
    ground.setColorAt(0, SlateTop);
    ground.setColorAt(1, SlateBottom);
    painter.fillRect(area, ground);
    // Both offsets come from the width, so the light stays near the top of a tall area: 160 x 440
    // puts its centre at (32, 24). Past glowRadius the white is fully transparent and the ground
    // stays as it was.
    QRadialGradient glow(area.topLeft() + QPointF(area.width() * 0.2, area.width() * 0.15),
                         glowRadius);
    glow.setColorAt(0, WithAlpha(Qt::white, 0.07));
    glow.setColorAt(1, WithAlpha(Qt::white, 0));
    painter.fillRect(area, glow);
}

// The product name in two lines, the mark above it and a short rule below.
// Returns the rule's bottom.
double PaintNameBlock(QPainter &painter, double left, double top, double scale)
{
    // The positions below follow from this radius. With top = 30 and scale = 1 the baselines lie
    // at 86 and 111, and the rule runs from 124 to 126, which is the value returned.
    const double radius = 13 * scale;
    mark::Paint(painter, QPointF(left + radius, top + radius), radius, Accent, SlateTop,
                WithAlpha(Accent, 0.75));
    const double nameTop = top + 2 * radius + 30 * scale;
    painter.setPen(Qt::NoPen);
    painter.setBrush(OnSlate);
    painter.drawPath(TextPath(QStringLiteral("Vantor"), SansFont(27 * scale, true, 0.3 * scale),
                              QPointF(left - 1, nameTop)));
    painter.setBrush(OnSlateSoft);
    painter.drawPath(TextPath(QStringLiteral("Web Audio"), SansFont(21 * scale, false, 0.2 * scale),
                              QPointF(left - 0.5, nameTop + 25 * scale)));
    const double ruleTop = nameTop + 38 * scale;
    painter.fillRect(QRectF(left, ruleTop, 28 * scale, 2 * scale), Accent);
    return ruleTop + 2 * scale;
}

// Draws the bars 3 pixels wide, one every 6 pixels, in a 16 percent tint so that the slate shows
// through.
void PaintVoice(QPainter &painter, double left, double right, double middleY, double halfHeight,
                int seed)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(WithAlpha(OnSlate, 0.16));
    painter.drawPath(Waveform(left, right, middleY, halfHeight, 3, 6, seed));
}

// Three long, faint waves across a light surface.
void PaintPaperWaves(QPainter &painter, const QRectF &area, double baseY, double amplitude)
{
    // Without this, a brush left set on the painter would fill the open wave paths.
    painter.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
        QPainterPath wave;
        const int steps = 120;
        for (int i = 0; i <= steps; ++i) {
            const double x = area.left() + area.width() * i / steps;
            const double phase = x / area.width() * 2 * std::numbers::pi;
            // Each wave lies 9 pixels lower than the one before and is flatter: an amplitude of 16
            // becomes 12 and then 8. Multiplying two sines of different frequency makes the crests
            // uneven.
            const double y = baseY + k * 9 +
                             amplitude * (1 - 0.25 * k) * std::sin(phase * 1.1 + 0.9 * k) *
                                 std::sin(phase * 0.45 + 0.4);
            if (i == 0)
                wave.moveTo(x, y);
            else
                wave.lineTo(x, y);
        }
        // The lower waves are also fainter, with alpha 0.55, 0.43 and 0.31.
        painter.setPen(QPen(WithAlpha(Wave, 0.55 - 0.12 * k), 1.2));
        painter.drawPath(wave);
        // A white copy 1.2 pixels lower gives each wave a light lower edge.
        painter.setPen(QPen(WithAlpha(Qt::white, 0.6), 1.0));
        painter.drawPath(wave.translated(0, 1.2));
    }
}

} // namespace

QImage Background()
{
    QImage image = Canvas(600, 440);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(0, 0, 600, 440);
    QLinearGradient paper(area.topLeft(), area.bottomLeft());
    paper.setColorAt(0, PaperTop);
    paper.setColorAt(1, PaperBottom);
    painter.fillRect(area, paper);
    // The waves swing about y = 392, 401 and 410, near the bottom of the 440 pixel picture.
    PaintPaperWaves(painter, area, 392, 16);
    return image;
}

QImage LeftStrip()
{
    QImage image = Canvas(160, 440);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintSlate(painter, QRectF(0, 0, 160, 440), 220);
    PaintNameBlock(painter, 20, 30, 1.0);
    // The window shows the strip down to 425 pixels.
    PaintVoice(painter, 20, 142, 372, 22, 3);
    return image;
}

QImage BottomBand()
{
    QImage image = Canvas(800, 60);
    QPainter painter(&image);
    // Under the strip the slate goes on down to the window's edge...
    QLinearGradient slate(QPointF(0, 0), QPointF(0, 60));
    // Starts with the colour in which PaintSlate ends, so the band carries on from the strip above
    // it. darker(112) divides the brightness by 1.12.
    slate.setColorAt(0, SlateBottom);
    slate.setColorAt(1, SlateBottom.darker(112));
    painter.fillRect(QRectF(0, 0, 162, 60), slate);
    // the strip's dark outline continues along both its sides
    painter.fillRect(QRectF(0, 0, 1, 60), Outline);
    // The slate is 162 pixels wide, so its last column is 161. The light band takes over at 162
    // and fills the other 638 of the 800 pixels.
    painter.fillRect(QRectF(161, 0, 1, 60), Outline);
    // ...and the buttons sit on a light band with a fine edge above it.
    QLinearGradient band(QPointF(0, 0), QPointF(0, 60));
    band.setColorAt(0, BandTop);
    band.setColorAt(1, BandBottom);
    painter.fillRect(QRectF(162, 0, 638, 60), band);
    // Drawn after the band, or its gradient would cover both the edge line and the white line
    // under it.
    painter.fillRect(QRectF(162, 0, 638, 1), BandEdge);
    painter.fillRect(QRectF(162, 1, 638, 1), WithAlpha(Qt::white, 0.7));
    return image;
}

QImage UrlLogo()
{
    QImage image = Canvas(150, 15, true);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The disc covers x 1 to 12. The invalid colour leaves out the waves, which would reach to
    // about x = 18.5 and run into the text at 17.
    mark::Paint(painter, QPointF(6.5, 7.5), 5.5, Accent, SlateBottom, QColor());
    painter.setPen(Qt::NoPen);
    painter.setBrush(OnSlate);
    painter.drawPath(
        TextPath(QStringLiteral("VANTOR WEB AUDIO"), SansFont(9, true, 1.1), QPointF(17, 11)));
    // Drawing must end before the premultiplied pixels are converted to straight alpha.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage CheckerSide()
{
    QImage image = Canvas(130, 340);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintSlate(painter, QRectF(0, 0, 130, 340), 180);
    // The caption below hangs from the returned value, so it moves with the name block: at scale
    // 0.86 the rule ends at 108.56 and the caption's baseline lies at 128.56.
    const double ruleBottom = PaintNameBlock(painter, 18, 26, 0.86);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Accent);
    painter.drawPath(
        TextPath(QStringLiteral("UPDATE"), SansFont(10, true, 1.6), QPointF(18, ruleBottom + 20)));
    PaintVoice(painter, 18, 114, 286, 20, 5);
    return image;
}

} // namespace picturegen
