#pragma once

// The building blocks of the loop synthesiser: noise, oscillators,
// envelopes, filters and the two effects (reverb, echo). Everything runs at
// one sample rate on mono doubles.

#include <cstdint>
#include <functional>
#include <vector>

namespace loopgen
{

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2 * kPi;

using TBuffer = std::vector<double>;

double NoteFrequency(double midiNote);
int Samples(double seconds);

// Deterministic noise: the same seed gives the same loop on every build, so
// the generator reproduces the committed files byte for byte.
class TRandom
{
  public:
    explicit TRandom(uint64_t seed);
    double Uniform(); // [0, 1)
    double Bipolar(); // [-1, 1)

  private:
    uint64_t State;
};

enum class TWave { Sine, Saw, Square, Pulse, Triangle };

// A band-limited oscillator: polyBLEP smooths the jumps of saw and square so
// high notes do not alias into the voice range.
class TOscillator
{
  public:
    explicit TOscillator(TWave wave, double phase = 0, double pulseWidth = 0.25);
    double Next(double frequency);

  private:
    TWave Wave;
    double Phase;
    double Width;
};

// A sine made by rotating a phasor: far cheaper than sin() per sample, for
// the additive instruments that run dozens of partials at once.
class TSinePartial
{
  public:
    TSinePartial(double frequency, double phase = 0);
    double Next();

  private:
    double Re, Im, StepRe, StepIm;
};

// Attack-decay-sustain-release, as a function of the time since the note
// started. Decay and release are exponential time constants: natural
// sounding and never a corner that would click.
struct TEnvelope {
    double Attack = 0.005;
    double Decay = 0.2;
    double Sustain = 1.0;
    double Release = 0.1;

    double Level(double t, double gate) const;
    // Seconds after which the note has died away (below -60 dB).
    double Length(double gate) const;

  private:
    double Held(double t) const;
};

// State-variable filter (topology-preserving form): stable at any cutoff,
// so envelopes may sweep it freely.
class TFilter
{
  public:
    struct TOut {
        double Low, Band, High;
    };
    void Set(double cutoff, double q);
    TOut Process(double in);

  private:
    double G1 = 0, G2 = 0, G3 = 0, K = 1;
    double S1 = 0, S2 = 0;
};

// One-pole low-pass, for damping inside feedback paths.
class TOnePole
{
  public:
    explicit TOnePole(double cutoff);
    double Process(double in);

  private:
    double A;
    double State = 0;
};

// Runs an effect over the loop played twice and keeps the second pass: the
// effect's state at the loop's start then equals its state at the end, so
// reverb and echo tails flow across the seam.
TBuffer ProcessLooped(const TBuffer &loop, const std::function<double(double)> &effect);

// A plate-like reverb (eight damped combs into four all-passes).
class TReverb
{
  public:
    TReverb(double size, double damping);
    double Process(double in);

  private:
    struct TComb {
        std::vector<double> Line;
        size_t Pos = 0;
        double Store = 0;
    };
    struct TAllPass {
        std::vector<double> Line;
        size_t Pos = 0;
    };
    std::vector<TComb> Combs;
    std::vector<TAllPass> AllPasses;
    double Feedback;
    double Damping;
};

// A tempo echo whose repeats grow darker.
class TEcho
{
  public:
    TEcho(double seconds, double feedback, double cutoff);
    double Process(double in);

  private:
    std::vector<double> Line;
    size_t Pos = 0;
    double Feedback;
    TOnePole Tone;
};

// Smooth saturation that leaves small signals untouched.
double SoftClip(double x, double threshold);

} // namespace loopgen
