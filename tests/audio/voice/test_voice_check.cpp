// The voice check before encoding: every kind of file that would make a
// silent or broken player is refused with a message naming the file and the
// problem, and every real WAV or MP3 voice passes, however it is laid out.

#include "audio/VoiceFile.h"
#include "audio/voice/VoiceFixtures.h"
#include "common/TempDir.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace voice;

namespace
{

// A second of the recorder's format with a tone in it.
QByteArray SomeSound(int frames = 480)
{
    // A rising ramp repeated every 40 samples, from -20 * 500 = -10000 to 19 * 500 = 9500, which
    // is 1200 Hz at a rate of 48000. The default of 480 samples gives 960 bytes, a number the size
    // expectations in the table below rely on.
    QByteArray data;
    for (int i = 0; i < frames; ++i)
        data += U16(quint16(qint16((i % 40 - 20) * 500)));
    return data;
}

// The format chunk takes bytes 12 to 35, the LIST chunk with its pad byte 36 to 47, and the sound
// starts at 56. The table cuts this file at 28 and 30, inside the format chunk, and at 40, inside
// the LIST header.
QByteArray GoodWave()
{
    return PlainWave(1, 48000, 16, SomeSound());
}

struct TBadVoice {
    const char *Name;
    const char *FileName;
    QByteArray Bytes;
    QString Problem; // what follows: The voice file "<path>"
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failure would print the parameter as a dump of raw bytes.
void PrintTo(const TBadVoice &voice, std::ostream *out)
{
    *out << voice.Name;
}

class BadVoice : public testing::TestWithParam<TBadVoice>
{
  protected:
    // GoogleTest builds a new fixture for every row, so each file lies alone in its own folder.
    // The listing at the end of the test depends on that.
    QTemporaryDir Dir;
};

TEST_P(BadVoice, IsRefusedNamingTheFileAndTheProblem)
{
    const QString path = Dir.filePath(QLatin1String(GetParam().FileName));
    ASSERT_TRUE(WriteBytes(path, GetParam().Bytes));
    // Both values go into one arg call, which fills the placeholders in a single pass; a percent
    // sign in the path cannot be taken for a placeholder.
    const QString expected =
        QStringLiteral("The voice file \"%1\" %2").arg(path, GetParam().Problem);
    try {
        CheckVoiceFile(path);
        FAIL() << "accepted";
    } catch (const EVoiceFile &e) {
        EXPECT_EQ(e.Message(), expected);
    }
    // The encoder is never handed such a file, and nothing is converted.
    EXPECT_THROW(PrepareVoiceForEncoder(path), EVoiceFile);
    // The folder held nothing before the file was written, so a converted copy left beside the
    // voice would show up here.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
}

const QString kNoSound = QStringLiteral("holds no sound.");
const QString kNotSound = QStringLiteral("is not a WAV or MP3 file.");

// The size is what the file really holds, not what its headers claim.
QString CutOff(qsizetype size)
{
    return QStringLiteral("is cut off after %1 bytes.").arg(size);
}

QString Damaged(const char *why)
{
    return QStringLiteral("is a damaged WAV file: %1.").arg(QLatin1String(why));
}

// The fixed seed gives the same bytes on every run. The rows using them expect that no two
// matching MPEG frames follow each other in them, which new random bytes could break now and then.
const QByteArray kRandom = RandomBytes(5000, 20);
const QByteArray kFrame = synth::Frame(Cbr128());

// DataClaimsMore has 12 + 24 + 8 = 44 bytes of headers and 960 of sound where 96000 are claimed,
// so it ends after 1004. LessThanOneFrame has 3 bytes where a stereo frame needs 4. Float64 starts
// as PCM, and its format tag at byte 20 (12 + 8) is overwritten with 3. TagClaimsMore announces a
// 1010-byte tag in a file of 477 bytes, so the frame at byte 60 counts as part of the tag and is
// not found as sound.
INSTANTIATE_TEST_SUITE_P(
    Table, BadVoice,
    testing::Values(
        // What a user tried.
        TBadVoice{"Empty", "empty.wav", {}, QStringLiteral("holds no sound: it is empty.")},
        TBadVoice{"Truncated30Bytes", "short.wav", GoodWave().left(30), CutOff(30)},
        TBadVoice{"RandomNamedWav", "noise.wav", kRandom, kNotSound},
        TBadVoice{"RandomNamedMp3", "noise.mp3", kRandom, kNotSound},
        TBadVoice{"WavRenamedMp3", "voice.mp3", GoodWave(),
                  QStringLiteral("holds WAV sound but its name ends in \".mp3\"; rename it to end "
                                 "in \".wav\".")},
        TBadVoice{"WavRenamedMpgUpperCase", "voice.MPG", GoodWave(),
                  QStringLiteral("holds WAV sound but its name ends in \".MPG\"; rename it to end "
                                 "in \".wav\".")},
        TBadVoice{"WavWithNoSamples", "empty-recording.wav", WaveFileBytes(TWaveFormat{}, {}),
                  kNoSound},
        TBadVoice{
            "DataClaimsMore", "claims.wav",
            Riff(Chunk("fmt ", FormatBody(1, 1, 48000, 16)) + Chunk("data", SomeSound(), 96000)),
            CutOff(44 + 960)},
        TBadVoice{"OneMp3Frame", "one.mp3", kFrame,
                  QStringLiteral("holds no sound: it is a single MP3 frame.")},
        // WAV files.
        TBadVoice{"LessThanOneFrame", "half.wav", PlainWave(2, 44100, 16, "\x01\x02\x03"),
                  kNoSound},
        TBadVoice{"NoDataChunk", "nodata.wav", Riff(Chunk("fmt ", FormatBody(1, 1, 8000, 16))),
                  kNoSound},
        TBadVoice{"CutInsideFormat", "fmt.wav", GoodWave().left(28), CutOff(28)},
        TBadVoice{"CutInsideChunkHeader", "hdr.wav", GoodWave().left(40), CutOff(40)},
        TBadVoice{"ChunkRunsPastTheEnd", "list.wav",
                  Riff(Chunk("fmt ", FormatBody(1, 1, 8000, 16)) + Chunk("LIST", "ab", 5000)),
                  CutOff(44 + 2)},
        TBadVoice{"RiffHeaderOnly", "riff.wav", QByteArray("RIFF\x10\x00", 6), CutOff(6)},
        TBadVoice{"RiffOfAnotherKind", "movie.wav",
                  QByteArray("RIFF\x04\x00\x00\x00"
                             "AVI ",
                             12),
                  kNotSound},
        TBadVoice{"Adpcm", "adpcm.wav",
                  Riff(Chunk("fmt ", FormatBody(2, 1, 8000, 4)) + Chunk("data", SomeSound())),
                  QStringLiteral("holds WAV sound the encoder cannot take: its sound is compressed "
                                 "(format 2); only uncompressed PCM of 8, 16, 24 or 32 bits and "
                                 "32-bit float can be read. Save it as 16-bit PCM WAV or as MP3.")},
        TBadVoice{"Float64", "double.wav",
                  PlainWave(1, 8000, 64, SomeSound()).replace(20, 2, U16(3)),
                  QStringLiteral("holds WAV sound the encoder cannot take: its samples have 64 "
                                 "bits; only uncompressed PCM of 8, 16, 24 or 32 bits and 32-bit "
                                 "float can be read. Save it as 16-bit PCM WAV or as MP3.")},
        TBadVoice{
            "FormatTooShort", "fmt14.wav",
            Riff(Chunk("fmt ", FormatBody(1, 1, 8000, 16).left(14)) + Chunk("data", SomeSound())),
            Damaged("the format chunk is too short")},
        TBadVoice{"DataBeforeFormat", "order.wav",
                  Riff(Chunk("data", SomeSound()) + Chunk("fmt ", FormatBody(1, 1, 8000, 16))),
                  Damaged("the sound data comes before its format")},
        TBadVoice{"NoFormatChunk", "nofmt.wav", Riff(Chunk("LIST", "abcd")),
                  Damaged("the file has no format chunk")},
        TBadVoice{"NoChannels", "zero.wav", PlainWave(0, 8000, 16, SomeSound()),
                  Damaged("the format chunk names 0 channels at 8000 Hz")},
        // MP3 files.
        TBadVoice{"TagOnly", "tag.mp3", Id3v2Tag(100), kNoSound},
        TBadVoice{"TagClaimsMore", "tagcut.mp3", Id3v2Tag(1000).left(60) + kFrame,
                  CutOff(60 + 417)},
        TBadVoice{"OneFrameBehindATag", "tagged-one.mp3", Id3v2Tag(64, true) + kFrame,
                  QStringLiteral("holds no sound: it is a single MP3 frame.")},
        // Frames that never follow one of their own stream.
        TBadVoice{
            "NoTwoFramesInARow", "mixed.mp3",
            (kFrame + synth::Frame(synth::Header(synth::Mpeg2, synth::Layer3, 2, 0))).repeated(5),
            kNotSound},
        TBadVoice{"FrameThenJunk", "junk.mp3", kFrame + kRandom, kNotSound}),
    [](const testing::TestParamInfo<TBadVoice> &row) { return std::string(row.param.Name); });

struct TGoodVoice {
    const char *Name;
    const char *FileName;
    QByteArray Bytes;
    TVoiceKind Kind;
    // The WAV rows hold -1 here, and the test does not look at it for them.
    qint64 FirstFrame; // MP3
    // Compared for MP3 rows as well, through IsConverted, and true in each of them because an MP3
    // is always decoded first.
    bool Converted;    // WAV
};

void PrintTo(const TGoodVoice &voice, std::ostream *out)
{
    *out << voice.Name;
}

class GoodVoice : public testing::TestWithParam<TGoodVoice>
{
  protected:
    QTemporaryDir Dir;
};

TEST_P(GoodVoice, PassesAndIsEncodedAsItIsOrConverted)
{
    const TGoodVoice &c = GetParam();
    const QString path = Dir.filePath(QLatin1String(c.FileName));
    ASSERT_TRUE(WriteBytes(path, c.Bytes));
    const TVoiceInfo info = CheckVoiceFile(path);
    EXPECT_EQ(info.Kind, c.Kind);
    if (c.Kind == TVoiceKind::MP3) {
        EXPECT_EQ(info.FirstFrame, c.FirstFrame);
    } else {
        // The decision taken from the layout alone must agree with what PrepareVoiceForEncoder
        // really does below; both are held against the same column.
        EXPECT_EQ(NeedsConversion(info.Wave), c.Converted);
    }
    const TEncoderSource source = PrepareVoiceForEncoder(path);
    EXPECT_EQ(source.IsConverted(), c.Converted);
    // A voice that needs no conversion is handed over under the user's own path, not as a copy. A
    // converted one must have a different path, so the user's file is not the one written to.
    EXPECT_EQ(source.Path() == path, !c.Converted);
    // A converted WAV is the conversion's bytes, header and all.
    if (c.Kind == TVoiceKind::Wave && c.Converted) {
        // The conversion is run again in memory and compared byte for byte, so it has to give the
        // same result for the same input. MP3 voices are left out, since ConvertWaveBytes takes
        // WAV bytes.
        EXPECT_EQ(ReadBytes(source.Path()), ConvertWaveBytes(c.Bytes));
    }
}

// Two frames of one stream in a row that straddle the end of the first
// window the file is scanned in (1 MiB): the next window, which overlaps it,
// finds them.
QByteArray FramesFarIn()
{
    // The first frame starts at 1048276 and is 417 bytes long, so the first window of 1048576
    // bytes holds only 300 of them and no second header to confirm it. The zeros in front cannot
    // be taken for a frame, as they contain no sync bits.
    return QByteArray((1 << 20) - 300, '\0') + kFrame.repeated(2);
}

// 128, 160, 128, 160, ... kbit/s.
QByteArray BitRateChangesEveryFrame()
{
    // Neighbours may differ in bit rate and still belong to one stream. The refused mixed.mp3
    // alternates between MPEG versions instead, which one stream never does.
    return (kFrame + synth::Frame(synth::Header(synth::Mpeg1, synth::Layer3, 10, 0))).repeated(4);
}

// BehindTagsAndJunk adds up the way to its first frame: a tag of 10 + 300 with a 10-byte footer, a
// second of 10 + 20, and 4 bytes of junk, so 354. The 128 bytes starting with TAG after the frames
// must not disturb the check. DataClaimsOddSizeWithoutPad ends right after its 3 sound bytes, and
// the absent pad byte does not make it cut off. Extensible24 has 600 bytes, which are 100 stereo
// frames of 6 bytes, and goes to the encoder unconverted.
INSTANTIATE_TEST_SUITE_P(
    Table, GoodVoice,
    testing::Values(
        TGoodVoice{"OneSampleFrame", "one.wav", PlainWave(1, 48000, 16, U16(1000)),
                   TVoiceKind::Wave, -1, false},
        TGoodVoice{"Recorder", "rec.wav", WaveFileBytes(TWaveFormat{}, SomeSound()),
                   TVoiceKind::Wave, -1, false},
        TGoodVoice{"DataClaimsOddSizeWithoutPad", "odd.wav",
                   Riff(Chunk("fmt ", FormatBody(1, 1, 8000, 8)) + "data" + U32(3) + "abc"),
                   TVoiceKind::Wave, -1, false},
        TGoodVoice{
            "Extensible24", "ext.wav",
            Riff(Chunk("fmt ", ExtensibleBody(1, 2, 96000, 24, 3)) + Chunk("data", SomeSound(300))),
            TVoiceKind::Wave, -1, false},
        TGoodVoice{
            "Float", "float.wav",
            Riff(Chunk("fmt ", FormatBody(3, 1, 44100, 32)) + Chunk("data", QByteArray(8, 0))),
            TVoiceKind::Wave, -1, true},
        TGoodVoice{"SixChannels", "six.wav", PlainWave(6, 48000, 16, SomeSound(60)),
                   TVoiceKind::Wave, -1, true},
        // Every MP3 is decoded for the encoder, whatever its name says.
        TGoodVoice{"TwoFrames", "two.mp3", kFrame.repeated(2), TVoiceKind::MP3, 0, true},
        TGoodVoice{"Mp3NamedWav", "voice.wav", kFrame.repeated(3), TVoiceKind::MP3, 0, true},
        TGoodVoice{"Mp3WithoutEnding", "voice", kFrame.repeated(3), TVoiceKind::MP3, 0, true},
        TGoodVoice{"BehindTagsAndJunk", "tagged.mp3",
                   Id3v2Tag(300, true) + Id3v2Tag(20) + "junk" + kFrame.repeated(2) + "TAG" +
                       QByteArray(125, ' '),
                   TVoiceKind::MP3, 10 + 300 + 10 + 10 + 20 + 4, true},
        TGoodVoice{"FarIn", "far.mp3", FramesFarIn(), TVoiceKind::MP3, (1 << 20) - 300, true},
        // The frames of a VBR stream: no two in a row alike.
        TGoodVoice{"BitRateChangesEveryFrame", "vbr.mp3", BitRateChangesEveryFrame(),
                   TVoiceKind::MP3, 0, true},
        TGoodVoice{"CoverPicture", "cover.mp3", Id3v2Tag(150000) + kFrame.repeated(2),
                   TVoiceKind::MP3, 150010, true}),
    [](const testing::TestParamInfo<TGoodVoice> &row) { return std::string(row.param.Name); });

} // namespace

// The real files of a recorder and an encoder pass.
TEST(VoiceCheck, PassesWhatSoxAndLameMake)
{
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("tone.wav"));
    const QString mp3 = dir.filePath(QStringLiteral("tone.mp3"));
    // Sox returns an empty string on success, so a failure prints what the program said. It ends
    // the test, because lame needs this file as its input.
    ASSERT_EQ(Sox({QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"), wav,
                   QStringLiteral("synth"), QStringLiteral("0.5"), QStringLiteral("sine"),
                   QStringLiteral("440")}),
              QString());
    // The option --add-id3v2 makes lame write a version 2 tag even for a short title, so the sound
    // cannot start at byte 0.
    const TProgramRun lame =
        RunTool(QStringLiteral("lame"),
                {QStringLiteral("--quiet"), QStringLiteral("--tt"), QStringLiteral("A title"),
                 QStringLiteral("--add-id3v2"), wav, mp3});
    ASSERT_EQ(lame.Status, 0) << lame.Err.toStdString();
    EXPECT_EQ(CheckVoiceFile(wav).Kind, TVoiceKind::Wave);
    const TVoiceInfo info = CheckVoiceFile(mp3);
    EXPECT_EQ(info.Kind, TVoiceKind::MP3);
    // The header of such a tag alone takes 10 bytes, and the title makes it longer. The exact
    // position is left open because it depends on what lame writes into the tag.
    EXPECT_GT(info.FirstFrame, 10); // behind the ID3v2 tag
}

// A real VBR file of lame whose frames never share a bit rate with the one
// before, as short ones do.
TEST(VoiceCheck, PassesAVbrFileWithoutTwoFramesAlike)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vbr.mp3"));
    // Seeds of the fuzz target begin with a byte that only chooses the file name; mid(1) drops it,
    // and the MP3 starts at 0. A seed that cannot be read gives an empty file, which the check
    // refuses, so the test cannot pass without it.
    ASSERT_TRUE(WriteBytes(
        path, ReadBytes(QStringLiteral(VWA_SOURCE_DIR "/tests/audio/voice/fuzz_voice_file-seeds/"
                                                      "vbr-no-two-alike.mp3.bin"))
                  .mid(1)));
    const TVoiceInfo info = CheckVoiceFile(path);
    EXPECT_EQ(info.Kind, TVoiceKind::MP3);
    EXPECT_EQ(info.FirstFrame, 0);
}

// A folder, a named pipe and a device are named for what they are, and the
// pipe and the device are not opened: reading them would never end.
TEST(VoiceCheck, SaysWhatAPathThatIsNotAFileIs)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.wav"));
    // The pipe has no writer, so a plain open for reading would block and the test would hang
    // instead of failing.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct {
        QString Path;
        const char *Problem;
    } cases[] = {{dir.path(), "is a folder, not a file."},
                 {pipe, "is a named pipe (FIFO), not a file."},
                 {QStringLiteral("/dev/zero"), "is a device, not a file."}};
    for (const auto &c : cases) {
        try {
            CheckVoiceFile(c.Path);
            // Goes on to the other paths after a failure, where FAIL would end the test.
            ADD_FAILURE() << "accepted " << c.Path.toStdString();
        } catch (const EVoiceFile &e) {
            EXPECT_EQ(
                e.Message(),
                QStringLiteral("The voice file \"%1\" %2").arg(c.Path, QLatin1String(c.Problem)));
        }
    }
}

TEST(VoiceCheck, NamesAFileThatCannotBeOpened)
{
    QTemporaryDir dir;
    // The folder exists but the file is never created, so the reason must be the system's own text
    // for a missing file. The comparison expects that text in English.
    const QString path = dir.filePath(QStringLiteral("gone.wav"));
    try {
        CheckVoiceFile(path);
        FAIL() << "accepted";
    } catch (const EVoiceFile &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("The voice file \"%1\" cannot be opened: No such file "
                                 "or directory.")
                      .arg(path));
    }
}

// The wizard's own recording lies in the private temporary folder: its path
// means nothing to the user, so the message speaks of the recording.
TEST(VoiceCheck, CallsTheWizardsOwnFileTheRecording)
{
    QTemporaryDir runtime;
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    // The XDG base directory specification wants this folder open to its owner alone, mode 0700.
    ASSERT_TRUE(QFile::setPermissions(runtime.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Has to be set before GetTempDir is called, so that the recording is made under the test's
    // folder and not in the user's real one.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // A new recording is only the 58-byte header with no samples, which is why the check refuses
    // it as holding no sound.
    const QString recording = CreateRecordingFile(GetTempDir());
    try {
        CheckVoiceFile(recording);
        // FAIL would return at once and skip the two cleanup lines at the end.
        ADD_FAILURE() << "accepted";
    } catch (const EVoiceFile &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The recording holds no sound."));
    }
    QFile::remove(recording);
    // The environment belongs to the whole process. Without this, later tests would be pointed at
    // a folder that is deleted as soon as this one ends.
    qputenv("XDG_RUNTIME_DIR", saved);
}
