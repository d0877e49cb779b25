#pragma once

// The voice before it is encoded: the check that a WAV or MP3 file holds
// sound the encoder can take, the voice's way through the samples pipeline
// (VoicePipeline.h) to a WAV file the encoder reads exactly, and the check of
// what the encoder made of it.
//
// What lame 3.100 does with WAV input, as tried here: 8-, 16-, 24- and 32-bit
// integer PCM, plain or in the extensible layout, mono or stereo, at any
// sample rate from 50 Hz to 2 MHz (it resamples to the rate that --resample
// names) come out with the right length and level. 32-bit float comes out
// 6 dB too loud, and more than two channels are refused ("Unsupported number
// of channels"). It reads a file whose name ends in .mp1, .mp2, .mp3 or .mpg
// as MPEG audio whatever it holds (a WAV so named becomes 0.1 s of silence);
// any other name it reads by its content. Its own MP3 input takes the first
// header-like bytes for a frame, so junk before the first real frame
// becomes a fraction of a second of silence: MP3 voices are decoded here
// (libmpg123) and handed to it as WAV.

#include "audio/VoicePipeline.h"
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
// - anything else must hold two MPEG audio frames of one kind in a row
//   (FindChainedFrames: the bit rate may change from frame to frame) behind
//   any ID3v2 tags, anywhere in the file.
// Throws EVoiceFile otherwise: "... holds no sound.", "... is not a WAV or
// MP3 file.", "... is cut off after N bytes.", "... is a folder, not a
// file." (or a named pipe, a device: these are not opened), and the like.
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
// ConvertedFormat(layout.Format) at `out`, mixed as TWaveMixer mixes them.
void ConvertFrames(const TWaveLayout &layout, const char *in, qint64 count, char *out);

// A whole WAV file, given as bytes, converted: the recorder's header and the
// converted sound. Throws EWaveFile as ReadWaveLayout does.
QByteArray ConvertWaveBytes(const QByteArray &bytes);

// The samples of a voice that CheckVoiceFile passed: a WAV's mixed to at most
// two channels, an MP3's decoded from its first frame on. Throws EVoiceFile.
std::unique_ptr<TPcmReader> OpenVoiceSamples(const QString &path, const TVoiceInfo &info);

// The same, as polish and the encoder hear it: two channels that cancel
// when mixed to one (ChannelsCancel) come with the second turned over, and
// `turnedOver`, when given, says so.
std::unique_ptr<TPcmReader> OpenVoiceForEncoder(const QString &path, const TVoiceInfo &info,
                                                bool *turnedOver = nullptr);

// The file the encoder is given for a voice: the user's file itself, a WAV
// in the private temporary folder that goes with this object, or a FIFO
// there that a thread of this object writes the voice into while the
// encoder reads it; and how long and loud that is.
class TEncoderSource
{
  public:
    TEncoderSource(QString path, const TVoiceLevel &given);
    TEncoderSource(std::unique_ptr<QTemporaryFile> converted, const TVoiceLevel &given);
    // Streams `samples` (`frames` frames) of the voice `voice` into a FIFO
    // in the run's temporary folder as soon as the encoder opens it.
    TEncoderSource(const QString &voice, std::unique_ptr<TPcmReader> samples, qint64 frames);
    TEncoderSource(TEncoderSource &&) noexcept;
    TEncoderSource &operator=(TEncoderSource &&) noexcept;
    ~TEncoderSource();

    const QString &Path() const { return FPath; }
    bool IsConverted() const { return FConverted != nullptr || FStream != nullptr; }
    bool IsStreamed() const { return FStream != nullptr; }
    // For a streamed voice, once the encoder has ended: waits for the
    // stream's end and throws EVoiceFile, as PrepareVoiceForEncoder does,
    // when the voice could not be read or written to its end (the encoder
    // then got less of it, or stopped reading). An encoder that never opened
    // the FIFO gets nothing; the voice is measured as it would have been
    // given. Nothing for the others.
    void Finish();
    // How long and loud the voice given is (streamed: after Finish).
    const TVoiceLevel &Given() const { return FGiven; }

  private:
    class TStream;
    QString FPath;
    std::unique_ptr<QTemporaryFile> FConverted;
    std::unique_ptr<TStream> FStream;
    TVoiceLevel FGiven;
};

// How a voice that goes through the samples pipeline reaches the encoder:
// written whole into a temporary WAV file first, or streamed to it through a
// FIFO while it encodes (when the pipeline knows the voice's length in
// advance; otherwise it is written first).
enum class TEncoderFeed { File, Stream };

// Checks the voice (CheckVoiceFile) and makes what the encoder is given:
// a WAV it can take as it is, with no `processing` asked for, is given as it
// is; anything else (an MP3, a WAV form it reads wrongly, any processing)
// goes through the samples pipeline into a 16-bit PCM WAV file in
// GetTempDir(), or, with TEncoderFeed::Stream, to the encoder as it reads.
// Throws EVoiceFile: the voice's problem, or that it could not be decoded
// or converted, and why.
TEncoderSource PrepareVoiceForEncoder(const QString &path, const TVoiceProcessing &processing = {},
                                      TEncoderFeed feed = TEncoderFeed::File);

// Decodes what the encoder wrote from `source` into `encoded` and compares it
// with what it was given: an MP3 that cannot be decoded, one much shorter
// (by more than 10 %), or far quieter (20 dB) than an audible voice throws
// EVoiceFile naming the voice (`voice`, the user's file or the recording)
// and the figures. `made`, when given, is the level of `encoded` measured
// already (MeasureLevel of its decoded samples): it is not decoded again.
void CheckEncodedVoice(const TEncoderSource &source, const QString &encoded, const QString &voice,
                       const TVoiceLevel *made = nullptr);

// How messages name a voice file: "The voice file \"<path>\"", or "The
// recording" for a file in the private temporary folder (the wizard's own
// recording, whose path means nothing to the user).
QString VoiceFileTitle(const QString &path);
