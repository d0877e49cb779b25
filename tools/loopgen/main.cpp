// loopgen: renders the wizard's twelve background loops and their titles.
//
//   loopgen OUTDIR          writes sound1.mp3 .. sound12.mp3 and name1.txt ..
//   loopgen --wav OUTDIR    also writes the rendered sound<N>.wav, for listening
//   loopgen --check DIR     renders again and compares with the files in DIR
//   loopgen --levels        prints each loop's track balance, writes nothing
//   --only N                limits any of these to loop N

#include "Mp3File.h"
#include "Songs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

using namespace loopgen;

namespace
{

// Settings from the command line. Only = 0 stands for every loop, since loop numbers start at 1;
// Dir may stay empty only together with Levels.
struct TOptions {
    bool Wav = false;
    bool Check = false;
    bool Levels = false;
    int Only = 0;
    QString Dir;
};

// A file that cannot be opened yields an empty array rather than an exception, so under --check a
// missing file is compared as if it were empty and the run goes on.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Throws when the file cannot be opened or takes fewer bytes than given; main catches this and
// ends the run with status 1.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void PrintLevels(const TSong &song)
{
    const TBuffer loop = song.Render();
    double peak = 0;
    for (double sample : loop)
        peak = std::max(peak, std::abs(sample));
    std::printf("%s: weighted level %.1f dB, peak %.3f\n", song.Title.c_str(),
                WeightedLevelDb(loop), peak);
    for (const auto &[name, db] : song.TrackLevels())
        std::printf("  %-10s %6.1f dB\n", name.c_str(), db);
}

// One loop: its files as the wizard carries them. Returns false when
// checking finds a difference.
bool MakeOne(int number, const TOptions &options)
{
    const TSong song = MakeLoop(number);
    const TBuffer samples = song.Render();
    const QByteArray title = QByteArray::fromStdString(song.Title);
    const QByteArray mp3 = LoopFile(samples, {title, song.Genre});
    const QDir dir(options.Dir);
    const QString mp3Path = dir.filePath(QStringLiteral("sound%1.mp3").arg(number));
    const QString namePath = dir.filePath(QStringLiteral("name%1.txt").arg(number));
    std::printf("%2d %-18s %5.1f s  %d bytes\n", number, song.Title.c_str(),
                samples.size() / double(kSampleRate), static_cast<int>(mp3.size()));
    // Checking returns before the WriteFile calls, so it leaves the directory as it was even when
    // --wav is given too. Both files are compared before returning, so one run names each that
    // differs.
    if (options.Check) {
        bool same = true;
        if (ReadFile(mp3Path) != mp3) {
            std::printf("   %s differs from what the generator makes\n", qPrintable(mp3Path));
            same = false;
        }
        if (ReadFile(namePath) != title) {
            std::printf("   %s differs from the title\n", qPrintable(namePath));
            same = false;
        }
        return same;
    }
    WriteFile(mp3Path, mp3);
    WriteFile(namePath, title);
    if (options.Wav)
        WriteFile(dir.filePath(QStringLiteral("sound%1.wav").arg(number)), WavFile(samples));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TOptions options;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        // An argument that matches no option is taken as the directory, and a later one replaces
        // an earlier one. --only also consumes the argument after it.
        if (args[i] == QLatin1String("--wav"))
            options.Wav = true;
        else if (args[i] == QLatin1String("--levels"))
            options.Levels = true;
        else if (args[i] == QLatin1String("--check"))
            options.Check = true;
        else if (args[i] == QLatin1String("--only") && i + 1 < args.size())
            options.Only = args[++i].toInt();
        else
            options.Dir = args[i];
    }
    if ((options.Dir.isEmpty() && !options.Levels) || options.Only < 0 ||
        options.Only > kLoopCount) {
        std::fprintf(
            stderr,
            "usage: loopgen [--wav | --check] [--only N] DIR | loopgen --levels [--only N]\n");
        return 2;
    }
    try {
        // The result of mkpath is not looked at: if the directory cannot be made, the first
        // WriteFile throws and reports the path.
        if (!options.Check && !options.Levels)
            QDir().mkpath(options.Dir);
        bool same = true;
        for (int number = 1; number <= kLoopCount; ++number) {
            if (options.Only != 0 && options.Only != number)
                continue;
            // MakeOne stands left of && so that it runs even after an earlier loop differed; with
            // same on the left, the short circuit would skip the remaining loops.
            if (options.Levels)
                PrintLevels(MakeLoop(number));
            else
                same = MakeOne(number, options) && same;
        }
        // same turns false only through --check, so 1 means a difference here. The handler below
        // also returns 1, for an exception, while 2 is kept for bad usage.
        return same ? 0 : 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "loopgen: %s\n", e.what());
        return 1;
    }
}
