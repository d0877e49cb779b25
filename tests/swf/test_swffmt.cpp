// Loading and saving SWF movies: the header, stage, frame fields and tag
// index of movies made here, the refusal of damaged ones with their
// messages, and saves that write exactly what was loaded.

#include "swf/TestMovies.h"
#include "swf/swffmt.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

class SwfFile : public testing::Test
{
  protected:
    QString PathOf(const char *name) const { return Dir.filePath(QString::fromLatin1(name)); }
    QString Write(const TTestMovie &movie, const char *name = "movie.swf") const
    {
        return movie.WriteTo(PathOf(name));
    }

    QTemporaryDir Dir;
};

class SwfFileBothStorages : public SwfFile, public testing::WithParamInterface<bool>
{
};

TEST_P(SwfFileBothStorages, LoadsHeaderStageFrameFieldsAndTags)
{
    TTestMovie movie;
    movie.Compressed = GetParam();
    movie.Version = 7;
    movie.Tags = ShortTag(9, Hex("ffffff"))          // SetBackgroundColor
                 + LongTag(12, QByteArray(300, 'a')) // DoAction, long header
                 + ShortTag(1, {})                   // ShowFrame
                 + EndTag();
    const TSWFFile swf(Write(movie));

    EXPECT_EQ(swf.Compressed(), GetParam());
    EXPECT_EQ(swf.Version(), 7);
    EXPECT_EQ(swf.FileLength(), 8u + movie.Content().size());
    EXPECT_EQ(swf.BodyLength(), static_cast<uint32_t>(movie.Content().size()));
    EXPECT_EQ(swf.Body(), movie.Content());
    EXPECT_EQ(swf.FileSize(), movie.Bytes().size());

    EXPECT_EQ(swf.RectBits(), 13);
    EXPECT_EQ(swf.RectSize(), 8);
    EXPECT_EQ(swf.StageLeft(), 0);
    EXPECT_EQ(swf.StageTop(), 0);
    EXPECT_EQ(swf.StageWidth(), 120u);
    EXPECT_EQ(swf.StageHeight(), 40u);
    EXPECT_EQ(swf.FrameRate(), 25);
    EXPECT_EQ(swf.FrameRatePos(), 9u);
    EXPECT_EQ(swf.FrameCount(), 13);
    EXPECT_EQ(swf.FrameCountPos(), 10u);

    // Tags start behind the 8-byte RECT and the 4 frame bytes, at 12. The
    // closing End tag is not visited and counts as a zero entry.
    const std::vector<TSWFTag> expected{{3, 14, 9}, {300, 17 + 6, 12}, {0, 323 + 2, 1}, {0, 0, 0}};
    EXPECT_EQ(swf.Tags(), expected);
    EXPECT_EQ(swf.TagCount(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Storage, SwfFileBothStorages, testing::Bool(),
                         [](const auto &p) { return p.param ? "CWS" : "FWS"; });

TEST_F(SwfFile, TagWalkFollowsTheEndTagRuleAndGrowsTheIndex)
{
    TTestMovie movie;
    struct TCase {
        const char *Name;
        QByteArray Tags;
        std::vector<TSWFTag> Expected;
    } cases[] = {
        // Two or fewer bytes behind the frame count: no tag is read.
        {"no tags", {}, {{0, 0, 0}}},
        {"one byte", Hex("00"), {{0, 0, 0}}},
        {"End tag only", EndTag(), {{0, 0, 0}}},
        // A long header whose real length is below 63: content 6 bytes on.
        {"long header, short content",
         LongTag(2, Hex("0102")) + EndTag(),
         {{2, 12 + 6, 2}, {0, 0, 0}}},
        // An End tag inside the content does not stop the walk.
        {"End tag in the middle",
         EndTag() + ShortTag(1, {}) + EndTag(),
         {{0, 14, 0}, {0, 16, 1}, {0, 0, 0}}},
        // An End tag with content that reaches the end is visited and ends it.
        {"End tag reaching the end",
         ShortTag(1, {}) + ShortTag(0, Hex("00")),
         {{0, 14, 1}, {1, 16, 0}}},
        // The last tag reaches the end without an End tag.
        {"no End tag", ShortTag(1, Hex("aabb")), {{2, 14, 1}, {0, 0, 0}}},
    };
    for (const TCase &c : cases) {
        movie.Tags = c.Tags;
        const TSWFFile swf(Write(movie));
        EXPECT_EQ(swf.Tags(), c.Expected) << c.Name;
        EXPECT_EQ(swf.TagCount(), c.Expected.size()) << c.Name;
    }

    // More tags than one step of the index holds.
    movie.Tags.clear();
    for (int i = 0; i < 1300; ++i)
        movie.Tags += ShortTag(1 + i % 7, QByteArray(i % 5, 'x'));
    movie.Tags += EndTag();
    const TSWFFile swf(Write(movie));
    ASSERT_EQ(swf.TagCount(), 1301u);
    uint32_t offset = 12;
    for (int i = 0; i < 1300; ++i) {
        const TSWFTag expected{static_cast<uint32_t>(i % 5), offset + 2, 1 + i % 7};
        ASSERT_EQ(swf.Tags()[i], expected) << "tag " << i;
        offset += 2 + i % 5;
    }
    EXPECT_EQ(swf.Tags().back(), TSWFTag{});
}

TEST_F(SwfFile, CompressedMovieIgnoresBytesBehindItsStream)
{
    TTestMovie movie;
    movie.Compressed = true;
    movie.Trailing = "trailing garbage";
    const TSWFFile swf(Write(movie));
    EXPECT_EQ(swf.Body(), movie.Content());
    EXPECT_EQ(swf.StageWidth(), 120u);
}

TEST_F(SwfFile, RefusesDamagedMoviesWithTheirMessages)
{
    struct TCase {
        const char *Name;
        std::function<void(TTestMovie &)> Damage;
        QString Message; // %1 is the file's path
    };
    const QString notFlash = QStringLiteral("Target file \"%1\" is not Flash Media File!");
    const QString lengthMismatch = QStringLiteral(
        "Target file \"%1\" is damaged: its content does not have the length its header gives "
        "(%2 bytes).");
    const QString tagPastEnd =
        QStringLiteral("Target file \"%1\" is damaged: tag %2 (code %3) runs past the end of its "
                       "content.");
    const QString endsEarly =
        QStringLiteral("Target file \"%1\" is damaged: its content ends before the frame count.");
    // A plain movie's size on disk must be its FileLength.
    const QString sizeDiffers = QStringLiteral(
        "File read failed! Error 0: \"%1\": the file has %2 bytes, but its header gives %3.");
    const int contentSize = TTestMovie().Content().size();
    const auto differs = [&](qsizetype size, qsizetype declared) {
        return sizeDiffers.arg(QStringLiteral("%1"), QString::number(size),
                               QString::number(declared));
    };

    const TCase cases[] = {
        {"lower-case signature", [](TTestMovie &m) { m.Signature = m.Compressed ? "cws" : "fws"; },
         notFlash},
        {"other signature", [](TTestMovie &m) { m.Signature = "GIF"; }, notFlash},
        {"trailing byte, plain", [](TTestMovie &m) { m.Trailing = "x"; },
         differs(8 + contentSize + 1, 8 + contentSize)},
        {"one byte short, plain", [](TTestMovie &m) { m.FileLength = 8 + m.Content().size() + 1; },
         differs(8 + contentSize, 8 + contentSize + 1)},
        {"FileLength below 8, plain", [](TTestMovie &m) { m.FileLength = 3; },
         differs(8 + contentSize, 3)},
        {"content empty", [](TTestMovie &m) { m.RawContent = QByteArray(); },
         QStringLiteral("Target file \"%1\" is damaged: its content is empty.")},
        {"content ends inside the frame fields",
         [](TTestMovie &m) { m.RawContent = m.Rect + Hex("001900"); }, endsEarly},
        {"widest RECT, short content",
         [](TTestMovie &m) { m.RawContent = Hex("f8") + QByteArray(19, 0); }, endsEarly},
        {"short tag runs past the end",
         [](TTestMovie &m) { m.Tags = ShortTag(1, {}) + Hex("45000000"); },
         tagPastEnd.arg(QStringLiteral("%1"), QStringLiteral("1"), QStringLiteral("1"))},
        {"long tag runs past the end",
         [](TTestMovie &m) { m.Tags = Le16(12 << 6 | 63) + Le32(0xffffffff) + QByteArray(10, 0); },
         tagPastEnd.arg(QStringLiteral("%1"), QStringLiteral("0"), QStringLiteral("12"))},
        {"long header without room for its length",
         [](TTestMovie &m) { m.Tags = Le16(12 << 6 | 63) + Hex("0000"); },
         tagPastEnd.arg(QStringLiteral("%1"), QStringLiteral("0"), QStringLiteral("12"))},
    };
    for (const TCase &c : cases) {
        for (const bool compressed : {false, true}) {
            if (compressed && c.Message.startsWith(QLatin1String("File read failed!")))
                continue; // the plain file's length check; compressed cases below
            TTestMovie movie;
            movie.Compressed = compressed;
            c.Damage(movie);
            const QString expected = c.Message;
            const QString path = Write(movie);
            try {
                TSWFFile swf(path);
                ADD_FAILURE() << c.Name << (compressed ? " (CWS)" : " (FWS)") << ": loaded";
            } catch (const ESWFFile &e) {
                EXPECT_EQ(e.Message(), expected.arg(path))
                    << c.Name << (compressed ? " (CWS)" : " (FWS)");
            }
            // The same bytes in memory are refused alike, under the name given.
            try {
                TSWFFile swf(movie.Bytes(), QStringLiteral("in memory.swf"));
                ADD_FAILURE() << c.Name << (compressed ? " (CWS)" : " (FWS)") << ": loaded";
            } catch (const ESWFFile &e) {
                EXPECT_EQ(e.Message(), expected.arg(QStringLiteral("in memory.swf")))
                    << c.Name << (compressed ? " (CWS)" : " (FWS)") << " in memory";
            }
        }
    }

    // Compressed movies whose content is not what their header says. A
    // zlib failure keeps its fixed text "error" and says which file and why.
    const QString cutShort = QStringLiteral("error: \"%1\": its compressed content ends early");
    struct TStreamCase {
        const char *Name;
        QByteArray Stored; // behind the 8 header bytes
        quint32 FileLength;
        QString Message; // the message, or its start when it ends in "early"
    } streams[] = {
        {"inflates shorter", ZlibLevel9(TTestMovie().Content()), quint32(8 + contentSize + 1),
         lengthMismatch.arg(QStringLiteral("%1"), QString::number(8 + contentSize + 1))},
        {"inflates longer", ZlibLevel9(TTestMovie().Content()), quint32(8 + contentSize - 1),
         lengthMismatch.arg(QStringLiteral("%1"), QString::number(8 + contentSize - 1))},
        {"FileLength below 8", ZlibLevel9(TTestMovie().Content()), 4,
         lengthMismatch.arg(QStringLiteral("%1"), QString::number(4))},
        {"stream cut short", ZlibLevel9(TTestMovie().Content()).left(10), quint32(8 + contentSize),
         cutShort},
        {"no stream",
         {},
         quint32(8 + contentSize),
         cutShort + QStringLiteral(", after 0 of %1 bytes.").arg(contentSize)},
        {"not a zlib stream", TTestMovie().Content(), quint32(8 + contentSize),
         QStringLiteral("error: \"%1\": its compressed content is damaged (zlib: incorrect "
                        "header check).")},
    };
    const auto matches = [](const QString &message, const QString &expected) {
        return expected.endsWith(QLatin1String("early")) ? message.startsWith(expected)
                                                         : message == expected;
    };
    for (const TStreamCase &c : streams) {
        const QString path = PathOf("stream.swf");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("CWS\x07" + Le32(c.FileLength) + c.Stored);
        file.close();
        try {
            TSWFFile swf(path);
            ADD_FAILURE() << c.Name << ": loaded";
        } catch (const ESWFFile &e) {
            EXPECT_TRUE(matches(e.Message(), c.Message.arg(path)))
                << c.Name << ": " << e.Message().toStdString();
        }
        try {
            TSWFFile swf(ReadAll(path), QStringLiteral("m.swf"));
            ADD_FAILURE() << c.Name << ": loaded from memory";
        } catch (const ESWFFile &e) {
            EXPECT_TRUE(matches(e.Message(), c.Message.arg(QStringLiteral("m.swf"))))
                << c.Name << ": " << e.Message().toStdString();
        }
    }
}

// A stage whose right edge lies left of its left edge (or whose lower edge
// lies above its upper one) is a broken movie, not a huge unsigned extent.
// An empty stage and one at a negative position are good.
TEST_F(SwfFile, StageEndingBeforeItBeginsIsRefused)
{
    struct TCase {
        const char *Name;
        int64_t Rect[4]; // Xmin, Xmax, Ymin, Ymax in twips
        bool Good;
    } cases[] = {
        {"Xmax below Xmin", {2400, 0, 0, 800}, false},
        {"Ymax below Ymin", {0, 2400, 800, 799}, false},
        {"both below, negative", {-20, -40, -20, -40}, false},
        // What once showed as "stage width: 4281545524".
        {"width of -13421772 pixels", {268435440, 0, 0, 800}, false},
        {"empty stage", {100, 100, 0, 0}, true},
        {"negative position", {-2000, 400, -800, 0}, true},
    };
    for (const TCase &c : cases) {
        TTestMovie movie;
        movie.Rect = *EncodeRect(c.Rect[0], c.Rect[1], c.Rect[2], c.Rect[3]);
        const QString path = Write(movie);
        if (c.Good) {
            const TSWFFile swf(path);
            EXPECT_EQ(swf.StageWidth(), uint32_t((c.Rect[1] - c.Rect[0]) / 20)) << c.Name;
            EXPECT_EQ(swf.StageHeight(), uint32_t((c.Rect[3] - c.Rect[2]) / 20)) << c.Name;
            continue;
        }
        try {
            TSWFFile swf(path);
            ADD_FAILURE() << c.Name << ": loaded, stage width " << swf.StageWidth();
        } catch (const ESWFFile &e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Target file \"%1\" is damaged: its stage ends before it "
                                     "begins (Xmin %2, Xmax %3, Ymin %4, Ymax %5 twips).")
                          .arg(path)
                          .arg(c.Rect[0])
                          .arg(c.Rect[1])
                          .arg(c.Rect[2])
                          .arg(c.Rect[3]))
                << c.Name;
        }
    }
}

// The bytes of a movie load as its file does, and what a save would write
// comes back as bytes; an edit is made from the loaded content each time.
TEST_P(SwfFileBothStorages, LoadsAndSavesInMemoryAsOnDisk)
{
    TTestMovie movie;
    movie.Compressed = GetParam();
    movie.Tags = ShortTag(9, Hex("ffffff")) + LongTag(12, QByteArray(300, 'a')) + EndTag();
    const QString path = Write(movie);
    const TSWFFile fromFile(path);
    TSWFFile fromBytes(movie.Bytes(), QStringLiteral("named.swf"));
    EXPECT_EQ(fromBytes.FileName(), QStringLiteral("named.swf"));
    EXPECT_EQ(fromBytes.FileSize(), fromFile.FileSize());
    EXPECT_EQ(fromBytes.Header(), fromFile.Header());
    EXPECT_EQ(fromBytes.Body(), fromFile.Body());
    EXPECT_EQ(fromBytes.Tags(), fromFile.Tags());
    EXPECT_EQ(fromBytes.StageWidth(), fromFile.StageWidth());
    EXPECT_EQ(fromBytes.FrameCount(), fromFile.FrameCount());
    EXPECT_EQ(fromBytes.SaveToBytes(), movie.Bytes());

    fromBytes.RewriteStage(300, 200);
    fromBytes.RewriteStage(40, 40); // replaces the first edit
    const QByteArray edited = fromBytes.SaveToBytes();
    TSWFFile(path).SetStageSize(path, 40, 40);
    EXPECT_EQ(edited, ReadAll(path));
    const TSWFFile again(edited, QStringLiteral("again.swf"));
    EXPECT_EQ(again.StageWidth(), 40u);
    EXPECT_EQ(again.Body().mid(again.RectSize()), movie.Content().mid(8));
}

// Each message keeps the step's fixed text and its number, and names the
// file and the cause. Nothing but a regular file is read: a FIFO would make
// the load wait for ever, a device could be read without end.
TEST_F(SwfFile, RefusesFilesThatCannotBeRead)
{
    QFile shortFile(PathOf("short.swf")); // shorter than the header
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write("FWS");
    shortFile.close();
    const QString fifo = PathOf("fifo.swf");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString notRegular =
        QStringLiteral("it is not a regular file (a device, a pipe or a socket)");

    const std::pair<QString, QString> cases[] = {
        {PathOf("missing.swf"), QStringLiteral("Open file failed! Error 2: \"%1\": No such file "
                                               "or directory.")},
        {Dir.path(),
         QStringLiteral("File read failed! Error 21: \"%1\": it is a folder, not a file.")},
        {shortFile.fileName(), QStringLiteral("File read failed! Error 0: \"%1\": the file ends "
                                              "after 3 bytes, inside the 8-byte header.")},
        {fifo, QStringLiteral("File read failed! Error 0: \"%1\": ") + notRegular + '.'},
        {QStringLiteral("/dev/zero"),
         QStringLiteral("File read failed! Error 0: \"%1\": ") + notRegular + '.'},
    };
    for (const auto &[path, message] : cases) {
        try {
            TSWFFile swf(path);
            ADD_FAILURE() << path.toStdString() << ": loaded";
        } catch (const ESWFFile &e) {
            EXPECT_EQ(e.Message(), message.arg(path)) << path.toStdString();
        }
    }
    // The same short bytes in memory.
    try {
        TSWFFile swf(QByteArray("CWS\x07"), QStringLiteral("m.swf"));
        ADD_FAILURE() << "4 bytes loaded";
    } catch (const ESWFFile &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("File read failed! Error 0: \"m.swf\": the file ends "
                                              "after 4 bytes, inside the 8-byte header."));
    }
}

// A zlib stream of `size` zero bytes, made in small pieces so that making it
// costs no memory worth counting.
QByteArray ZeroStream(int64_t size)
{
    z_stream zs{};
    deflateInit(&zs, 9);
    const QByteArray zeros(1 << 16, '\0');
    QByteArray out;
    char buffer[1 << 14];
    int64_t left = size;
    int flush = Z_NO_FLUSH;
    do {
        if (zs.avail_in == 0 && left > 0) {
            zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
            zs.avail_in = uInt(std::min<int64_t>(left, zeros.size()));
            left -= zs.avail_in;
        }
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        zs.next_out = reinterpret_cast<Bytef *>(buffer);
        zs.avail_out = sizeof buffer;
        deflate(&zs, flush);
        out.append(buffer, qsizetype(sizeof buffer - zs.avail_out));
    } while (!(flush == Z_FINISH && zs.avail_out != 0));
    deflateEnd(&zs);
    return out;
}

int64_t PeakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A movie whose header claims more than the limit is refused before its
// content is read or inflated: a 100 KB compressed file that claims 500 MB
// (and inflates to 100 MB) costs no memory, and neither does a plain one. A
// stream that inflates far beyond a claim within the limit is cut off there.
TEST_F(SwfFile, MoviesAboveTheSizeLimitAreRefusedInBoundedMemory)
{
    EXPECT_EQ(kMaxMovieLength, 16 * 1024 * 1024);
    const QByteArray bomb = ZeroStream(100 << 20);
    ASSERT_LT(bomb.size(), 200 << 10);
    const QString tooLarge =
        QStringLiteral("Target file \"%1\" is too large: %2 %3 bytes, and movies of more than "
                       "16777216 bytes (16 MB) are not read.");
    const quint32 claim = 500u << 20;
    struct TCase {
        const char *Name;
        QByteArray Bytes;
        QString Message;
    } cases[] = {
        {"compressed, claims 500 MB", "CWS\x07" + Le32(claim + 8) + bomb,
         tooLarge.arg(QStringLiteral("%1"), QStringLiteral("its header gives"),
                      QString::number(claim + 8))},
        {"plain, claims 500 MB", "FWS\x07" + Le32(claim + 8) + TTestMovie().Content(),
         tooLarge.arg(QStringLiteral("%1"), QStringLiteral("its header gives"),
                      QString::number(claim + 8))},
        {"plain, one byte over", "FWS\x07" + Le32(quint32(kMaxMovieLength + 1)),
         tooLarge.arg(QStringLiteral("%1"), QStringLiteral("its header gives"),
                      QString::number(kMaxMovieLength + 1))},
        {"compressed, claims the limit, inflates to 100 MB",
         "CWS\x07" + Le32(quint32(kMaxMovieLength)) + bomb,
         QStringLiteral("Target file \"%1\" is damaged: its content does not have the length its "
                        "header gives (16777216 bytes).")},
    };
    const int64_t before = PeakMemoryKb();
    for (const TCase &c : cases) {
        const QString path = PathOf("large.swf");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.Bytes);
        file.close();
        for (const bool inMemory : {false, true}) {
            try {
                if (inMemory)
                    TSWFFile swf(c.Bytes, path);
                else
                    TSWFFile swf(path);
                ADD_FAILURE() << c.Name << ": loaded";
            } catch (const ESWFFile &e) {
                EXPECT_EQ(e.Message(), c.Message.arg(path)) << c.Name;
            }
        }
    }
    // At most one content of the limit's size was ever held (with a copy of
    // the small file), not what the bomb holds.
    EXPECT_LT(PeakMemoryKb() - before, 40 << 10);

    // A plain movie file larger than the limit is refused by its size alone,
    // before it is read, whatever its header says.
    const QString big = PathOf("big.swf");
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("FWS\x07" + Le32(100));
    ASSERT_TRUE(file.resize(kMaxMovieLength + 9));
    file.close();
    try {
        TSWFFile swf(big);
        ADD_FAILURE() << "big file loaded";
    } catch (const ESWFFile &e) {
        EXPECT_EQ(e.Message(), tooLarge.arg(big, QStringLiteral("the file has"),
                                            QString::number(kMaxMovieLength + 9)));
    }
    EXPECT_LT(PeakMemoryKb() - before, 40 << 10);
}

TEST_P(SwfFileBothStorages, UneditedSaveWritesTheLoadedContent)
{
    TTestMovie movie;
    movie.Compressed = GetParam();
    movie.Version = 10;
    movie.Tags = LongTag(87, QByteArray(5000, 'q')) + EndTag();
    TSWFFile swf(Write(movie));

    const QString copy = PathOf("copy.swf");
    ASSERT_TRUE(swf.SaveToFile(copy));
    EXPECT_EQ(swf.FileName(), copy);
    const QByteArray saved = ReadAll(copy);
    EXPECT_EQ(swf.FileSize(), saved.size());
    // The same signature, version and FileLength, and a level-9 stream that
    // inflates to exactly the loaded content.
    EXPECT_EQ(saved, movie.Bytes());
    if (GetParam()) {
        EXPECT_EQ(ZlibInflate(saved.mid(8), movie.Content().size()), movie.Content());
    }
}

TEST_F(SwfFile, FailedSaveReportsAndLeavesNothingBehind)
{
    TSWFFile swf(Write(TTestMovie()));
    const std::pair<QString, QString> cases[] = {
        {PathOf("no such folder/movie.swf"),
         QStringLiteral("Save file failed! Error 2: \"%1\": No such file or directory.")
             .arg(PathOf("no such folder/movie.swf"))},
        // The movie is written in full, then cannot take the folder's place.
        {PathOf("folder"), QStringLiteral("Save file failed! Error 21: \"%1\": it is a folder, "
                                          "not a file.")
                               .arg(PathOf("folder"))},
    };
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("folder")));
    for (const auto &[path, message] : cases) {
        try {
            swf.SaveToFile(path);
            ADD_FAILURE() << "saved as " << path.toStdString();
        } catch (const ESWFFile &e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("folder"), QStringLiteral("movie.swf")}));
}

// A movie that may not be replaced (made immutable; "Save file failed!
// Error 1" alone said nothing) is named with the system's reason, and stays
// as it was. Making a file immutable needs root and a filesystem that has
// the attribute; elsewhere the test is skipped.
TEST_F(SwfFile, MovieThatMayNotBeReplacedIsNamedWithTheReason)
{
    const QString path = Write(TTestMovie());
    const auto chattr = [&](const char *flag) {
        QProcess process;
        process.start(QStringLiteral("chattr"), {QLatin1String(flag), path});
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    };
    if (geteuid() != 0 || !chattr("+i"))
        GTEST_SKIP() << "cannot make a file immutable here";
    try {
        TSWFFile(path).SetStageSize(path, 40, 40);
        ADD_FAILURE() << "saved";
    } catch (const ESWFFile &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Save file failed! Error 1: \"%1\": Operation not permitted.")
                      .arg(path));
    }
    EXPECT_TRUE(chattr("-i"));
    EXPECT_EQ(ReadAll(path), TTestMovie().Bytes());
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files).size(), 1); // no temporary file left
}

TEST_F(SwfFile, SaveKeepsPermissionsAndWritesThroughLinks)
{
    const QString path = Write(TTestMovie());
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
    const QString link = PathOf("link.swf");
    ASSERT_TRUE(QFile::link(path, link));

    TSWFFile swf(link);
    swf.SetStageSize(link, 40, 40);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(TSWFFile(path).StageWidth(), 40u);
    EXPECT_EQ(QFile::permissions(path) & 0xf0ff, permissions); // owner, group, others
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::System).size(), 2);
}

} // namespace
