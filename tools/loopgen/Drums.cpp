/*
 * Renders percussion hits, one whole hit per call, into a fresh buffer of mono samples. Each Voice
 * builds its own noise source, filters and phases, so no sound state passes from one hit to the
 * next, and the noise depends solely on the note's seed. The usual path is to size the buffer from
 * the decay time, then for each sample shape a tone or noise with exponential envelopes and scale
 * it by the note's velocity. The order of random draws is part of the sound: adding or moving one
 * changes the samples that follow.
 */
#include "Drums.h"

#include <algorithm>
#include <cmath>

namespace loopgen
{

namespace
{

// The length is rounded to whole samples and the buffer starts zeroed. The time must not be
// negative, since the cast to size_t would turn it into a huge size.
TBuffer Allocate(double seconds)
{
    return TBuffer(static_cast<size_t>(Samples(seconds)));
}

double Time(size_t i)
{
    return static_cast<double>(i) / kSampleRate;
}

// The smooth start every hit needs, a fraction of a millisecond long.
double Onset(double t)
{
    // The ramp spans about 17.6 samples, so sample 0 is silent and sample 18 is the first at full
    // level.
    return std::min(1.0, t / 0.0004);
}

} // namespace

TBuffer TKick::Voice(const TNoteEvent &note) const
{
    TRandom rng(note.Seed);
    // Six time constants bring the envelope down to exp(-6), about 0.25% of its start, so the cut
    // at the end is hard to hear. A decay of 0.35 gives 2.1 s.
    TBuffer out = Allocate(Decay * 6);
    TOnePole click(3000);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        const double f = Low + (High - Low) * std::exp(-t / 0.035);
        // The frequency changes with every sample, so the phase is summed step by step; sin(kTwoPi
        // * f * t) would bend the pitch wrongly. With the defaults f starts at 160 Hz and has
        // reached about 89 Hz after 35 ms.
        phase += f / kSampleRate;
        double x = std::sin(kTwoPi * phase) * std::exp(-t / Decay);
        x += 0.35 * click.Process(rng.Bipolar()) * std::exp(-t / 0.003);
        // Dividing by tanh(1.6) maps an input of 1 back to 1, so the saturation adds warmth
        // without lowering the peak.
        out[i] = std::tanh(1.6 * x) / std::tanh(1.6) * Onset(t) * note.Velocity;
    }
    return out;
}

TBuffer TSnare::Voice(const TNoteEvent &note) const
{
    TRandom rng(note.Seed);
    // The length follows the noise, not the body, whose decay is fixed at 0.05 s. A Snappy far
    // below that would cut the body off while it still sounds.
    TBuffer out = Allocate(Snappy * 6);
    TFilter wires;
    wires.Set(4500, 0.6);
    TSinePartial head(Tone), overtone(Tone * 1.78);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        const double body = (0.8 * head.Next() + 0.4 * overtone.Next()) * std::exp(-t / 0.05);
        const double noise = wires.Process(rng.Bipolar()).Band * 1.6 * std::exp(-t / Snappy);
        out[i] = (body + noise) * Onset(t) * note.Velocity;
    }
    return out;
}

TBuffer TMetal::Voice(const TNoteEvent &note) const
{
    static const double kTones[] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    TRandom rng(note.Seed);
    TBuffer out = Allocate(Decay * 6);
    std::vector<TOscillator> tones;
    // Random starting phases keep the six square waves from jumping together on the first sample.
    for (size_t k = 0; k < std::size(kTones); ++k)
        tones.emplace_back(TWave::Square, rng.Uniform());
    TFilter high, higher;
    high.Set(LowCut, 0.7);
    higher.Set(LowCut * 1.3, 0.7);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        double x = 0;
        for (size_t k = 0; k < tones.size(); ++k)
            x += tones[k].Next(kTones[k] * 1.7);
        // The 6 is the number of entries in kTones and must change with it, or the balance between
        // tones and noise shifts.
        x = x / 6 * (1 - Noise) + rng.Bipolar() * Noise;
        // Two high-pass filters in series give a steeper cut below LowCut than one would.
        const double y = higher.Process(high.Process(x).High).High;
        out[i] = y * std::exp(-t / Decay) * Onset(t) * note.Velocity;
    }
    return out;
}

TBuffer TClap::Voice(const TNoteEvent &note) const
{
    TRandom rng(note.Seed);
    TBuffer out = Allocate(0.6);
    TFilter band;
    band.Set(1300, 1.2);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        // Three hands a few milliseconds apart, then the room.
        double envelope = 0.4 * std::exp(-t / 0.09);
        // The test on t matters: before its start a burst's exponent would be positive, and at t =
        // 0 the third would add about 39 instead of nothing.
        for (double start : {0.0, 0.011, 0.022})
            if (t >= start)
                envelope += std::exp(-(t - start) / 0.006);
        out[i] = band.Process(rng.Bipolar()).Band * 2.2 * envelope * Onset(t) * note.Velocity;
    }
    return out;
}

TBuffer THandDrum::Voice(const TNoteEvent &note) const
{
    TRandom rng(note.Seed);
    TBuffer out = Allocate(Decay * 6);
    TFilter slap;
    slap.Set(2200, 0.9);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        // The pitch starts 15% sharp and settles within a few multiples of 20 ms: a 200 Hz drum
        // begins at 230 Hz.
        const double f = note.Frequency * (1 + 0.15 * std::exp(-t / 0.02));
        phase += f / kSampleRate;
        const double body = std::sin(kTwoPi * phase) * std::exp(-t / Decay);
        const double hit = Slap * slap.Process(rng.Bipolar()).Band * std::exp(-t / 0.012);
        out[i] = (body + hit) * Onset(t) * note.Velocity;
    }
    return out;
}

TBuffer TCowbell::Voice(const TNoteEvent &note) const
{
    TBuffer out = Allocate(0.5);
    TOscillator low(TWave::Square), high(TWave::Square, 0.3);
    TFilter band;
    band.Set(2600, 1.5);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        const double x = 0.5 * (low.Next(note.Frequency) + high.Next(note.Frequency * 1.48));
        // The weights add up to 1 at t = 0: a fast part for the strike and a slower one for the
        // ring.
        const double envelope = 0.6 * std::exp(-t / 0.012) + 0.4 * std::exp(-t / 0.09);
        out[i] = band.Process(x).Band * envelope * Onset(t) * note.Velocity;
    }
    return out;
}

TBuffer TKnock::Voice(const TNoteEvent &note) const
{
    TRandom rng(note.Seed);
    TBuffer out = Allocate(Decay * 8);
    TFilter resonance;
    resonance.Set(note.Frequency, 12);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        // Noise feeds the filter for the first 45 samples, and from then on the sound is the
        // narrow filter ringing at the note's frequency.
        const double excite = t < 0.001 ? rng.Bipolar() : 0;
        out[i] = resonance.Process(excite * 4).Band * std::exp(-t / Decay) * note.Velocity;
    }
    return out;
}

TBuffer TShaker::Voice(const TNoteEvent &note) const
{
    TRandom rng(note.Seed);
    TBuffer out = Allocate(Attack + Decay * 6);
    TFilter band;
    band.Set(Centre, 1.0);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Time(i);
        // With an Attack of 0 the first branch is not taken, as t is never negative, so there is
        // no division by zero.
        const double envelope = t < Attack ? t / Attack : std::exp(-(t - Attack) / Decay);
        out[i] = band.Process(rng.Bipolar()).Band * 1.5 * envelope * note.Velocity;
    }
    return out;
}

TBuffer TRiser::Voice(const TNoteEvent &note) const
{
    TRandom rng(note.Seed);
    TBuffer out = Allocate(note.Gate);
    TFilter band;
    for (size_t i = 0; i < out.size(); ++i) {
        const double rise = static_cast<double>(i) / out.size();
        // The cutoff climbs exponentially from 400 Hz towards 8000 Hz, passing about 1789 Hz
        // halfway. Refreshing it every 16 samples saves most of the pow and tan calls, and i = 0
        // sets the filter before its first use.
        if (i % 16 == 0)
            band.Set(400 * std::pow(20.0, rise), 1.5);
        // Swells up, then drops away in the last moment before the downbeat.
        const double envelope = rise * rise * std::min(1.0, (1 - rise) * 40);
        // The closing fade takes the last fortieth of the buffer, which is 50 ms for a gate of 2
        // s.
        out[i] = band.Process(rng.Bipolar()).Band * envelope * note.Velocity;
    }
    return out;
}

} // namespace loopgen
