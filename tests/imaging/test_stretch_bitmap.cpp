// The resampler of the design picker's thumbnails: the contributor lists of
// the picker's own case and of an enlargement, the edge rule at both ends,
// one-pixel sources, and a table of sizes against a plain reference written
// here from the rules (no contributor lists, one output pixel at a time).

#include "imaging/StretchBmp.h"

#include <QRandomGenerator>
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace
{

// A picture owned by the test.
struct TPicture {
    // A stride of 0 means rows packed without padding, width * 4 bytes each. Everything starts as
    // 0xEE, so a byte the resampler did not write can be told from one it set to 0.
    TPicture(int width, int height, int stride = 0)
        : Width(width), Height(height), Stride(stride ? stride : width * 4),
          Bytes(std::size_t(Stride) * std::size_t(height), 0xEE)
    {
    }
    int Width;
    int Height;
    int Stride;
    // Must stay declared after Stride: members are initialised in the order of declaration, and
    // the size of this buffer is worked out from Stride.
    std::vector<uchar> Bytes;

    uchar *Pixel(int x, int y) { return Bytes.data() + y * Stride + x * 4; }
    const uchar *Pixel(int x, int y) const { return Bytes.data() + y * Stride + x * 4; }
    // In and Out hand over a pointer into Bytes without giving up ownership, so the picture has to
    // outlive the call that uses the view.
    TConstBitmap32 In() const { return {Width, Height, Stride, Bytes.data()}; }
    TBitmap32 Out() { return {Width, Height, Stride, Bytes.data()}; }
};

// The generator is seeded by the caller, so a failing case gives the same picture on every run.
// Only pixel bytes are filled; padding keeps its 0xEE.
TPicture RandomPicture(int width, int height, quint32 seed, int stride = 0)
{
    TPicture picture(width, height, stride);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int b = 0; b < 4; ++b)
                picture.Pixel(x, y)[b] = uchar(random.bounded(256));
    return picture;
}

// Uses the same box filter and 1.0f as most of the list tests, so the lists checked there describe
// the pixels made here.
TPicture Stretched(const TPicture &source, int width, int height, int stride = 0)
{
    TPicture dest(width, height, stride);
    StretchBitmap(BoxFilter, source.In(), dest.Out(), 1.0f);
    return dest;
}

// Only the first Count elements belong to the entry. Pairs hold the weight first and the source
// index second, the order in which the expected values are written.
std::vector<std::pair<int, int>> Pairs(const TContributorEntry &entry)
{
    std::vector<std::pair<int, int>> pairs;
    EXPECT_LE(std::size_t(entry.Count), entry.Contributors.size());
    for (int m = 0; m < entry.Count; ++m)
        pairs.emplace_back(entry.Contributors[std::size_t(m)].Weight,
                           entry.Contributors[std::size_t(m)].Index);
    return pairs;
}

using TPairs = std::vector<std::pair<int, int>>;

// ---- the reference: the rules as written, one output pixel at a time ----

// Source positions and weights feeding output position i.
TPairs ReferenceTaps(int i, int sourceLength, int destLength)
{
    // Gaps between pixels are scaled, not pixels, so the first and last pixels of both lines
    // coincide: 152 to 128 gives 127 / 151. A one-pixel source has no gap and would divide by
    // zero, hence the plain ratio. One output pixel from a longer source gives scale 0, which the
    // division below cannot take, so such sizes need a test of their own.
    const float scale = sourceLength == 1 ? float(destLength) / float(sourceLength)
                                          : float(destLength - 1) / float(sourceLength - 1);
    const float centre = float(i) / scale;
    // When reducing, the search widens by 1 / scale so that it spans all the source pixels that
    // share one output pixel. It is wider than the box itself; the surplus candidates get weight 0
    // and are dropped.
    const float reach = scale >= 1.0f ? 1.0f : 1.0f / scale;
    TPairs taps;
    for (long j = long(std::floor(double(centre) - reach));
         j <= long(std::ceil(double(centre) + reach)); ++j) {
        const double x = double(centre) - double(j);
        double weight;
        if (scale >= 1.0f) {
            // The interval is open below and closed above, so a centre midway between two pixels
            // takes one of them: at 1.5, pixel 1 lies at +0.5 and counts, pixel 2 lies at -0.5 and
            // does not.
            const float fx = float(x);
            weight = (fx > -0.5f && fx <= 0.5f) ? 256.0 : 0.0;
        } else {
            // For 152 to 128, output 3 has its centre at about 3.567. Pixels 3 and 4 scale to
            // 0.477 and -0.364 and count, while 2 and 5 fall outside. Narrowing to float just
            // before the test lets rounding decide positions that lie on the edge, so a change of
            // type here can change the taps.
            const float fx = float(x * double(scale));
            weight = (fx > -0.5f && fx <= 0.5f) ? double(scale) * 256.0 : 0.0;
        }
        // Weights are whole 256ths: 0.8410596 * 256 = 215.3 becomes 215.
        const int w = int(std::nearbyint(weight));
        if (w == 0)
            continue;
        long k = j;
        if (k < 0)
            k = -k;
        // In a line of 10, position 10 reads 19 - 10 = 9 and 11 reads 8, so the last pixel can
        // count twice. At the start -1 reads 1, so pixel 0 is not repeated.
        if (k >= sourceLength)
            k = 2L * sourceLength - 1 - k;
        k = std::max(0L, std::min(long(sourceLength - 1), k));
        taps.emplace_back(w, int(k));
    }
    return taps;
}

// Dividing by the sum of the weights actually used means they need not add up to 256: a single tap
// of 215 returns its value unchanged, and two of 215 give a plain average. The division drops the
// fraction, so 3 and 4 average to 3. Without taps both sums are 0 and so is the result.
int Apply(const TPairs &taps, const std::function<int(int)> &value)
{
    int sum = 0, total = 0;
    for (const auto &[w, k] : taps) {
        sum += w * value(k);
        total += w;
    }
    const int v = total ? sum / total : int(unsigned(sum) >> 8);
    return std::max(0, std::min(255, v));
}

// The order of the passes is part of the result, because each one cuts its averages to whole
// bytes. Rows 0 0 and 1 3 averaged across first give 0 and 2, then 1; down first they give 0 and
// 1, then 0.
TPicture ReferenceStretch(const TPicture &source, int width, int height)
{
    // Across into a picture as wide as the output, then down.
    TPicture work(width, source.Height);
    for (int y = 0; y < source.Height; ++y)
        for (int x = 0; x < width; ++x) {
            const TPairs taps = ReferenceTaps(x, source.Width, width);
            for (int b = 0; b < 4; ++b)
                work.Pixel(x, y)[b] =
                    uchar(Apply(taps, [&](int k) { return source.Pixel(k, y)[b]; }));
        }
    TPicture dest(width, height);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            const TPairs taps = ReferenceTaps(y, source.Height, height);
            for (int b = 0; b < 4; ++b)
                dest.Pixel(x, y)[b] =
                    uchar(Apply(taps, [&](int k) { return work.Pixel(x, k)[b]; }));
        }
    return dest;
}

// Compares Width * 4 bytes of each row, so pictures with different strides can be equal and
// padding is ignored. The sizes are checked first to keep the row reads inside both buffers.
bool SamePixels(const TPicture &a, const TPicture &b)
{
    if (a.Width != b.Width || a.Height != b.Height)
        return false;
    for (int y = 0; y < a.Height; ++y)
        if (std::memcmp(a.Pixel(0, y), b.Pixel(0, y), std::size_t(a.Width) * 4) != 0)
            return false;
    return true;
}

} // namespace

TEST(BoxFilter, CountsPlusAHalfButNotMinusAHalf)
{
    EXPECT_EQ(BoxFilter(0.5f), 1.0f);
    EXPECT_EQ(BoxFilter(-0.5f), 0.0f);
    EXPECT_EQ(BoxFilter(0.0f), 1.0f);
    // This value and the next are the floats closest to each edge, so they fix both edges of the
    // box to the last bit.
    EXPECT_EQ(BoxFilter(-0.49999997f), 1.0f);
    EXPECT_EQ(BoxFilter(0.50000006f), 0.0f);
}

// The picker's case: a 152 x 81 preview to a 128 x 68 thumbnail.
TEST(ContributorList, ThePickersThumbnailAcross)
{
    const float fx = AxisScale(152, 128);
    EXPECT_EQ(fx, 0.8410596f);
    const TContributorList list = BuildContributorList(BoxFilter, 1.0f, fx, 152, 128);
    // An ASSERT, because the fixed indexes below, up to 127, may only be read if the list has its
    // full length.
    ASSERT_EQ(list.size(), 128u);
    int averaged = 0;
    for (const TContributorEntry &entry : list) {
        ASSERT_GE(entry.Count, 1);
        ASSERT_LE(entry.Count, 2);
        // Every tap weighs 215, so a pair adds up to 430 rather than 256. The resampler therefore
        // has to divide by the real total to keep the brightness.
        for (const auto &[weight, index] : Pairs(entry))
            EXPECT_EQ(weight, 215);
        averaged += entry.Count == 2;
    }
    // Each source column is read exactly once: 104 single outputs and 24 pairs make 104 + 48 =
    // 152.
    EXPECT_EQ(averaged, 24);
    EXPECT_EQ(Pairs(list[0]), TPairs({{215, 0}}));
    EXPECT_EQ(Pairs(list[3]), TPairs({{215, 3}, {215, 4}}));
    EXPECT_EQ(Pairs(list[127]), TPairs({{215, 151}}));
    // Room for every candidate: the box never needs more than trunc(2r + 1).
    for (const TContributorEntry &entry : list)
        EXPECT_GE(entry.Contributors.capacity(), std::size_t(2 * (1.0f / fx) + 1));
}

TEST(ContributorList, ThePickersThumbnailDown)
{
    const float fy = AxisScale(81, 68);
    EXPECT_EQ(fy, 67.0f / 80.0f);
    const TContributorList list = BuildContributorList(BoxFilter, 1.0f, fy, 81, 68);
    ASSERT_EQ(list.size(), 68u);
    int averaged = 0;
    for (const TContributorEntry &entry : list) {
        // 67 / 80 * 256 = 214.4, rounded to 214.
        for (const auto &[weight, index] : Pairs(entry))
            EXPECT_EQ(weight, 214);
        averaged += entry.Count == 2;
    }
    // Reading each of the 81 rows once would take 81 - 68 = 13 pairs. By the arithmetic of
    // ReferenceTaps, source row 40 lies midway between outputs 33 and 34, and float rounding
    // leaves it just outside both boxes, so 12 pairs remain. Other float steps in the scale or the
    // centre could change this count.
    EXPECT_EQ(averaged, 12);
}

TEST(ContributorList, EnlargingFourToTen)
{
    const float fx = AxisScale(4, 10);
    EXPECT_EQ(fx, 3.0f);
    const TContributorList list = BuildContributorList(BoxFilter, 1.0f, fx, 4, 10);
    // Output i lies at source position i / 3 and takes the nearest pixel: 2 / 3 goes to 1 and 5 /
    // 3 to 2. The end pixels come out twice and the inner ones three times, since half of each end
    // pixel's span lies outside the line.
    const int expected[10] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Pairs(list[std::size_t(i)]), TPairs({{256, expected[i]}})) << "output " << i;
}

// Positions before the start mirror about pixel 0 (-1 reads 1), those past
// the end about the end (n reads n - 1).
TEST(ContributorList, MirrorsAtBothEnds)
{
    // The scale is 2 / 9, so the box reaches 2.25 source pixels either way from the centres 0, 4.5
    // and 9.
    const TContributorList list = BuildContributorList(BoxFilter, 1.0f, AxisScale(10, 3), 10, 3);
    const auto indexes = [&](std::size_t i) {
        std::vector<int> out;
        for (const auto &[weight, index] : Pairs(list[i]))
            out.push_back(index);
        return out;
    };
    // Candidates -2 .. 2 and 7 .. 11.
    EXPECT_EQ(indexes(0), std::vector<int>({2, 1, 0, 1, 2}));
    EXPECT_EQ(indexes(2), std::vector<int>({7, 8, 9, 9, 8}));
}

// A filter that reaches past the mirrored source reads the nearest end.
TEST(ContributorList, ReachBeyondAShortSourceReadsTheNearestEnd)
{
    // Equal lengths of 2 give scale 1, so the seven whole positions from -3 to 3 all pass this
    // filter for output 0. Repeated indexes stay separate entries and are not merged.
    const TFilterProc wide = [](float x) { return std::fabs(x) <= 3.0f ? 1.0f : 0.0f; };
    const TContributorList list = BuildContributorList(wide, 3.0f, AxisScale(2, 2), 2, 2);
    std::vector<int> indexes;
    for (const auto &[weight, index] : Pairs(list[0]))
        indexes.push_back(index);
    // Candidates -3 .. 3: -3 and -2 mirror to 3 and 2, still outside, and
    // are limited to 1; -1 -> 1; 0; 1; 2 -> 2n - 1 - 2 = 1; 3 -> 0.
    EXPECT_EQ(indexes, std::vector<int>({1, 1, 1, 0, 1, 1, 0}));
}

TEST(StretchBitmap, EqualSizeCopiesEveryByte)
{
    const TPicture source = RandomPicture(37, 23, 7);
    // At scale 1 each output lies on one source pixel with the full weight 256, which is why both
    // passes can return the bytes unchanged.
    const TContributorList list = BuildContributorList(BoxFilter, 1.0f, AxisScale(37, 37), 37, 37);
    for (int i = 0; i < 37; ++i)
        EXPECT_EQ(Pairs(list[std::size_t(i)]), TPairs({{256, i}}));
    EXPECT_TRUE(SamePixels(Stretched(source, 37, 23), source));
}

// The picker's thumbnail from a picture whose every column and row is
// told apart: column 0 copies source column 0, column 3 averages source
// columns 3 and 4, and the fourth byte is filtered like the colours.
TEST(StretchBitmap, ThePickersThumbnailAveragesWhereTheListsSay)
{
    // The sizes keep the patterns below from wrapping in a byte: the column reaches 151 and three
    // times the row reaches 240.
    TPicture source(152, 81);
    for (int y = 0; y < 81; ++y)
        for (int x = 0; x < 152; ++x) {
            uchar *p = source.Pixel(x, y);
            p[0] = uchar(x);                 // blue: the column
            p[1] = uchar(y * 3);             // green: the row
            p[2] = uchar(255 - x);           // red
            p[3] = uchar(x % 2 ? 200 : 100); // fourth byte
        }
    const TPicture thumb = Stretched(source, 128, 68);
    EXPECT_EQ(thumb.Pixel(0, 0)[0], 0);
    EXPECT_EQ(thumb.Pixel(3, 0)[0], (3 + 4) / 2);
    EXPECT_EQ(thumb.Pixel(3, 0)[2], (252 + 251) / 2);
    EXPECT_EQ(thumb.Pixel(3, 0)[3], 150);
    EXPECT_EQ(thumb.Pixel(127, 67)[0], 151);
    EXPECT_EQ(thumb.Pixel(127, 67)[1], 240);
    // The lists are built with the arguments of the stretch above, so they predict which columns
    // and rows each output pixel averages.
    const TContributorList across =
        BuildContributorList(BoxFilter, 1.0f, AxisScale(152, 128), 152, 128);
    const TContributorList down = BuildContributorList(BoxFilter, 1.0f, AxisScale(81, 68), 81, 68);
    for (int x = 0; x < 128; ++x) {
        int sum = 0;
        for (const auto &[weight, index] : Pairs(across[std::size_t(x)]))
            sum += index;
        // The plain mean is exact here because all weights in a list are equal. Blue does not vary
        // from row to row, so the pass down leaves it alone; the green check below relies on the
        // same thing for columns.
        EXPECT_EQ(thumb.Pixel(x, 10)[0], sum / across[std::size_t(x)].Count) << "column " << x;
    }
    for (int y = 0; y < 68; ++y) {
        int sum = 0;
        for (const auto &[weight, index] : Pairs(down[std::size_t(y)]))
            sum += index * 3;
        EXPECT_EQ(thumb.Pixel(5, y)[1], sum / down[std::size_t(y)].Count) << "row " << y;
    }
}

TEST(StretchBitmap, EnlargingARowRepeatsItsPixels)
{
    TPicture source(4, 1);
    // The four pixels start at 10, 20, 30 and 40 and add the byte number, so all sixteen bytes
    // differ and a swapped pixel or channel shows.
    for (int x = 0; x < 4; ++x)
        for (int b = 0; b < 4; ++b)
            source.Pixel(x, 0)[b] = uchar(10 * (x + 1) + b);
    const TPicture wide = Stretched(source, 10, 1);
    const int from[10] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(std::memcmp(wide.Pixel(i, 0), source.Pixel(from[i], 0), 4), 0) << "pixel " << i;
}

TEST(StretchBitmap, AOnePixelSourceFillsTheOutput)
{
    TPicture source(1, 1);
    const uchar pixel[4] = {12, 34, 56, 78};
    std::memcpy(source.Pixel(0, 0), pixel, 4);
    // Across, the scale is 9 / 1, so output 5 lies at 0.556, nearer to position 1 than to 0. That
    // position is outside the source and has to be brought back to pixel 0.
    const TPicture out = Stretched(source, 9, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(std::memcmp(out.Pixel(x, y), pixel, 4), 0) << x << "," << y;

    // One pixel wide, several high: every column copies the one column.
    const TPicture column = RandomPicture(1, 6, 3);
    const TPicture spread = Stretched(column, 7, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(std::memcmp(spread.Pixel(x, y), column.Pixel(0, y), 4), 0) << x << "," << y;
}

// An output pixel without contributors gets all four bytes 0.
TEST(StretchBitmap, NoContributorsGivesZeroBytes)
{
    const TFilterProc nothing = [](float) { return 0.0f; };
    const TPicture source = RandomPicture(5, 5, 11);
    // The new picture is filled with 0xEE, so zeros at the end prove that the bytes were written
    // and not merely skipped.
    TPicture dest(3, 4);
    StretchBitmap(nothing, source.In(), dest.Out(), 1.0f);
    for (uchar byte : dest.Bytes)
        EXPECT_EQ(byte, 0);
}

// A one-pixel output from a longer source (scale 0) is the plain average
// of the line, not a crash.
TEST(StretchBitmap, AOnePixelOutputAveragesTheLine)
{
    TPicture source(4, 1);
    // The sum is 101, so the average 25.25 also shows that the fraction is dropped.
    const int values[4] = {10, 20, 30, 41};
    for (int x = 0; x < 4; ++x)
        for (int b = 0; b < 4; ++b)
            source.Pixel(x, 0)[b] = uchar(values[x]);
    const TPicture out = Stretched(source, 1, 1);
    EXPECT_EQ(out.Pixel(0, 0)[0], (10 + 20 + 30 + 41) / 4);

    // A line long enough that 256 x 255 per pixel would overflow the sums.
    TPicture line(40000, 1);
    // The average of 240 and 250 is 245, and 40000 * 256 * 245 is about 2.5 thousand million, past
    // the largest 32-bit signed value of 2147483647.
    for (int x = 0; x < line.Width; ++x)
        std::memset(line.Pixel(x, 0), x % 2 ? 250 : 240, 4);
    const TPicture dot = Stretched(line, 1, 1);
    EXPECT_EQ(dot.Pixel(0, 0)[0], 245);
}

// Row strides wider than the pixels are honoured on both sides.
TEST(StretchBitmap, PaddedRows)
{
    // Source rows take 88 bytes for 76 of pixels, output rows 52 for 32. The reference picture is
    // packed, so the rows are compared one by one over their 32 pixel bytes.
    const TPicture source = RandomPicture(19, 11, 5, 19 * 4 + 12);
    const TPicture padded = Stretched(source, 8, 30, 8 * 4 + 20);
    const TPicture plain = ReferenceStretch(source, 8, 30);
    for (int y = 0; y < 30; ++y)
        EXPECT_EQ(std::memcmp(padded.Pixel(0, y), plain.Pixel(0, y), 8 * 4), 0) << "row " << y;
    // The padding is left alone.
    EXPECT_EQ(padded.Pixel(0, 0)[8 * 4], 0xEE);
}

struct TSizeCase {
    int SourceWidth, SourceHeight, DestWidth, DestHeight;
};

// Adds no state of its own; it gives the parameterised suite its name and its parameter type.
class StretchSizes : public testing::TestWithParam<TSizeCase>
{
};

TEST_P(StretchSizes, MatchesTheReference)
{
    const TSizeCase c = GetParam();
    // The seed comes from the sizes, so each case gets a repeatable picture that does not depend
    // on the order of the cases.
    const TPicture source =
        RandomPicture(c.SourceWidth, c.SourceHeight, quint32(c.SourceWidth * 977 + c.DestHeight));
    EXPECT_TRUE(SamePixels(Stretched(source, c.DestWidth, c.DestHeight),
                           ReferenceStretch(source, c.DestWidth, c.DestHeight)));
}

// The sizes mix reducing, enlarging and both at once, as in 200 x 3 to 17 x 9, and 64 to 63 and 65
// keeps the scale close to 1. A new case must not ask for one output pixel from a longer side,
// since ReferenceTaps divides by the scale.
INSTANTIATE_TEST_SUITE_P(Sizes, StretchSizes,
                         testing::Values(TSizeCase{152, 81, 128, 68}, TSizeCase{152, 81, 64, 34},
                                         TSizeCase{152, 81, 300, 160}, TSizeCase{4, 1, 10, 1},
                                         TSizeCase{1, 1, 7, 3}, TSizeCase{10, 10, 3, 3},
                                         TSizeCase{2, 2, 2, 2}, TSizeCase{13, 9, 31, 4},
                                         TSizeCase{200, 3, 17, 9}, TSizeCase{5, 40, 5, 7},
                                         TSizeCase{3, 2, 2, 5}, TSizeCase{64, 64, 63, 65}),
                         [](const testing::TestParamInfo<TSizeCase> &param) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and wants each one unique, so the same four sizes cannot be
                             // listed twice. The first case becomes 152x81_to_128x68.
                             const TSizeCase &c = param.param;
                             return std::to_string(c.SourceWidth) + "x" +
                                    std::to_string(c.SourceHeight) + "_to_" +
                                    std::to_string(c.DestWidth) + "x" +
                                    std::to_string(c.DestHeight);
                         });
