/*
 * Turns pattern strings into notes on a track. Steps does the shared work of spreading the
 * characters over the bars and merging holds, and each public function then maps a step's
 * character to pitch and loudness. Chords and Arpeggio voice the whole progression first and look
 * up the chord sounding at each step, while Bassline works from the chord's root. An unknown
 * symbol throws when its step is reached, so notes from earlier steps are already in the track.
 */
#include "Patterns.h"

#include <stdexcept>
#include <string>

namespace loopgen
{

namespace
{

// Beat counts from the start of the loop, not of the bar.
struct TStep {
    double Beat;
    double Beats;
    char Symbol;
};

// The onsets of a pattern over its span: each with its start, its length
// (the step and any '-' after it) and its character.
std::vector<TStep> Steps(const TSong &song, std::string_view pattern, TSpan span)
{
    std::string steps;
    for (char c : pattern)
        if (c != ' ' && c != '|')
            steps += c;
    if (steps.empty() || span.Bars <= 0)
        throw std::invalid_argument("empty pattern");
    const int last = span.Last < 0 ? song.Bars : span.Last;
    // Sixteen characters over one bar of 4 beats give steps of 0.25 beat; three give triplets of
    // 1.33.
    const double stepBeats = static_cast<double>(span.Bars * song.BeatsPerBar) / steps.size();
    std::vector<TStep> result;
    for (int bar = span.First; bar < last; bar += span.Bars) {
        for (size_t i = 0; i < steps.size(); ++i) {
            // A '-' that follows a rest or opens the pattern makes no sound, and a hold never runs
            // on into the next pass.
            if (steps[i] == '.' || steps[i] == '-')
                continue;
            size_t held = 1;
            while (i + held < steps.size() && steps[i + held] == '-')
                ++held;
            const double beat = bar * song.BeatsPerBar + i * stepBeats;
            // Cuts a last pass that overruns the span: a two-bar pattern over three bars plays
            // only its first half the second time.
            if (beat < bar * song.BeatsPerBar || beat >= last * song.BeatsPerBar)
                continue;
            result.push_back({beat, held * stepBeats, steps[i]});
        }
    }
    return result;
}

double Velocity(char symbol)
{
    switch (symbol) {
    case 'X':
        return 1.0;
    case 'x':
        return 0.8;
    case 'o':
        return 0.55;
    case 'g':
        return 0.3;
    default:
        throw std::invalid_argument(std::string("unknown hit symbol ") + symbol);
    }
}

// Notes on the beat speak a little louder than those between.
double Accent(double beat)
{
    // Beat 2.0 gets 0.9 and beat 2.5 gets 0.72; the tolerance absorbs small rounding above a whole
    // beat.
    const double offBeat = beat - static_cast<long>(beat);
    return offBeat < 1e-6 ? 0.9 : 0.72;
}

// Finds the first note at or above lowest with this pitch class: class 0 from 40 gives 48.
// pitchClass must be 0 to 11, or the search finds no match.
int Lowest(int pitchClass, int lowest)
{
    int note = lowest;
    while ((note % 12 + 12) % 12 != pitchClass)
        ++note;
    return note;
}

std::vector<std::vector<int>> Voicings(const TSong &song, const TVoicingRange &range)
{
    return VoiceLead(song.ChordSequence(), range);
}

int IndexedNote(const std::vector<int> &voicing, char symbol)
{
    if (symbol < '0' || symbol > '9')
        throw std::invalid_argument(std::string("unknown arpeggio symbol ") + symbol);
    const size_t index = static_cast<size_t>(symbol - '0');
    // With a three-note voicing, '4' is the second note one octave up.
    return voicing[index % voicing.size()] + 12 * static_cast<int>(index / voicing.size());
}

} // namespace

void Hits(const TSong &song, TTrack &track, std::string_view pattern, double pitch, TSpan span)
{
    for (const TStep &step : Steps(song, pattern, span))
        track.Add(step.Beat, step.Beats, pitch, Velocity(step.Symbol));
}

void Chords(const TSong &song, TTrack &track, std::string_view rhythm, const TVoicingRange &range,
            TSpan span, double strum)
{
    const std::vector<std::vector<int>> voicings = Voicings(song, range);
    const double strumBeats = strum / song.SecondsPerBeat();
    for (const TStep &step : Steps(song, rhythm, span)) {
        const std::vector<int> &voicing =
            voicings[static_cast<size_t>(song.ChordIndexAt(step.Beat))];
        // Accent serves as the test for being on the beat, so its two values must stay on either
        // side of 0.8.
        const bool down = Accent(step.Beat) > 0.8 || strum == 0;
        for (size_t k = 0; k < voicing.size(); ++k) {
            const size_t order = down ? k : voicing.size() - 1 - k;
            // Each later string starts later and is shortened by the same delay, so the chord ends
            // together. At half a second per beat, a strum of 0.02 puts the third note 0.08 beats
            // late.
            const double delay = order * strumBeats;
            track.Add(step.Beat + delay, step.Beats - delay, voicing[k], Velocity(step.Symbol));
        }
    }
}

void Bassline(const TSong &song, TTrack &track, std::string_view degrees, int lowestRoot,
              TSpan span)
{
    for (const TStep &step : Steps(song, degrees, span)) {
        const TChord &chord = song.ChordAt(step.Beat);
        const int root = Lowest(chord.Root, lowestRoot);
        // Both roots are placed separately within the octave from lowestRoot, so the next may lie
        // above or below the present one. Only 'f' and 'a' can go under lowestRoot.
        const int next = Lowest(song.NextChordAt(step.Beat).Root, lowestRoot);
        int pitch = 0;
        // The 2, 4 and 6 are fixed distances from the root, while 3, 5 and 7 follow the chord's
        // own quality.
        switch (step.Symbol) {
        case '1':
            pitch = root;
            break;
        case '2':
            pitch = root + 2;
            break;
        case '3':
            pitch = root + chord.Third();
            break;
        case '4':
            pitch = root + 5;
            break;
        case '5':
            pitch = root + chord.Fifth();
            break;
        case '6':
            pitch = root + 9;
            break;
        case '7':
            pitch = root + chord.Seventh();
            break;
        case '8':
            pitch = root + 12;
            break;
        case 'f':
            pitch = root + chord.Fifth() - 12;
            break;
        case 'n':
            pitch = next;
            break;
        case 'a':
            pitch = next - 1;
            break;
        case 'c':
            pitch = next + 1;
            break;
        default:
            throw std::invalid_argument(std::string("unknown bass symbol ") + step.Symbol);
        }
        track.Add(step.Beat, step.Beats, pitch, Accent(step.Beat));
    }
}

void Arpeggio(const TSong &song, TTrack &track, std::string_view indices,
              const TVoicingRange &range, TSpan span)
{
    const std::vector<std::vector<int>> voicings = Voicings(song, range);
    for (const TStep &step : Steps(song, indices, span)) {
        const std::vector<int> &voicing =
            voicings[static_cast<size_t>(song.ChordIndexAt(step.Beat))];
        // Digits carry no loudness, so it comes from the position in the beat.
        track.Add(step.Beat, step.Beats, IndexedNote(voicing, step.Symbol), Accent(step.Beat));
    }
}

} // namespace loopgen
