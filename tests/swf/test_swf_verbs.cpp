// The command-line verbs for movies, run as a user runs them.

#include "support/RunProgram.h"
#include "swf/TestMovies.h"
#include "swf/swffmt.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

TEST(SwfVerbs, InfoAndStageWorkOnTheSameMovie)
{
    QTemporaryDir dir;
    TTestMovie movie;
    movie.Compressed = true;
    // The tag count of 3 expected below is made of these two short tags and the entry that stands
    // for the End tag.
    movie.Tags = ShortTag(9, Hex("ffffff")) + ShortTag(1, {}) + EndTag();
    const QString path = movie.WriteTo(dir.filePath(QStringLiteral("player.swf")));

    const TProgramRun info = RunProgram({QStringLiteral("swf-info"), path});
    EXPECT_EQ(info.Status, 0) << info.Err.toStdString();
    // The whole output is compared, so a line added, renamed or moved in swf-info fails here. The
    // file length is that of the uncompressed content plus the 8 header bytes, not the size on
    // disk.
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

    // The verb gets no output path: it rewrites the movie in place, and the second swf-info reads
    // the same file.
    const TProgramRun stage =
        RunProgram({QStringLiteral("swf-stage"), path, QStringLiteral("40"), QStringLiteral("40")});
    EXPECT_EQ(stage.Status, 0) << stage.Err.toStdString();
    const TProgramRun after = RunProgram({QStringLiteral("swf-info"), path});
    EXPECT_TRUE(after.Out.contains(QStringLiteral("signature: CWS\n")));
    // The three lines are searched for as one string, so they must also follow each other. 40
    // pixels are 800 twips, which take 10 bits and a sign.
    EXPECT_TRUE(
        after.Out.contains(QStringLiteral("stage width: 40\nstage height: 40\nstage nbits: 11\n")))
        << after.Out.toStdString();
    // One byte less than before: the RECT shrinks from 57 bits in 8 bytes to 49 bits in 7, and the
    // header's length has to follow.
    EXPECT_TRUE(after.Out.contains(
        QStringLiteral("file length: %1\n").arg(8 + movie.Content().size() - 1)));
}

TEST(SwfVerbs, ErrorsAndUsage)
{
    QTemporaryDir dir;
    TTestMovie notFlash;
    // The signature is compared with case, so lower-case letters are enough to make the file no
    // movie.
    notFlash.Signature = "fws";
    const QString bad = notFlash.WriteTo(dir.filePath(QStringLiteral("bad.swf")));
    const QString good = TTestMovie().WriteTo(dir.filePath(QStringLiteral("good.swf")));
    TTestMovie cut;
    cut.Compressed = true;
    const QString truncated = dir.filePath(QStringLiteral("truncated.swf"));
    QFile truncatedFile(truncated);
    ASSERT_TRUE(truncatedFile.open(QIODevice::WriteOnly));
    // 20 bytes keep the 8-byte header whole and cut the zlib stream after 12, so the load gets
    // past the signature and fails while inflating.
    truncatedFile.write(cut.Bytes().left(20));
    // Closing flushes what QFile has buffered; the program runs as a separate reader and must find
    // the 20 bytes on disk.
    truncatedFile.close();
    TTestMovie backwards; // Xmax below Xmin: once "stage width: 4281545524"
    // The width is -268435440 / 20 = -13421772 pixels, which read as an unsigned 32-bit number is
    // the value above. The edges fit a RECT, so EncodeRect returns a value to dereference.
    backwards.Rect = *EncodeRect(268435440, 0, 0, 800);
    const QString broken = backwards.WriteTo(dir.filePath(QStringLiteral("broken.swf")));

    struct TCase {
        QStringList Args;
        // 1 means that the movie could not be read or changed, 2 that the arguments were wrong. A
        // width of 99999999 is a well-formed number, so it passes the argument check and fails
        // with 1 when the RECT cannot hold it.
        int Status;
        // Only the start is compared, because the message may go on, as the one for the truncated
        // movie does with the number of bytes it reached.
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
        {{QStringLiteral("swf-info"), dir.path()},
         1,
         QStringLiteral("VantorWebAudio swf-info: File read failed! Error 21: \"%1\": it is a "
                        "folder, not a file.\n")
             .arg(dir.path())},
        {{QStringLiteral("swf-info"), truncated},
         1,
         QStringLiteral("VantorWebAudio swf-info: error: \"%1\": its compressed content ends "
                        "early, after ")
             .arg(truncated)},
        {{QStringLiteral("swf-info"), broken},
         1,
         QStringLiteral("VantorWebAudio swf-info: Target file \"%1\" is damaged: its stage ends "
                        "before it begins (Xmin 268435440, Xmax 0, Ymin 0, Ymax 800 twips).\n")
             .arg(broken)},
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
        // Errors belong on the error stream alone, so a script that reads the output gets nothing
        // from a failed call.
        EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
    }
    // Nothing was written to the good movie by the refused calls.
    EXPECT_EQ(ReadAll(good), TTestMovie().Bytes());
}

} // namespace
