// Bit fields in byte buffers, most significant bit first.

#include "swf/bitsutil.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

// Bit i of the buffer, counting from the first byte's most significant bit.
int BitAt(const std::vector<uint8_t> &buffer, size_t i)
{
    return (buffer[i / 8] >> (7 - i % 8)) & 1;
}

TEST(BitsUtil, ReadsFieldsAcrossByteBoundaries)
{
    // The start of the player movie's stage RECT: Nbits 13, then Xmin 0.
    const std::vector<uint8_t> rect{0x68, 0x00, 0x12, 0xc0, 0x00, 0x01, 0x90, 0x00};
    size_t position = 0;
    int offset = 0;
    uint32_t value = 99;

    ASSERT_TRUE(ReadBits(rect, 5, position, offset, value));
    EXPECT_EQ(value, 13u);
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(offset, 5);

    ASSERT_TRUE(ReadBits(rect, 13, position, offset, value)); // Xmin
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(position, 2u);
    EXPECT_EQ(offset, 2);

    for (const uint32_t expected : {2400u, 0u, 800u}) { // Xmax, Ymin, Ymax
        ASSERT_TRUE(ReadBits(rect, 13, position, offset, value));
        EXPECT_EQ(value, expected);
    }
    EXPECT_EQ(position, 7u);
    EXPECT_EQ(offset, 1);

    // Width 0 reads 0 and leaves the cursor.
    ASSERT_TRUE(ReadBits(rect, 0, position, offset, value));
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(position, 7u);
    EXPECT_EQ(offset, 1);
}

struct TFieldCase {
    int Width;
    size_t Position;
    int Offset;
    int64_t Value;
    uint32_t Stored; // the field's bits as read back
};

void PrintTo(const TFieldCase &c, std::ostream *os)
{
    *os << c.Width << " bits at (" << c.Position << ", " << c.Offset << ") = " << c.Value;
}

class WriteBitsField : public testing::TestWithParam<TFieldCase>
{
};

// A field written over ones and over zeros reads back as its low bits, moves
// the cursor past the field and changes no bit outside it.
TEST_P(WriteBitsField, ChangesOnlyItsOwnBits)
{
    const TFieldCase c = GetParam();
    for (const uint8_t fill : {uint8_t{0x00}, uint8_t{0xff}}) {
        std::vector<uint8_t> buffer(16, fill);
        size_t position = c.Position;
        int offset = c.Offset;
        ASSERT_TRUE(WriteBits(buffer, c.Width, position, offset, c.Value));
        const size_t first = c.Position * 8 + c.Offset;
        const size_t last = first + c.Width; // one past the field
        EXPECT_EQ(position * 8 + offset, last);

        for (size_t i = 0; i < buffer.size() * 8; ++i) {
            if (i < first || i >= last) {
                ASSERT_EQ(BitAt(buffer, i), fill & 1) << "bit " << i << " outside the field";
            }
        }

        size_t readPosition = c.Position;
        int readOffset = c.Offset;
        uint32_t value = 0;
        ASSERT_TRUE(ReadBits(buffer, c.Width, readPosition, readOffset, value));
        EXPECT_EQ(value, c.Stored);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, WriteBitsField,
    testing::Values(TFieldCase{11, 0, 5, 800, 800},               // inside the first two bytes
                    TFieldCase{4, 0, 0, -1, 0xf},                 // -1 as four one-bits
                    TFieldCase{13, 2, 2, -2400, 0x1fff & -2400},  // negative, two's complement
                    TFieldCase{32, 3, 7, 0x89abcdef, 0x89abcdef}, // widest field, last offset
                    TFieldCase{32, 0, 0, -1, 0xffffffff},
                    TFieldCase{3, 5, 6, 0x7ff, 0x7}, // bits above the width ignored
                    TFieldCase{1, 9, 7, 1, 1},
                    TFieldCase{0, 4, 3, 0x1234, 0})); // width 0 writes nothing

TEST(BitsUtil, FieldsAtTheEndOfAShortBufferStayInside)
{
    // Fewer than eight bytes behind the cursor: the field is still read and
    // written, and nothing past the buffer is touched.
    std::vector<uint8_t> storage{0x00, 0x00, 0xaa};
    const std::span<uint8_t> buffer(storage.data(), 2);
    size_t position = 0;
    int offset = 5;
    ASSERT_TRUE(WriteBits(buffer, 11, position, offset, 0x7ff));
    EXPECT_EQ(storage, (std::vector<uint8_t>{0x07, 0xff, 0xaa}));
    EXPECT_EQ(position, 2u);
    EXPECT_EQ(offset, 0);

    // A field that would reach one bit past the end is refused and the
    // cursor stays where it was.
    position = 0;
    offset = 6;
    uint32_t value = 0;
    EXPECT_FALSE(ReadBits(buffer, 11, position, offset, value));
    EXPECT_FALSE(WriteBits(buffer, 11, position, offset, 0));
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(offset, 6);
    EXPECT_EQ(storage, (std::vector<uint8_t>{0x07, 0xff, 0xaa}));

    // Widths and offsets outside their ranges are refused too.
    offset = 0;
    EXPECT_FALSE(ReadBits(storage, 33, position, offset, value));
    offset = 8;
    EXPECT_FALSE(ReadBits(storage, 1, position, offset, value));
    position = 4;
    offset = 0;
    EXPECT_FALSE(WriteBits(storage, 0, position, offset, 0));

    // Width 0 at the very end of an empty buffer is fine.
    position = 0;
    EXPECT_TRUE(ReadBits(std::span<const uint8_t>(), 0, position, offset, value));
}

TEST(BitsUtil, BitLength)
{
    const std::pair<uint32_t, int> cases[] = {{0, 1},
                                              {1, 1},
                                              {2, 2},
                                              {800, 10},
                                              {2400, 12},
                                              {32768, 16},
                                              {0x7fffffff, 31},
                                              {0x80000000, 32},
                                              {static_cast<uint32_t>(-1), 32},
                                              {static_cast<uint32_t>(-800), 32}};
    for (const auto &[value, bits] : cases)
        EXPECT_EQ(BitLength(value), bits) << value;
}

TEST(BitsUtil, ReverseBitsAndSwapBytes)
{
    EXPECT_EQ(ReverseBits32(1), 0x80000000u);
    EXPECT_EQ(ReverseBits32(0x80000000u), 1u);
    EXPECT_EQ(ReverseBits32(0x00000003u), 0xc0000000u);
    EXPECT_EQ(ReverseBits32(0x12345678u), 0x1e6a2c48u);
    EXPECT_EQ(ReverseBits32(0xffffffffu), 0xffffffffu);

    EXPECT_EQ(SwapBytes64(0x0102030405060708u), 0x0807060504030201u);
    for (const uint64_t v : {uint64_t{0}, uint64_t{0x0123456789abcdef}, ~uint64_t{0} - 5})
        EXPECT_EQ(SwapBytes64(SwapBytes64(v)), v);
}

} // namespace
