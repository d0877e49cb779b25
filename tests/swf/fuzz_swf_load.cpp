// Fuzz target: loading any bytes as a movie either succeeds with every index
// entry inside the content, or throws ESWFFile. A loaded movie saved
// unedited gives back what was loaded; then it has its stage rewritten and
// must load again with the new stage and the same tags. All in memory: the
// file functions only wrap these.
//
// Runs with the memory limits of fuzz_swf_load.options: a compressed movie
// that claims more than the size limit must be refused before it is inflated.
//
// Input: a mode byte, then the file. With an odd mode byte the bytes behind
// the 8-byte header are the content and the target compresses them, so the
// fuzzer reaches the content of compressed movies too.

#include "swf/swffmt.h"

#include <cstdint>
#include <cstdlib>
#include <zlib.h>

namespace
{

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

QByteArray MovieFile(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data + 1),
                           static_cast<qsizetype>(size - 1));
    if ((data[0] & 1) == 0 || input.size() < 8)
        return input;
    const QByteArray content = input.mid(8);
    uLongf packedSize = compressBound(content.size());
    QByteArray packed(static_cast<qsizetype>(packedSize), '\0');
    compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef *>(content.constData()), content.size(), 9);
    return input.left(8) + packed.left(static_cast<qsizetype>(packedSize));
}

void CheckIndex(const TSWFFile &swf)
{
    Check(swf.Body().size() == swf.BodyLength());
    Check(swf.Body().size() <= kMaxMovieLength);
    // A loaded stage has an extent of at most 2^31 twips: a right or lower
    // edge before the left or upper one is refused, not a huge width.
    const uint32_t largest = uint32_t(TwipsToPixels(int64_t{1} << 31));
    Check(swf.StageWidth() <= largest && swf.StageHeight() <= largest);
    Check(swf.RectSize() + 4 <= static_cast<int64_t>(swf.BodyLength()));
    Check(swf.TagCount() >= 1);
    for (const TSWFTag &tag : swf.Tags())
        Check(uint64_t{tag.Offset} + tag.Length <= swf.BodyLength());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray input = MovieFile(data, size);
    const QString name = QStringLiteral("fuzz.swf");
    try {
        TSWFFile swf(input, name);
        CheckIndex(swf);

        // Unedited, a save gives back the content loaded: a plain movie
        // byte for byte, a compressed one as a stream of the same content.
        const QByteArray unedited = swf.SaveToBytes();
        if (swf.Compressed())
            Check(TSWFFile(unedited, name).Body() == swf.Body());
        else
            Check(unedited == input);

        const int32_t width = static_cast<int32_t>(size % 1000);
        const int32_t height = data[0];
        swf.RewriteStage(width, height);
        const TSWFFile again(swf.SaveToBytes(), name);
        CheckIndex(again);
        Check(again.Compressed() == swf.Compressed() && again.Version() == swf.Version());
        Check(again.StageLeft() == swf.StageLeft() && again.StageTop() == swf.StageTop());
        Check(again.StageWidth() == uint32_t(width) && again.StageHeight() == uint32_t(height));
        Check(again.Body().mid(again.RectSize()) == swf.Body().mid(swf.RectSize()));
        Check(again.TagCount() == swf.TagCount());
        const int64_t shift = again.RectSize() - swf.RectSize();
        for (uint32_t i = 0; i < swf.TagCount(); ++i) {
            const TSWFTag &before = swf.Tags()[i];
            const TSWFTag &after = again.Tags()[i];
            Check(after.Code == before.Code && after.Length == before.Length);
            Check(before.Offset == 0 || after.Offset == before.Offset + shift);
        }
    } catch (const ESWFFile &) {
        // A refused movie is a good outcome.
    }
    return 0;
}
