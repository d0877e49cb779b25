#pragma once

// Bit fields of up to 32 bits at any bit position of a byte buffer, most
// significant bit first, as SWF stores its packed structures (RECT, MATRIX).
//
// A bit cursor is a byte position in the buffer and a bit offset inside that
// byte (0 is the byte's most significant bit, 7 its least). Every read or
// write works on the eight bytes from the cursor's byte as one big-endian
// 64-bit number and advances the cursor past the field.
//
// The operations take the buffer's extent and check it: a field must lie
// inside the buffer; bytes of the eight-byte window beyond its end count as
// zero and are never touched. A field that does not fit (or a width outside
// 0..32, an offset outside 0..7) is refused with false, the cursor unchanged.

#include <cstddef>
#include <cstdint>
#include <span>

// The eight bytes of the value in reverse order.
uint64_t SwapBytes64(uint64_t value);

// The value with its 32 bits in reverse order.
uint32_t ReverseBits32(uint32_t value);

// Significant bits of the value read as unsigned: 1 for 0, otherwise the
// index of its highest set bit plus 1 (32 for every negative 32-bit number).
int BitLength(uint32_t value);

// Reads `width` bits at the cursor into `value`, without sign extension.
bool ReadBits(std::span<const uint8_t> buffer, int width, size_t &position, int &bitOffset,
              uint32_t &value);

// Writes the low `width` bits of `value` at the cursor (a negative value as
// its two's complement); every other bit of the buffer keeps its value.
bool WriteBits(std::span<uint8_t> buffer, int width, size_t &position, int &bitOffset,
               int64_t value);
