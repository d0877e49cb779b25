// The twelve loops. Each is a small arrangement: a groove or pad, chords
// that move, a bass, and at most a quiet melodic colour, so that it sits
// under a speaking voice. Their ends run into their starts.

#include "Songs.h"

#include "Patterns.h"
#include "Presets.h"

#include <stdexcept>

namespace loopgen
{

namespace
{

using namespace presets;

// ID3v1 genre numbers.
enum TGenre {
    // The enum is unscoped so that a value converts straight to the int in TSong::Genre. The tag
    // format fixes the numbers, so they must not be renumbered to close the gaps.
    kBlues = 0,
    kCountry = 2,
    kDance = 3,
    kFunk = 5,
    kJazz = 8,
    kPop = 13,
    kRock = 17,
    kAmbient = 26,
    kHouse = 35,
    kLatin = 86,
    kLounge = 98
};

// How a part sits in time: swing of the off steps and the players' looseness.
struct TFeel {
    // These defaults equal those of TTrack, so a part made without a feel sits in time just like a
    // track from plain AddTrack. Feels are filled in by position: swing, grid, looseness.
    double Swing = 0;
    // Matters only while Swing is above 0; RenderTrack does not look at the grid otherwise.
    double Grid = 0.5;
    double Humanize = 0.004;
};

// Adds a track and copies the feel into it. The reference returned stays good while further parts
// are added, so callers set sends and write notes through it. A part without sends is often made
// right inside the call that writes its notes.
TTrack &Part(TSong &song, const char *name, TSound sound, double gain, TFeel feel = {})
{
    TTrack &track = song.AddTrack(name, std::move(sound), gain);
    track.Swing = feel.Swing;
    track.SwingGrid = feel.Grid;
    track.Humanize = feel.Humanize;
    return track;
}

// Ambient: a wide pad drifting through major sevenths, glockenspiel notes
// falling like light through cloud, a soft pulse underneath.
TSong AboveTheClouds()
{
    // 8 bars at 72 beats a minute make 32 beats, or 26.7 seconds. The last argument is the seed,
    // which in each of these songs equals the loop's number in MakeLoop; changing it changes the
    // random timing and the seed each note hands its instrument.
    TSong song("Above The Clouds", 72, 8, 1);
    song.Genre = kAmbient;
    song.ReverbSize = 0.9;
    song.ReverbReturn = 1.4;
    // Counted in beats, so the echo follows the tempo: 1.5 beats are 1.25 seconds here.
    song.EchoBeats = 1.5;
    song.EchoFeedback = 0.45;
    // Laid down before the parts are written, because asking the song for a chord without a
    // progression throws. Four chords of 8 beats fill the 32 beats exactly once.
    song.SetProgression({{"Dmaj9", 8}, {"Bm9", 8}, {"Gmaj9", 8}, {"A7sus4", 8}});

    TTrack &pad = song.AddTrack("pad", WarmPad(1500), 0.16);
    pad.ReverbSend = 0.5;
    Chords(song, pad, "x-------------------------------", {50, 74, 5}, {0, -1, 2});

    TTrack &bells = song.AddTrack("bells", Glockenspiel(), 0.1);
    bells.ReverbSend = 0.7;
    bells.EchoSend = 0.6;
    Arpeggio(song, bells, "4.2.3.1.|5...4.2.", {62, 84, 4}, {0, -1, 2});

    TTrack &bass = song.AddTrack("bass", SubBass(), 0.42);
    Bassline(song, bass, "1-------------------------5-----", 33, {0, -1, 2});

    // The Kick preset takes only a decay, so a kick with its other settings changed is built
    // directly.
    TTrack &kick = song.AddTrack("kick", std::make_shared<TKick>(0.45, 45, 110), 0.4);
    Hits(song, kick, "x.........x.....", 60);
    TTrack &shaker = song.AddTrack("shaker", Shaker(), 0.1);
    shaker.ReverbSend = 0.4;
    Hits(song, shaker, "o.g.x.g.o.g.x.g.");
    return song;
}

// Lo-fi city jazz: electric piano on a ii-V walk, lazy swung drums.
TSong CitysideView()
{
    TSong song("Cityside View", 86, 8, 2);
    song.Genre = kJazz;
    song.ReverbSize = 0.55;
    // The nine changes add up to 32 beats, the whole loop, so the progression is heard once and
    // G7sus4 leads back into Fmaj9.
    song.SetProgression({{"Fmaj9", 4},
                         {"Em7", 2},
                         {"A7", 2},
                         {"Dm9", 4},
                         {"G13", 4},
                         {"Cmaj9", 4},
                         {"Am9", 4},
                         {"Dm9", 4},
                         {"G7sus4", 4}});

    // Delays every second sixteenth by 0.12 of a 0.25-beat step. That is 0.03 beats, about 21
    // milliseconds at this tempo, with up to 7 milliseconds of random timing on top.
    const TFeel lazy{0.12, 0.25, 0.007};
    TTrack &keys = Part(song, "keys", ElectricPiano(0.8), 0.22, lazy);
    keys.ReverbSend = 0.3;
    Chords(song, keys, "x--------x------|x-----x---.x----", {53, 72, 4}, {0, -1, 2});

    // Added without the lazy feel, so the vibraphone plays straight over the swung band.
    TTrack &vibes = song.AddTrack("vibes", Vibraphone(), 0.07);
    vibes.ReverbSend = 0.5;
    vibes.EchoSend = 0.3;
    Arpeggio(song, vibes, "......4...3.....|..........5..4..", {65, 84, 4}, {0, -1, 2});

    Bassline(song, Part(song, "bass", SubBass(), 0.5, lazy), "1-----.1..5-----|1-----8-..7-5-a-",
             29, {0, -1, 2});

    Hits(song, Part(song, "kick", Kick(0.3), 0.75, lazy), "x......x..x.....|x.........x..x..", 60,
         {0, -1, 2});
    TTrack &snare = Part(song, "snare", Snare(0.2), 0.3, lazy);
    snare.ReverbSend = 0.2;
    Hits(song, snare, "....x.......x..g");
    Hits(song, Part(song, "hat", ClosedHat(), 0.25, lazy), "x.o.x.o.x.o.x.og");
    return song;
}

// Rock on the most famous baroque ground bass: palm-muted power chords,
// strings holding the harmony, a harpsichord-like line in the second half.
TSong ClassicalRock()
{
    TSong song("Classical Rock", 116, 16, 3);
    song.Genre = kRock;
    song.ReverbSize = 0.5;
    // Eight chords of 2 beats make 16 beats, so the ground bass comes round four times in the 64
    // beats.
    song.SetProgression(
        {{"D", 2}, {"A", 2}, {"Bm", 2}, {"F#m", 2}, {"G", 2}, {"D", 2}, {"G", 2}, {"A", 2}});

    TTrack &guitar = Part(song, "guitar", PowerGuitar(), 0.11);
    guitar.ReverbSend = 0.15;
    // Three passes write root, fifth and octave onto the same track, so each stroke is a power
    // chord without a third: D, A and D over the first chord. RenderTrack draws random timing per
    // note, so the three strings of a stroke land a few milliseconds apart.
    for (const char *degrees : {"1-1-1-1-1-1-1-1-", "5-5-5-5-5-5-5-5-", "8-8-8-8-8-8-8-8-"})
        Bassline(song, guitar, degrees, 38);

    TTrack &strings = Part(song, "strings", Strings(), 0.09);
    strings.ReverbSend = 0.4;
    Chords(song, strings, "x-------x-------", {55, 79, 4});

    // No preset covers this sound, so the patch is written here. Its values are given by position
    // and have to follow the order TPluckPatch expects.
    TTrack &harpsichord = Part(
        song, "harpsichord", std::make_shared<TPluck>(TPluckPatch{0.9, 1.2, 0.3, 6000, 0.12}), 0.3);
    harpsichord.ReverbSend = 0.3;
    Arpeggio(song, harpsichord, "0-1-2-3-2-3-4-3-", {66, 86, 3}, {8, 16});

    Bassline(song, Part(song, "bass", SynthBass(1.5), 0.45), "1-1-1-1-1-1-1-1-", 26);

    Hits(song, Part(song, "kick", Kick(0.25), 0.8), "x.....x.x.x.....");
    TTrack &snare = Part(song, "snare", Snare(0.15), 0.45);
    snare.ReverbSend = 0.25;
    Hits(song, snare, "....X.......X...");
    Hits(song, Part(song, "hat", ClosedHat(), 0.16), "x.o.x.o.x.o.x.o.");
    TTrack &crash = Part(song, "crash", Crash(), 0.13);
    Hits(song, crash, "X...............", 60, {0, -1, 8});
    TTrack &toms = Part(song, "toms", Tom(), 0.45);
    // One track plays both toms. Counting steps from 0, the higher one strikes on 8 and 10 and the
    // lower one, seven semitones down, answers on 12 and 14, so the fill falls without two strokes
    // meeting.
    Hits(song, toms, "........x.x.....", 50, {15, 16});
    Hits(song, toms, "............x.x.", 43, {15, 16});
    return song;
}

// Bright, sure-footed pop: plucked synth chords on the four chords every
// listener knows, claps, tambourine, a glockenspiel answer later on.
TSong Definitely()
{
    TSong song("Definitely", 112, 16, 4);
    song.Genre = kPop;
    // 16 beats, heard four times in the loop's 64.
    song.SetProgression({{"A", 4}, {"E", 4}, {"F#m7", 4}, {"Dadd9", 4}});

    TTrack &plucks = Part(song, "plucks", PluckSynth(800), 0.13);
    plucks.ReverbSend = 0.3;
    plucks.EchoSend = 0.25;
    Chords(song, plucks, "x..x..x...x..x..", {57, 76, 4});

    TTrack &piano = Part(song, "piano", Piano(0.8), 0.1);
    piano.ReverbSend = 0.3;
    Chords(song, piano, "x-------x-----x-", {52, 72, 4}, {8, 16});

    TTrack &glock = Part(song, "glock", Glockenspiel(), 0.07);
    glock.ReverbSend = 0.4;
    glock.EchoSend = 0.4;
    Arpeggio(song, glock, "3...2...1.2.....|3...4...2.......", {69, 88, 3}, {8, 16, 2});

    Bassline(song, Part(song, "bass", SynthBass(), 0.4), "1-.1..1-1-.1..85", 33);

    Hits(song, Part(song, "kick", Kick(0.28), 0.8), "x.....x.x.......|x.....x.x.....x.", 60,
         {0, -1, 2});
    TTrack &clap = Part(song, "clap", Clap(), 0.35);
    clap.ReverbSend = 0.3;
    Hits(song, clap, "....x.......x...");
    Hits(song, Part(song, "hat", ClosedHat(), 0.2), "x.o.x.o.x.o.x.o.");
    Hits(song, Part(song, "tambourine", Tambourine(), 0.12), "..x...x...x...x.");
    Hits(song, Part(song, "crash", Crash(), 0.12), "X...............", 60, {0, -1, 8});
    Hits(song, Part(song, "riser", Riser(), 0.12), "x---------------", 60, {15, 16});
    return song;
}

// Deep water: a filtered pad that opens and closes once per loop, a dub
// electric piano with long echoes, bubbles rising, a half-time beat.
TSong DivingDown()
{
    // 12 bars give 48 beats, about 32.7 seconds, which the six chords of 8 beats below fill
    // exactly once. Changing the number of bars means reworking the progression, or it is cut
    // short or starts over.
    TSong song("Diving Down", 88, 12, 5);
    song.Genre = kAmbient;
    song.ReverbSize = 0.8;
    song.ReverbDamping = 0.7;
    song.EchoBeats = 0.75;
    // At this tempo 0.75 beats of echo are about half a second; the feedback is raised from the
    // default 0.35 for the long echoes.
    song.EchoFeedback = 0.5;
    song.SetProgression(
        {{"Cm9", 8}, {"Abmaj9", 8}, {"Fm9", 8}, {"Cm9", 8}, {"Abmaj9", 8}, {"G7sus4", 8}});

    // The second argument asks for the filter sweep. Each note event carries its place in the loop
    // as LoopPhase, so a sweep can carry on from one held chord to the next instead of starting
    // again with every note.
    TTrack &pad = Part(song, "pad", WarmPad(500, 2.0), 0.2);
    pad.ReverbSend = 0.5;
    Chords(song, pad, "x-------------------------------", {48, 70, 5}, {0, -1, 2});

    TTrack &keys = Part(song, "keys", ElectricPiano(0.6), 0.12);
    keys.EchoSend = 0.7;
    keys.ReverbSend = 0.3;
    Chords(song, keys, "....x.......x...", {55, 72, 3});

    TTrack &bubbles = Part(song, "bubbles", Bubbles(), 0.06);
    bubbles.EchoSend = 0.5;
    bubbles.ReverbSend = 0.6;
    // Three calls write one line of bubbles at three pitches. No two patterns share a step: they
    // strike on 2, 8, 10, 14, 17, 21, 26 and 29, at 84, 91, 84, 79, 79, 84, 91 and 91. A step
    // moved in one pattern should be checked against the other two.
    Hits(song, bubbles, "..x.......x.....|.....x..........", 84, {0, -1, 2});
    Hits(song, bubbles, "........x.......|..........x..x..", 91, {0, -1, 2});
    Hits(song, bubbles, "..............x.|.x..............", 79, {0, -1, 2});

    Bassline(song, Part(song, "bass", SubBass(), 0.5), "1-----------5-1-|1-------------7-", 31,
             {0, -1, 2});

    Hits(song, Part(song, "kick", Kick(0.4), 0.75), "x......x..x.....");
    TTrack &snare = Part(song, "snare", Snare(0.2), 0.35);
    snare.ReverbSend = 0.6;
    Hits(song, snare, "........X.......");
    Hits(song, Part(song, "shaker", Shaker(), 0.12), "o.g.x.g.o.g.x.g.");
    // The same Knock sound serves as a rim click at pitch 92 here and as the clave at 99 in
    // Fiesta.
    Hits(song, Part(song, "rim", Knock(), 0.12), "......x........x", 92);
    return song;
}

// A street party: piano montuno, tumbao bass, clave, congas and cowbell.
TSong Fiesta()
{
    TSong song("Fiesta", 100, 16, 6);
    song.Genre = kLatin;
    song.ReverbSize = 0.45;
    // Only 8 beats long, so it comes round eight times in the 64-beat loop.
    song.SetProgression({{"C", 2}, {"F", 2}, {"G", 2}, {"F", 2}});
    // With the swing at 0 the grid has no effect; this feel only widens the random timing from 4
    // to 6 milliseconds.
    const TFeel loose{0, 0.5, 0.006};

    TTrack &piano = Part(song, "piano", Piano(1.0), 0.1, loose);
    piano.ReverbSend = 0.2;
    Chords(song, piano, "x.xx.x.x|.x.x.xx.", {60, 77, 3}, {0, -1, 2});
    // The left hand, on the same track: it strikes on the same steps as the chords above, in a
    // range exactly an octave lower, 48 to 65 against 60 to 77. A change to one rhythm has to be
    // made in both.
    Arpeggio(song, piano, "3.33.3.3|.3.3.33.", {48, 65, 3}, {0, -1, 2});

    Bassline(song, Part(song, "bass", UprightBass(), 1.0, loose), "1-----n-----5---", 33);

    TTrack &brass = Part(song, "brass", Brass(), 0.05);
    brass.ReverbSend = 0.3;
    Chords(song, brass, "x-.x-...........|......x-x-x-....", {60, 76, 3}, {8, 16, 2});

    // Two strokes, then three: the 2-3 son clave. Swapping the halves around the bar line would
    // turn it into 3-2.
    Hits(song, Part(song, "clave", Knock(), 0.2), "....x...x.......|x.....x.....x...", 99,
         {0, -1, 2});
    TTrack &conga = Part(song, "conga", Conga(), 0.18, loose);
    Hits(song, conga, "g.g.x.g.g.g.x.x.", 62);
    // The low drum joins the high one on steps 12 and 14, where both patterns strike and the two
    // voices add up.
    Hits(song, conga, "............x.x.", 55);
    Hits(song, Part(song, "cowbell", Cowbell(), 0.2, loose), "x...o.x.x...o.x.", 74);
    Hits(song, Part(song, "guiro", Shaker(), 0.12, loose), "x.ox.ox.x.ox.ox.");
    Hits(song, Part(song, "kick", Kick(0.25), 0.55), "x.........x.....");
    Hits(song, Part(song, "timbales", Timbale(), 0.3), "........x.xxx.x.", 72, {15, 16});
    Hits(song, Part(song, "crash", Crash(), 0.1), "X...............", 60, {0, -1, 16});
    return song;
}

// Confident and driving, for business: string ostinato, pulsing bass, a
// four-on-the-floor beat that pumps the pad.
TSong PowerBroker()
{
    TSong song("Power Broker", 124, 16, 7);
    song.Genre = kDance;
    // Seven chords of 4 beats and two of 2 make 32 beats, so the progression is heard twice. The
    // suspended E7 resolves to E, which leads back to A minor.
    song.SetProgression({{"Am", 4},
                         {"F", 4},
                         {"C", 4},
                         {"G", 4},
                         {"Am", 4},
                         {"F", 4},
                         {"Dm", 4},
                         {"E7sus4", 2},
                         {"E", 2}});

    TTrack &ostinato = Part(song, "ostinato", StaccatoStrings(), 0.1);
    ostinato.ReverbSend = 0.25;
    Arpeggio(song, ostinato, "0.102.100.102.10", {57, 76, 3});

    TTrack &pad = Part(song, "pad", Strings(), 0.08);
    pad.Pump = 0.6;
    pad.ReverbSend = 0.3;
    Chords(song, pad, "x---------------", {52, 72, 4});

    TTrack &piano = Part(song, "piano", Piano(0.7), 0.1);
    piano.ReverbSend = 0.4;
    piano.EchoSend = 0.3;
    Arpeggio(song, piano, "4-------3---2---", {64, 84, 3}, {8, 16});

    TTrack &bass = Part(song, "bass", SynthBass(0.8), 0.45);
    bass.Pump = 0.4;
    Bassline(song, bass, "1.1.1.1.1.1.1.1.", 33);

    Hits(song, Part(song, "kick", Kick(0.3), 0.65), "x...x...x...x...");
    TTrack &clap = Part(song, "clap", Clap(), 0.3);
    clap.ReverbSend = 0.3;
    Hits(song, clap, "....x.......x...");
    Hits(song, Part(song, "hat", OpenHat(), 0.1), "..x...x...x...x.");
    Hits(song, Part(song, "shaker", Shaker(), 0.1), "xoxoxoxoxoxoxoxo");
    Hits(song, Part(song, "crash", Crash(), 0.12), "X...............", 60, {0, -1, 8});
    return song;
}

// Sweet soul-funk in E dorian: clavinet on the sixteenths, a busy bass,
// tight drums with ghost notes, horns answering in the last bars.
TSong SoGood()
{
    TSong song("So Good", 100, 16, 8);
    song.Genre = kFunk;
    song.ReverbSize = 0.4;
    // Six chords of 8 beats take up the first 12 bars and four of 4 beats the last 4, 64 beats in
    // all. The horns' bars, 12 to 16, match that faster ending, so a change to these lengths
    // affects where they should enter.
    song.SetProgression({{"Em9", 8},
                         {"A13", 8},
                         {"Em9", 8},
                         {"A13", 8},
                         {"Em9", 8},
                         {"A13", 8},
                         {"Cmaj9", 4},
                         {"Bm7", 4},
                         {"Am9", 4},
                         {"B7#9", 4}});
    // Every second sixteenth comes 0.08 of a step late: 0.02 beats, or 12 milliseconds at 100
    // beats a minute. The looseness is the usual 4 milliseconds.
    const TFeel pocket{0.08, 0.25, 0.004};

    TTrack &clav = Part(song, "clav", Clavinet(), 0.1, pocket);
    Chords(song, clav, "x.xx.x..x.x..xx.", {59, 74, 3}, {});

    TTrack &keys = Part(song, "keys", ElectricPiano(0.7), 0.1, pocket);
    keys.ReverbSend = 0.3;
    Chords(song, keys, "x-----------....", {52, 71, 4});

    TTrack &horns = Part(song, "horns", Brass(), 0.06, pocket);
    horns.ReverbSend = 0.3;
    Chords(song, horns, "......x-..x-....", {62, 79, 3}, {12, 16});

    Bassline(song, Part(song, "bass", SynthBass(), 0.5, pocket), "1--1-.5.8.7.5-3.", 28);

    Hits(song, Part(song, "kick", Kick(0.25), 0.8, pocket), "x..x..x...x..x..");
    TTrack &snare = Part(song, "snare", Snare(0.14), 0.42, pocket);
    snare.ReverbSend = 0.15;
    Hits(song, snare, "....x..g.g..x..g");
    // Leaves step 14 free, just where the open hat below strikes. The two are separate tracks and
    // nothing here cuts one off when the other plays, so the gap has to be kept by hand.
    Hits(song, Part(song, "hat", ClosedHat(), 0.2, pocket), "xoxoxoxoxoxoxo.o");
    Hits(song, Part(song, "open hat", OpenHat(), 0.08, pocket), "..............x.");
    return song;
}

// Across the border: strummed acoustic guitar, boom-chick bass, a brushed
// train beat, and later a nylon guitar and an accordion in thirds.
TSong SouthernBorder()
{
    TSong song("Southern Border", 112, 16, 9);
    song.Genre = kCountry;
    song.ReverbSize = 0.45;
    // 32 beats, heard twice. D at the end leads back to G both in the middle and where the loop
    // closes.
    song.SetProgression({{"G", 8}, {"C", 8}, {"D", 8}, {"G", 4}, {"D", 4}});
    // Unlike the feel of the same name in Fiesta, this one swings: 0.06 of a sixteenth, about 8
    // milliseconds.
    const TFeel loose{0.06, 0.25, 0.006};

    TTrack &strum = Part(song, "strum", AcousticGuitar(), 0.12, loose);
    strum.ReverbSend = 0.2;
    // The empty braces only hold their argument's place so that the last one can be given.
    Chords(song, strum, "x...x.o.x.o.x.o.", {52, 71, 5}, {}, 0.011);

    TTrack &nylon = Part(song, "nylon", NylonGuitar(), 0.13, loose);
    nylon.ReverbSend = 0.3;
    Arpeggio(song, nylon, "0-2-1-3-2-1-3-2-", {55, 76, 3}, {8, 16});

    TTrack &accordion = Part(song, "accordion", Reed(), 0.015, loose);
    accordion.ReverbSend = 0.3;
    Arpeggio(song, accordion, "1-------2---1---|2-------3---2---", {64, 79, 3}, {8, 16, 2});
    // The second voice of the pair: the same rhythm with each digit one lower, 0 1 0 1 2 1 under 1
    // 2 1 2 3 2, in the same range. The two lines have to be edited together to keep moving in
    // parallel.
    Arpeggio(song, accordion, "0-------1---0---|1-------2---1---", {64, 79, 3}, {8, 16, 2});

    Bassline(song, Part(song, "bass", UprightBass(), 0.75, loose),
             "1-------5-------|1-------f-------", 31, {0, -1, 2});

    Hits(song, Part(song, "kick", Kick(0.25), 0.5), "x.......x.......");
    Hits(song, Part(song, "brush", Brush(), 0.12, loose), "oggoXggooggoXggo");
    Hits(song, Part(song, "tambourine", Tambourine(), 0.08, loose), "..o...x...o...x.", 60,
         {8, 16});
    return song;
}

// Club house: four on the floor, off-beat hats and bass, chord stabs that
// pump, and a spinning arpeggio whose filter opens through the loop.
TSong Spinnin()
{
    TSong song("Spinnin", 124, 16, 10);
    song.Genre = kHouse;
    song.EchoBeats = 0.75;
    // 16 beats, so the four chords come round four times.
    song.SetProgression({{"Fm9", 4}, {"Dbmaj9", 4}, {"Bbm9", 4}, {"Eb9", 4}});

    TTrack &stabs = Part(song, "stabs", PluckSynth(900), 0.12);
    stabs.Pump = 0.5;
    stabs.EchoSend = 0.35;
    stabs.ReverbSend = 0.25;
    Chords(song, stabs, "..x...x..x...x..", {56, 75, 4});

    TTrack &pad = Part(song, "pad", WarmPad(900), 0.08);
    pad.Pump = 0.7;
    pad.ReverbSend = 0.3;
    Chords(song, pad, "x---------------", {53, 72, 4});

    // Only the fields named below are changed; the others keep the values a new TSynthPatch starts
    // with.
    TSynthPatch spin;
    spin.Wave1 = TWave::Square;
    spin.Cutoff = 500;
    spin.Q = 2.0;
    spin.SweepOctaves = 2.5;
    spin.EnvOctaves = 1.0;
    spin.FilterEnv = {0.001, 0.08, 0, 0.05};
    spin.AmpEnv = {0.002, 0.15, 0.2, 0.06};
    TTrack &arp = Part(song, "spin", std::make_shared<TSynth>(spin), 0.06);
    arp.Pump = 0.5;
    arp.EchoSend = 0.3;
    Arpeggio(song, arp, "0123012301230123", {65, 84, 4});

    TTrack &bass = Part(song, "bass", SynthBass(0.5), 0.5);
    // The notes begin on steps 2, 6, 10 and 14, halfway between the kicks on 0, 4, 8 and 12 and
    // together with the open hat. The last of each bar jumps to the octave.
    Bassline(song, bass, "..1-..1-..1-..8-", 29);

    Hits(song, Part(song, "kick", Kick(0.3), 0.7), "x...x...x...x...");
    TTrack &clap = Part(song, "clap", Clap(), 0.3);
    clap.ReverbSend = 0.3;
    Hits(song, clap, "....x.......x...");
    Hits(song, Part(song, "open hat", OpenHat(), 0.12), "..x...x...x...x.");
    Hits(song, Part(song, "shaker", Shaker(), 0.09), "xoxoxoxoxoxoxoxo");
    Hits(song, Part(song, "riser", Riser(), 0.1), "x---------------", 60, {15, 16});
    Hits(song, Part(song, "crash", Crash(), 0.1), "X...............", 60, {0, -1, 16});
    return song;
}

// A quietly witty blues shuffle for the waiting room: organ, walking bass,
// brushes and ride, a vibraphone musing in the second chorus.
TSong TheDoctorIsIn()
{
    TSong song("The Doctor Is In", 100, 12, 11);
    song.Genre = kBlues;
    song.ReverbSize = 0.5;
    // The twelve-bar blues with the change to the fourth chord already in bar 2. The lengths add
    // up to 48 beats, one chorus for the whole loop, and C7 in the last bar turns it back to F7.
    song.SetProgression({{"F7", 4},
                         {"Bb7", 4},
                         {"F7", 8},
                         {"Bb7", 8},
                         {"F7", 8},
                         {"C7", 4},
                         {"Bb7", 4},
                         {"F7", 4},
                         {"C7", 4}});
    // Moves the off-beat eighth from 0.5 to 0.667 of a beat, the last third of a triplet, which is
    // 100 milliseconds later at this tempo. The 1.0 matters: 1 / 3 in integers would be 0 and
    // remove the swing.
    const TFeel shuffle{1.0 / 3, 0.5, 0.006};

    TTrack &organ = Part(song, "organ", JazzOrgan(), 0.1, shuffle);
    organ.ReverbSend = 0.25;
    Chords(song, organ, "x-----x-.......x|----..x-....x-..", {53, 70, 4}, {0, -1, 2});

    TTrack &vibes = Part(song, "vibes", Vibraphone(), 0.035, shuffle);
    vibes.ReverbSend = 0.4;
    Arpeggio(song, vibes, "......3-2-......|..4-3-..1-......", {65, 84, 4}, {0, -1, 2});

    // The bass gets its own feel: no swing, and with 8 milliseconds the loosest timing of all the
    // loops' parts.
    Bassline(song, Part(song, "bass", UprightBass(), 0.8, {0, 0.5, 0.008}), "1356865a", 29,
             {0, -1, 2});

    Hits(song, Part(song, "ride", Ride(), 0.12, shuffle), "x.xxx.xx");
    Hits(song, Part(song, "hat", ClosedHat(), 0.12, shuffle), "..x...x.");
    Hits(song, Part(song, "brush", Brush(), 0.16, shuffle), "....x.......x...");
    Hits(song, Part(song, "kick", Kick(0.3), 0.35, shuffle), "x.g.x.g.");
    return song;
}

// Wow: bright brass stabs over octave bass, a funky muted guitar and a
// dance beat, with a riser that throws the end back to the start.
TSong Wowww()
{
    // 64 beats at 128 a minute last exactly 30 seconds. The 16-beat progression below is heard
    // four times, its last bar split between Eb and F to lead back to Bb.
    TSong song("Wowww!", 128, 16, 12);
    song.Genre = kPop;
    song.SetProgression({{"Bb", 4}, {"F", 4}, {"Gm7", 4}, {"Eb", 2}, {"F", 2}});

    TTrack &brass = Part(song, "brass", Brass(), 0.07);
    brass.ReverbSend = 0.3;
    Chords(song, brass, "x-.x-.x.....x-..|..........x-.x-.", {58, 77, 4}, {0, -1, 2});

    // A muted guitar has no preset either, so it is a TPluck with its own patch, its values again
    // given by position.
    TTrack &guitar = Part(song, "guitar",
                          std::make_shared<TPluck>(TPluckPatch{0.7, 0.4, 0.05, 3500, 0.15}), 0.2);
    guitar.ReverbSend = 0.15;
    Chords(song, guitar, "..x...x...x.x.x.", {60, 74, 3}, {}, 0.006);

    TTrack &synth = Part(song, "synth", PluckSynth(1200), 0.06);
    synth.EchoSend = 0.4;
    Arpeggio(song, synth, "0.1.2.1.3.2.1.2.", {65, 84, 3}, {8, 16});

    Bassline(song, Part(song, "bass", SynthBass(1.0), 0.4), "1-8-1-8-1-8-1-8-", 29);

    Hits(song, Part(song, "kick", Kick(0.28), 0.85), "x...x...x...x...");
    TTrack &snare = Part(song, "snare", Snare(0.15), 0.4);
    snare.ReverbSend = 0.3;
    Hits(song, snare, "....x.......x...");
    Hits(song, Part(song, "hat", ClosedHat(), 0.13), "xoxoxoxoxoxoxoxo");
    Hits(song, Part(song, "tambourine", Tambourine(), 0.1), "..x...x...x...x.");
    // Placed in the last bar, so on repeat it runs straight into the crash on the first beat;
    // anything still sounding at the end is wrapped to the start by RenderTrack.
    Hits(song, Part(song, "riser", Riser(), 0.14), "x---------------", 60, {15, 16});
    Hits(song, Part(song, "crash", Crash(), 0.13), "X...............", 60, {0, -1, 8});
    return song;
}

} // namespace

// Builds the song anew on each call and returns it unrendered, so a caller may still adjust its
// fields before Render. A TSong can be moved but not copied, since it owns its tracks through
// unique pointers.
TSong MakeLoop(int number)
{
    switch (number) {
    case 1:
        return AboveTheClouds();
    case 2:
        return CitysideView();
    case 3:
        return ClassicalRock();
    case 4:
        return Definitely();
    case 5:
        return DivingDown();
    case 6:
        return Fiesta();
    case 7:
        return PowerBroker();
    case 8:
        return SoGood();
    case 9:
        return SouthernBorder();
    case 10:
        return Spinnin();
    case 11:
        return TheDoctorIsIn();
    case 12:
        return Wowww();
    default:
        // Loops are counted from 1, so 0 and 13 both end up here.
        throw std::out_of_range("no loop " + std::to_string(number));
    }
}

} // namespace loopgen
