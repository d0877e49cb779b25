// Voice polish on recorded human speech (Debian's asterisk-core-sounds-en-g722)
// made with sox into what a laptop's microphone gives: quiet, over room
// noise, with mains hum and a little room echo, 1.5 s before the first word
// and 2 s after the last. Each goes through `make` and the real lame with
// the defaults and with --denoise, and the package's MP3 is measured by
// libebur128 and by ffmpeg's ebur128 filter: the ends trimmed to a quarter
// of a second, nothing inside cut or gated to digital silence, the loudness
// and true peak on target; and, with noise reduction, quieter pauses with a
// steady floor, word onsets and ends kept, the hum gone.

#include "audio/VoicePolish.h"
#include "support/RunProgram.h"
#include "support/SpeechFixtures.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace speech;

namespace
{

constexpr double kLead = 1.5; // s before the first word
constexpr double kTail = 2.0; // s after the last
constexpr double kBlock = 0.01;

// The power of each 10 ms of `samples` (at `rate`), block i covering
// [i, i + 1) x 10 ms exactly.
std::vector<double> Envelope(const std::vector<double> &samples, quint32 rate)
{
    std::vector<double> power;
    for (size_t i = 0;; ++i) {
        const size_t a = size_t(double(i) * kBlock * rate);
        const size_t b = size_t(double(i + 1) * kBlock * rate);
        if (b > samples.size())
            break;
        double sum = 0;
        for (size_t k = a; k < b; ++k)
            sum += samples[k] * samples[k];
        power.push_back(sum / double(b - a));
    }
    return power;
}

double PowerDb(double power)
{
    return power > 0 ? 10 * std::log10(power) : -INFINITY;
}

// The mean power of blocks [from, to) in dB.
double MeanDb(const std::vector<double> &power, qint64 from, qint64 to)
{
    from = std::max<qint64>(0, from);
    to = std::min<qint64>(qint64(power.size()), to);
    double sum = 0;
    for (qint64 i = from; i < to; ++i)
        sum += power[size_t(i)];
    return to > from ? PowerDb(sum / double(to - from)) : NAN;
}

// Where (in blocks) `reference` lies in `out`: the shift of the best match
// of their loudness over time, within `most` blocks.
qint64 Shift(const std::vector<double> &out, const std::vector<double> &reference, qint64 most)
{
    const auto norm = [](const std::vector<double> &p) {
        std::vector<double> n;
        for (double x : p)
            n.push_back(std::sqrt(x));
        return n;
    };
    const std::vector<double> a = norm(out), b = norm(reference);
    qint64 best = 0;
    double bestSum = -1;
    for (qint64 s = 0; s <= most; ++s) {
        double sum = 0;
        for (size_t i = 0; i < b.size() && size_t(s) + i < a.size(); ++i)
            sum += a[size_t(s) + i] * b[i];
        if (sum > bestSum) {
            bestSum = sum;
            best = s;
        }
    }
    return best;
}

// The 10 ms stretches that hold only digital silence, from `from` to `to`
// seconds of `samples`.
int SilentBlocks(const std::vector<double> &samples, quint32 rate, double from, double to)
{
    int silent = 0;
    const size_t block = rate / 100;
    for (size_t at = size_t(from * rate); at + block <= std::min(samples.size(), size_t(to * rate));
         at += block)
        silent += std::all_of(samples.begin() + qint64(at), samples.begin() + qint64(at + block),
                              [](double x) { return x == 0; });
    return silent;
}

// The power of the 50 Hz tone in `samples` (Goertzel), dB of full scale.
double HumDb(const std::vector<double> &samples, quint32 rate)
{
    const double w = 2 * M_PI * 50 / rate;
    double s1 = 0, s2 = 0;
    for (double x : samples) {
        const double s0 = x + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
    return PowerDb(2 * power / (double(samples.size()) * double(samples.size())));
}

struct TRecording {
    const char *Name;
    QStringList Clips; // spoken one after the other, kPausedSeconds between
    double SpeechLufs; // the speech alone
    double NoiseUnder; // LU
    bool HumAndEcho;
    bool CheckDenoise;
};
constexpr double kPausedSeconds = 2.5;

class RealSpeech : public testing::TestWithParam<TRecording>
{
  protected:
    static void SetUpTestSuite()
    {
        Work = new QTemporaryDir;
        Maker = new TSpeechMaker(Work->path());
    }
    static void TearDownTestSuite()
    {
        delete Maker;
        delete Work;
    }
    static QTemporaryDir *Work;
    static TSpeechMaker *Maker;
};
QTemporaryDir *RealSpeech::Work = nullptr;
TSpeechMaker *RealSpeech::Maker = nullptr;

TEST_P(RealSpeech, IsTrimmedLevelledAndCleanedAsAVisitorHearsIt)
{
    const TRecording r = GetParam();
    const QString name = QString::fromLatin1(r.Name).replace(QLatin1Char(' '), QLatin1Char('-'));
    QString error;
    // The message: the clips with a pause between them, at its loudness.
    QStringList parts;
    for (const QString &clip : r.Clips) {
        if (!parts.isEmpty())
            parts << Maker->Silence(name + QStringLiteral("-pause"), kPausedSeconds, &error);
        parts << Maker->Recorded(name + QStringLiteral("-") + clip, clip, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }
    const QString dry = Maker->AtLoudness(
        name + QStringLiteral("-dry"),
        parts.size() == 1 ? parts[0] : Maker->Join(name + QStringLiteral("-joined"), parts, &error),
        r.SpeechLufs, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const double drySeconds = double(MonoSamples(dry).size()) / 48000;
    // In the room (its echo dies away within the 2 s after the last word),
    // with the silence around it; then the room's noise and hum under it.
    const QString spoken =
        r.HumAndEcho ? Maker->InARoom(name + QStringLiteral("-room"), dry, &error) : dry;
    const double spokenSeconds = double(MonoSamples(spoken).size()) / 48000;
    const QString clean =
        Maker->PaddedBy(name + QStringLiteral("-clean"), spoken, kLead,
                        kLead + kTail - (kLead + spokenSeconds - drySeconds), &error);
    const double seconds = kLead + drySeconds + kTail;
    const double noiseLufs = r.SpeechLufs - r.NoiseUnder;
    QStringList layers{
        clean, Maker->PinkNoise(name + QStringLiteral("-noise"), seconds, noiseLufs, &error)};
    if (r.HumAndEcho)
        layers << Maker->Hum(name + QStringLiteral("-hum"), seconds, r.SpeechLufs - 23, &error);
    const QString recording = Maker->MixAll(name, layers, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    // The recording as a laptop gave it.
    const TFfmpegLoudness given = FfmpegLoudness(recording);
    EXPECT_NEAR(given.Integrated, r.SpeechLufs, 1.0);

    const auto make = [&](const QString &variant, const QStringList &options) {
        const QString out = Maker->Path(name + QStringLiteral("-out-") + variant);
        const TProgramRun run =
            RunProgram(QStringList{QStringLiteral("make"), QStringLiteral("--voice"), recording,
                                   QStringLiteral("--out"), out, QStringLiteral("--quiet")} +
                       options);
        EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
        // Nothing to warn of: the target met, the ends told from the noise.
        EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
        return out + QStringLiteral("/Project1/VantorWebAudio.mp3");
    };
    const QString polished = make(QStringLiteral("default"), {});
    const QString denoised = make(QStringLiteral("denoise"), {QStringLiteral("--denoise")});

    // Where the speech lies in the recording, in 10 ms blocks: the pauses
    // are where the speech in its room lies 6 dB under the noise for 0.15 s
    // and more (30 ms at each side left out); the words' onsets and ends
    // where it rises 20 dB over the noise after a pause and last lies there
    // before one (the lead and the tail count as pauses).
    const std::vector<double> cleanPower = Envelope(MonoSamples(clean), 48000);
    const double noiseDb =
        MeanDb(Envelope(MonoSamples(Maker->Path(name + QStringLiteral("-noise.wav"))), 48000), 0,
               qint64(seconds / kBlock));
    const auto level = [&](qint64 b) { return PowerDb(cleanPower[size_t(b)]); };
    const qint64 speechEnd = qint64((kLead + drySeconds) / kBlock);
    std::vector<std::pair<qint64, qint64>> pauses; // blocks of the recording
    std::vector<qint64> onsets, ends;
    onsets.push_back(qint64(kLead / kBlock));
    for (qint64 b = qint64(kLead / kBlock); b < speechEnd;) {
        qint64 e = b;
        while (e < speechEnd && level(e) < noiseDb - 6)
            ++e;
        if (e - b >= 15 && e < speechEnd) {
            pauses.push_back({b + 3, e - 3});
            qint64 end = b, onset = e;
            while (end > 0 && level(end - 1) < noiseDb + 20)
                --end;
            while (onset < speechEnd && level(onset) < noiseDb + 20)
                ++onset;
            ends.push_back(end);
            onsets.push_back(onset);
        }
        b = e + 1;
    }
    qint64 last = speechEnd;
    while (last > 0 && level(last - 1) < noiseDb + 20)
        --last;
    ends.push_back(last);
    // The speech's last sound 3 dB over the noise (its echo counted), in s.
    qint64 audible = qint64(cleanPower.size());
    while (audible > 0 && level(audible - 1) < noiseDb + 3)
        --audible;
    const double audibleEnd = double(audible) * kBlock;
    const std::vector<double> dryPower = Envelope(MonoSamples(dry), 48000);

    struct TMade {
        std::vector<double> Samples;
        quint32 Rate = 0;
        std::vector<double> Power;
        double Lead = 0; // s before the speech
        double Tail = 0; // s after it
        // Blocks of the output where the recording's block b lies: b - Offset.
        qint64 Offset = 0;
    };
    const auto measure = [&](const QString &mp3) {
        SCOPED_TRACE(mp3.toStdString());
        TMade m;
        m.Samples = MonoSamples(mp3, &m.Rate);
        m.Power = Envelope(m.Samples, m.Rate);
        const qint64 shift = Shift(m.Power, dryPower, qint64(kLead / kBlock) + 20);
        m.Lead = double(shift) * kBlock;
        m.Tail = double(m.Samples.size()) / m.Rate - (audibleEnd - kLead + m.Lead);
        m.Offset = qint64(kLead / kBlock) - shift;
        // Trimmed to a quarter of a second at both ends, after the last of
        // the speech that rises over the noise (its echo in the room too:
        // where that dies away into the noise, a tenth of a second more).
        EXPECT_NEAR(m.Lead, kTrimMargin, 0.05);
        EXPECT_GE(m.Tail, kTrimMargin - 0.05);
        EXPECT_LE(m.Tail, kTrimMargin + (r.HumAndEcho ? 0.1 : 0.05));
        // Nothing inside gated to digital silence.
        EXPECT_EQ(SilentBlocks(m.Samples, m.Rate, m.Lead, m.Lead + drySeconds), 0);
        // On target, by both meters, under the peak ceiling.
        const TLoudness ours = FileLoudness(mp3);
        const TFfmpegLoudness theirs = FfmpegLoudness(mp3);
        EXPECT_TRUE(theirs.Error.isEmpty()) << theirs.Error.toStdString();
        EXPECT_NEAR(ours.Integrated, theirs.Integrated, 0.5);
        EXPECT_NEAR(ours.Integrated, kTargetLoudness, 1.0);
        EXPECT_NEAR(theirs.Integrated, kTargetLoudness, 1.0);
        EXPECT_LE(ours.TruePeak, kTruePeakCeiling);
        EXPECT_LE(theirs.TruePeak, kTruePeakCeiling + 0.1);
        return m;
    };
    const TMade plain = measure(polished);
    const TMade cleaned = measure(denoised);
    if (!r.CheckDenoise)
        return;

    // The noise in the pauses 12 dB lower at least, and steady: the
    // quietest and the loudest pause within 4 dB of each other.
    std::vector<double> floors;
    for (const auto &[a, b] : pauses) {
        SCOPED_TRACE(QStringLiteral("pause %1-%2 s").arg(a * kBlock).arg(b * kBlock).toStdString());
        const double before = MeanDb(plain.Power, a - plain.Offset, b - plain.Offset);
        const double after = MeanDb(cleaned.Power, a - cleaned.Offset, b - cleaned.Offset);
        EXPECT_LE(after, before - 12);
        floors.push_back(after);
    }
    // The ends kept before and after the speech are pauses too.
    floors.push_back(MeanDb(cleaned.Power, 2, qint64(cleaned.Lead / kBlock) - 5));
    floors.push_back(MeanDb(cleaned.Power,
                            qint64(cleaned.Power.size()) - qint64(cleaned.Tail / kBlock) + 10,
                            qint64(cleaned.Power.size()) - 2));
    EXPECT_LE(floors.back(),
              MeanDb(plain.Power, qint64(plain.Power.size()) - qint64(plain.Tail / kBlock) + 10,
                     qint64(plain.Power.size()) - 2) -
                  12);
    const auto [quietest, loudest] = std::minmax_element(floors.begin(), floors.end());
    EXPECT_LE(*loudest - *quietest, 4.0);

    // Word onsets and ends: their first and last 60 ms as loud as in the
    // voice not cleaned, within 1.5 dB. The two voices are matched to the
    // sample (where a word starts, a block's difference is decibels).
    ASSERT_EQ(cleaned.Rate, plain.Rate);
    const qint64 rate = plain.Rate;
    qint64 delta = 0;
    double best = -INFINITY;
    const qint64 around = qint64((plain.Lead + drySeconds / 2) * double(rate));
    for (qint64 d = -rate / 10; d <= rate / 10; ++d) {
        double sum = 0;
        for (qint64 i = around; i < around + rate && i + d < qint64(cleaned.Samples.size()); ++i)
            sum += plain.Samples[size_t(i)] * cleaned.Samples[size_t(i + d)];
        if (sum > best) {
            best = sum;
            delta = d;
        }
    }
    const auto rangeDb = [](const std::vector<double> &x, qint64 from, qint64 to) {
        double sum = 0;
        for (qint64 i = std::max<qint64>(0, from); i < std::min<qint64>(qint64(x.size()), to); ++i)
            sum += x[size_t(i)] * x[size_t(i)];
        return to > from ? PowerDb(sum / double(to - from)) : NAN;
    };
    // (Levelled each on its own, the cleaned voice may stand a little
    // higher as a whole: that is taken out.)
    const qint64 middle = qint64(double(plain.Lead) * double(rate));
    const double whole = rangeDb(cleaned.Samples, middle + delta,
                                 middle + delta + qint64(drySeconds * double(rate))) -
                         rangeDb(plain.Samples, middle, middle + qint64(drySeconds * double(rate)));
    EXPECT_NEAR(whole, 0, 1.0);
    const auto sameLevel = [&](qint64 from, qint64 to) {
        SCOPED_TRACE(QStringLiteral("%1-%2 s").arg(from * kBlock).arg(to * kBlock).toStdString());
        const qint64 a = qint64(double(from - plain.Offset) * kBlock * double(rate));
        const qint64 b = qint64(double(to - plain.Offset) * kBlock * double(rate));
        // Not weaker by more than 1.5 dB; a little louder where the
        // limiter took the voice with its noise down more.
        const double cleanDb = rangeDb(cleaned.Samples, a + delta, b + delta) - whole;
        const double plainDb = rangeDb(plain.Samples, a, b);
        EXPECT_GE(cleanDb, plainDb - 1.5);
        EXPECT_LE(cleanDb, plainDb + 2.0);
    };
    for (qint64 onset : onsets)
        sameLevel(onset, onset + 6);
    for (qint64 end : ends)
        sameLevel(end - 6, end);
    // The hum taken out.
    EXPECT_LE(HumDb(cleaned.Samples, cleaned.Rate), HumDb(plain.Samples, plain.Rate) - 20);
}

const QStringList kMessage{QStringLiteral("demo-moreinfo")};
const QStringList kLongPause{QStringLiteral("vm-intro"), QStringLiteral("demo-thanks")};

INSTANTIATE_TEST_SUITE_P(
    LaptopRecordings, RealSpeech,
    testing::Values(TRecording{"laptop", kMessage, -35, 26, true, true},
                    TRecording{"noise 15 dB under", kMessage, -35, 15, true, false},
                    TRecording{"noise 20 dB under", kMessage, -35, 20, true, false},
                    TRecording{"noise 30 dB under no hum or echo", kMessage, -35, 30, false, false},
                    TRecording{"quiet speaker", kMessage, -45, 22, true, false},
                    TRecording{"long pause inside", kLongPause, -35, 26, true, true}),
    [](const testing::TestParamInfo<TRecording> &param) {
        std::string name;
        for (const char *c = param.param.Name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

} // namespace
