// Rewriting a movie's stage size: the RECT encoding, the new content with
// everything behind the RECT unchanged, and the save in place.

#include "swf/TestMovies.h"
#include "swf/bitsutil.h"
#include "swf/swffmt.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// A movie the size of the program's player movie: FileLength 35458, stage
// 120 x 40 pixels in the RECT 68 00 12 c0 00 01 90 00.
TTestMovie PlayerSizedMovie(bool compressed)
{
    TTestMovie movie;
    movie.Compressed = compressed;
    // The action fills the content up to 35450 bytes, which with the 8 header bytes gives 35458.
    // Taken off are 12 bytes of RECT and frame fields, 6 of the long tag header, 5 of the short
    // tag and 2 of the End tag, leaving 35425.
    QByteArray action(35450 - 12 - 6 - 5 - 2, '\0');
    // Neighbouring bytes differ and the pattern repeats after 251 bytes, so content that lost or
    // gained a byte would not compare equal.
    for (int i = 0; i < action.size(); ++i)
        action[i] = static_cast<char>((i * 7919) % 251);
    movie.Tags = LongTag(12, action) + ShortTag(9, Hex("ffffff")) + EndTag();
    return movie;
}

struct TStageCase {
    int Width;
    int Height;
    const char *Rect;
};

// gtest finds this by argument-dependent lookup for its failure messages; without it the struct
// would be shown as raw bytes, pointer included.
void PrintTo(const TStageCase &c, std::ostream *os)
{
    *os << c.Width << " x " << c.Height << " -> " << c.Rect;
}

class SetStageSize : public testing::TestWithParam<std::tuple<TStageCase, bool>>
{
  protected:
    QTemporaryDir Dir;
};

// The worked examples of the package writer's four stage sizes: the new RECT,
// the content behind it unchanged, FileLength following the new content,
// signature, version and compression kept.
TEST_P(SetStageSize, RewritesTheRectAndKeepsTheRest)
{
    const auto &[c, compressed] = GetParam();
    const TTestMovie movie = PlayerSizedMovie(compressed);
    const QString path = movie.WriteTo(Dir.filePath(QStringLiteral("player.swf")));

    TSWFFile swf(path);
    ASSERT_EQ(swf.FileLength(), 35458u);
    ASSERT_TRUE(swf.SetStageSize(path, c.Width, c.Height));

    const QByteArray expectedContent = Hex(c.Rect) + movie.Content().mid(8);
    EXPECT_EQ(swf.NewBody(), expectedContent);
    EXPECT_EQ(swf.BodyLength(), static_cast<uint32_t>(expectedContent.size()));
    const QByteArray saved = ReadAll(path);
    ASSERT_GE(saved.size(), 8);
    EXPECT_EQ(saved.left(4), compressed ? QByteArray("CWS\x07") : QByteArray("FWS\x07"));
    // FileLength counts the header and the content before compression, so both storages expect the
    // same value.
    EXPECT_EQ(qFromLittleEndian<quint32>(saved.constData() + 4), 8u + expectedContent.size());
    const QByteArray content =
        compressed ? ZlibInflate(saved.mid(8), expectedContent.size()) : saved.mid(8);
    EXPECT_EQ(content, expectedContent);

    // The movie loads again with its new stage and its tags moved by the
    // change in the RECT's length.
    const TSWFFile again(path);
    EXPECT_EQ(again.StageLeft(), 0);
    EXPECT_EQ(again.StageTop(), 0);
    EXPECT_EQ(again.StageWidth(), static_cast<uint32_t>(c.Width));
    EXPECT_EQ(again.StageHeight(), static_cast<uint32_t>(c.Height));
    EXPECT_EQ(again.FrameRate(), 25);
    EXPECT_EQ(again.FrameCount(), 13);
    ASSERT_EQ(again.TagCount(), swf.TagCount());
    const int shift = again.RectSize() - swf.RectSize();
    // The last entry is the zero entry for the End tag. Its Offset is 0 in both indexes, so a
    // shift of -1, as a 7-byte RECT gives, would make the comparison fail.
    for (uint32_t i = 0; i + 1 < swf.TagCount(); ++i) {
        EXPECT_EQ(again.Tags()[i].Offset, swf.Tags()[i].Offset + shift);
        EXPECT_EQ(again.Tags()[i].Code, swf.Tags()[i].Code);
    }
}

// Combine pairs each size with both storages, which makes eight tests. The sizes lie on both sides
// of a change in length: 2000 twips fit 12 bits and a 7-byte RECT, 2200 need 13 bits and 8 bytes.
INSTANTIATE_TEST_SUITE_P(PlayerSizes, SetStageSize,
                         testing::Combine(testing::Values(TStageCase{40, 40, "58006400019000"},
                                                          TStageCase{100, 40, "60003e80001900"},
                                                          TStageCase{110, 40, "6800113000019000"},
                                                          TStageCase{120, 40, "680012c000019000"}),
                                          testing::Bool()),
                         [](const auto &p) {
                             const TStageCase &c = std::get<0>(p.param);
                             return std::to_string(c.Width) + "x" + std::to_string(c.Height) +
                                    (std::get<1>(p.param) ? "_CWS" : "_FWS");
                         });

class StageRewrite : public testing::Test
{
  protected:
    QString Write(const TTestMovie &movie, const char *name = "movie.swf") const
    {
        return movie.WriteTo(Dir.filePath(QString::fromLatin1(name)));
    }
    QTemporaryDir Dir;
};

TEST_F(StageRewrite, SameSizeSavesAPlainMovieByteForByte)
{
    const TTestMovie movie = PlayerSizedMovie(false);
    const QString path = Write(movie);
    TSWFFile swf(path);
    // The bytes can match only if the encoder picks 13 bits again: 2400 twips need 12 bits and a
    // sign.
    swf.SetStageSize(path, 120, 40);
    EXPECT_EQ(ReadAll(path), movie.Bytes());
}

TEST_F(StageRewrite, GrowingTheRectMakesTheContentLonger)
{
    TTestMovie movie;
    movie.Rect = Hex("58006400019000"); // 40 x 40
    const QString path = Write(movie);
    TSWFFile swf(path);
    ASSERT_EQ(swf.StageWidth(), 40u);
    swf.SetStageSize(path, 120, 40);
    EXPECT_EQ(ReadAll(path), TTestMovie().Bytes()); // the default movie's 120 x 40 RECT

    // An empty extent is encoded too.
    TSWFFile grown(path);
    grown.SetStageSize(path, 0, 0);
    const TSWFFile empty(path);
    EXPECT_EQ(empty.StageWidth(), 0u);
    EXPECT_EQ(empty.StageHeight(), 0u);
    EXPECT_EQ(empty.Body().left(2), Hex("1000")); // Nbits 2, four zeros
}

TEST_F(StageRewrite, NegativeStageOriginKeepsItsPlace)
{
    // Stage from (-10, -5) pixels, 120 x 40.
    TTestMovie movie;
    // A RECT holds edges in twips, 20 to a pixel, not extents: -10 pixels is -200, and the right
    // edge is -200 + 120 * 20 = 2200.
    movie.Rect = EncodeRect(-200, 2200, -100, 700).value();
    const QString path = Write(movie);
    TSWFFile swf(path);
    EXPECT_EQ(swf.StageLeft(), -10);
    EXPECT_EQ(swf.StageTop(), -5);
    EXPECT_EQ(swf.StageWidth(), 120u);
    EXPECT_EQ(swf.StageHeight(), 40u);

    // With the origin kept, the right edge becomes -200 + 100 * 20 = 1800 and the lower edge -100
    // + 50 * 20 = 900.
    swf.SetStageSize(path, 100, 50);
    const TSWFFile again(path);
    EXPECT_EQ(again.StageLeft(), -10);
    EXPECT_EQ(again.StageTop(), -5);
    EXPECT_EQ(again.StageWidth(), 100u);
    EXPECT_EQ(again.StageHeight(), 50u);
    EXPECT_EQ(again.RectBits(), 12); // 1800 twips need 11 bits and a sign
}

TEST_F(StageRewrite, StageTooLargeForTheRectSavesNothing)
{
    const TTestMovie movie;
    const QString path = Write(movie);
    TSWFFile swf(path);
    try {
        // 60000000 * 20 is 1.2e9, which still fits a 32-bit integer but not a 31-bit signed field,
        // so it is the RECT's own limit that is tested.
        swf.SetStageSize(path, 60000000, 40);
        ADD_FAILURE() << "a stage of 1.2e9 twips was encoded";
    } catch (const ESWFFile &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A stage of 60000000 x 40 pixels at (0, 0) cannot be "
                                              "stored in the movie \"%1\".")
                                   .arg(path));
    }
    EXPECT_EQ(ReadAll(path), movie.Bytes());
}

// Decodes a RECT the way the loader does.
std::array<int32_t, 4> DecodeRect(const QByteArray &rect, int &nbits)
{
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t *>(rect.constData()),
                                         rect.size());
    // ReadBits moves position and offset on, so each read begins at the bit where the one before
    // it ended.
    size_t position = 0;
    int offset = 0;
    uint32_t value = 0;
    ReadBits(bytes, 5, position, offset, value);
    nbits = static_cast<int>(value);
    std::array<int32_t, 4> values{};
    for (int32_t &v : values) {
        ReadBits(bytes, nbits, position, offset, value);
        // The left shift puts the field's sign bit into bit 31 and the signed right shift copies
        // it down: with 3 bits, 101 becomes -3. Zero bits are handled apart, because shifting a
        // 32-bit value by 32 is undefined.
        v = nbits == 0 ? 0 : static_cast<int32_t>(value << (32 - nbits)) >> (32 - nbits);
    }
    return values;
}

TEST(EncodeRect, UsesTheNarrowestFieldThatHoldsEveryValue)
{
    // The value that needs the most bits sets the width of all four fields, and the width is never
    // below 2. The pair -2 and 1 still fits 2 bits, while -3 takes a third.
    struct TCase {
        std::array<int64_t, 4> Values;
        int Nbits;
    } cases[] = {
        {{0, 0, 0, 0}, 2},
        {{0, 800, 0, 800}, 11},
        {{0, 2400, 0, 800}, 13},
        {{-1, 0, 0, 0}, 2},
        {{-2, 1, 0, 0}, 2},
        {{-3, 0, 0, 0}, 3},
        {{-200, 2200, -100, 700}, 13},
        {{0, (1 << 30) - 1, 0, 0}, 31},
        {{-(1 << 30), 0, 0, 0}, 31},
    };
    for (const TCase &c : cases) {
        const auto rect = EncodeRect(c.Values[0], c.Values[1], c.Values[2], c.Values[3]);
        ASSERT_TRUE(rect.has_value());
        // Adding 7 rounds up to whole bytes: 11 bits give 49 bits in 7 bytes, 13 bits give 57 in
        // 8.
        EXPECT_EQ(rect->size(), (5 + 4 * c.Nbits + 7) / 8);
        int nbits = 0;
        const auto decoded = DecodeRect(*rect, nbits);
        EXPECT_EQ(nbits, c.Nbits) << c.Values[0] << ' ' << c.Values[1];
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(decoded[i], c.Values[i]);
        // Zero bits up to the next byte.
        const int used = 5 + 4 * c.Nbits;
        if (used % 8) {
            // The mask covers the unused low bits: with Nbits 2, 13 bits are used and 0xff >> 5
            // leaves the last three.
            EXPECT_EQ(static_cast<uint8_t>(rect->back()) & (0xff >> (used % 8)), 0);
        }
    }
    EXPECT_EQ(EncodeRect(0, 0, 0, 0).value(), Hex("1000"));

    // Beyond what 31 bits hold in two's complement.
    EXPECT_FALSE(EncodeRect(0, 1 << 30, 0, 0).has_value());
    EXPECT_FALSE(EncodeRect(0, 0, -(1 << 30) - 1, 0).has_value());
    // Cut down to 32 bits this value would be 0 and pass, so the range has to be checked on the
    // 64-bit argument.
    EXPECT_FALSE(EncodeRect(0, 0, 0, int64_t{1} << 40).has_value());
}

} // namespace
