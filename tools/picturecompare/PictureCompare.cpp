/*
 * Counts and measures the pixels in which two pictures differ, then judges the result against a
 * tolerance. Compare brings both pictures to premultiplied 32-bit pixels, walks them row by row
 * and fills a TComparison. Same and Describe only read that result, so one comparison can be
 * judged against several tolerances.
 */
#include "PictureCompare.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace picturecompare
{

namespace
{

// The picture as 32-bit premultiplied pixels. A premultiplied picture is
// taken as it is; any other is read as straight ARGB (a conversion with no
// alpha arithmetic) and premultiplied here, c * a / 255 rounded to nearest.
QImage Premultiplied(const QImage &image)
{
    if (image.format() == QImage::Format_ARGB32_Premultiplied)
        return image;
    QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        // The non-const scanLine detaches the image from any shared pixels, so the caller's
        // picture is not changed even if it was ARGB32 already.
        auto *line = reinterpret_cast<QRgb *>(straight.scanLine(y));
        for (int x = 0; x < straight.width(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            // Adding 127 before the integer division rounds to nearest: c = 3, a = 128 gives 511 /
            // 255 = 2, where 384 / 255 would give 1. With a = 0 each colour becomes 0, so fully
            // transparent pixels match whatever their colour.
            const auto times = [a](int c) { return (c * a + 127) / 255; };
            line[x] = qRgba(times(qRed(p)), times(qGreen(p)), times(qBlue(p)), a);
        }
    }
    return straight;
}

} // namespace

bool TComparison::Same(const TTolerance &tolerance) const
{
    // With the default tolerance 5000 pixels allow 50 differing ones; 400 pixels would allow only
    // 4, which the minimum raises to 16.
    const int allowed =
        std::max(tolerance.MinimumPixels, int(std::floor(tolerance.PixelShare * Pixels)));
    return SameSize && Largest <= tolerance.ChannelLevels && Differing <= allowed;
}

QString TComparison::Describe() const
{
    // Tested first because the counts are still zero in this case and would read as identical.
    if (!SameSize)
        return QStringLiteral("the pictures differ in size");
    if (Differing == 0)
        return QStringLiteral("identical, %1 pixels").arg(Pixels);
    return QStringLiteral("%1 of %2 pixels differ, by at most %3 levels (at %4, %5)")
        .arg(Differing)
        .arg(Pixels)
        .arg(Largest)
        .arg(LargestAt.x())
        .arg(LargestAt.y());
}

TComparison Compare(const QImage &a, const QImage &b)
{
    TComparison result;
    // A null picture also leaves SameSize false, so even two null pictures do not count as the
    // same.
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return result;
    result.SameSize = true;
    result.Pixels = a.width() * a.height();
    const QImage x = Premultiplied(a), y = Premultiplied(b);
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            if (p[column] == q[column])
                continue;
            ++result.Differing;
            const int largest = std::max({std::abs(qRed(p[column]) - qRed(q[column])),
                                          std::abs(qGreen(p[column]) - qGreen(q[column])),
                                          std::abs(qBlue(p[column]) - qBlue(q[column])),
                                          std::abs(qAlpha(p[column]) - qAlpha(q[column]))});
            // The strict comparison keeps the first pixel, in row order, that shows the largest
            // difference.
            if (largest > result.Largest) {
                result.Largest = largest;
                result.LargestAt = QPoint(column, row);
            }
        }
    }
    return result;
}

} // namespace picturecompare
