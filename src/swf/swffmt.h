#pragma once

// SWF movie files: loading a plain ("FWS") or zlib-compressed ("CWS") movie,
// its stage rectangle, frame rate and count and its index of top-level tags;
// rewriting the stage size; saving with the signature, version and
// compression that were loaded.
//
// File layout: signature (3 bytes), version (1), FileLength (unsigned 32-bit
// little-endian, the whole movie uncompressed, the 8 header bytes included),
// then the content, as is or as one zlib stream. The content starts with the
// stage RECT (5-bit Nbits, then Xmin, Xmax, Ymin, Ymax of Nbits bits each, in
// twips), the frame rate (8.8 fixed point, fraction byte first) and the frame
// count (16-bit), followed by the tags.

#include "common/VwaError.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Every failure to load or save a movie; the message says what went wrong.
// Where the step's message is a fixed text ("File read failed! Error %d",
// "error" from zlib), the file and the cause in words follow it.
VWA_DECLARE_ERROR(ESWFFile);

// The largest movie loaded, FileLength (the whole movie uncompressed)
// checked before anything is read or inflated: 16 MB. The program's player
// movie has 35 KB; a larger claim is refused with a message, so a small
// compressed file cannot make a load take gigabytes.
inline constexpr int64_t kMaxMovieLength = int64_t{16} << 20;

// 1 pixel = 20 twips; both conversions truncate toward zero.
int64_t PixelsToTwips(int64_t pixels);
int64_t TwipsToPixels(int64_t twips);

// The 16-bit tag header: code in the upper 10 bits, length in the lower 6;
// length 63 announces a 32-bit length behind the header.
bool IsLongTag(uint16_t header);
int TagCode(uint16_t header);

// Encodes a RECT (twips) with the narrowest field that holds every value as
// a two's-complement number, zero bits up to the next byte. Four zeros give
// the two bytes 10 00. Empty when a value needs more than the 31 bits a
// 5-bit Nbits can announce.
std::optional<QByteArray> EncodeRect(int64_t xMin, int64_t xMax, int64_t yMin, int64_t yMax);

// One entry of the tag index.
struct TSWFTag {
    uint32_t Length = 0; // length of the tag's content
    uint32_t Offset = 0; // content offset of the tag's content, behind its header
    int32_t Code = 0;

    bool operator==(const TSWFTag &) const = default;
};

// One SWF movie, loaded whole into memory. Constructing it loads the file or
// throws ESWFFile; an edit (SetStageSize) makes new content that a save
// writes back.
class TSWFFile
{
  public:
    // Loads the movie. Every read stays inside the content: a movie whose
    // content is shorter or longer than its FileLength, or whose fields or
    // tags run past its end, is refused; so are a movie above
    // kMaxMovieLength, a stage whose right or lower edge lies before its left
    // or upper one, and anything but a regular file.
    explicit TSWFFile(const QString &fileName);

    // Loads the movie from the bytes of a movie file, as the constructor
    // above does from the file; `fileName` names it in messages and is
    // where Save() writes. A short file is refused with error code 0.
    TSWFFile(const QByteArray &bytes, const QString &fileName);

    // Writes the movie to FileName(): the loaded signature and version,
    // FileLength for the content written, compressed at zlib level 9 when it
    // was loaded compressed. Without an edit the loaded content is written
    // unchanged. The file is replaced only once the whole movie is written,
    // so a failed save leaves the old file as it was. Returns true.
    bool Save();
    bool SaveToFile(const QString &fileName);

    // The bytes that Save() writes: the header with the signature and
    // FileLength set, then the content as is or compressed.
    QByteArray SaveToBytes();

    // Gives the stage an extent of width x height pixels, its top-left
    // corner unchanged, keeps everything behind the RECT byte for byte and
    // saves the movie as `fileName`. Throws ESWFFile when the stage cannot be
    // encoded (nothing is saved then) or the save fails.
    bool SetStageSize(const QString &fileName, int32_t width, int32_t height);

    // The edit of SetStageSize without the save: NewBody() becomes the
    // content with the new stage. Throws ESWFFile when the stage cannot be
    // encoded.
    void RewriteStage(int32_t width, int32_t height);

    const std::array<uint8_t, 8> &Header() const { return FHeader; }
    uint32_t FileLength() const; // from the header
    const QString &FileName() const { return FFileName; }
    uint8_t Version() const { return FHeader[3]; }
    int64_t FileSize() const { return FFileSize; } // on disk, as loaded or last saved
    bool Compressed() const { return FCompressed; }

    // The stage in pixels, as loaded.
    int32_t StageLeft() const { return FStageLeft; }
    int32_t StageTop() const { return FStageTop; }
    uint32_t StageWidth() const { return FStageWidth; }
    uint32_t StageHeight() const { return FStageHeight; }
    int RectBits() const { return FRectBits; } // the loaded RECT's Nbits
    int RectSize() const { return FRectSize; } // its length in bytes

    uint8_t FrameRate() const { return FFrameRate; } // integer byte of the frame rate
    uint32_t FrameRatePos() const { return FFrameRatePos; }
    uint16_t FrameCount() const { return FFrameCount; }
    uint32_t FrameCountPos() const { return FFrameCountPos; }

    // The tag index. A well-formed movie's closing End tag takes the last two
    // content bytes and is not visited: it counts in TagCount() as a zero
    // entry.
    const std::vector<TSWFTag> &Tags() const { return FTags; }
    uint32_t TagCount() const { return static_cast<uint32_t>(FTags.size()); }

    const QByteArray &Body() const { return FBody; }       // content as loaded
    const QByteArray &NewBody() const { return FNewBody; } // content after an edit
    // Content bytes a save writes: FileLength - 8 as loaded, the length of
    // NewBody() after an edit.
    uint32_t BodyLength() const { return FBodyLength; }

  private:
    void Load(const QByteArray &bytes);
    void ReadContent(const QByteArray &bytes);
    void ReadStage();
    void ReadFrameFields();
    void ReadTags();
    [[noreturn]] void ThrowDamaged(const QString &what) const;

    std::array<uint8_t, 8> FHeader{};
    QString FFileName;
    int64_t FFileSize = 0;
    bool FCompressed = false;
    int32_t FStageLeft = 0;
    int32_t FStageTop = 0;
    uint32_t FStageWidth = 0;
    uint32_t FStageHeight = 0;
    int FRectBits = 0;
    int FRectSize = 0;
    uint8_t FFrameRate = 0;
    uint32_t FFrameRatePos = 0;
    uint16_t FFrameCount = 0;
    uint32_t FFrameCountPos = 0;
    std::vector<TSWFTag> FTags;
    QByteArray FBody;
    QByteArray FNewBody;
    uint32_t FBodyLength = 0;
};
