/*
 * Makes the application icon in two forms, as SVG text and as a raster picture of a given size.
 * Both take their geometry from the same grid constants, mark proportions and palette. IconSvg
 * writes out each shape itself, while IconImage leaves the mark to mark::Paint, so a change to how
 * the mark is drawn there has to be repeated in the SVG.
 */
#include "Icon.h"

#include "Mark.h"
#include "Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace picturegen
{

namespace
{

using namespace palette;

constexpr double kGrid = 128;
// The tile leaves a margin of 8 units on each side: 8 + 112 + 8 = 128.
constexpr double kTile = 8, kTileSize = 112, kTileRadius = 26;
// The disc sits left of the tile's centre to make room for the waves. It starts at 50 - 24 = 26,
// and the outer wave ends near 50 + (2.05 + 0.13) * 24 = 102.3, so the whole mark is centred close
// to 64.
constexpr double kMarkX = 50, kMarkY = 64, kMarkRadius = 24;

QString Hex(const QColor &colour)
{
    return colour.name(QColor::HexRgb);
}

// Rounds to three decimals, and the 'g' format drops trailing zeros: 50 - 0.30 * 24 is written as
// 42.8 and 8 as 8. QString::number ignores the locale, so the decimal sign is a point, as SVG
// needs.
QString Number(double value)
{
    return QString::number(std::round(value * 1000) / 1000, 'g', 10);
}

} // namespace

QByteArray IconSvg()
{
    using namespace mark;
    const double r = kMarkRadius;
    QString svg;
    svg += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" "
                          "viewBox=\"0 0 128 128\">\n");
    svg += QStringLiteral("  <title>Vantor Web Audio</title>\n");
    svg += QStringLiteral(
               "  <defs>\n    <linearGradient id=\"tile\" x1=\"0\" y1=\"%1\" x2=\"0\" y2=\"%2\" "
               "gradientUnits=\"userSpaceOnUse\">\n"
               "      <stop offset=\"0\" stop-color=\"%3\"/>\n"
               "      <stop offset=\"1\" stop-color=\"%4\"/>\n"
               "    </linearGradient>\n  </defs>\n")
               .arg(Number(kTile), Number(kTile + kTileSize), Hex(SlateBottom), Hex(SlateDeep));
    svg += QStringLiteral("  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" rx=\"%3\" "
                          "fill=\"url(#tile)\"/>\n")
               .arg(Number(kTile), Number(kTileSize), Number(kTileRadius));
    svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
               .arg(Number(kMarkX), Number(kMarkY), Number(r), Hex(Accent));
    // %1 appears twice because both left corners share one x. The triangle runs from (42.8, 52.96)
    // to (62, 64) to (42.8, 75.04).
    svg += QStringLiteral("  <path d=\"M%1 %2L%3 %4L%1 %5Z\" fill=\"%6\"/>\n")
               .arg(Number(kMarkX + PlayLeft * r), Number(kMarkY - PlayHalfHeight * r),
                    Number(kMarkX + PlayRight * r), Number(kMarkY),
                    Number(kMarkY + PlayHalfHeight * r), Hex(SlateTop));
    const double angle = WaveHalfAngle * std::numbers::pi / 180;
    for (double k : {WaveRadius1, WaveRadius2}) {
        const double radius = k * r;
        const double x = kMarkX + radius * std::cos(angle), dy = radius * std::sin(angle);
        // Each arc starts at its lower end and goes to its upper end. Sweep flag 0 turns it
        // anticlockwise, so it bulges to the right, and the large-arc flag is 0 because it spans
        // only 76 degrees. For the inner wave the radius is 36, x about 78.37 and dy about 22.16.
        svg += QStringLiteral("  <path d=\"M%1 %2A%3 %3 0 0 0 %1 %4\" fill=\"none\" stroke=\"%5\" "
                              "stroke-width=\"%6\" stroke-linecap=\"round\"/>\n")
                   .arg(Number(x), Number(kMarkY + dy), Number(radius), Number(kMarkY - dy),
                        Hex(OnSlate), Number(WaveWidth * r));
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

QImage IconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the corners outside the tile must be transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on the drawing uses grid units. At size 48 the factor is 0.375, so the tile covers
    // pixels 3 to 45.
    painter.scale(size / kGrid, size / kGrid);
    QLinearGradient tile(QPointF(0, kTile), QPointF(0, kTile + kTileSize));
    tile.setColorAt(0, SlateBottom);
    tile.setColorAt(1, SlateDeep);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(kTile, kTile, kTileSize, kTileSize), kTileRadius, kTileRadius);
    mark::Paint(painter, QPointF(kMarkX, kMarkY), kMarkRadius, Accent, SlateTop, OnSlate);
    // Painting has to be finished before the pixels are converted to straight alpha.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace picturegen
