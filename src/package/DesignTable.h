#pragma once

#include <QSize>
#include <QString>
#include <optional>

// Number of player designs in the player movie.
inline constexpr int kDesignCount = 6;

// The native stage size of the player movie, in pixels, for a design index
// (0..5) and a button index (0 = one button, 1 = three buttons). The package
// writer gives the movie this stage; the style step keeps the typed size in
// its proportions. Throws EVwaError for an index outside the table.
QSize DesignSize(int designIndex, int buttonIndex);

// The shorter side, in stage pixels, of the smallest button of a design
// (0..5) with one or three buttons (button index 0 or 1). Throws EVwaError
// for an index outside the table.
double SmallestButtonSide(int designIndex, int buttonIndex);

// The side, in CSS pixels, that the smallest button gets when the player
// is shown at `playerSize`: the stage is scaled to fit the size whole.
double SmallestButtonOnPage(int designIndex, int buttonIndex, QSize playerSize);

// Buttons should be at least this many CSS pixels each way, so that
// visitors can hit them with a finger or an unsteady hand.
inline constexpr int kMinButtonTarget = 24;

// Empty when every button of the player at `playerSize` is at least
// kMinButtonTarget pixels each way; otherwise a sentence saying how small
// the smallest is and what size would make them large enough.
QString SmallButtonsWarning(int designIndex, int buttonIndex, QSize playerSize);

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
