#pragma once

#include <QSize>

// Number of player designs in the player movie.
inline constexpr int kDesignCount = 6;

// The native stage size of the player movie, in pixels, for a design index
// (0..5) and a button index (0 = one button, 1 = three buttons). The package
// writer gives the movie this stage; the style step keeps the typed size in
// its proportions. Throws EVwaError for an index outside the table.
QSize DesignSize(int designIndex, int buttonIndex);
