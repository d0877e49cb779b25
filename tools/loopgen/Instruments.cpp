/*
 * Renders single notes to sample buffers for seven pitched instruments. Every Voice works out a
 * length, usually from the gate plus a tail, runs a loop that computes one sample at a time, and
 * finishes with FadeTail. Oscillator phases, filters and random generators are locals of the call,
 * so notes share no running state and the same note on the same instrument renders the same
 * samples. Only the synth's cutoff sweep and the organ's rotor read the note's place in the loop.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

namespace loopgen
{

namespace
{

// The last few milliseconds of every voice fade to zero, so that cutting a
// note's buffer never leaves a step in the loop.
void FadeTail(TBuffer &out)
{
    // The minimum covers voices shorter than 256 samples, and an empty one skips the loop. At i =
    // 0 the last sample becomes exactly 0; in a longer voice the sample 255 places before it keeps
    // 255/256 of its level.
    const size_t fade = std::min<size_t>(out.size(), 256);
    for (size_t i = 0; i < fade; ++i)
        out[out.size() - 1 - i] *= static_cast<double>(i) / fade;
}

// A slow rise and fall over the whole loop, 0..1, that ends where it began.
double LoopSweep(const TNoteEvent &note, double t)
{
    // The phase may pass 1 without wrapping, because the cosine repeats: a note at 0.9 of a 30
    // second loop reaches 1.1 after 6 seconds, which gives the same value as 0.1.
    const double phase = note.LoopPhase + t / note.LoopSeconds;
    return 0.5 * (1 - std::cos(kTwoPi * phase));
}

double CentsToRatio(double cents)
{
    return std::pow(2.0, cents / 1200);
}

} // namespace

TBuffer TSynth::Voice(const TNoteEvent &note) const
{
    const TSynthPatch &p = Patch;
    // One generator supplies the start phases and then the noise, so an added or removed draw
    // changes all the noise after it.
    TRandom rng(note.Seed);
    TBuffer out(static_cast<size_t>(Samples(p.AmpEnv.Length(note.Gate))));

    std::vector<TOscillator> stack;
    std::vector<double> detune;
    for (int i = 0; i < p.Unison; ++i) {
        stack.emplace_back(p.Wave1, rng.Uniform());
        // Spaces the copies evenly from -1 to 1: five copies at 16 cents sit at -16, -8, 0, 8 and
        // 16. A single copy takes 0, which avoids dividing by zero.
        const double spread = p.Unison > 1 ? 2.0 * i / (p.Unison - 1) - 1 : 0;
        detune.push_back(CentsToRatio(spread * p.UnisonCents));
    }
    TOscillator second(p.Wave2, rng.Uniform());
    TOscillator sub(TWave::Sine);
    const double ratio2 = std::pow(2.0, p.Interval2 / 12);
    // Copies with random phases add up in power rather than amplitude, so the square root keeps
    // the loudness about level as Unison grows.
    const double stackGain = 1 / std::sqrt(static_cast<double>(p.Unison));

    // Velocity 0.5 with VelocityOctaves 1 lowers the cutoff by half an octave, a factor of 0.71.
    // Key tracking has no effect at 261.63 Hz and moves the cutoff further the further the note is
    // from it.
    const double baseCutoff = p.Cutoff * std::pow(2.0, p.VelocityOctaves * (note.Velocity - 1)) *
                              std::pow(note.Frequency / 261.63, p.KeyTrack);
    TFilter filter;
    // Scales the saturation so that an input of 1 still comes out as 1, whatever the drive.
    const double driveNorm = p.Drive > 0 ? std::tanh(1 + p.Drive) : 1;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The power and the filter setup are costly, so the cutoff moves once in 8 samples. Sample
        // 0 is included, so the filter is set before its first use.
        if (i % 8 == 0) {
            double octaves = p.EnvOctaves * p.FilterEnv.Level(t, note.Gate);
            if (p.SweepOctaves != 0)
                octaves += p.SweepOctaves * LoopSweep(note, t);
            filter.Set(baseCutoff * std::pow(2.0, octaves), p.Q);
        }
        // Vibrato fades in, as a player's would.
        const double vibrato = p.VibratoCents > 0
                                   ? CentsToRatio(p.VibratoCents * std::min(1.0, t / 0.4) *
                                                  std::sin(kTwoPi * p.VibratoHz * t))
                                   : 1;
        // The stack, the second oscillator and the sub all take their pitch from f, so the vibrato
        // moves them together.
        const double f = note.Frequency * vibrato;
        double x = 0;
        for (size_t k = 0; k < stack.size(); ++k)
            x += stack[k].Next(f * detune[k]);
        x *= stackGain;
        if (p.Level2 > 0)
            x += p.Level2 * second.Next(f * ratio2);
        if (p.SubLevel > 0)
            x += p.SubLevel * sub.Next(f / 2);
        if (p.NoiseLevel > 0)
            x += p.NoiseLevel * rng.Bipolar();
        const TFilter::TOut filtered = filter.Process(x);
        double y = p.HighPass ? filtered.High : filtered.Low;
        if (p.Drive > 0)
            y = std::tanh(y * (1 + p.Drive)) / driveNorm;
        // Velocity is applied after the saturation: a soft note is quieter but is driven just as
        // hard.
        out[i] = y * p.AmpEnv.Level(t, note.Gate) * note.Velocity;
    }
    FadeTail(out);
    return out;
}

TBuffer TPluck::Voice(const TNoteEvent &note) const
{
    const TPluckPatch &p = Patch;
    TRandom rng(note.Seed);
    const double period = kSampleRate / note.Frequency;
    // The two-point average in the loop delays by half a sample.
    const double delay = period - 0.5;
    // Damped is the time to fall 60 dB, so a tail of 1.2 times that leaves the released string
    // about 72 dB down.
    const size_t length = static_cast<size_t>(Samples(note.Gate + p.Damped * 1.2));
    // The spare element stays zero and is dropped after the loop; it also keeps pop_back valid
    // when length is 0.
    TBuffer y(length + 1);

    // Excitation: one period of noise, darker for soft notes, with the notch
    // pattern of the picking point.
    TOnePole tone(300 + 9000 * p.Brightness * note.Velocity);
    const size_t burst = static_cast<size_t>(period);
    TBuffer excitation(burst);
    for (double &sample : excitation)
        sample = tone.Process(rng.Bipolar());
    const size_t pick = static_cast<size_t>(p.PickPosition * period);
    // Runs from the end down so that each subtraction reads noise not yet changed; going up would
    // feed the notch back into itself. With pick at 0 every sample would cancel itself, hence the
    // guard.
    for (size_t i = burst; pick > 0 && i-- > pick;)
        excitation[i] -= excitation[i - pick];

    // The gain for one trip round the string that adds up to 60 dB over the given time. With a
    // period of 100 samples at 44100 Hz, 2 seconds hold 882 trips, so each keeps about 0.992.
    const auto lossPerPass = [&](double seconds) {
        return std::pow(10.0, -3 * period / (seconds * kSampleRate));
    };
    const double heldLoss = lossPerPass(p.Sustain);
    const double releasedLoss = lossPerPass(p.Damped);
    const size_t gateEnd = static_cast<size_t>(Samples(note.Gate));
    // Reads the string between samples by linear interpolation. Positions below 1, negative ones
    // included, count as silence, so the conversion to an unsigned index never sees a negative
    // number.
    const auto at = [&](double pos) {
        if (pos < 1)
            return 0.0;
        const size_t i = static_cast<size_t>(pos);
        const double frac = pos - i;
        return y[i] * (1 - frac) + y[i + 1 < y.size() ? i + 1 : i] * frac;
    };
    // The noise enters during the first period only; after that the string lives on its own
    // delayed output. With a period of 100 the two reads lie 99.5 and 100.5 samples back, 100 on
    // average, which keeps the pitch in tune.
    for (size_t n = 0; n < length; ++n) {
        const double back = static_cast<double>(n) - delay;
        const double fed = 0.5 * (at(back) + at(back - 1));
        y[n] = (n < burst ? excitation[n] : 0) + (n < gateEnd ? heldLoss : releasedLoss) * fed;
    }
    y.pop_back();

    TOnePole body(p.Body);
    double dcIn = 0, dcOut = 0;
    for (double &sample : y) {
        const double shaped = body.Process(sample);
        // A high-pass that removes constant offset. The averaging loop passes an offset from the
        // noise burst unchanged, so it would otherwise fade only as fast as the note.
        dcOut = shaped - dcIn + 0.995 * dcOut;
        dcIn = shaped;
        sample = dcOut * note.Velocity;
    }
    FadeTail(y);
    return y;
}

TBuffer TElectricPiano::Voice(const TNoteEvent &note) const
{
    const double f = note.Frequency;
    // Low notes ring longer: 1.8 seconds at 300 Hz, about 3.1 at 75 Hz, held between 0.6 and 4.
    const double decay = std::clamp(1.8 * std::pow(300 / f, 0.4), 0.6, 4.0);
    const TEnvelope amp{0.002, decay, 0, 0.12};
    TBuffer out(
        static_cast<size_t>(Samples(std::min(amp.Length(note.Gate), note.Gate + 1.0) + 0.05)));
    double phase = 0, tinePhase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The modulation depth starts at 2.15 and settles towards 0.35, times brightness and
        // velocity, so the attack is bright and hard notes are brighter.
        const double index = Brightness * note.Velocity * (1.8 * std::exp(-t / 0.45) + 0.35);
        const double body = std::sin(kTwoPi * phase + index * std::sin(kTwoPi * phase));
        const double tine =
            std::sin(kTwoPi * tinePhase) * 0.25 * note.Velocity * std::exp(-t / 0.04);
        phase += f / kSampleRate;
        tinePhase += 7.0 * f / kSampleRate;
        // Dropping whole cycles leaves both sines unchanged and keeps the phase small and precise.
        phase -= std::floor(phase);
        tinePhase -= std::floor(tinePhase);
        out[i] = (body + tine) * amp.Level(t, note.Gate) * note.Velocity;
    }
    FadeTail(out);
    return out;
}

TOrgan::TOrgan(std::vector<double> drawbars, double percussion)
    : Drawbars(std::move(drawbars)), Percussion(percussion)
{
}

TBuffer TOrgan::Voice(const TNoteEvent &note) const
{
    static const double kRatios[] = {0.5, 1, 1.5, 2, 3, 4};
    TRandom rng(note.Seed);
    const TEnvelope amp{0.008, 0.1, 1, 0.05};
    TBuffer out(static_cast<size_t>(Samples(amp.Length(note.Gate))));
    std::vector<TSinePartial> partials;
    std::vector<double> levels;
    // Drawbars beyond the six ratios are ignored. Partials from 0.4 of the sample rate up are left
    // out, which keeps them clear of aliasing; levels grows only with partials, so the indices
    // match.
    for (size_t k = 0; k < Drawbars.size() && k < std::size(kRatios); ++k) {
        if (Drawbars[k] > 0 && note.Frequency * kRatios[k] < 0.4 * kSampleRate) {
            partials.emplace_back(note.Frequency * kRatios[k], rng.Uniform() * kTwoPi);
            levels.push_back(Drawbars[k]);
        }
    }
    TSinePartial percussion(note.Frequency * 3);
    TOnePole click(2500);
    // The rotor runs on through the loop: its phase follows the loop.
    const double rotorHz = 0.9;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double x = 0;
        for (size_t k = 0; k < partials.size(); ++k)
            x += levels[k] * partials[k].Next();
        x += Percussion * std::exp(-t / 0.18) * percussion.Next();
        if (t < 0.004)
            x += 0.3 * click.Process(rng.Bipolar());
        // Counts time from the start of the loop, so notes sounding together share one rotor
        // angle. A note at phase 0.5 of 30 seconds starts at 15 seconds.
        const double rotor = kTwoPi * rotorHz * (note.LoopPhase * note.LoopSeconds + t);
        const double tremolo = 1 + 0.12 * std::sin(rotor);
        out[i] = 0.35 * x * tremolo * amp.Level(t, note.Gate) * note.Velocity;
    }
    FadeTail(out);
    return out;
}

TBuffer TPiano::Voice(const TNoteEvent &note) const
{
    TRandom rng(note.Seed);
    const double f = note.Frequency;
    const double tau1 = std::clamp(2.5 * std::pow(261.63 / f, 0.6), 0.6, 6.0);
    // After five time constants the fundamental is below 1 percent, so a longer gate adds nothing.
    // The damper starts at this point, even if the key is still held.
    const double ring = std::min(note.Gate, 5 * tau1);
    TBuffer out(static_cast<size_t>(Samples(ring + 0.5)));
    const double inharmonicity = 0.0004;
    // A smaller tilt means stronger upper partials. At brightness 1 the second partial has level
    // 0.54 at velocity 1 and 0.41 at velocity 0.5.
    const double tilt = 1.7 - 0.8 * note.Velocity * Brightness;

    struct TPartial {
        TSinePartial A, B;
        double Level, Tau;
    };
    std::vector<TPartial> partials;
    for (int n = 1; n <= 14; ++n) {
        const double fn = n * f * std::sqrt(1 + inharmonicity * n * n);
        if (fn > 9000)
            break;
        const double phase = rng.Uniform() * kTwoPi;
        // Both strings start in phase and drift apart by 1.6 cents: at 440 Hz that is one beat in
        // about 2.5 seconds, and faster for higher partials.
        partials.push_back({TSinePartial(fn * CentsToRatio(-0.8), phase),
                            TSinePartial(fn * CentsToRatio(0.8), phase), std::pow(1.0 / n, tilt),
                            tau1 / (1 + 0.35 * (n - 1))});
    }
    TOnePole hammer(1800);
    const size_t gateEnd = static_cast<size_t>(Samples(ring));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double x = 0;
        for (TPartial &p : partials)
            x += p.Level * std::exp(-t / p.Tau) * (p.A.Next() + p.B.Next());
        x *= 0.5;
        if (t < 0.03)
            x += 0.4 * note.Velocity * std::exp(-t / 0.006) * hammer.Process(rng.Bipolar());
        const double attack = std::min(1.0, t / 0.003);
        const double damper = i < gateEnd ? 1 : std::exp(-(t - ring) / 0.09);
        out[i] = x * attack * damper * note.Velocity;
    }
    FadeTail(out);
    return out;
}

TBuffer TMallet::Voice(const TNoteEvent &note) const
{
    const TMalletPatch &p = Patch;
    // The bar rings for four decay times even after a short gate, since nothing damps it on
    // release.
    TBuffer out(static_cast<size_t>(Samples(std::max(note.Gate, p.Decay * 4))));
    std::vector<TSinePartial> partials;
    std::vector<double> levels, taus;
    for (size_t k = 0; k < p.Ratios.size(); ++k) {
        const double fk = note.Frequency * p.Ratios[k];
        // Stopping here relies on Ratios being in rising order. Levels needs an entry for each
        // ratio used.
        if (fk > 0.4 * kSampleRate)
            break;
        partials.emplace_back(fk);
        // Overtones take velocity here and again in the output, so soft strokes sound duller as
        // well as quieter.
        levels.push_back(p.Levels[k] * (k == 0 ? 1 : note.Velocity));
        taus.push_back(p.Decay / std::pow(p.Ratios[k], 0.8));
    }
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double x = 0;
        for (size_t k = 0; k < partials.size(); ++k)
            x += levels[k] * std::exp(-t / taus[k]) * partials[k].Next();
        const double tremolo =
            p.TremoloHz > 0 ? 1 - 0.25 * (1 - std::cos(kTwoPi * p.TremoloHz * t)) : 1;
        out[i] = x * tremolo * std::min(1.0, t / 0.001) * note.Velocity;
    }
    FadeTail(out);
    return out;
}

TBuffer TBubble::Voice(const TNoteEvent &note) const
{
    TBuffer out(static_cast<size_t>(Samples(0.35)));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The pitch climbs from the note towards 2.2 times its frequency. The phase is summed step
        // by step because the frequency changes. The gate plays no part in the length.
        const double f = note.Frequency * (1 + 1.2 * (1 - std::exp(-t / 0.05)));
        phase += f / kSampleRate;
        const double amp = (1 - std::exp(-t / 0.003)) * std::exp(-t / 0.06);
        out[i] = std::sin(kTwoPi * phase) * amp * note.Velocity;
    }
    FadeTail(out);
    return out;
}

} // namespace loopgen
