#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QString>

class QPainter;

// The product's mark: a disc with a play sign and two sound waves to its
// right. Sizes are fractions of the disc's radius; the icon's SVG is written
// from the same numbers.
namespace picturegen::mark
{

// The play sign, a triangle around the disc's centre (x, y in radii).
inline constexpr double PlayLeft = -0.30, PlayRight = 0.50, PlayHalfHeight = 0.46;
// The waves: arcs about the disc's centre.
inline constexpr double WaveRadius1 = 1.50, WaveRadius2 = 2.05;
inline constexpr double WaveHalfAngle = 38.0; // degrees either side of the horizontal
inline constexpr double WaveWidth = 0.26;

QPainterPath PlaySign(QPointF centre, double radius);

// Draws the mark: the disc, its play sign and, with `waveColour` valid,
// the two waves.
void Paint(QPainter &painter, QPointF centre, double radius, const QColor &disc, const QColor &play,
           const QColor &waveColour);

} // namespace picturegen::mark

namespace picturegen
{

// Liberation Sans at a pixel size, bold or not, with extra letter spacing.
QFont SansFont(double pixelSize, bool bold, double letterSpacing = 0);

// The outline of `text` with its baseline starting at `origin`.
QPainterPath TextPath(const QString &text, const QFont &font, QPointF origin);

// A row of rounded bars like a recorded voice, mirrored about `middleY`,
// across [left, right]; `seed` varies the shape.
QPainterPath Waveform(double left, double right, double middleY, double maxHalfHeight,
                      double barWidth, double pitch, int seed);

} // namespace picturegen
