// The program's command line, run as a user runs it: a separate process
// without a display.

#include <gtest/gtest.h>

#include "support/RunProgram.h"

TEST(CommandLine, HelpAndVersionWorkWithoutDisplay)
{
    const TProgramRun help = RunProgram({QStringLiteral("--help")});
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Out.contains(QStringLiteral("Usage: VantorWebAudio"))) << help.Out.toStdString();
    EXPECT_TRUE(help.Out.contains(QStringLiteral("xvfb-run")));

    const TProgramRun version = RunProgram({QStringLiteral("--version")});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, QStringLiteral("VantorWebAudio " VWA_VERSION "\n"));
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
// command line starts quickly.
TEST(CommandLine, WizardComesFromItsModule)
{
    QProcess wizard;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VWA_REPORT_FIRST_PAINT"), QStringLiteral("1"));
    wizard.setProcessEnvironment(env);
    wizard.start(QStringLiteral(VWA_PROGRAM), {});
    ASSERT_TRUE(wizard.waitForFinished(60000));
    EXPECT_EQ(wizard.exitCode(), 0) << wizard.readAllStandardError().toStdString();
    EXPECT_EQ(wizard.readAllStandardOutput(), QByteArray("first paint\n"));

    const TProgramRun libraries = RunTool(QStringLiteral("ldd"), {QStringLiteral(VWA_PROGRAM)});
    ASSERT_EQ(libraries.Status, 0);
    for (const char *library : {"libQt6Widgets", "libQt6Gui", "libQt6Multimedia"})
        EXPECT_FALSE(libraries.Out.contains(QLatin1String(library))) << library;
}
