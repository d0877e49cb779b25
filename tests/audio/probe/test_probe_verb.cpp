// `VantorWebAudio probe FILE...`, run as a user runs it.

#include "SyntheticMP3.h"
#include "support/RunProgram.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace synth;

namespace
{

class ProbeVerb : public testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // 30 frames of 128 kbit/s behind an ID3v2 tag: 809 ms as measured.
        QFile file(Good);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Id3v2Tag(100) + Frames(Header(Mpeg1, Layer3, 9, 0), 30));
    }

    QTemporaryDir Dir;
    const QString Good = Dir.filePath(QStringLiteral("voice message.mp3"));
    const QString Missing = Dir.filePath(QStringLiteral("missing.mp3"));
};

TEST_F(ProbeVerb, PrintsOneLinePerFile)
{
    const TProgramRun run = RunProgram({QStringLiteral("probe"), Good, Good});
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, QStringLiteral("%1\t809\n%1\t809\n").arg(Good));
    EXPECT_EQ(run.Err, QString());
}

TEST_F(ProbeVerb, ReportsFileThatCannotBeOpenedAndMeasuresTheRest)
{
    const TProgramRun run = RunProgram({QStringLiteral("probe"), Missing, Good, Dir.path()});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, QStringLiteral("%1\t809\n").arg(Good));
    const QStringList errors = run.Err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(errors.size(), 2) << run.Err.toStdString();
    EXPECT_TRUE(errors[0].contains(Missing)) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("No such file"))) << errors[0].toStdString();
    EXPECT_TRUE(errors[1].contains(Dir.path())) << errors[1].toStdString();
}

TEST_F(ProbeVerb, WithoutFilesIsAUsageError)
{
    const TProgramRun run = RunProgram({QStringLiteral("probe")});
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("Usage: VantorWebAudio probe FILE...")))
        << run.Err.toStdString();
}

} // namespace
