#include "swf/bitsutil.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace
{

constexpr std::array<uint8_t, 256> MakeBitReversalTable()
{
    std::array<uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        int reversed = 0;
        for (int bit = 0; bit < 8; ++bit)
            if (i & (1 << bit))
                reversed |= 0x80 >> bit;
        table[i] = static_cast<uint8_t>(reversed);
    }
    return table;
}

constexpr std::array<uint8_t, 256> kBitReversal = MakeBitReversalTable();

// Shifts of 64 or more positions yield 0 (plain C++ shifts would be undefined).
uint64_t ShiftLeft(uint64_t value, int count)
{
    return count >= 64 ? 0 : value << count;
}

uint64_t ShiftRight(uint64_t value, int count)
{
    return count >= 64 ? 0 : value >> count;
}

uint64_t FromBigEndian(uint64_t value)
{
    if constexpr (std::endian::native == std::endian::little)
        return SwapBytes64(value);
    else
        return value;
}

// True when a field of `width` bits at the cursor lies inside a buffer of
// `size` bytes.
bool FieldFits(size_t size, int width, size_t position, int bitOffset)
{
    if (width < 0 || width > 32 || bitOffset < 0 || bitOffset > 7 || position > size)
        return false;
    return (size - position) * 8 >= static_cast<size_t>(bitOffset + width);
}

// The eight bytes from `position` as a big-endian number; bytes past the end
// of the buffer read as zero.
uint64_t LoadWindow(std::span<const uint8_t> buffer, size_t position)
{
    uint8_t bytes[8] = {};
    const size_t count = std::min<size_t>(8, buffer.size() - position);
    if (count > 0)
        std::memcpy(bytes, buffer.data() + position, count);
    uint64_t window;
    std::memcpy(&window, bytes, 8);
    return FromBigEndian(window);
}

void StoreWindow(std::span<uint8_t> buffer, size_t position, uint64_t window)
{
    window = FromBigEndian(window); // the swap is its own inverse
    const size_t count = std::min<size_t>(8, buffer.size() - position);
    if (count > 0)
        std::memcpy(buffer.data() + position, &window, count);
}

void Advance(int width, size_t &position, int &bitOffset)
{
    position += static_cast<size_t>((bitOffset + width) / 8);
    bitOffset = (bitOffset + width) % 8;
}

} // namespace

uint64_t SwapBytes64(uint64_t value)
{
    uint64_t result = 0;
    for (int i = 0; i < 8; ++i) {
        result = (result << 8) | (value & 0xff);
        value >>= 8;
    }
    return result;
}

uint32_t ReverseBits32(uint32_t value)
{
    uint32_t result = 0;
    for (int i = 0; i < 4; ++i)
        result |= static_cast<uint32_t>(kBitReversal[(value >> (8 * i)) & 0xff]) << (8 * (3 - i));
    return result;
}

int BitLength(uint32_t value)
{
    if (value == 0)
        return 1;
    // The lowest set bit of the reversed value is the highest of the value.
    return 32 - std::countr_zero(ReverseBits32(value));
}

bool ReadBits(std::span<const uint8_t> buffer, int width, size_t &position, int &bitOffset,
              uint32_t &value)
{
    if (!FieldFits(buffer.size(), width, position, bitOffset))
        return false;
    const uint64_t window = ShiftLeft(LoadWindow(buffer, position), bitOffset);
    value = static_cast<uint32_t>(ShiftRight(window, 64 - width));
    Advance(width, position, bitOffset);
    return true;
}

bool WriteBits(std::span<uint8_t> buffer, int width, size_t &position, int &bitOffset,
               int64_t value)
{
    if (!FieldFits(buffer.size(), width, position, bitOffset))
        return false;
    const int shift = 64 - width - bitOffset;
    const uint64_t field = ShiftLeft(static_cast<uint64_t>(value), shift);
    const uint64_t mask = ShiftLeft((uint64_t{1} << width) - 1, shift);
    const uint64_t window = LoadWindow(buffer, position);
    StoreWindow(buffer, position, (field & mask) | (window & ~mask));
    Advance(width, position, bitOffset);
    return true;
}
