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
