// Colour text forms: "#RRGGBB" on screen, red in the low byte of the value.

#include "common/VwaError.h"
#include "package/ColorText.h"
#include "package/DesignTable.h"

#include <gtest/gtest.h>

struct TColorCase {
    const char *Text;
    qint32 Color;
};

class HtmlToColorTest : public testing::TestWithParam<TColorCase>
{
};

TEST_P(HtmlToColorTest, ReadsThePageForm)
{
    EXPECT_EQ(HtmlToColor(QString::fromLatin1(GetParam().Text)), GetParam().Color);
}

INSTANTIATE_TEST_SUITE_P(Texts, HtmlToColorTest,
                         testing::Values(TColorCase{"#ff8000", 255 + 128 * 256},
                                         TColorCase{"#FF8000", 255 + 128 * 256},
                                         TColorCase{"#123456", 0x12 + 0x34 * 256 + 0x56 * 65536},
                                         TColorCase{"#000000", 0}, TColorCase{"#FFFFFF", 0xFFFFFF},
                                         TColorCase{"#FF800", -1}, TColorCase{"FF8000", -1},
                                         TColorCase{" #FF8000", -1}, TColorCase{"#GG0000", -1},
                                         TColorCase{"#FF8000 ", -1}, TColorCase{"", -1},
                                         TColorCase{"#12345:", -1}, TColorCase{"#12345@", -1}));

TEST(ColorToHtml, WritesRedGreenBlueAndIgnoresTheTopByte)
{
    EXPECT_EQ(ColorToHtml(0x12 + 0x34 * 256 + 0x56 * 65536), QStringLiteral("#123456"));
    EXPECT_EQ(ColorToHtml(0x7F00A0FF), QStringLiteral("#FFA000"));
    EXPECT_EQ(ColorToHtml(0), QStringLiteral("#000000"));
    for (qint32 color : {0x000001, 0xABCDEF, 0xFFFFFF, 0x10203})
        EXPECT_EQ(HtmlToColor(ColorToHtml(color)), color);
}

TEST(DesignTable, GivesTheNativeStageOfEachDesign)
{
    const int threeButtonWidths[kDesignCount] = {100, 110, 100, 120, 100, 120};
    for (int design = 0; design < kDesignCount; ++design) {
        EXPECT_EQ(DesignSize(design, 0), QSize(40, 40)) << design;
        EXPECT_EQ(DesignSize(design, 1), QSize(threeButtonWidths[design], 40)) << design;
    }
    EXPECT_THROW(DesignSize(-1, 0), EVwaError);
    EXPECT_THROW(DesignSize(6, 1), EVwaError);
    EXPECT_THROW(DesignSize(0, 2), EVwaError);
}

// Buttons under 24 x 24 pixels on the page are worth a warning: the stage
// is scaled to fit the player's size whole, so its smaller scale counts.
TEST(DesignTable, WarnsOfButtonsSmallerThanAFingertip)
{
    const struct {
        int Design, Buttons, Width, Height;
        double Side;
    } cases[] = {
        {0, 1, 150, 60, 45},   // the start size
        {4, 0, 35, 35, 24.5},  // design 5's 28-pixel button, just large enough
        {4, 0, 34, 34, 23.8},  // and just too small
        {3, 1, 300, 20, 14.5}, // wide but low: the height decides
        {3, 1, 60, 400, 14.5}, // narrow but tall: the width decides
    };
    for (const auto &c : cases) {
        const QSize size(c.Width, c.Height);
        EXPECT_NEAR(SmallestButtonOnPage(c.Design, c.Buttons, size), c.Side, 1e-9) << c.Width;
        EXPECT_EQ(SmallButtonsWarning(c.Design, c.Buttons, size).isEmpty(), c.Side >= 24)
            << c.Width;
    }
    // The size it suggests is the smallest in the design's proportions.
    EXPECT_TRUE(SmallButtonsWarning(3, 1, QSize(300, 20)).contains(QStringLiteral("100 x 34 or")));
    EXPECT_TRUE(SmallButtonsWarning(4, 0, QSize(34, 34)).contains(QStringLiteral("35 x 35 or")));
    EXPECT_THROW(SmallestButtonSide(6, 0), EVwaError);
}

struct TProportionCase {
    const char *Name;
    int Design, Buttons; // design index, button index
    std::optional<int> Width, Height;
    QSize Expected;
};

class ProportionalSizeTest : public testing::TestWithParam<TProportionCase>
{
};

// The size on the page keeps the design's proportions; the other side is
// rounded half to even and kept within its range.
TEST_P(ProportionalSizeTest, FollowsTheNativeProportions)
{
    const TProportionCase &c = GetParam();
    EXPECT_EQ(ProportionalPlayerSize(DesignSize(c.Design, c.Buttons), c.Width, c.Height),
              c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ProportionalSizeTest,
    testing::Values(TProportionCase{"start", 0, 1, {}, {}, {150, 60}},
                    TProportionCase{"design4", 3, 1, {}, {}, {180, 60}},
                    TProportionCase{"design2", 1, 1, {}, {}, {165, 60}},
                    TProportionCase{"one_button", 3, 0, {}, {}, {60, 60}},
                    TProportionCase{"width", 0, 1, 200, {}, {200, 80}},
                    TProportionCase{"height", 0, 1, {}, 50, {125, 50}},
                    TProportionCase{"width_rounds", 3, 1, 200, {}, {200, 67}},
                    // 2.5 x 5 = 12.5 and 2.5 x 7 = 17.5: halves go to the even side.
                    TProportionCase{"half_down", 0, 1, {}, 5, {12, 5}},
                    TProportionCase{"half_up", 0, 1, {}, 7, {18, 7}},
                    TProportionCase{"smallest_width", 3, 1, 10, {}, {10, 3}},
                    TProportionCase{"width_ceiling", 3, 1, {}, 50000, {100000, 50000}},
                    TProportionCase{"both", 3, 1, 333, 44, {333, 44}}),
    [](const testing::TestParamInfo<TProportionCase> &param) { return param.param.Name; });
