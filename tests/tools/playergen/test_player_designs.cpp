// The design description that both the movie and the previews draw.

#include "designs/PlayerDesigns.h"
#include "package/DesignTable.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace designs;

namespace
{

// Checks the shared player designs through their public tables and colour functions. The first two
// tests walk the designs by index, so the order of the design list is part of what they pin down:
// stage sizes are compared with fixed numbers, and button boxes with a separately kept table. The
// remaining tests feed plain RGB values to the shading and contrast functions and use no design at
// all.
TEST(PlayerDesigns, StagesAreTheSizeTable)
{
    const int threeButtonWidths[] = {100, 110, 100, 120, 100, 120};
    const auto &designs = PlayerDesigns();
    // Must stop the test on a mismatch, since the loop indexes the six widths above by design.
    ASSERT_EQ(designs.size(), 6u);
    for (size_t i = 0; i < designs.size(); ++i) {
        SCOPED_TRACE(designs[i].Name.toStdString());
        EXPECT_EQ(designs[i].OneButton.StageWidth, 40);
        EXPECT_EQ(designs[i].OneButton.StageHeight, 40);
        EXPECT_EQ(designs[i].ThreeButtons.StageWidth, threeButtonWidths[i]);
        EXPECT_EQ(designs[i].ThreeButtons.StageHeight, 40);
        ASSERT_EQ(designs[i].OneButton.Buttons.size(), 1u);
        ASSERT_EQ(designs[i].ThreeButtons.Buttons.size(), 3u);
        // Every button lies on its stage, so it can be seen and clicked.
        for (const TDesignLayout *layout : {&designs[i].OneButton, &designs[i].ThreeButtons})
            for (const TButtonBox &button : layout->Buttons)
                EXPECT_TRUE(
                    QRectF(0, 0, layout->StageWidth, layout->StageHeight).contains(button.Box));
    }
}

// The core's table of smallest buttons (for the warning about buttons too
// small to hit) is the designs' own.
TEST(PlayerDesigns, SmallestButtonsAreTheCoresTable)
{
    const auto &designs = PlayerDesigns();
    for (int i = 0; i < int(designs.size()); ++i) {
        // The position here is the second argument of SmallestButtonSide: 0 for one button, 1 for
        // three.
        const TDesignLayout *layouts[] = {&designs[i].OneButton, &designs[i].ThreeButtons};
        for (int buttons = 0; buttons < 2; ++buttons) {
            double smallest = 1e9;
            for (const TButtonBox &button : layouts[buttons]->Buttons)
                smallest = std::min({smallest, button.Box.width(), button.Box.height()});
            // Compared without tolerance, so changing a box's shorter side can require the same
            // change in the table.
            EXPECT_EQ(SmallestButtonSide(i, buttons), smallest) << i << ' ' << buttons;
        }
    }
}

struct TShadeCase {
    // Colours are 0xRRGGBB.
    unsigned Base;
    double Amount;
    unsigned Expected;
};

class Shading : public testing::TestWithParam<TShadeCase>
{
};

TEST_P(Shading, MixesTowardsWhiteOrBlack)
{
    const TShadeCase c = GetParam();
    EXPECT_EQ(ShadeRgb(c.Base, c.Amount), c.Expected);
}

// Positive amounts move each channel towards 255, negative ones towards 0. For 0x20 at 0.5, 32 +
// 223 * 0.5 = 143.5, expected as 144 (0x90); for 0xFF at -0.12, 255 * 0.88 = 224.4, expected as
// 224 (0xE0).
INSTANTIATE_TEST_SUITE_P(
    Cases, Shading,
    testing::Values(TShadeCase{0xFF8000, 0, 0xFF8000}, TShadeCase{0xFF8000, 1, 0xFFFFFF},
                    TShadeCase{0xFF8000, -1, 0x000000}, TShadeCase{0x204060, 0.5, 0x90A0B0},
                    TShadeCase{0x204060, -0.5, 0x102030}, TShadeCase{0xFFFFFF, -0.12, 0xE0E0E0}));

TEST(Shading, IconsContrastWithTheirSurface)
{
    EXPECT_EQ(ContrastRgb(0xFFFFFF), DarkIcon);
    EXPECT_EQ(ContrastRgb(0xFFFF00), DarkIcon);
    EXPECT_EQ(ContrastRgb(0x000000), LightIcon);
    EXPECT_EQ(ContrastRgb(0x2F6FBF), LightIcon);
    // One fairly strong channel (red 0xC0) is not enough to call for the dark icon.
    EXPECT_EQ(ContrastRgb(0xC03020), LightIcon);
}

} // namespace
