/*
 * Supplies the vector shapes the pictures are built from: the mark, text outlines and a row of
 * voice-like bars. PlaySign, TextPath and Waveform return paths and leave pen and brush to the
 * caller, whereas Paint draws the complete mark itself. Nothing here keeps state or uses random
 * numbers, so the same arguments describe the same shape again.
 */
#include "Mark.h"

#include <QPainter>
#include <QPen>
#include <QRectF>
#include <cmath>
#include <numbers>

namespace picturegen::mark
{

QPainterPath PlaySign(QPointF centre, double radius)
{
    QPainterPath path;
    path.moveTo(centre + QPointF(PlayLeft * radius, -PlayHalfHeight * radius));
    path.lineTo(centre + QPointF(PlayRight * radius, 0));
    path.lineTo(centre + QPointF(PlayLeft * radius, PlayHalfHeight * radius));
    path.closeSubpath();
    return path;
}

void Paint(QPainter &painter, QPointF centre, double radius, const QColor &disc, const QColor &play,
           const QColor &waveColour)
{
    // Paired with restore at the end, so the caller's pen, brush and render hints survive the
    // call.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(play);
    painter.drawPath(PlaySign(centre, radius));
    // Passing a default QColor() is how a caller leaves the waves out.
    if (waveColour.isValid()) {
        QPen pen(waveColour, WaveWidth * radius, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        for (double r : {WaveRadius1, WaveRadius2}) {
            // drawArc wants the box of the whole circle, not of the visible piece.
            const QRectF box(centre.x() - r * radius, centre.y() - r * radius, 2 * r * radius,
                             2 * r * radius);
            // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock.
            // Starting at -38 * 16 = -608 and spanning 1216 centres the arc on the horizontal.
            painter.drawArc(box, int(std::lround(-WaveHalfAngle * 16)),
                            int(std::lround(2 * WaveHalfAngle * 16)));
        }
    }
    painter.restore();
}

} // namespace picturegen::mark

namespace picturegen
{

QFont SansFont(double pixelSize, bool bold, double letterSpacing)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // Pixel sizes are whole numbers in QFont, so a scaled size is rounded: 27 * 0.86 = 23.22
    // becomes 23. Letter spacing keeps its fraction.
    font.setPixelSize(int(std::lround(pixelSize)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

QPainterPath TextPath(const QString &text, const QFont &font, QPointF origin)
{
    QPainterPath path;
    path.addText(origin, font, text);
    return path;
}

QPainterPath Waveform(double left, double right, double middleY, double maxHalfHeight,
                      double barWidth, double pitch, int seed)
{
    QPainterPath path;
    // Counts only bars that fit whole. From 20 to 142 with width 3 and pitch 6, 119 / 6 gives 19,
    // plus 1 makes 20 bars, the last ending at 137. The pitch must not be zero.
    const int count = int((right - left - barWidth) / pitch) + 1;
    for (int i = 0; i < count; ++i) {
        // A single bar is placed at the middle of the phrase, which also avoids dividing by zero.
        const double t = count > 1 ? double(i) / (count - 1) : 0.5;
        // A phrase that swells and fades, with a few syllables in it.
        const double envelope = std::pow(std::sin(std::numbers::pi * t), 0.8);
        // Stays between 0.55 and 1, so a syllable never lifts a bar above maxHalfHeight *
        // envelope.
        const double syllables =
            0.55 + 0.45 * std::fabs(std::sin(i * 0.83 + seed) * std::cos(i * 0.29 + 0.7 * seed));
        // The envelope falls to zero at both ends; the lower limit turns those bars into round
        // dots as high as they are wide.
        const double half = std::max(barWidth / 2, maxHalfHeight * envelope * syllables);
        const double x = left + i * pitch;
        path.addRoundedRect(QRectF(x, middleY - half, barWidth, 2 * half), barWidth / 2,
                            barWidth / 2);
    }
    return path;
}

} // namespace picturegen
