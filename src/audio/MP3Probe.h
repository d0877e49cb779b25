#pragma once

// Measures the playing time of MPEG audio data in whole milliseconds from its
// frame headers, without decoding any audio: the first frame in the first
// 8192 bytes behind any ID3v2 tags, confirmed by two frames of the same kind
// behind it, then either the frame count of a "Xing" header or an estimate
// from the data size and the frame size. Data that is not MPEG audio measures
// 0.
//
// A frame header is held as one 32-bit number with the first byte of the file
// in its low byte (b0 | b1 << 8 | b2 << 16 | b3 << 24).

#include "common/VwaError.h"

#include <QString>
#include <QtGlobal>

class QIODevice;

// What the probe found out about the first frame. A cleared record is a
// default-constructed one: every field 0 and Offset -1.
struct TMP3FrameInfo {
    qint32 Offset = -1;   // first frame: buffer position, or stream position
    qint32 AudioSize = 0; // bytes from the first frame to the end of the audio
    quint32 Header = 0;   // the first frame's four header bytes, b0 low
    qint32 XingPos = 0;   // buffer position of the "Xing" tag that gave FrameCount
    qint32 Id = 0;        // 1 = MPEG-1, 0 = MPEG-2 or MPEG-2.5
    qint32 Layer = 0;     // 1 = Layer III, 2 = Layer II, 3 = Layer I
    qint32 BitrateIndex = 0;
    qint32 SampleRateIndex = 0;
    qint32 Padding = 0;     // after an estimate: 1 when any frame examined was padded
    qint32 ChannelMode = 0; // 3 = mono
    qint32 ModeExtension = 0;
    qint32 Emphasis = 0;
    quint8 Protection = 0; // as stored: 0 means a CRC follows the header
    quint8 Private = 0;
    quint8 CopyFlag = 0;
    quint8 HomeFlag = 0;
    qint32 SamplesPerFrame = 0;
    qint32 FrameLength = 0; // bytes of the first frame
    qint32 FrameCount = 0;  // from the "Xing" tag, or estimated
    // 1 for MPEG-2.5 (11025, 12000 or 8000 Hz; Id is 0 as for MPEG-2). The
    // encoder writes its 11025 Hz output this way.
    quint8 Mpeg25 = 0;
};

// Tables of the MPEG audio standards. -1 marks a value that makes a header
// unusable. "Version" is b1 bits 4-3: 0 = MPEG-2.5, 1 = reserved,
// 2 = MPEG-2, 3 = MPEG-1. Layer is the header's code (1 = III, 2 = II, 3 = I).

// kbit/s by Id, Layer and BitrateIndex (index 0 is free format). MPEG-2.5
// uses the MPEG-2 row.
inline constexpr qint16 kMP3Bitrates[2][4][16] = {
    {
        // MPEG-2 and MPEG-2.5
        {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, -1},
    },
    {
        // MPEG-1
        {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, -1},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, -1},
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, -1},
    },
};

// Hz by version and SampleRateIndex.
inline constexpr qint32 kMP3SampleRates[4][4] = {
    {11025, 12000, 8000, -1},  // MPEG-2.5
    {-1, -1, -1, -1},          // reserved
    {22050, 24000, 16000, -1}, // MPEG-2
    {44100, 48000, 32000, -1}, // MPEG-1
};

// Samples per frame by Id and Layer; MPEG-2.5 uses the MPEG-2 row.
inline constexpr qint32 kMP3SamplesPerFrame[2][4] = {
    {-1, 576, 1152, 384},  // MPEG-2 and MPEG-2.5
    {-1, 1152, 1152, 384}, // MPEG-1
};

// Bytes per slot (the unit of the padding) by Layer.
inline constexpr qint32 kMP3SlotSizes[4] = {-1, 1, 1, 4};

// Bytes of Layer III side information after the header, by Id and
// ChannelMode; MPEG-2.5 uses the MPEG-2 row.
inline constexpr qint32 kMP3SideInfoSizes[2][4] = {
    {17, 17, 17, 9},  // MPEG-2 and MPEG-2.5
    {32, 32, 32, 17}, // MPEG-1
};

// a * b / c and (a * b + c / 2) / c over a 64-bit product, kept to 32 bits.
// c must not be 0.
quint32 MulDivTrunc(quint32 a, quint32 b, quint32 c);
quint32 MulDivRound(quint32 a, quint32 b, quint32 c);

// True when the header can start a frame: 11 sync bits, a known MPEG version,
// a layer, and neither the forbidden bit-rate index nor the reserved sample
// rate.
bool IsFrameSync(quint32 header);

// True when `next` continues the stream that `first` belongs to: the same
// version, layer, bit rate and sample rate, and both mono or neither.
bool IsSameStream(quint32 first, quint32 next);

// The same without the bit rate: the frames of one variable-bit-rate stream
// differ in it, and may do so from each frame to the next.
bool IsSameKind(quint32 first, quint32 next);

// The sample rate in Hz of the frame that `info` describes.
qint32 MP3SampleRate(const TMP3FrameInfo &info);

// Fills `info` with the fields of `header` found at `position`; true when the
// header gives a usable frame (then FrameLength and SamplesPerFrame are set).
// Free-format frames (bit-rate index 0) are not usable.
bool DecodeFrameHeader(TMP3FrameInfo &info, qint32 position, quint32 header);

// The position of the first frame at or after `from` that begins `count`
// frames of one kind in a row (IsSameKind: the bit rate may change; itself
// included, `count` at most 8): the test that a header is a real frame and
// not chance bytes. Each frame must start inside the buffer's `n` bytes
// with its whole header; the last one's data may run past the end. -1 when
// there is none.
qint32 FindChainedFrames(const quint8 *buffer, qint32 n, qint32 from, int count);

// Where the audio starts behind the ID3v2 tags at `from` in `device` (open
// for reading, seekable): each tag's header says how long it is ("ID3",
// version, flags, a 28-bit size in four 7-bit bytes, ten more bytes of
// footer when flag 0x10 is set). `from` itself when no tag is there; -1 when
// a tag claims to run past `end`. Reads ten bytes per tag.
qint64 SkipId3v2Tags(QIODevice &device, qint64 from, qint64 end);

// Duration in ms of audio whose first `n` bytes are in `buffer` and whose
// total size, including anything before the first frame, is `audioSize`.
// The first frame is the first usable header followed by two frames of its
// kind, or the first one whose frame carries a "Xing" frame count; that count
// is then the result. Otherwise the frame count is estimated from the size.
qint32 ProbeMP3Buffer(const quint8 *buffer, qint32 n, qint32 audioSize, TMP3FrameInfo &info);

// Duration in ms of the MPEG audio from the stream's position to its end
// (less a trailing ID3v1 tag). ID3v2 tags at the start are skipped by their
// size fields, however long they are (cover pictures make them hundreds of
// KB), and the scan starts behind them; a tag that claims more than the
// stream holds is scanned as data. The stream must be open for reading and
// seekable; its position is the same afterwards. Reads at most 8192 bytes
// plus the last 128 and ten bytes per ID3v2 tag.
qint32 ProbeMP3Stream(QIODevice &stream, TMP3FrameInfo &info);

// Duration in ms of the MPEG audio file at `path`. Throws EFOpenError when the
// file cannot be opened, or is a folder, a named pipe or a device.
qint32 ProbeMP3File(const QString &path, TMP3FrameInfo &info);
