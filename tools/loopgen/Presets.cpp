/*
 * Supplies ready-made sounds by choosing an instrument class and its numbers. The synth presets
 * change only the patch fields that matter to them and keep the TSynthPatch defaults for the rest,
 * so a changed default reaches every preset that does not set it. Each call builds a new
 * instrument behind a shared pointer.
 */
#include "Presets.h"

namespace loopgen::presets
{

namespace
{

// The instrument keeps its own copy of the patch, so callers can pass a local.
TSound Synth(const TSynthPatch &patch)
{
    return std::make_shared<TSynth>(patch);
}

TSound Pluck(const TPluckPatch &patch)
{
    return std::make_shared<TPluck>(patch);
}

} // namespace

TSound WarmPad(double cutoff, double sweepOctaves)
{
    TSynthPatch p;
    p.Unison = 5;
    p.UnisonCents = 16;
    p.Cutoff = cutoff;
    p.Q = 0.8;
    p.KeyTrack = 0.3;
    // Half the default: velocity 0.5 lowers the cutoff by only a quarter octave, to 0.84 of its
    // value.
    p.VelocityOctaves = 0.5;
    p.SweepOctaves = sweepOctaves;
    p.VibratoCents = 3;
    p.AmpEnv = {1.2, 1.0, 0.85, 1.6};
    return Synth(p);
}

TSound Strings()
{
    TSynthPatch p;
    p.Unison = 4;
    p.UnisonCents = 12;
    p.Cutoff = 2400;
    p.Q = 0.6;
    p.VibratoHz = 5.2;
    p.VibratoCents = 7;
    p.AmpEnv = {0.3, 0.6, 0.85, 0.6};
    return Synth(p);
}

TSound StaccatoStrings()
{
    TSynthPatch p;
    p.Unison = 3;
    p.UnisonCents = 10;
    p.Cutoff = 1400;
    p.Q = 0.8;
    // At full envelope level the cutoff rises from 1400 to about 3200 Hz.
    p.EnvOctaves = 1.2;
    p.FilterEnv = {0.005, 0.08, 0, 0.05};
    p.AmpEnv = {0.008, 0.12, 0, 0.08};
    return Synth(p);
}

TSound SubBass()
{
    TSynthPatch p;
    p.Wave1 = TWave::Sine;
    p.Wave2 = TWave::Triangle;
    p.Level2 = 0.35;
    p.Cutoff = 420;
    // With no key tracking, velocity or envelope depth, the cutoff stays at 420 Hz for all notes,
    // and velocity changes only the loudness.
    p.KeyTrack = 0;
    p.VelocityOctaves = 0;
    p.AmpEnv = {0.01, 0.4, 0.9, 0.12};
    return Synth(p);
}

TSound SynthBass(double drive)
{
    TSynthPatch p;
    p.Wave1 = TWave::Saw;
    p.Wave2 = TWave::Square;
    p.Level2 = 0.5;
    // Twelve semitones down halves the frequency, so the square sounds an octave below the saw.
    p.Interval2 = -12;
    p.Cutoff = 260;
    p.Q = 1.1;
    p.KeyTrack = 0.6;
    p.EnvOctaves = 2.2;
    p.FilterEnv = {0.002, 0.14, 0, 0.1};
    p.AmpEnv = {0.003, 0.3, 0.8, 0.06};
    // A drive of 0 bypasses the saturation.
    p.Drive = drive;
    return Synth(p);
}

TSound PluckSynth(double cutoff)
{
    TSynthPatch p;
    p.Unison = 3;
    p.UnisonCents = 10;
    p.Cutoff = cutoff;
    p.Q = 1.0;
    p.EnvOctaves = 2.6;
    p.FilterEnv = {0.001, 0.16, 0, 0.15};
    p.AmpEnv = {0.002, 0.35, 0, 0.18};
    return Synth(p);
}

TSound Brass()
{
    TSynthPatch p;
    p.Unison = 3;
    p.UnisonCents = 8;
    p.Cutoff = 650;
    p.Q = 0.9;
    // The filter opens to about 3.5 times its 650 Hz base at full envelope level.
    p.EnvOctaves = 1.8;
    p.FilterEnv = {0.04, 0.25, 0.35, 0.15};
    p.AmpEnv = {0.02, 0.3, 0.8, 0.12};
    p.VibratoCents = 5;
    return Synth(p);
}

TSound PowerGuitar()
{
    TSynthPatch p;
    p.Unison = 2;
    p.UnisonCents = 9;
    p.Wave2 = TWave::Square;
    p.Level2 = 0.4;
    p.Cutoff = 1900;
    p.Q = 0.8;
    p.KeyTrack = 0.2;
    // Multiplies the signal by 6 before tanh, so levels above about 0.5 are nearly flat. The
    // harmonics this adds come after the low-pass and are not filtered.
    p.Drive = 5;
    p.AmpEnv = {0.002, 0.18, 0.3, 0.05};
    return Synth(p);
}

TSound Clavinet()
{
    TSynthPatch p;
    p.Wave1 = TWave::Pulse;
    p.Cutoff = 1100;
    p.Q = 2.2;
    p.KeyTrack = 0.7;
    p.EnvOctaves = 2.2;
    p.FilterEnv = {0.001, 0.07, 0, 0.04};
    p.AmpEnv = {0.001, 0.25, 0.35, 0.04};
    return Synth(p);
}

TSound Reed()
{
    TSynthPatch p;
    p.Wave1 = TWave::Pulse;
    // The copies sit 14 cents either side of the note, 28 apart, which beats about 7 times a
    // second at 440 Hz.
    p.Unison = 2;
    p.UnisonCents = 14; // the musette's two beating reeds
    p.Cutoff = 2000;
    p.Q = 0.9;
    p.AmpEnv = {0.03, 0.2, 0.9, 0.08};
    return Synth(p);
}

TSound AcousticGuitar()
{
    // The values follow the field order of TPluckPatch: brightness, sustain, damped, body, pick
    // position. Reordering those fields would change the sound without a compile error.
    return Pluck({0.55, 3.0, 0.12, 4200, 0.18});
}

TSound NylonGuitar()
{
    return Pluck({0.35, 2.5, 0.25, 2600, 0.25});
}

TSound UprightBass()
{
    return Pluck({0.3, 1.4, 0.09, 900, 0.3});
}

TSound ElectricPiano(double brightness)
{
    return std::make_shared<TElectricPiano>(brightness);
}

TSound JazzOrgan()
{
    // The levels pair with the frequency ratios 0.5, 1, 1.5, 2, 3 and 4. The fifth is 0, so the
    // third harmonic comes only from the decaying percussion.
    return std::make_shared<TOrgan>(std::vector<double>{0.7, 1.0, 0.6, 0.35, 0.0, 0.15}, 0.25);
}

TSound Piano(double brightness)
{
    return std::make_shared<TPiano>(brightness);
}

TSound Glockenspiel()
{
    return std::make_shared<TMallet>(
        TMalletPatch{{1, 2.76, 5.40, 8.93}, {1, 0.3, 0.12, 0.05}, 1.0, 0});
}

TSound Vibraphone()
{
    // Ratios and levels pair up by position and the ratios must rise. The last value turns on the
    // tremolo, at 5 Hz.
    return std::make_shared<TMallet>(TMalletPatch{{1, 4.0, 10.0}, {1, 0.25, 0.06}, 1.6, 5.0});
}

TSound Bubbles()
{
    return std::make_shared<TBubble>();
}

TSound Kick(double decay)
{
    return std::make_shared<TKick>(decay);
}

TSound Snare(double snappy)
{
    return std::make_shared<TSnare>(190, snappy);
}

// Hats, ride, crash and tambourine are all TMetal and differ only in their arguments.
TSound ClosedHat()
{
    return std::make_shared<TMetal>(0.035, 7500);
}

TSound OpenHat()
{
    return std::make_shared<TMetal>(0.22, 7000);
}

TSound Ride()
{
    return std::make_shared<TMetal>(0.55, 5200, 0.25);
}

TSound Crash()
{
    return std::make_shared<TMetal>(1.1, 4000, 0.65);
}

TSound Tambourine()
{
    return std::make_shared<TMetal>(0.1, 6500, 0.55);
}

TSound Clap()
{
    return std::make_shared<TClap>();
}

TSound Shaker()
{
    return std::make_shared<TShaker>(0.012, 0.035, 6500);
}

TSound Brush()
{
    return std::make_shared<TShaker>(0.025, 0.08, 3200);
}

// Conga, timbale and tom likewise share one class, THandDrum.
TSound Conga()
{
    return std::make_shared<THandDrum>(0.2, 0.35);
}

TSound Timbale()
{
    return std::make_shared<THandDrum>(0.12, 0.9);
}

TSound Tom()
{
    return std::make_shared<THandDrum>(0.28, 0.2);
}

TSound Cowbell()
{
    return std::make_shared<TCowbell>();
}

TSound Knock()
{
    return std::make_shared<TKnock>(0.03);
}

TSound Riser()
{
    return std::make_shared<TRiser>();
}

} // namespace loopgen::presets
