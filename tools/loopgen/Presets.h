/*
 * Declares ready-set sounds as functions that hand back a shared pointer to a const instrument, so
 * several tracks can hold and play one sound but not change it. Settings the loops vary, such as a
 * kick's decay, are arguments with defaults; other variants need an instrument built directly.
 */
#pragma once

// The instrument sounds the loops share, set up once.

#include "Drums.h"
#include "Instruments.h"

#include <memory>

namespace loopgen::presets
{

using TSound = std::shared_ptr<const TInstrument>;

TSound WarmPad(double cutoff = 1300, double sweepOctaves = 0);
TSound Strings();
TSound StaccatoStrings();
TSound SubBass();
TSound SynthBass(double drive = 0);
TSound PluckSynth(double cutoff = 700);
TSound Brass();
TSound PowerGuitar();
TSound Clavinet();
TSound Reed();
TSound AcousticGuitar();
TSound NylonGuitar();
TSound UprightBass();
TSound ElectricPiano(double brightness = 1.0);
TSound JazzOrgan();
TSound Piano(double brightness = 1.0);
TSound Glockenspiel();
TSound Vibraphone();
TSound Bubbles();

TSound Kick(double decay = 0.32);
TSound Snare(double snappy = 0.16);
TSound ClosedHat();
TSound OpenHat();
TSound Ride();
TSound Crash();
TSound Tambourine();
TSound Clap();
TSound Shaker();
TSound Brush();
TSound Conga();
TSound Timbale();
TSound Tom();
TSound Cowbell();
TSound Knock();
TSound Riser();

} // namespace loopgen::presets
