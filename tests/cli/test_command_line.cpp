// The program's command line, run as a user runs it: a separate process
// without a display; the wizard it starts, up to its first paint; and the
// program run from a copy of the build.

#include "support/AudioFiles.h"
#include "support/FirstPaint.h"
#include "support/RunProgram.h"
#include "updateprompt/VirtualDisplay.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

TEST(CommandLine, HelpAndVersionWorkWithoutDisplay)
{
    const TProgramRun help = RunProgram({QStringLiteral("--help")});
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Out.contains(QStringLiteral("Usage: VantorWebAudio")))
        << help.Out.toStdString();
    EXPECT_TRUE(help.Out.contains(QStringLiteral("xvfb-run")));

    const TProgramRun version = RunProgram({QStringLiteral("--version")});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, QStringLiteral("VantorWebAudio " VWA_VERSION "\n"));
}

// Each verb answers --help (or -h first) with its own usage and options on
// standard output, without doing its work, and exits 0.
TEST(CommandLine, EachVerbAnswersHelp)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString out = root.filePath(QStringLiteral("site"));
    const struct {
        QStringList Args;
        const char *Usage;
    } cases[] = {
        {{"make", "--help"},
         "Usage: VantorWebAudio make (--voice FILE --out FOLDER | --from PACKAGE)"},
        {{"make", "--voice", "missing.wav", "--out", out, "--help"},
         "Usage: VantorWebAudio make (--voice FILE"},
        {{"make", "-h"}, "Usage: VantorWebAudio make (--voice FILE"},
        {{"probe", "--help"}, "Usage: VantorWebAudio probe FILE..."},
        {{"swf-info", "--help"}, "Usage: VantorWebAudio swf-info FILE"},
        {{"swf-stage", "-h"}, "Usage: VantorWebAudio swf-stage FILE WIDTH HEIGHT"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Args.join(QLatin1Char(' ')).toStdString());
        const TProgramRun run = RunProgram(c.Args);
        EXPECT_EQ(run.Status, 0);
        EXPECT_TRUE(run.Out.startsWith(QLatin1String(c.Usage))) << run.Out.toStdString();
        EXPECT_TRUE(run.Out.contains(QStringLiteral("\n  --help ")));
        EXPECT_EQ(run.Err, QString());
    }
    EXPECT_FALSE(QFileInfo::exists(out));

    // make's help describes every option its usage line names.
    const QString help = RunProgram({QStringLiteral("make"), QStringLiteral("--help")}).Out;
    const QString usage = help.section(QLatin1Char('\n'), 0, 0);
    const QString options = help.section(QStringLiteral("\nOptions:\n"), 1);
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("--[a-z-]+")).globalMatch(usage);
    int named = 0;
    for (; it.hasNext(); ++named) {
        const QString option = it.next().captured();
        EXPECT_TRUE(options.contains(QStringLiteral("\n  ") + option + QLatin1Char(' ')) ||
                    options.startsWith(QStringLiteral("  ") + option + QLatin1Char(' ')))
            << option.toStdString();
    }
    EXPECT_GE(named, 20);
}

TEST(CommandLine, UnknownVerbIsAUsageError)
{
    const TProgramRun run = RunProgram({QStringLiteral("frobnicate")});
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("frobnicate"))) << run.Err.toStdString();
    EXPECT_EQ(run.Err.count(QLatin1Char('\n')), 1);
}

TEST(CommandLine, WizardWithoutDisplayExplainsWhatToDo)
{
    const TProgramRun run = RunProgram({});
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("xvfb-run"))) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(QStringLiteral("--help")));
}

// Without a verb the program loads the wizard module and shows the window;
// the program itself does without the widget and sound libraries, so the
// command line starts quickly. The window paints before anything it does not
// draw is loaded (the sound and web modules, OpenGL's driver, image
// plugins): on an X display (xcb, what users have) and offscreen.
TEST(CommandLine, WizardComesFromItsModule)
{
    TVirtualDisplay display;
    ASSERT_FALSE(display.Name.isEmpty()) << "Xvfb did not start";
    for (const auto &[platform, on] : {std::pair(QStringLiteral("xcb"), display.Name),
                                       std::pair(QStringLiteral("offscreen"), QString())}) {
        SCOPED_TRACE(platform.toStdString());
        const TProgramRun wizard = RunWizardToFirstPaint(QStringLiteral(VWA_PROGRAM), platform, on);
        EXPECT_EQ(wizard.Status, 0) << wizard.Err.right(2000).toStdString();
        EXPECT_EQ(wizard.Out, QStringLiteral("first paint\n"));
        EXPECT_TRUE(wizard.Err.contains(QStringLiteral("libvwa_wizard.so")));
        EXPECT_TRUE(
            wizard.Err.contains(QStringLiteral("plugins/platforms/libq%1.so").arg(platform)));
        const QStringList early = LoadedForNothingOnScreen(wizard.Err);
        EXPECT_TRUE(early.isEmpty()) << early.join(QLatin1Char('\n')).toStdString();
    }

    const TProgramRun libraries = RunTool(QStringLiteral("ldd"), {QStringLiteral(VWA_PROGRAM)});
    ASSERT_EQ(libraries.Status, 0);
    for (const char *library : {"libQt6Widgets", "libQt6Gui", "libQt6Multimedia"})
        EXPECT_FALSE(libraries.Out.contains(QLatin1String(library))) << library;
}

namespace
{

// Runs `program` with extra environment, returning its status and output.
TProgramRun RunWith(const QString &program, const QStringList &args,
                    const QList<std::pair<QString, QString>> &extra)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : extra)
        env.insert(name, value);
    process.setProcessEnvironment(env);
    process.start(program, args);
    TProgramRun run;
    if (!process.waitForFinished(120000))
        return run;
    run.Status = process.exitCode();
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

// The build's output, copied to another folder, works there on its own:
// the program finds its libraries, the wizard and the Flash runtime beside
// itself, and nothing of the build folder is loaded.
TEST(CommandLine, ProgramRunsFromACopyOfTheBuild)
{
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    const QDir build = QFileInfo(QStringLiteral(VWA_PROGRAM)).dir();
    const QString moved = copy.filePath(QStringLiteral("moved build"));
    ASSERT_TRUE(QDir().mkpath(moved + QStringLiteral("/flash")));
    QStringList files = build.entryList({QStringLiteral("libvwa_*.so")}, QDir::Files);
    files << QStringLiteral("VantorWebAudio");
    for (const QString &file : files)
        ASSERT_TRUE(QFile::copy(build.filePath(file), moved + QLatin1Char('/') + file))
            << file.toStdString();
    QFile::setPermissions(moved + QStringLiteral("/VantorWebAudio"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const QString &file : QDir(build.filePath(QStringLiteral("flash"))).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(build.filePath(QStringLiteral("flash/") + file),
                                moved + QStringLiteral("/flash/") + file));
    const QString program = moved + QStringLiteral("/VantorWebAudio");

    // The dynamic loader names every library it maps.
    const QList<std::pair<QString, QString>> loaderLog = {
        {QStringLiteral("LD_DEBUG"), QStringLiteral("files")}};
    const auto loadedFromBuild = [&](const QString &log) {
        return log.contains(build.absolutePath() + QStringLiteral("/libvwa_"));
    };

    const QString voice = copy.filePath(QStringLiteral("voice.wav"));
    ASSERT_TRUE(WriteToneWav(voice, 48000, 1, 1.0));
    const TProgramRun make =
        RunWith(program,
                {QStringLiteral("make"), QStringLiteral("--voice"), voice, QStringLiteral("--out"),
                 copy.filePath(QStringLiteral("site"))},
                loaderLog);
    EXPECT_EQ(make.Status, 0) << make.Err.toStdString();
    EXPECT_TRUE(
        QFileInfo::exists(copy.filePath(QStringLiteral("site/Project1/VantorWebAudio.mp3"))));
    EXPECT_FALSE(loadedFromBuild(make.Err));

    const TProgramRun wizard =
        RunWith(program, {},
                loaderLog + QList<std::pair<QString, QString>>{
                                {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
                                {QStringLiteral("VWA_REPORT_FIRST_PAINT"), QStringLiteral("1")}});
    EXPECT_EQ(wizard.Status, 0);
    EXPECT_EQ(wizard.Out, QStringLiteral("first paint\n"));
    EXPECT_TRUE(wizard.Err.contains(moved + QStringLiteral("/libvwa_wizard.so")));
    EXPECT_FALSE(loadedFromBuild(wizard.Err));
}
