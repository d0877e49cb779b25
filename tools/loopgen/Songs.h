#pragma once

#include "Song.h"

namespace loopgen
{

inline constexpr int kLoopCount = 12;

// Builds loop `number` (1..12), ready to render.
TSong MakeLoop(int number);

} // namespace loopgen
