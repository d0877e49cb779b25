// `VantorWebAudio make` when writing goes wrong, run as a user runs it: a
// full or nearly full disk (a small tmpfs the test mounts when it runs as
// root), a folder where a package file goes, two makes of one package at
// once, Ctrl+C or SIGTERM half way, a make killed outright. Whatever
// happens, the earlier package stays byte for byte and nothing of a failed
// one is left, in the output folder or in the temporary folder.

#include "common/TempDir.h"
#include "package/PackageFile.h"
#include "package/TextLines.h"
#include "support/AudioFiles.h"
#include "support/FolderSnapshot.h"
#include "support/RunProgram.h"
#include "support/TextFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/statvfs.h>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace
{

const std::string kStaging = ".VantorWebAudio-staging-";

// Waits for `done`, looking every few milliseconds, for at most a minute.
bool WaitFor(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 60000)
            return false;
        QThread::msleep(10);
    }
    return true;
}

// The processes whose command line mentions `text`.
QList<pid_t> ProcessesMentioning(const QString &text)
{
    QList<pid_t> found;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number || pid == getpid())
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (cmdline.open(QIODevice::ReadOnly) &&
            cmdline.readAll().contains(QFile::encodeName(text)))
            found << pid;
    }
    return found;
}

class MakeWritesTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(Root.isValid());
        Voice = Root.filePath(QStringLiteral("voice.wav"));
        ASSERT_TRUE(WriteToneWav(Voice, 48000, 1, 1.0));
        Out = Root.filePath(QStringLiteral("Sites"));
        // A private temporary folder of its own, so that what a run leaves
        // there is its own.
        OldRuntime = qgetenv("XDG_RUNTIME_DIR");
        UseRuntime(Root.filePath(QStringLiteral("runtime")));
    }

    void TearDown() override { qputenv("XDG_RUNTIME_DIR", OldRuntime); }

    void UseRuntime(const QString &runtime)
    {
        ASSERT_TRUE(QDir().mkpath(runtime));
        ASSERT_TRUE(
            QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        Runtime = runtime;
    }

    QStringList MakeArgs(const QString &voice, const QStringList &options) const
    {
        return QStringList{QStringLiteral("make"), QStringLiteral("--voice"), voice,
                           QStringLiteral("--out"), Out} +
               options;
    }

    TProgramRun Make(const QStringList &options, const QString &voice = {}) const
    {
        return RunProgram(MakeArgs(voice.isEmpty() ? Voice : voice, options));
    }

    // What this program keeps in the private temporary folder.
    QStringList TempLeftovers() const
    {
        return QDir(GetTempDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // A voice of 32-bit float samples, which is converted in the temporary
    // folder before the encoder gets it.
    QString FloatVoice(const QString &name, double seconds) const
    {
        const QString path = Root.filePath(name);
        EXPECT_EQ(RunTool(QStringLiteral("sox"),
                          {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"),
                           QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-e"),
                           QStringLiteral("floating-point"), QStringLiteral("-b"),
                           QStringLiteral("32"), path, QStringLiteral("synth"),
                           QString::number(seconds), QStringLiteral("sine"), QStringLiteral("300")})
                      .Status,
                  0);
        return path;
    }

    // Starts a make of a long voice that is converted first, and waits until
    // the encoder writes the voice: then the converted copy, the staging
    // folder and the encoder all exist.
    void StartLongMake(QProcess &make)
    {
        const QString voice = FloatVoice(QStringLiteral("long.wav"), 300.0);
        make.start(ProgramPath(), MakeArgs(voice, {}));
        ASSERT_TRUE(make.waitForStarted());
        ASSERT_TRUE(WaitFor([&] {
            QDirIterator it(Out, {QStringLiteral("VantorWebAudio.mp3")}, QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
            return (it.hasNext() && QFileInfo(it.next()).size() > 0) ||
                   make.state() == QProcess::NotRunning;
        }));
        ASSERT_EQ(make.state(), QProcess::Running) << make.readAllStandardError().toStdString();
        ASSERT_FALSE(TempLeftovers().isEmpty()) << "no converted voice";
    }

    QTemporaryDir Root;
    QString Voice;
    QString Out;
    QString Runtime;
    QByteArray OldRuntime;
};

} // namespace

// A folder that stands where a package file goes is found before anything
// is encoded or written: the earlier package and what the owner keeps in
// that folder stay as they were.
TEST_F(MakeWritesTest, AFolderWhereAPackageFileGoesIsRefusedBeforeAnythingIsWritten)
{
    ASSERT_EQ(Make({}).Status, 0);
    const QString setupXml = Out + QStringLiteral("/Project1/setup.xml");
    ASSERT_TRUE(QFile::remove(setupXml));
    ASSERT_TRUE(QDir().mkpath(setupXml));
    QFile kept(setupXml + QStringLiteral("/kept.txt"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("the owner's");
    kept.close();
    const TFolderSnapshot before = SnapshotOf(Out);

    const TProgramRun run = Make({QStringLiteral("--loop"), QStringLiteral("2")});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, QStringLiteral("VantorWebAudio make: Cannot create file \"%1\": Is a "
                                      "directory\n")
                           .arg(setupXml));
    EXPECT_EQ(SnapshotOf(Out), before);
}

// An output folder given relative to the working folder is written there,
// and named in messages as it was given.
TEST_F(MakeWritesTest, ARelativeOutputFolderIsWrittenAndNamedAsGiven)
{
    const auto makeIn = [&](const QStringList &options) {
        QProcess make;
        make.setWorkingDirectory(Root.path());
        make.start(ProgramPath(),
                   QStringList{QStringLiteral("make"), QStringLiteral("--voice"), Voice,
                               QStringLiteral("--out"), QStringLiteral("Sites")} +
                       options);
        EXPECT_TRUE(make.waitForFinished(120000));
        return std::make_pair(make.exitCode(), QString::fromUtf8(make.readAllStandardError()));
    };
    auto [status, err] = makeIn({});
    ASSERT_EQ(status, 0) << err.toStdString();
    EXPECT_TRUE(QFileInfo(Out + QStringLiteral("/Project1/setup.xml")).isFile());
    EXPECT_TRUE(NamesStartingWith(SnapshotOf(Out), ".VantorWebAudio").empty());

    ASSERT_TRUE(QDir().mkpath(Out + QStringLiteral("/Promo/VantorWebAudio.js")));
    std::tie(status, err) = makeIn({QStringLiteral("--name"), QStringLiteral("Promo")});
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err, QStringLiteral("VantorWebAudio make: Cannot create file "
                                  "\"Sites/Promo/VantorWebAudio.js\": Is a directory\n"));
}

namespace
{

// A tmpfs of `kilobytes` mounted on a folder for the life of the object;
// Mounted() says whether it could be (only the superuser may mount).
class TTmpfs
{
  public:
    TTmpfs(const QString &where, int kilobytes, const QString &mode = QStringLiteral("0755"))
        : Where(where)
    {
        QDir().mkpath(where);
        if (geteuid() == 0)
            Mounted = RunTool(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=%1k,mode=%2").arg(kilobytes).arg(mode),
                               QStringLiteral("tmpfs"), where})
                          .Status == 0;
    }
    ~TTmpfs()
    {
        if (Mounted)
            RunTool(QStringLiteral("umount"), {QStringLiteral("-l"), Where});
    }
    bool IsMounted() const { return Mounted; }

  private:
    QString Where;
    bool Mounted = false;
};

// Fills the file system that holds `folder` with a file of the owner's,
// leaving about `leave` bytes free.
void FillLeaving(const QString &folder, qint64 leave)
{
    struct statvfs fs {
    };
    ASSERT_EQ(statvfs(QFile::encodeName(folder).constData(), &fs), 0);
    const qint64 free = qint64(fs.f_bfree) * qint64(fs.f_frsize);
    QFile filler(folder + QStringLiteral("/filler.bin"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'f');
    for (qint64 written = 0; written + block.size() <= free - leave; written += block.size())
        ASSERT_EQ(filler.write(block), block.size());
    filler.close();
}

struct TFullDiskCase {
    const char *Name;
    bool Earlier;        // an earlier package is there, made with the defaults
    QStringList Second;  // the make that meets the full disk
    double VoiceSeconds; // of the second make's voice
    qint64 Leave;        // bytes left free before it
    const char *Message; // after "make: ", %1 the output folder, %2 the voice; or none
};

void PrintTo(const TFullDiskCase &c, std::ostream *out)
{
    *out << c.Name;
}

class MakeOnAFullDiskTest : public MakeWritesTest, public testing::WithParamInterface<TFullDiskCase>
{
};

} // namespace

// The disk fills up while the package is written: the make fails with one
// line that names the file and the cause, the earlier package is as it was
// byte for byte, and no part of the new one is left, there or in the
// temporary folder.
TEST_P(MakeOnAFullDiskTest, LeavesTheEarlierPackageAndNoPartOfTheNew)
{
    const QString disk = Root.filePath(QStringLiteral("disk"));
    const TTmpfs tmpfs(disk, 2048);
    if (!tmpfs.IsMounted())
        GTEST_SKIP() << "mounting a small tmpfs needs the superuser";
    Out = disk + QStringLiteral("/Sites");
    if (GetParam().Earlier) {
        ASSERT_EQ(Make({}).Status, 0);
    }
    FillLeaving(disk, GetParam().Leave);
    const TFolderSnapshot before = SnapshotOf(disk);

    const QString voice = Root.filePath(QStringLiteral("second.wav"));
    ASSERT_TRUE(WriteToneWav(voice, 44100, 2, GetParam().VoiceSeconds));
    const TProgramRun run = Make(GetParam().Second, voice);
    EXPECT_EQ(run.Status, 1) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.startsWith(QStringLiteral("VantorWebAudio make: ")));
    EXPECT_EQ(run.Err.count(QLatin1Char('\n')), 1) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(QStringLiteral("No space left on device")))
        << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(QStringLiteral("\"") + Out)) << run.Err.toStdString();
    if (GetParam().Message) {
        EXPECT_EQ(run.Err, QStringLiteral("VantorWebAudio make: %1\n")
                               .arg(QString::fromUtf8(GetParam().Message).arg(Out, voice)));
    }
    EXPECT_FALSE(run.Err.contains(QStringLiteral(".VantorWebAudio-staging")))
        << run.Err.toStdString();
    EXPECT_TRUE(run.Out.isEmpty());
    EXPECT_EQ(SnapshotOf(disk), before);
    EXPECT_TRUE(TempLeftovers().isEmpty()) << TempLeftovers().join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Disks, MakeOnAFullDiskTest,
    testing::Values(
        // The new voice (about 320 KB) does not fit.
        TFullDiskCase{"remake_voice_does_not_fit",
                      true,
                      {QStringLiteral("--bitrate"), QStringLiteral("128"),
                       QStringLiteral("--stereo"), QStringLiteral("--sample-rate"),
                       QStringLiteral("44100")},
                      20.0,
                      96 * 1024,
                      "Cannot create file \"%1/Project1/VantorWebAudio.mp3\": No space left on "
                      "device (Unable to encode %2 to MP3: Error writing mp3 output)"},
        // Hardly anything fits: the movie, written while the encoder runs,
        // fails too.
        TFullDiskCase{"remake_movie_does_not_fit",
                      true,
                      {QStringLiteral("--bitrate"), QStringLiteral("128"),
                       QStringLiteral("--stereo"), QStringLiteral("--sample-rate"),
                       QStringLiteral("44100")},
                      20.0,
                      4 * 1024,
                      nullptr},
        // The loop (about 200 KB) is new and does not fit.
        TFullDiskCase{"remake_with_a_loop",
                      true,
                      {QStringLiteral("--loop"), QStringLiteral("1")},
                      1.0,
                      96 * 1024,
                      "Cannot create file \"%1/Project1/VantorWebAudio-loop.mp3\": No space left "
                      "on device"},
        // A new package on a full disk.
        TFullDiskCase{"new_package", false, {}, 1.0, 0, nullptr}),
    [](const testing::TestParamInfo<TFullDiskCase> &p) { return std::string(p.param.Name); });

// A temporary folder too full for the converted voice (an MP3 decoded for
// the encoder as it is, without polish): the message names the voice, the
// temporary folder and the cause, and nothing is left.
TEST_F(MakeWritesTest, AFullTemporaryFolderIsNamedWithTheCause)
{
    const QString runtime = Root.filePath(QStringLiteral("small-runtime"));
    const TTmpfs tmpfs(runtime, 64, QStringLiteral("0700"));
    if (!tmpfs.IsMounted())
        GTEST_SKIP() << "mounting a small tmpfs needs the superuser";
    UseRuntime(runtime);
    const QString voice = Root.filePath(QStringLiteral("voice.mp3"));
    ASSERT_EQ(RunTool(QStringLiteral("lame"), {QStringLiteral("--quiet"),
                                               FloatVoice(QStringLiteral("float.wav"), 2.0), voice})
                  .Status,
              0);
    const TProgramRun run =
        Make({QStringLiteral("--no-level"), QStringLiteral("--no-trim")}, voice);
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(
        run.Err.startsWith(QStringLiteral("VantorWebAudio make: The voice file \"%1\" could not be "
                                          "converted for the encoder: the "
                                          "copy in the temporary folder \"%2/vantorwebaudio/run-")
                               .arg(voice, runtime)))
        << run.Err.toStdString();
    EXPECT_TRUE(
        run.Err.endsWith(QStringLiteral("could not be written: No space left on device.\n")))
        << run.Err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Out));
    EXPECT_TRUE(TempLeftovers().isEmpty()) << TempLeftovers().join(' ').toStdString();
}

// A polished voice, or one converted from a WAV, goes to the encoder as it
// is made, through a FIFO: a temporary folder with no room for a copy of it
// does not stop the package, and the voice is the one a file would give.
TEST_F(MakeWritesTest, AStreamedVoiceNeedsNoRoomInTheTemporaryFolder)
{
    const QString voice = FloatVoice(QStringLiteral("float.wav"), 2.0);
    const TProgramRun roomy = Make({}, voice);
    ASSERT_EQ(roomy.Status, 0) << roomy.Err.toStdString();
    const QByteArray expected =
        ReadFile(JoinPath(Out, QStringLiteral("Project1/VantorWebAudio.mp3")));
    ASSERT_FALSE(expected.isEmpty());
    QDir(Out).removeRecursively();

    const QString runtime = Root.filePath(QStringLiteral("small-runtime"));
    const TTmpfs tmpfs(runtime, 64, QStringLiteral("0700"));
    if (!tmpfs.IsMounted())
        GTEST_SKIP() << "mounting a small tmpfs needs the superuser";
    UseRuntime(runtime);
    const TProgramRun run = Make({}, voice);
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(ReadFile(JoinPath(Out, QStringLiteral("Project1/VantorWebAudio.mp3"))), expected);
    EXPECT_TRUE(TempLeftovers().isEmpty()) << TempLeftovers().join(' ').toStdString();
}

// Two makes of one package at once both succeed, and the package is then
// the whole package of one of them, never a mix of both.
TEST_F(MakeWritesTest, TwoMakesOfOnePackageAtOnceLeaveOneWholePackage)
{
    // Alike enough to take the same time, so that their writes meet.
    const QString otherVoice = Root.filePath(QStringLiteral("other.wav"));
    ASSERT_TRUE(WriteToneWav(otherVoice, 44100, 1, 1.0));
    const QStringList first =
        MakeArgs(Voice, {QStringLiteral("--color"), QStringLiteral("#112233"),
                         QStringLiteral("--jump-url"), QStringLiteral("https://example.com/a"),
                         QStringLiteral("--loop"), QStringLiteral("5")});
    const QStringList second =
        MakeArgs(otherVoice,
                 {QStringLiteral("--color"), QStringLiteral("#445566"), QStringLiteral("--design"),
                  QStringLiteral("4"), QStringLiteral("--loop"), QStringLiteral("3")});
    // Each one's package, made alone.
    std::vector<TFolderSnapshot> alone;
    for (const QStringList &args : {first, second}) {
        ASSERT_EQ(RunProgram(args).Status, 0);
        alone.push_back(SnapshotOf(Out));
        QDir(Out).removeRecursively();
    }

    for (int round = 0; round < 16; ++round) {
        QProcess a, b;
        a.start(ProgramPath(), first);
        b.start(ProgramPath(), second);
        ASSERT_TRUE(a.waitForFinished(120000) && b.waitForFinished(120000));
        EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
        EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
        const TFolderSnapshot result = SnapshotOf(Out);
        EXPECT_TRUE(result == alone[0] || result == alone[1]) << "round " << round;
        if (HasFailure())
            break;
    }
}

namespace
{

class MakeInterruptedTest : public MakeWritesTest, public testing::WithParamInterface<int>
{
};

} // namespace

// Ctrl+C or SIGTERM half way: the make stops the encoder, removes its
// staging folder and its converted voice, says so, and ends by the signal.
TEST_P(MakeInterruptedTest, RemovesWhatItMadeAndEndsByTheSignal)
{
    QProcess make;
    StartLongMake(make);
    ASSERT_EQ(kill(pid_t(make.processId()), GetParam()), 0);
    ASSERT_TRUE(make.waitForFinished(60000));
    EXPECT_EQ(make.exitStatus(), QProcess::CrashExit); // ended by the signal
    const QString err = QString::fromUtf8(make.readAllStandardError());
    EXPECT_EQ(err, QStringLiteral("VantorWebAudio make: %1: nothing was written, and what was "
                                  "made so far has been removed.\n")
                       .arg(GetParam() == SIGINT ? QStringLiteral("Interrupted (Ctrl+C)")
                                                 : QStringLiteral("Stopped by SIGTERM")));
    EXPECT_FALSE(QFileInfo::exists(Out));
    EXPECT_TRUE(TempLeftovers().isEmpty()) << TempLeftovers().join(' ').toStdString();
    EXPECT_TRUE(ProcessesMentioning(Out).isEmpty()) << "the encoder runs on";
}

INSTANTIATE_TEST_SUITE_P(Signals, MakeInterruptedTest, testing::Values(SIGINT, SIGTERM),
                         [](const testing::TestParamInfo<int> &p) {
                             return std::string(p.param == SIGINT ? "SIGINT" : "SIGTERM");
                         });

// A make killed outright cleans up nothing; the next make removes what it
// left, in the output folder and in the temporary folder.
TEST_F(MakeWritesTest, WhatAKilledMakeLeftIsRemovedByTheNext)
{
    QProcess make;
    StartLongMake(make);
    make.kill();
    ASSERT_TRUE(make.waitForFinished());
    // The encoder it started runs on by itself; it is stopped here, as it
    // would end by itself.
    for (const pid_t orphan : ProcessesMentioning(Out))
        kill(orphan, SIGKILL);
    ASSERT_TRUE(WaitFor([&] { return ProcessesMentioning(Out).isEmpty(); }));
    ASSERT_FALSE(NamesStartingWith(SnapshotOf(Out), kStaging).empty());
    ASSERT_FALSE(TempLeftovers().isEmpty());

    ASSERT_EQ(Make({}).Status, 0);
    EXPECT_TRUE(NamesStartingWith(SnapshotOf(Out), kStaging).empty());
    EXPECT_TRUE(NamesStartingWith(SnapshotOf(Out), ".VantorWebAudio").empty());
    EXPECT_TRUE(TempLeftovers().isEmpty()) << TempLeftovers().join(' ').toStdString();
}
