#pragma once

#include "Dsp.h"

#include <cstdint>

namespace loopgen
{

// One note as an instrument sees it.
struct TNoteEvent {
    double Frequency = 440;
    double Gate = 0.25;    // seconds the key is held
    double Velocity = 0.8; // 0..1
    double LoopPhase = 0;  // where the note starts in the loop, 0..1
    double LoopSeconds = 30;
    uint64_t Seed = 1; // for the note's own noise
};

// An instrument renders one note at a time into a fresh buffer; the
// sequencer places it in the loop.
class TInstrument
{
  public:
    virtual ~TInstrument() = default;
    virtual TBuffer Voice(const TNoteEvent &note) const = 0;
};

} // namespace loopgen
