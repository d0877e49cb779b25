#pragma once

// Chords by their names ("Am7", "Fmaj9", "Bb", "G7sus4") and voicings that
// move smoothly from chord to chord.

#include <string>
#include <vector>

namespace loopgen
{

struct TChord {
    int Root = 0;               // pitch class, C = 0
    std::vector<int> Intervals; // semitones above the root, root first

    // Interval of the chord's third (or the suspended note), fifth, seventh:
    // what a bass line walks on.
    int Third() const;
    int Fifth() const;
    int Seventh() const;
};

// Parses a chord symbol; throws std::invalid_argument for an unknown one.
TChord ParseChord(const std::string &symbol);

// Where a voicing may sit and how many notes it has.
struct TVoicingRange {
    int Low = 52;     // lowest MIDI note allowed
    int High = 76;    // highest
    int MaxNotes = 4; // extended chords drop their fifth, then their root
};

// Voices each chord in turn, every voicing the one nearest the previous, so
// the parts move by small steps like real players.
std::vector<std::vector<int>> VoiceLead(const std::vector<TChord> &chords,
                                        const TVoicingRange &range);

} // namespace loopgen
