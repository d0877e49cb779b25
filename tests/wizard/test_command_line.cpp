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
