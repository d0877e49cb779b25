/*
 * Writes the movie as a white background, the compiled player script and 13 frames without content
 * of their own, and compresses the result.
 */
#include "PlayerMovie.h"

#include "PlayerScript.h"
#include "SwfTagWriter.h"

namespace playergen
{

QByteArray PlayerMovie()
{
    TSwfHeader header;
    header.Version = 7;
    header.StageWidthPx = 120;
    header.StageHeightPx = 40;
    header.FrameRate = 25;
    header.FrameCount = 13;
    TSwfTagWriter swf(header);
    swf.Tag(TSwfTagWriter::SetBackgroundColor, QByteArray("\xFF\xFF\xFF", 3));
    // Must come before the first ShowFrame, since actions belong to the frame that the next
    // ShowFrame closes.
    swf.Tag(TSwfTagWriter::DoAction, PlayerActions());
    for (int frame = 0; frame < header.FrameCount; ++frame)
        swf.Tag(TSwfTagWriter::ShowFrame, {});
    return swf.FinishCompressed();
}

} // namespace playergen
