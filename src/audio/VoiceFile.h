#pragma once

// The voice before it is encoded: the check that a WAV or MP3 file holds
// sound the encoder can take, and the conversion of the WAV forms that the
// encoder reads wrongly or not at all.
//
// What lame 3.100 does with WAV input, as tried here: 8-, 16-, 24- and 32-bit
// integer PCM, plain or in the extensible layout, mono or stereo, at any
// sample rate from 50 Hz to 2 MHz (it resamples to the rate that --resample
// names) come out with the right length and level. 32-bit float comes out
// 6 dB too loud, and more than two channels are refused ("Unsupported number
// of channels"). It reads a file whose name ends in .mp1, .mp2, .mp3 or .mpg
// as MPEG audio whatever it holds (a WAV so named becomes 0.1 s of silence);
// any other name it reads by its content.

#include "audio/WaveFile.h"
#include "common/VwaError.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QIODevice;
class QTemporaryFile;

// A voice that cannot become a player. The message names the file (or "the
// recording", for the wizard's own) and the problem in plain words.
VWA_DECLARE_ERROR(EVoiceFile);

enum class TVoiceKind { Wave, MP3 };

// What the check found.
struct TVoiceInfo {
    TVoiceKind Kind = TVoiceKind::Wave;
    TWaveLayout Wave;       // a WAV file's format and where its sound lies
    qint64 FirstFrame = -1; // an MP3 file's first frame
};

// Checks a voice file before it is encoded, by its content (the name only
// matters where the encoder reads by name):
// - a WAV file must hold RIFF/WAVE, a format chunk of uncompressed PCM or
//   float, and a data chunk with at least one whole sample frame, all of
//   it in the file;
// - anything else must hold two MPEG audio frames of one stream in a row
//   (the probe's test of a real frame) behind any ID3v2 tags.
// Throws EVoiceFile otherwise: "... holds no sound.", "... is not a WAV or
// MP3 file.", "... is cut off after N bytes.", and the like.
TVoiceInfo CheckVoiceFile(const QString &path);

// The same check over what `device` holds (open for reading, seekable);
// `path` is the file's name, for the messages and the name rule.
TVoiceInfo CheckVoiceDevice(QIODevice &device, const QString &path);

// True for the WAV forms the encoder cannot take as they are: 32-bit float
// and more than two channels.
bool NeedsConversion(const TWaveLayout &layout);

// What a conversion makes of `format`: 16-bit PCM, the same sample rate,
// mono stays mono and anything else becomes stereo.
TWaveFormat ConvertedFormat(const TWaveFormat &format);

// Converts `count` sample frames in `layout`'s form at `in` to
// ConvertedFormat(layout.Format) at `out`. Beyond two channels each speaker
// goes to its side (left, right) or, in the middle (centre, bass, top
// centre, unknown), to both at -3 dB, and each side is the weighted mean of
// what it takes: nothing is dropped, nothing clips, and a sound that is the
// same in every channel keeps its level. Speakers are those of the
// extensible layout's mask, or the standard order (front left, front right,
// centre, bass, back left, back right, ...) without one. Float samples are
// clipped to full scale; NaN is silence.
void ConvertFrames(const TWaveLayout &layout, const char *in, qint64 count, char *out);

// A whole WAV file, given as bytes, converted: the recorder's header and the
// converted sound. Throws EWaveFile as ReadWaveLayout does.
QByteArray ConvertWaveBytes(const QByteArray &bytes);

// The file the encoder is given for a voice: the user's file itself, or a
// converted copy in the private temporary folder that goes with this object.
class TEncoderSource
{
  public:
    explicit TEncoderSource(QString path);
    explicit TEncoderSource(std::unique_ptr<QTemporaryFile> converted);
    TEncoderSource(TEncoderSource &&) noexcept;
    TEncoderSource &operator=(TEncoderSource &&) noexcept;
    ~TEncoderSource();

    const QString &Path() const { return FPath; }
    bool IsConverted() const { return FConverted != nullptr; }

  private:
    QString FPath;
    std::unique_ptr<QTemporaryFile> FConverted;
};

// Checks the voice (CheckVoiceFile) and, for a WAV the encoder cannot take
// as it is, writes the converted sound to a file in GetTempDir(). Throws
// EVoiceFile.
TEncoderSource PrepareVoiceForEncoder(const QString &path);

// How messages name a voice file: "The voice file \"<path>\"", or "The
// recording" for a file in the private temporary folder (the wizard's own
// recording, whose path means nothing to the user).
QString VoiceFileTitle(const QString &path);
