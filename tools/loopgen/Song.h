#pragma once

// A loop as a sequencer holds it: tempo, length, chord progression and
// tracks of notes played by instruments, mixed through a shared reverb and
// echo. Render() plays it into one seamless mono buffer.

#include "Harmony.h"
#include "Instrument.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace loopgen
{

struct TNote {
    double Beat = 0;   // start, in beats from the loop's start
    double Beats = 1;  // how long the key is held
    double Pitch = 60; // MIDI note, may be fractional
    double Velocity = 0.8;
};

class TTrack
{
  public:
    TTrack(std::string name, std::shared_ptr<const TInstrument> instrument, double gain);

    void Add(double beat, double beats, double pitch, double velocity);

    std::string Name;
    std::shared_ptr<const TInstrument> Instrument;
    std::vector<TNote> Notes;
    double Gain;
    double ReverbSend = 0;
    double EchoSend = 0;
    double Pump = 0;         // ducking on every beat, 0..1, as if keyed by the kick
    double Swing = 0;        // delay of the off-beat steps, as a fraction of a step
    double SwingGrid = 0.5;  // the step that swings, in beats (0.5: eighths)
    double Humanize = 0.004; // seconds of random timing either way
};

// A chord and the beats it lasts.
struct TChange {
    std::string Symbol;
    double Beats;
};

class TSong
{
  public:
    TSong(std::string title, double bpm, int bars, uint64_t seed);

    // The progression repeats until the loop is full.
    void SetProgression(const std::vector<TChange> &changes);
    TTrack &AddTrack(const std::string &name, std::shared_ptr<const TInstrument> instrument,
                     double gain);

    double SecondsPerBeat() const { return 60.0 / Bpm; }
    double LoopBeats() const { return Bars * BeatsPerBar; }
    int LoopSamples() const;

    // The chord sounding at a beat, its index in the loop's sequence of
    // chords, and the chord after it (the loop wraps around).
    int ChordIndexAt(double beat) const;
    const TChord &ChordAt(double beat) const;
    const TChord &NextChordAt(double beat) const;
    std::vector<TChord> ChordSequence() const;

    // The finished loop: every track, the effects, then the level matched
    // to the other loops.
    TBuffer Render() const;

    // Each track's share of the mix, in dB of ear-weighted level against the
    // whole loop (dry, before effects): what a mixing engineer balances by.
    std::vector<std::pair<std::string, double>> TrackLevels() const;

    std::string Title;
    double Bpm;
    int Bars;
    int BeatsPerBar = 4;
    uint64_t Seed;
    int Genre = 12; // ID3v1 genre number
    double ReverbSize = 0.6;
    double ReverbDamping = 0.5;
    double ReverbReturn = 1.0;
    double EchoBeats = 0.75;
    double EchoFeedback = 0.35;
    double EchoReturn = 0.5;

  private:
    struct TRegion {
        TChord Chord;
        double Start;
        double Beats;
    };
    TBuffer RenderTrack(const TTrack &track, size_t trackIndex) const;
    double Duck(size_t sample) const;

    std::vector<TRegion> Regions;
    std::vector<std::unique_ptr<TTrack>> Tracks;
};

// Sets every loop to the same loudness and keeps its peaks below full scale.
void MatchLevel(TBuffer &loop);

// Level in dB of the loop, weighted roughly as loud as it sounds.
double WeightedLevelDb(const TBuffer &loop);

} // namespace loopgen
