/*
 * Turns chord symbols into intervals and then into concrete MIDI notes for a whole progression. A
 * symbol is split into a root and a quality, and the quality is looked up in a fixed table. For
 * voicing, each chord is thinned to the allowed number of tones, stacked in every inversion and
 * octave that fits the range, and the cheapest stack is kept. Each choice depends on the one
 * before it and is never revised, so changing one chord can alter the voicings after it. Bad
 * symbols and impossible ranges end in std::invalid_argument.
 */
#include "Harmony.h"

#include <algorithm>
#include <climits>
#include <map>
#include <stdexcept>

namespace loopgen
{

namespace
{

// Intervals are in semitones and ascend from the root, with values above 12 marking tones in the
// next octave. Third, Fifth and Seventh return the first match, so the order matters when adding a
// row.
const std::map<std::string, std::vector<int>> &Qualities()
{
    static const std::map<std::string, std::vector<int>> table = {
        {"", {0, 4, 7}},
        {"m", {0, 3, 7}},
        {"5", {0, 7, 12}},
        {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},
        {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},
        {"m7b5", {0, 3, 6, 10}},
        {"dim", {0, 3, 6}},
        {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},
        {"7sus4", {0, 5, 7, 10}},
        {"add9", {0, 4, 7, 14}},
        {"9", {0, 4, 7, 10, 14}},
        {"maj9", {0, 4, 7, 11, 14}},
        {"m9", {0, 3, 7, 10, 14}},
        {"m11", {0, 3, 7, 10, 14, 17}},
        {"13", {0, 4, 7, 10, 14, 21}},
        {"7#9", {0, 4, 7, 10, 15}},
        {"6/9", {0, 4, 7, 9, 14}},
        {"maj7#11", {0, 4, 7, 11, 18}},
    };
    return table;
}

// Reads the root letter and at most one accidental, and leaves pos at the start of the quality.
// Letters must be upper case.
int PitchClass(const std::string &symbol, size_t &pos)
{
    static const std::map<char, int> letters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                {'G', 7}, {'A', 9}, {'B', 11}};
    const auto letter = symbol.empty() ? letters.end() : letters.find(symbol[0]);
    if (letter == letters.end())
        throw std::invalid_argument("chord without a root: " + symbol);
    int pc = letter->second;
    pos = 1;
    if (pos < symbol.size() && (symbol[pos] == '#' || symbol[pos] == 'b'))
        pc += symbol[pos++] == '#' ? 1 : -1;
    // Adding 12 first keeps a flattened C from going negative: Cb gives 11, while B# wraps to 0.
    return (pc + 12) % 12;
}

// The chord's tones cut down to the number of voices: colour tones stay,
// the fifth goes first (it adds least), then the root (the bass has it).
std::vector<int> Reduce(const TChord &chord, int maxNotes)
{
    // Folding into one octave merges doubled tones, so {0, 7, 12} becomes {0, 7}. For m11 the
    // result is {0, 2, 3, 5, 7, 10}; with four voices the loop below then drops 7 and 0, leaving
    // {2, 3, 5, 10}.
    std::vector<int> tones;
    for (int interval : chord.Intervals)
        tones.push_back(interval % 12);
    std::sort(tones.begin(), tones.end());
    tones.erase(std::unique(tones.begin(), tones.end()), tones.end());
    for (int drop : {7, 0})
        if (static_cast<int>(tones.size()) > maxNotes && tones.size() > 3)
            tones.erase(std::remove(tones.begin(), tones.end(), drop), tones.end());
    // If there are still too many, the highest folded tones go. A major triad held to two notes
    // keeps {0, 4}.
    while (static_cast<int>(tones.size()) > maxNotes)
        tones.pop_back();
    return tones;
}

// Every way to stack the tones (each inversion, at each octave) within range.
std::vector<std::vector<int>> Candidates(const TChord &chord, const TVoicingRange &range)
{
    const std::vector<int> tones = Reduce(chord, range.MaxNotes);
    std::vector<std::vector<int>> result;
    for (size_t inversion = 0; inversion < tones.size(); ++inversion) {
        for (int octave = 0; octave < 11; ++octave) {
            std::vector<int> notes;
            int previous = -1;
            for (size_t k = 0; k < tones.size(); ++k) {
                int note = 12 * octave + (chord.Root + tones[(inversion + k) % tones.size()]) % 12;
                // Raising by octaves makes the notes strictly ascend. For C major, inversion 1 at
                // octave 4 starts 52, 55, and the root, first placed at 48, moves up to 60.
                // Because of this order, checking the first and last note against the range is
                // enough.
                while (note <= previous)
                    note += 12;
                notes.push_back(note);
                previous = note;
            }
            if (notes.front() >= range.Low && notes.back() <= range.High)
                result.push_back(notes);
        }
    }
    // Callers can rely on at least one candidate; VoiceLead dereferences its best choice without a
    // check.
    if (result.empty())
        throw std::invalid_argument("voicing range too narrow");
    return result;
}

// Sums, for each note of a, the steps to the closest note of b. It is not symmetric, and several
// notes may share one neighbour. {60, 64, 67} against {59, 62, 67} gives 1 + 2 + 0 = 3.
int Distance(const std::vector<int> &a, const std::vector<int> &b)
{
    int total = 0;
    for (int note : a) {
        int nearest = INT_MAX;
        for (int other : b)
            nearest = std::min(nearest, std::abs(note - other));
        total += nearest;
    }
    return total;
}

} // namespace

// The range 2 to 5 takes in both suspended forms as well as minor and major thirds. A chord with
// none of them, such as the plain fifth, is treated as major.
int TChord::Third() const
{
    for (int interval : Intervals)
        if (interval >= 2 && interval <= 5)
            return interval;
    return 4;
}

int TChord::Fifth() const
{
    for (int interval : Intervals)
        if (interval >= 6 && interval <= 8)
            return interval;
    return 7;
}

// A sixth counts as the seventh here, so a "6" chord returns 9. Plain triads fall back to the
// minor seventh, 10.
int TChord::Seventh() const
{
    for (int interval : Intervals)
        if (interval == 9 || interval == 10 || interval == 11)
            return interval;
    return 10;
}

TChord ParseChord(const std::string &symbol)
{
    size_t pos = 0;
    TChord chord;
    chord.Root = PitchClass(symbol, pos);
    // PitchClass must run first, since it sets pos. For "F#m7" it gives root 6, and "m7" is looked
    // up. The rest has to match a key exactly, so "C/G" is rejected.
    const auto quality = Qualities().find(symbol.substr(pos));
    if (quality == Qualities().end())
        throw std::invalid_argument("unknown chord: " + symbol);
    chord.Intervals = quality->second;
    return chord;
}

std::vector<std::vector<int>> VoiceLead(const std::vector<TChord> &chords,
                                        const TVoicingRange &range)
{
    std::vector<std::vector<int>> voicings;
    const int centre = (range.Low + range.High) / 2;
    for (const TChord &chord : chords) {
        const std::vector<std::vector<int>> options = Candidates(chord, range);
        // Points into options, which lasts for this chord only; the push_back below copies the
        // voicing before it goes away.
        const std::vector<int> *best = nullptr;
        int bestCost = INT_MAX;
        for (const std::vector<int> &option : options) {
            // The first chord sits in the middle of the range; later ones
            // move as little as they can, with a pull back to the middle so
            // a long progression does not drift to an edge.
            const int middle = (option.front() + option.back()) / 2;
            // Movement weighs twice as much as distance from the centre. In the default range C
            // major takes {60, 64, 67}. For a following F major, {60, 65, 69} moves 3 steps and
            // sits on the centre, costing 6, and beats {57, 60, 65}, which costs 8 + 3 = 11.
            const int cost = (voicings.empty() ? 0 : 2 * Distance(option, voicings.back())) +
                             std::abs(middle - centre);
            // The strict comparison gives ties to the earlier candidate, which keeps the result
            // repeatable.
            if (cost < bestCost) {
                bestCost = cost;
                best = &option;
            }
        }
        voicings.push_back(*best);
    }
    return voicings;
}

} // namespace loopgen
