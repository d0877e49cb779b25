// Fuzz target: the WAV reader over any bytes a user's file may hold.

#include "audio/WaveFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        const TWaveSound sound =
            ParseWaveFile(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
        // What is read is whole frames of a sane format.
        if (sound.Data.size() % sound.Format.BlockAlign() != 0)
            __builtin_trap();
    } catch (const EWaveFile &) {
    }
    return 0;
}
