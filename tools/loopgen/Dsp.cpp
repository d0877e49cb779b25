/*
 * Generates and shapes sound one sample at a time. Oscillators, filters and effects carry state,
 * and each call to Next or Process moves that state on by one sample, so every signal needs its
 * own instance and its samples must be fed in order. Envelopes differ: they hold no running state
 * and are computed from the time alone. Times and frequencies are turned into per-sample steps
 * through kSampleRate when an object is built, when a filter is set, or on each oscillator step.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace loopgen
{

// Each 12 notes double the frequency, counted from note 69 at 440 Hz, so 57 gives 220 Hz.
// Fractions are allowed and detune the note.
double NoteFrequency(double midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

int Samples(double seconds)
{
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

// The multiplication spreads neighbouring seeds far apart. The added constant gives seed 0 a
// non-zero state, which matters because xorshift can never leave zero.
TRandom::TRandom(uint64_t seed) : State(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull)
{
}

double TRandom::Uniform()
{
    // xorshift64*
    State ^= State >> 12;
    State ^= State << 25;
    State ^= State >> 27;
    const uint64_t bits = State * 0x2545F4914F6CDD1Dull;
    // The top 53 bits fill a double's mantissa exactly, and dividing by 2^53 keeps the result
    // below 1.
    return static_cast<double>(bits >> 11) / 9007199254740992.0;
}

double TRandom::Bipolar()
{
    return 2 * Uniform() - 1;
}

namespace
{

// Correction for a jump of the waveform at phase 0, t and dt in cycles.
double PolyBlep(double t, double dt)
{
    // This covers the one sample after the jump, rising from -1 to 0; the next branch covers the
    // one before it, rising from 0 to 1. For a saw at phase 0 the raw value -1 becomes 0, the
    // middle of the jump. A dt of 0 enters neither branch, so nothing is divided by it.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

} // namespace

TOscillator::TOscillator(TWave wave, double phase, double pulseWidth)
    : Wave(wave), Phase(phase - std::floor(phase)), Width(pulseWidth)
{
}

double TOscillator::Next(double frequency)
{
    // Capping the step at half a cycle means the single subtraction after the switch is enough to
    // bring Phase back below 1.
    const double dt = std::min(frequency / kSampleRate, 0.5);
    double value = 0;
    switch (Wave) {
    case TWave::Sine:
        value = std::sin(kTwoPi * Phase);
        break;
    case TWave::Saw:
        value = 2 * Phase - 1 - PolyBlep(Phase, dt);
        break;
    case TWave::Square:
    case TWave::Pulse: {
        const double width = Wave == TWave::Square ? 0.5 : Width;
        // Phase as measured from the falling edge, wrapped into one cycle. With width 0.25 and
        // Phase 0.3 it is 0.05, just past that edge. The correction is subtracted because this
        // edge goes down.
        const double shifted = Phase + 1 - width - std::floor(Phase + 1 - width);
        value = (Phase < width ? 1.0 : -1.0) + PolyBlep(Phase, dt) - PolyBlep(shifted, dt);
        // Keep the pulse centred so a narrow pulse carries no offset.
        value -= 2 * width - 1;
        break;
    }
    case TWave::Triangle:
        value = 1 - 4 * std::abs(Phase - 0.5);
        break;
    }
    Phase += dt;
    if (Phase >= 1)
        Phase -= 1;
    return value;
}

// The phase here is in radians, whereas TOscillator takes cycles.
TSinePartial::TSinePartial(double frequency, double phase)
    : Re(std::cos(phase)), Im(std::sin(phase)), StepRe(std::cos(kTwoPi * frequency / kSampleRate)),
      StepIm(std::sin(kTwoPi * frequency / kSampleRate))
{
}

double TSinePartial::Next()
{
    const double value = Im;
    // The new real part waits in a local because the next line still needs the old Re.
    const double re = Re * StepRe - Im * StepIm;
    Im = Re * StepIm + Im * StepRe;
    Re = re;
    return value;
}

// The floors on attack and decay prevent division by zero, and the 1 ms attack also avoids a
// click. With Sustain 0.5, the level one Decay after the attack is about 0.68.
double TEnvelope::Held(double t) const
{
    const double attack = std::max(Attack, 0.001);
    if (t < attack)
        return t / attack;
    return Sustain + (1 - Sustain) * std::exp(-(t - attack) / std::max(Decay, 1e-4));
}

// The release starts from whatever level the note had reached at the gate, so a note let go
// halfway through its attack fades from 0.5 without a jump.
double TEnvelope::Level(double t, double gate) const
{
    if (t < 0)
        return 0;
    if (t < gate)
        return Held(t);
    return Held(gate) * std::exp(-(t - gate) / std::max(Release, 1e-4));
}

double TEnvelope::Length(double gate) const
{
    // Release falls to -60 dB after about seven time constants; a note
    // whose sustain is zero may be silent earlier, which costs nothing.
    return gate + 7 * std::max(Release, 1e-4);
}

void TFilter::Set(double cutoff, double q)
{
    // The upper limit, 19845 Hz, keeps tan away from half the sample rate, where it grows without
    // bound. S1 and S2 are left alone, so Set may be called while a signal is running.
    const double hz = std::clamp(cutoff, 20.0, 0.45 * kSampleRate);
    const double g = std::tan(kPi * hz / kSampleRate);
    K = 1 / std::max(q, 0.05);
    G1 = 1 / (1 + g * (g + K));
    G2 = g * G1;
    G3 = g * G2;
}

TFilter::TOut TFilter::Process(double in)
{
    const double v3 = in - S2;
    const double v1 = G1 * S1 + G2 * v3;
    const double v2 = S2 + G2 * S1 + G3 * v3;
    S1 = 2 * v1 - S1;
    S2 = 2 * v2 - S2;
    // High is what remains of the input after Low and K times Band. At the cutoff Band's gain
    // equals q, so a sharper filter is also louder there.
    return {v2, v1, in - K * v1 - v2};
}

TOnePole::TOnePole(double cutoff) : A(1 - std::exp(-kTwoPi * cutoff / kSampleRate))
{
}

double TOnePole::Process(double in)
{
    State += A * (in - State);
    return State;
}

TBuffer ProcessLooped(const TBuffer &loop, const std::function<double(double)> &effect)
{
    // This pass is run for its effect on the state alone. A tail longer than the loop is therefore
    // carried over from one earlier repeat, not from several.
    for (double sample : loop)
        effect(sample);
    TBuffer out(loop.size());
    for (size_t i = 0; i < loop.size(); ++i)
        out[i] = effect(loop[i]);
    return out;
}

// Feedback stays between 0.7 and 0.98, below 1, so the combs die away at any size.
TReverb::TReverb(double size, double damping)
    : Feedback(0.7 + 0.28 * std::clamp(size, 0.0, 1.0)), Damping(std::clamp(damping, 0.0, 1.0))
{
    for (int length : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617})
        Combs.push_back({std::vector<double>(static_cast<size_t>(length)), 0, 0});
    for (int length : {556, 441, 341, 225})
        AllPasses.push_back({std::vector<double>(static_cast<size_t>(length)), 0});
}

double TReverb::Process(double in)
{
    double out = 0;
    for (TComb &comb : Combs) {
        // Each slot is read before it is overwritten, so it yields what was stored one full line
        // length ago. The output holds no direct sound, and nothing is heard until the shortest
        // comb has gone round once.
        const double delayed = comb.Line[comb.Pos];
        comb.Store = delayed * (1 - Damping) + comb.Store * Damping;
        comb.Line[comb.Pos] = in * 0.015 + comb.Store * Feedback;
        comb.Pos = (comb.Pos + 1) % comb.Line.size();
        out += delayed;
    }
    for (TAllPass &pass : AllPasses) {
        const double delayed = pass.Line[pass.Pos];
        pass.Line[pass.Pos] = out + delayed * 0.5;
        pass.Pos = (pass.Pos + 1) % pass.Line.size();
        out = delayed - out;
    }
    return out;
}

// The line has at least one sample, which keeps the index and the modulo in Process valid even for
// a delay of 0.
TEcho::TEcho(double seconds, double feedback, double cutoff)
    : Line(static_cast<size_t>(std::max(1, Samples(seconds)))), Feedback(feedback), Tone(cutoff)
{
}

double TEcho::Process(double in)
{
    const double delayed = Line[Pos];
    // The first repeat comes back unfiltered; each later one has passed through Tone and Feedback
    // once more.
    Line[Pos] = in + Tone.Process(delayed) * Feedback;
    Pos = (Pos + 1) % Line.size();
    return delayed;
}

double SoftClip(double x, double threshold)
{
    const double magnitude = std::abs(x);
    if (magnitude <= threshold)
        return x;
    // The threshold must be below 1, as room is a divisor. Larger inputs approach 1 in size: with
    // threshold 0.8, an input of 1.2 gives about 0.993.
    const double room = 1 - threshold;
    const double shaped = threshold + room * std::tanh((magnitude - threshold) / room);
    return x < 0 ? -shaped : shaped;
}

} // namespace loopgen
