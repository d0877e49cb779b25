#include "Song.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace loopgen
{

namespace
{

// Loudness all twelve loops share (ear-weighted, see WeightedLevelDb) and
// the ceiling their peaks stay under. The loops are background music: at
// about -24 LUFS, 8 LU under a voice levelled to -16 LUFS, so that at the
// player's background volume of 20 (-14 dB) the voice stands 20 LU and
// more above them while it speaks, as accessibility guidance asks of
// background sound under speech; alone, before and after the voice, they
// play at their start volume.
constexpr double kTargetLevelDb = -25.0;
constexpr double kCeiling = 0.93;

// Hashes two numbers into one scattered seed, so tracks and notes get their own repeatable
// randomness. The products may overflow: unsigned arithmetic simply wraps.
uint64_t Mix(uint64_t a, uint64_t b)
{
    uint64_t x = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull);
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    return x ^ (x >> 29);
}

} // namespace

TTrack::TTrack(std::string name, std::shared_ptr<const TInstrument> instrument, double gain)
    : Name(std::move(name)), Instrument(std::move(instrument)), Gain(gain)
{
}

void TTrack::Add(double beat, double beats, double pitch, double velocity)
{
    // Only the velocity is limited. A beat before 0 or past the end is kept as given, and
    // RenderTrack wraps it.
    Notes.push_back({beat, beats, pitch, std::clamp(velocity, 0.0, 1.0)});
}

TSong::TSong(std::string title, double bpm, int bars, uint64_t seed)
    : Title(std::move(title)), Bpm(bpm), Bars(bars), Seed(seed)
{
}

void TSong::SetProgression(const std::vector<TChange> &changes)
{
    Regions.clear();
    double beat = 0;
    // Four 2-beat chords in a 64-beat loop are laid down eight times, giving 32 regions. The
    // changes must add up to more than zero beats, since only beat ends this loop. A last chord
    // that reaches past the end keeps its full length.
    while (beat < LoopBeats()) {
        for (const TChange &change : changes) {
            if (beat >= LoopBeats())
                break;
            Regions.push_back({ParseChord(change.Symbol), beat, change.Beats});
            beat += change.Beats;
        }
    }
}

TTrack &TSong::AddTrack(const std::string &name, std::shared_ptr<const TInstrument> instrument,
                        double gain)
{
    // Each track lives in its own allocation, so references handed out earlier stay valid when the
    // vector grows.
    Tracks.push_back(std::make_unique<TTrack>(name, std::move(instrument), gain));
    return *Tracks.back();
}

int TSong::LoopSamples() const
{
    return Samples(LoopBeats() * SecondsPerBeat());
}

int TSong::ChordIndexAt(double beat) const
{
    if (Regions.empty())
        throw std::logic_error(Title + ": no chord progression");
    // floor, unlike a remainder, also wraps beats before the start: in a 32-beat loop 33 becomes 1
    // and -1 becomes 31.
    const double wrapped = beat - LoopBeats() * std::floor(beat / LoopBeats());
    // Searches from the back for the last region already begun. The tiny tolerance lets a beat
    // that rounding left just short of a chord change still get the new chord.
    for (size_t i = Regions.size(); i-- > 0;)
        if (wrapped >= Regions[i].Start - 1e-9)
            return static_cast<int>(i);
    return 0;
}

const TChord &TSong::ChordAt(double beat) const
{
    return Regions[static_cast<size_t>(ChordIndexAt(beat))].Chord;
}

const TChord &TSong::NextChordAt(double beat) const
{
    // After the last chord comes the first. Without a progression ChordIndexAt throws before the
    // remainder is taken.
    return Regions[static_cast<size_t>(ChordIndexAt(beat) + 1) % Regions.size()].Chord;
}

std::vector<TChord> TSong::ChordSequence() const
{
    std::vector<TChord> chords;
    for (const TRegion &region : Regions)
        chords.push_back(region.Chord);
    return chords;
}

// Gain of the pumping tracks: down on each beat, back up over half a beat,
// with a ramp of a few milliseconds so the dip itself never clicks.
double TSong::Duck(size_t sample) const
{
    const double beats = sample / (SecondsPerBeat() * kSampleRate);
    const double x = beats - std::floor(beats);
    const double ramp = 0.02;
    if (x < ramp)
        return x / ramp;
    const double rise = std::max(0.0, 1 - (x - ramp) / 0.5);
    return rise * rise;
}

TBuffer TSong::RenderTrack(const TTrack &track, size_t trackIndex) const
{
    const size_t length = static_cast<size_t>(LoopSamples());
    const double loopSeconds = LoopBeats() * SecondsPerBeat();
    TBuffer out(length);
    // The seed depends on the track's place in the song, so reordering tracks changes their
    // timing. One value is drawn per note, in the order the notes were added.
    TRandom timing(Mix(Seed, trackIndex));
    for (size_t n = 0; n < track.Notes.size(); ++n) {
        const TNote &note = track.Notes[n];
        double beat = note.Beat;
        if (track.Swing > 0) {
            const double steps = beat / track.SwingGrid;
            const double nearest = std::round(steps);
            // Only notes on odd grid steps are delayed. With a grid of 0.5 and a swing of 1/3,
            // beat 0.5 is step 1 and moves to 0.667; beat 0.25 lies off the grid and stays.
            if (std::abs(steps - nearest) < 1e-6 && static_cast<long>(nearest) % 2 != 0)
                beat += track.Swing * track.SwingGrid;
        }
        const double start = beat * SecondsPerBeat() + track.Humanize * timing.Bipolar();
        TNoteEvent event;
        event.Frequency = NoteFrequency(note.Pitch);
        event.Gate = note.Beats * SecondsPerBeat();
        event.Velocity = note.Velocity;
        event.LoopSeconds = loopSeconds;
        // Random timing can put a note on beat 0 slightly before the loop, so the phase is wrapped
        // into 0 to 1.
        event.LoopPhase = start / loopSeconds - std::floor(start / loopSeconds);
        event.Seed = Mix(Mix(Seed, trackIndex + 1), n);
        const TBuffer voice = track.Instrument->Voice(event);
        // Notes that run past the end carry on at the start: the loop is a
        // circle, so its end flows into its beginning.
        const long first = std::lround(start * kSampleRate);
        const long size = static_cast<long>(length);
        for (size_t i = 0; i < voice.size(); ++i) {
            // A remainder keeps the sign of a negative position, hence the correction below. A
            // voice longer than the loop goes round more than once.
            long position = (first + static_cast<long>(i)) % size;
            if (position < 0)
                position += size;
            out[static_cast<size_t>(position)] += voice[i];
        }
    }
    return out;
}

TBuffer TSong::Render() const
{
    const size_t length = static_cast<size_t>(LoopSamples());
    TBuffer mix(length), reverbIn(length), echoIn(length);
    for (size_t t = 0; t < Tracks.size(); ++t) {
        const TTrack &track = *Tracks[t];
        const TBuffer dry = RenderTrack(track, t);
        for (size_t i = 0; i < length; ++i) {
            const double gain = track.Gain * (1 - track.Pump * (1 - Duck(i)));
            const double sample = dry[i] * gain;
            mix[i] += sample;
            // Sends are taken after the gain, so turning a track down also turns down its echo and
            // reverb.
            reverbIn[i] += sample * track.ReverbSend;
            echoIn[i] += sample * track.EchoSend;
        }
    }

    TEcho echo(EchoBeats * SecondsPerBeat(), EchoFeedback, 3500);
    const TBuffer echoes = ProcessLooped(echoIn, [&](double x) { return echo.Process(x); });
    for (size_t i = 0; i < length; ++i) {
        mix[i] += echoes[i] * EchoReturn;
        // The echoes go into the reverb at half their mixed level, which is why the echo has to be
        // finished first.
        reverbIn[i] += echoes[i] * EchoReturn * 0.5;
    }
    TReverb reverb(ReverbSize, ReverbDamping);
    const TBuffer wet = ProcessLooped(reverbIn, [&](double x) { return reverb.Process(x); });
    for (size_t i = 0; i < length; ++i)
        mix[i] += wet[i] * ReverbReturn;

    // Nothing below hearing: it only eats headroom.
    TFilter rumble;
    rumble.Set(28, 0.7);
    TBuffer master = ProcessLooped(mix, [&](double x) { return rumble.Process(x).High; });
    MatchLevel(master);
    return master;
}

std::vector<std::pair<std::string, double>> TSong::TrackLevels() const
{
    const size_t length = static_cast<size_t>(LoopSamples());
    std::vector<TBuffer> dry;
    TBuffer mix(length);
    for (size_t t = 0; t < Tracks.size(); ++t) {
        dry.push_back(RenderTrack(*Tracks[t], t));
        for (size_t i = 0; i < length; ++i) {
            // Has to stay the same gain formula as in Render, or these figures no longer describe
            // the mix.
            dry.back()[i] *= Tracks[t]->Gain * (1 - Tracks[t]->Pump * (1 - Duck(i)));
            mix[i] += dry.back()[i];
        }
    }
    const double whole = WeightedLevelDb(mix);
    std::vector<std::pair<std::string, double>> levels;
    for (size_t t = 0; t < Tracks.size(); ++t)
        levels.emplace_back(Tracks[t]->Name, WeightedLevelDb(dry[t]) - whole);
    return levels;
}

double WeightedLevelDb(const TBuffer &loop)
{
    // The broadcast loudness weighting, near enough: deep bass counts for
    // little, presence above 1.5 kHz for 4 dB more.
    TFilter lowCut, presence;
    lowCut.Set(60, 0.5);
    presence.Set(1500, 0.7);
    // The high band is added to a signal that already holds it, so 1.585 for 4 dB becomes 0.585
    // here.
    const double shelf = std::pow(10.0, 4.0 / 20) - 1;
    const TBuffer weighted = ProcessLooped(loop, [&](double x) {
        const double y = lowCut.Process(x).High;
        return y + shelf * presence.Process(y).High;
    });
    double energy = 0;
    for (double sample : weighted)
        energy += sample * sample;
    // An empty loop divides by 1 instead of 0, and silence reads as -200 dB instead of the
    // logarithm of zero.
    return 10 * std::log10(std::max(energy / std::max<size_t>(1, weighted.size()), 1e-20));
}

void MatchLevel(TBuffer &loop)
{
    // A loop measured at -23 dB needs 6 dB more, a gain of about 2. Dividing by the ceiling before
    // the clipper and multiplying after it scales the clipper's full level to the ceiling.
    const double gain = std::pow(10.0, (kTargetLevelDb - WeightedLevelDb(loop)) / 20);
    for (double &sample : loop)
        sample = kCeiling * SoftClip(sample * gain / kCeiling, 0.75);
}

} // namespace loopgen
