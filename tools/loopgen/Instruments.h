#pragma once

// The pitched instruments: an analogue-style synthesiser (pads, basses,
// strings, brass, plucks), a plucked string, an electric piano, an organ, a
// piano, mallets and bubbles.

#include "Instrument.h"

namespace loopgen
{

// Subtractive synthesiser: up to two oscillators (the first may be a
// detuned stack), a sub octave and noise, through a resonant filter with its
// own envelope, then an amplifier envelope.
struct TSynthPatch {
    TWave Wave1 = TWave::Saw;
    int Unison = 1;         // copies of the first oscillator...
    double UnisonCents = 0; // ...spread over this many cents
    TWave Wave2 = TWave::Square;
    double Level2 = 0;
    double Interval2 = 0; // semitones above the first
    double SubLevel = 0;  // sine an octave down
    double NoiseLevel = 0;
    double Cutoff = 2000; // Hz at velocity 1, before the envelope
    double Q = 0.7;
    double KeyTrack = 0.5; // 1: the cutoff follows the pitch fully
    double EnvOctaves = 0; // filter envelope depth
    double VelocityOctaves = 1;
    double SweepOctaves = 0; // slow cutoff sweep over the whole loop
    double VibratoHz = 5;
    double VibratoCents = 0;
    double Drive = 0; // > 0: tube-like saturation after the filter
    bool HighPass = false;
    TEnvelope FilterEnv{0.005, 0.2, 0, 0.2};
    TEnvelope AmpEnv{0.005, 0.3, 0.8, 0.2};
};

class TSynth : public TInstrument
{
  public:
    explicit TSynth(const TSynthPatch &patch) : Patch(patch) {}
    TBuffer Voice(const TNoteEvent &note) const override;

  private:
    TSynthPatch Patch;
};

// Karplus-Strong plucked string: guitars, harp, upright bass.
struct TPluckPatch {
    double Brightness = 0.6; // 0 dull .. 1 bright attack
    double Sustain = 2.0;    // seconds to fade by 60 dB while held
    double Damped = 0.08;    // the same once released (palm or fingers)
    double Body = 3500;      // low-pass of the body, Hz
    double PickPosition = 0.2;
};

class TPluck : public TInstrument
{
  public:
    explicit TPluck(const TPluckPatch &patch) : Patch(patch) {}
    TBuffer Voice(const TNoteEvent &note) const override;

  private:
    TPluckPatch Patch;
};

// Two-operator FM electric piano with a bell-like tine.
class TElectricPiano : public TInstrument
{
  public:
    explicit TElectricPiano(double brightness = 1.0) : Brightness(brightness) {}
    TBuffer Voice(const TNoteEvent &note) const override;

  private:
    double Brightness;
};

// Drawbar organ with a slow rotary-speaker tremolo.
class TOrgan : public TInstrument
{
  public:
    TOrgan(std::vector<double> drawbars, double percussion);
    TBuffer Voice(const TNoteEvent &note) const override;

  private:
    std::vector<double> Drawbars; // 16', 8', 5 1/3', 4', 2 2/3', 2'
    double Percussion;
};

// Additive piano: slightly stretched partials on two strings that beat
// against each other, higher partials dying sooner, a soft hammer knock.
class TPiano : public TInstrument
{
  public:
    explicit TPiano(double brightness = 1.0) : Brightness(brightness) {}
    TBuffer Voice(const TNoteEvent &note) const override;

  private:
    double Brightness;
};

// Struck bars: glockenspiel, vibraphone, marimba by their partial ratios.
struct TMalletPatch {
    std::vector<double> Ratios{1, 2.76, 5.40, 8.93};
    std::vector<double> Levels{1, 0.35, 0.15, 0.06};
    double Decay = 1.2;   // seconds, fundamental
    double TremoloHz = 0; // vibraphone motor
};

class TMallet : public TInstrument
{
  public:
    explicit TMallet(const TMalletPatch &patch) : Patch(patch) {}
    TBuffer Voice(const TNoteEvent &note) const override;

  private:
    TMalletPatch Patch;
};

// A rising water drop.
class TBubble : public TInstrument
{
  public:
    TBuffer Voice(const TNoteEvent &note) const override;
};

} // namespace loopgen
