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

} // namespace

QSize DesignSize(int designIndex, int buttonIndex)
{
    if (designIndex < 0 || designIndex >= kDesignCount || buttonIndex < 0 || buttonIndex > 1)
        throw EVwaError(QStringLiteral("No player design %1 with button index %2")
                            .arg(designIndex + 1)
                            .arg(buttonIndex));
    const TDesignEntry &entry = kDesignTable[designIndex][buttonIndex];
    return {entry.Width, entry.Height};
}

namespace
{

int RoundWithin(double value, int minimum)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), minimum, kMaxPlayerSize));
}

} // namespace

int HeightForWidth(int width, QSize native)
{
    const double ratio = double(native.width()) / native.height();
    return RoundWithin(width / ratio, kMinPlayerHeight);
}

int WidthForHeight(int height, QSize native)
{
    const double ratio = double(native.width()) / native.height();
    return RoundWithin(ratio * height, kMinPlayerWidth);
}

QSize ProportionalPlayerSize(QSize native, std::optional<int> width, std::optional<int> height)
{
    if (width && height)
        return {*width, *height};
    if (width)
        return {*width, HeightForWidth(*width, native)};
    const int h = height.value_or(kStartPlayerHeight);
    return {WidthForHeight(h, native), h};
}
