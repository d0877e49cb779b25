/*
 * Holds the stage and smallest button sizes of the player designs and does the size arithmetic
 * built on them. One group of functions scales the smallest button to a player size and words a
 * warning when it comes out too small; the other derives a missing width or height from the native
 * proportions. Table lookups go through one index check, which throws EVwaError.
 */
#include "package/DesignTable.h"

#include "common/VwaError.h"

#include <algorithm>
#include <cmath>

namespace
{

struct TDesignEntry {
    int Width;
    int Height;
};

// Per design: the one-button size, then the three-button size.
constexpr TDesignEntry kDesignTable[kDesignCount][2] = {
    {{40, 40}, {100, 40}}, {{40, 40}, {110, 40}}, {{40, 40}, {100, 40}},
    {{40, 40}, {120, 40}}, {{40, 40}, {100, 40}}, {{40, 40}, {120, 40}},
};

// Per design: the shorter side of the smallest button with one button,
// then with three (the movie's button boxes, tools/playergen).
constexpr double kSmallestButtons[kDesignCount][2] = {
    {32, 30}, {32, 32}, {36, 31}, {32, 29}, {28, 28}, {36, 28},
};

// The message counts designs from 1, while the index counts from 0.
void CheckDesignIndex(int designIndex, int buttonIndex)
{
    if (designIndex < 0 || designIndex >= kDesignCount || buttonIndex < 0 || buttonIndex > 1)
        throw EVwaError(QStringLiteral("No player design %1 with button index %2")
                            .arg(designIndex + 1)
                            .arg(buttonIndex));
}

} // namespace

QSize DesignSize(int designIndex, int buttonIndex)
{
    CheckDesignIndex(designIndex, buttonIndex);
    const TDesignEntry &entry = kDesignTable[designIndex][buttonIndex];
    return {entry.Width, entry.Height};
}

double SmallestButtonSide(int designIndex, int buttonIndex)
{
    CheckDesignIndex(designIndex, buttonIndex);
    return kSmallestButtons[designIndex][buttonIndex];
}

double SmallestButtonOnPage(int designIndex, int buttonIndex, QSize playerSize)
{
    const QSize stage = DesignSize(designIndex, buttonIndex);
    // The tighter side decides the scale. The first one-button design, 40 x 40, shown at 60 x 30
    // gets min(1.5, 0.75) = 0.75, so its 32 pixel button becomes 24, which is just enough to bring
    // no warning.
    const double scale = std::min(double(playerSize.width()) / stage.width(),
                                  double(playerSize.height()) / stage.height());
    return SmallestButtonSide(designIndex, buttonIndex) * std::max(scale, 0.0);
}

QString SmallButtonsWarning(int designIndex, int buttonIndex, QSize playerSize)
{
    const double side = SmallestButtonOnPage(designIndex, buttonIndex, playerSize);
    if (side >= kMinButtonTarget)
        return {};
    // The height (and the width in the design's proportions) that gives
    // every button kMinButtonTarget pixels.
    const QSize stage = DesignSize(designIndex, buttonIndex);
    // For a 100 x 40 stage with a smallest button of 28, the scale is 24 / 28, giving 85.7 x 34.3,
    // rounded up to 86 x 35.
    const double scale = kMinButtonTarget / SmallestButtonSide(designIndex, buttonIndex);
    // The tiny subtraction keeps a product that should be whole, but lands a hair above it in
    // floating point, from being rounded up a pixel too far.
    const int width = int(std::ceil(stage.width() * scale - 1e-9));
    const int height = int(std::ceil(stage.height() * scale - 1e-9));
    return QStringLiteral("At %1 x %2 the buttons are %3 pixels across, smaller than the "
                          "%4 x %4 that visitors can easily click or tap; %5 x %6 or larger "
                          "gives them that.")
        .arg(playerSize.width())
        .arg(playerSize.height())
        .arg(int(side)) // truncated: never more than there is
        .arg(kMinButtonTarget)
        .arg(width)
        .arg(height);
}

namespace
{

// The value is limited while still a double, so that a huge one cannot overflow the conversion to
// int.
int RoundWithin(double value, int minimum)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), minimum, kMaxPlayerSize));
}

} // namespace

// Both native sides must be above zero. On a 100 x 40 stage a width of 250 gives 100.
int HeightForWidth(int width, QSize native)
{
    const double ratio = double(native.width()) / native.height();
    return RoundWithin(width / ratio, kMinPlayerHeight);
}

// On a 110 x 40 stage a height of 6 gives 16.5, which rounds to the even 16.
int WidthForHeight(int height, QSize native)
{
    const double ratio = double(native.width()) / native.height();
    return RoundWithin(ratio * height, kMinPlayerWidth);
}

QSize ProportionalPlayerSize(QSize native, std::optional<int> width, std::optional<int> height)
{
    // Sides that are given pass through without a range check; only a derived side is kept within
    // limits.
    if (width && height)
        return {*width, *height};
    if (width)
        return {*width, HeightForWidth(*width, native)};
    // With no side given, a 120 x 40 stage becomes 180 x 60.
    const int h = height.value_or(kStartPlayerHeight);
    return {WidthForHeight(h, native), h};
}
