// The command-line verbs for movies, run as a user runs them.

#include "support/RunProgram.h"
#include "swf/TestMovies.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

TEST(SwfVerbs, InfoAndStageWorkOnTheSameMovie)
{
    QTemporaryDir dir;
    TTestMovie movie;
    movie.Compressed = true;
    movie.Tags = ShortTag(9, Hex("ffffff")) + ShortTag(1, {}) + EndTag();
    const QString path = movie.WriteTo(dir.filePath(QStringLiteral("player.swf")));

    const TProgramRun info = RunProgram({QStringLiteral("swf-info"), path});
    EXPECT_EQ(info.Status, 0) << info.Err.toStdString();
    EXPECT_EQ(info.Out, QStringLiteral("signature: CWS\n"
                                       "version: 7\n"
                                       "file length: %1\n"
                                       "stage left: 0\n"
                                       "stage top: 0\n"
                                       "stage width: 120\n"
                                       "stage height: 40\n"
                                       "stage nbits: 13\n"
                                       "frame rate: 25\n"
                                       "frame count: 13\n"
                                       "tag count: 3\n")
                            .arg(8 + movie.Content().size()));

    const TProgramRun stage =
        RunProgram({QStringLiteral("swf-stage"), path, QStringLiteral("40"), QStringLiteral("40")});
    EXPECT_EQ(stage.Status, 0) << stage.Err.toStdString();
    const TProgramRun after = RunProgram({QStringLiteral("swf-info"), path});
    EXPECT_TRUE(after.Out.contains(QStringLiteral("signature: CWS\n")));
    EXPECT_TRUE(
        after.Out.contains(QStringLiteral("stage width: 40\nstage height: 40\nstage nbits: 11\n")))
        << after.Out.toStdString();
    EXPECT_TRUE(after.Out.contains(
        QStringLiteral("file length: %1\n").arg(8 + movie.Content().size() - 1)));
}

TEST(SwfVerbs, ErrorsAndUsage)
{
    QTemporaryDir dir;
    TTestMovie notFlash;
    notFlash.Signature = "fws";
    const QString bad = notFlash.WriteTo(dir.filePath(QStringLiteral("bad.swf")));
    const QString good = TTestMovie().WriteTo(dir.filePath(QStringLiteral("good.swf")));

    struct TCase {
        QStringList Args;
        int Status;
        QString ErrStart;
    } cases[] = {
        {{QStringLiteral("swf-info"), bad},
         1,
         QStringLiteral("VantorWebAudio swf-info: Target file \"%1\" is not Flash Media File!\n")
             .arg(bad)},
        {{QStringLiteral("swf-stage"), bad, QStringLiteral("40"), QStringLiteral("40")},
         1,
         QStringLiteral("VantorWebAudio swf-stage: Target file \"%1\" is not Flash Media File!\n")
             .arg(bad)},
        {{QStringLiteral("swf-info")},
         2,
         QStringLiteral("VantorWebAudio swf-info: expected one movie file\n")},
        {{QStringLiteral("swf-stage"), good, QStringLiteral("40")},
         2,
         QStringLiteral("VantorWebAudio swf-stage: expected a movie file, a width and a height\n")},
        {{QStringLiteral("swf-stage"), good, QStringLiteral("-1"), QStringLiteral("40")},
         2,
         QStringLiteral("VantorWebAudio swf-stage: WIDTH must be a whole number of pixels from 0 "
                        "up, not '-1'\n")},
        {{QStringLiteral("swf-stage"), good, QStringLiteral("40"), QStringLiteral("4x")},
         2,
         QStringLiteral("VantorWebAudio swf-stage: HEIGHT must be a whole number of pixels from 0 "
                        "up, not '4x'\n")},
        {{QStringLiteral("swf-stage"), good, QStringLiteral("99999999"), QStringLiteral("40")},
         1,
         QStringLiteral("VantorWebAudio swf-stage: A stage of 99999999 x 40 pixels at (0, 0) "
                        "cannot be stored in the movie \"%1\".\n")
             .arg(good)},
    };
    for (const TCase &c : cases) {
        const TProgramRun run = RunProgram(c.Args);
        EXPECT_EQ(run.Status, c.Status) << c.Args.join(' ').toStdString();
        EXPECT_TRUE(run.Err.startsWith(c.ErrStart)) << run.Err.toStdString();
        EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
    }
    // Nothing was written to the good movie by the refused calls.
    EXPECT_EQ(ReadAll(good), TTestMovie().Bytes());
}

} // namespace
