#pragma once

// Writing parts as pattern strings, one character per step, the way a drum
// machine or a chart shows them. Spaces and '|' only help the eye. A
// pattern covers `Bars` bars (its steps are spread evenly over them) and
// repeats over the bars of its span.
//
//   Hits, Chords      'X' accent, 'x' normal, 'o' soft, 'g' ghost, '-' hold, '.' rest
//   Bassline          chord degrees '1' '2' '3' '4' '5' '6' '7' '8'; 'n' the next
//                     chord's root, 'a' / 'c' a half step below / above it,
//                     'f' the fifth below the root; '-' hold, '.' rest
//   Arpeggio, Line    digits index the voiced chord from its lowest note
//                     (past its size: an octave higher); '-' hold, '.' rest

#include "Song.h"

#include <string_view>

namespace loopgen
{

struct TSpan {
    int First = 0; // first bar
    int Last = -1; // bar after the last; -1: to the loop's end
    int Bars = 1;  // bars one pass of the pattern covers
};

// Unpitched (or fixed-pitch) hits.
void Hits(const TSong &song, TTrack &track, std::string_view pattern, double pitch = 60,
          TSpan span = {});

// Whole chords, voice-led through the progression. Strum spreads the notes
// (seconds between strings): down on the beat, up between.
void Chords(const TSong &song, TTrack &track, std::string_view rhythm, const TVoicingRange &range,
            TSpan span = {}, double strum = 0);

// A bass part on the chord tones, the roots at or above lowestRoot.
void Bassline(const TSong &song, TTrack &track, std::string_view degrees, int lowestRoot,
              TSpan span = {});

// Single notes picked from the voiced chord.
void Arpeggio(const TSong &song, TTrack &track, std::string_view indices,
              const TVoicingRange &range, TSpan span = {});

} // namespace loopgen
