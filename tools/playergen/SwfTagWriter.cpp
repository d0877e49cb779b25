/*
 * Builds the movie body in memory and packs it at the end. The constructor writes the stage
 * rectangle, frame rate and frame count, Tag appends records in call order, and FinishCompressed
 * closes the body, so it must be called once and last.
 */
#include "SwfTagWriter.h"

#include "ByteWriter.h"

#include <algorithm>
#include <stdexcept>
#include <zlib.h>

namespace playergen
{

namespace
{

constexpr int TwipsPerPixel = 20;

// Bits of the value's magnitude (at least 1, so 0 takes one bit) plus a sign bit.
int SignedBitLength(int v)
{
    // A negative value is inverted first, so -8 counts the bits of 7 and needs 4 with the sign,
    // while 8 needs 5.
    int bits = 0;
    for (unsigned magnitude = unsigned(v < 0 ? ~v : v); magnitude != 0; magnitude >>= 1)
        ++bits;
    return std::max(bits, 1) + 1;
}

} // namespace

QByteArray TSwfTagWriter::EncodeRect(int xMin, int xMax, int yMin, int yMax)
{
    const int values[] = {xMin, xMax, yMin, yMax};
    int nbits = 0;
    for (int v : values)
        nbits = std::max(nbits, SignedBitLength(v));
    QByteArray out;
    quint32 acc = 0;
    int accBits = 0;
    auto put = [&](quint32 v, int bits) {
        for (int i = bits - 1; i >= 0; --i) {
            acc = (acc << 1) | ((v >> i) & 1u);
            if (++accBits == 8) {
                out.append(char(acc));
                acc = 0;
                accBits = 0;
            }
        }
    };
    put(quint32(nbits), 5);
    for (int v : values)
        put(quint32(v), nbits);
    // The last byte is filled with zero bits on the right. A 550 by 400 pixel stage needs 15 bits
    // per value: 5 + 4 * 15 = 65 bits, so 9 bytes.
    if (accBits > 0)
        out.append(char(acc << (8 - accBits)));
    return out;
}

TSwfTagWriter::TSwfTagWriter(const TSwfHeader &header) : Version(header.Version)
{
    Body =
        EncodeRect(0, header.StageWidthPx * TwipsPerPixel, 0, header.StageHeightPx * TwipsPerPixel);
    TByteWriter w(Body);
    w.U8(0); // frame rate, 8.8 fixed point: fraction byte first
    w.U8(quint8(header.FrameRate));
    w.U16(quint16(header.FrameCount));
}

void TSwfTagWriter::Tag(TTagCode code, const QByteArray &content)
{
    TByteWriter w(Body);
    if (content.size() < 63) {
        // The code sits above a six-bit length: DoAction with 10 bytes gives 12 * 64 + 10 = 778.
        // Length 63 is reserved to announce the 32-bit length.
        w.U16(quint16(code << 6 | content.size()));
    } else {
        w.U16(quint16(code << 6 | 63));
        w.U32(quint32(content.size()));
    }
    Body.append(content);
}

QByteArray TSwfTagWriter::FinishCompressed()
{
    Tag(End, {});
    uLongf packedSize = compressBound(uLong(Body.size()));
    QByteArray packed(int(packedSize), '\0');
    if (compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef *>(Body.constData()), uLong(Body.size()), 9) != Z_OK)
        throw std::runtime_error("zlib could not compress the movie");
    packed.truncate(int(packedSize));

    QByteArray movie("CWS");
    TByteWriter w(movie);
    w.U8(quint8(Version));
    // The length field counts the uncompressed movie, including the 8 bytes of signature, version
    // and length that stay outside the zlib data.
    w.U32(quint32(Body.size() + 8));
    movie.append(packed);
    return movie;
}

} // namespace playergen
