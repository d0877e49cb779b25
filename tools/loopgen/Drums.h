#pragma once

// Drum and percussion sounds, each synthesised from scratch. The note's
// frequency tunes the drums that have a pitch (toms, congas); the others
// ignore it.

#include "Instrument.h"

namespace loopgen
{

// Sine body with a falling pitch and a click: 808-ish when long, punchy
// when short.
class TKick : public TInstrument
{
  public:
    TKick(double decay = 0.35, double low = 48, double high = 160)
        : Decay(decay), Low(low), High(high)
    {
    }
    TBuffer Voice(const TNoteEvent &note) const override;

  private:
    double Decay, Low, High;
};

// Drum-head tone plus a band of noise for the wires.
class TSnare : public TInstrument
{
  public:
    explicit TSnare(double tone = 190, double snappy = 0.18) : Tone(tone), Snappy(snappy) {}
    TBuffer Voice(const TNoteEvent &note) const override;

  private:
    double Tone, Snappy;
};

// Six detuned square waves through a high band-pass: hats, ride, crash,
// tambourine-like jingles by their decay and brightness.
class TMetal : public TInstrument
{
  public:
    TMetal(double decay, double lowCut, double noise = 0.4)
        : Decay(decay), LowCut(lowCut), Noise(noise)
    {
    }
    TBuffer Voice(const TNoteEvent &note) const override;

  private:
    double Decay, LowCut, Noise;
};

// A few quick bursts of noise.
class TClap : public TInstrument
{
  public:
    TBuffer Voice(const TNoteEvent &note) const override;
};

// A tuned membrane (conga, bongo, tom) with a little pitch bend and slap.
class THandDrum : public TInstrument
{
  public:
    THandDrum(double decay, double slap) : Decay(decay), Slap(slap) {}
    TBuffer Voice(const TNoteEvent &note) const override;

  private:
    double Decay, Slap;
};

// Two clashing square tones through a band-pass.
class TCowbell : public TInstrument
{
  public:
    TBuffer Voice(const TNoteEvent &note) const override;
};

// A short resonant knock: clave at high pitch, rim shot, wood block.
class TKnock : public TInstrument
{
  public:
    explicit TKnock(double decay = 0.03) : Decay(decay) {}
    TBuffer Voice(const TNoteEvent &note) const override;

  private:
    double Decay;
};

// Filtered noise with a soft attack: shaker, brush swish, guiro-like scrape.
class TShaker : public TInstrument
{
  public:
    TShaker(double attack, double decay, double centre)
        : Attack(attack), Decay(decay), Centre(centre)
    {
    }
    TBuffer Voice(const TNoteEvent &note) const override;

  private:
    double Attack, Decay, Centre;
};

// A noise sweep that rises into the next bar.
class TRiser : public TInstrument
{
  public:
    TBuffer Voice(const TNoteEvent &note) const override;
};

} // namespace loopgen
