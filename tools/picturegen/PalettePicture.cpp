/*
 * Draws a grid of colour cells as an indexed picture. CellColor computes each colour, and
 * PalettePicture stores them row by row in the colour table, then writes the matching index into
 * each cell. Table order and pixel index must stay in step.
 */
#include "PalettePicture.h"

#include <QColor>
#include <QPainter>
#include <cmath>

namespace picturegen
{

namespace
{

constexpr int kColumns = 16;
constexpr int kRows = 16;
constexpr int kCellWidth = 11;
constexpr int kCellHeight = 9;

QRgb CellColor(int row, int column)
{
    if (row == kRows - 1) {
        // Greys fall by 17 per column: 255, 238, and so on down to 0.
        const int v = int(std::lround(255.0 * (kColumns - 1 - column) / (kColumns - 1)));
        return qRgb(v, v, v);
    }
    // The hue wraps past 360: column 7 gives 367.5, which becomes 7.5.
    const double hue = std::fmod(210.0 + 22.5 * column, 360.0);
    // Light tints at the top to deep shades at the bottom; the middle rows
    // are the most saturated.
    const double lightness = 0.92 - row * (0.92 - 0.16) / (kRows - 2);
    // Saturation peaks at 0.85 for lightness 0.5; row 0, at 0.92, gets about 0.6.
    const double saturation = 0.55 + 0.3 * (1.0 - std::fabs(lightness - 0.5) * 2.0);
    return QColor::fromHslF(float(hue / 360.0), float(saturation), float(lightness)).rgb();
}

} // namespace

QImage PalettePicture()
{
    QImage picture(kColumns * kCellWidth, kRows * kCellHeight, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            table << CellColor(row, column);
    picture.setColorTable(table);
    // Pixels hold table indexes, so white has to be looked up: it is entry 15 * 16 + 0 = 240.
    const int white = int(table.indexOf(qRgb(255, 255, 255)));
    picture.fill(uint(white));
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            for (int y = 0; y < kCellHeight - 1; ++y) {
                // The last line and column of each cell are skipped, which leaves the white fill
                // showing as the grid.
                uchar *line = picture.scanLine(row * kCellHeight + y);
                for (int x = 0; x < kCellWidth - 1; ++x)
                    line[column * kCellWidth + x] = uchar(row * kColumns + column);
            }
    return picture;
}

} // namespace picturegen
