#pragma once

#include <QImage>

namespace picturegen
{

// The colour picker's palette picture "Pal.b": 176 x 144 pixels, 16 rows of
// 16 cells of 11 x 9, each cell one colour over 10 x 8 pixels with a white
// line to its right and below. Rows 0 to 14 run from light to dark, the
// columns round the colour wheel from azure; row 15 holds 16 greys from
// white to black. 256 colours in all, as an 8-bit indexed picture.
QImage PalettePicture();

} // namespace picturegen
