#pragma once

#include <QSize>
#include <optional>

// Number of player designs in the player movie.
inline constexpr int kDesignCount = 6;

// The native stage size of the player movie, in pixels, for a design index
// (0..5) and a button index (0 = one button, 1 = three buttons). The package
// writer gives the movie this stage; the style step keeps the typed size in
// its proportions. Throws EVwaError for an index outside the table.
QSize DesignSize(int designIndex, int buttonIndex);

// Ranges of the size the user types for the player on the page.
inline constexpr int kMinPlayerWidth = 10;
inline constexpr int kMinPlayerHeight = 3;
inline constexpr int kMaxPlayerSize = 100000;

// The typed size keeps the native size's proportions: the other side of a
// width or a height, rounded to the nearest integer (halves to even) and
// kept within its range.
int HeightForWidth(int width, QSize native);
int WidthForHeight(int height, QSize native);

// The height a player gets on the page when no side is given: the style
// step's start height.
inline constexpr int kStartPlayerHeight = 60;

// The player's size on the page for a design's native size and the sides
// given: with neither, the start height and the width in the native
// proportions (as a new button count makes it in the style step); with one,
// the other follows in the native proportions; with both, both as given.
QSize ProportionalPlayerSize(QSize native, std::optional<int> width, std::optional<int> height);
