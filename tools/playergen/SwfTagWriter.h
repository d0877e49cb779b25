#pragma once

// Writes an SWF movie: the stage rectangle, frame rate and frame count, then
// the tags, and on Finish the header with the zlib-compressed ("CWS") body.

#include <QByteArray>

namespace playergen
{

struct TSwfHeader {
    int Version = 7;
    int StageWidthPx = 0;
    int StageHeightPx = 0;
    int FrameRate = 25;
    int FrameCount = 1;
};

class TSwfTagWriter
{
  public:
    enum TTagCode { End = 0, ShowFrame = 1, SetBackgroundColor = 9, DoAction = 12 };

    explicit TSwfTagWriter(const TSwfHeader &header);

    // Short header for content under 63 bytes, long header otherwise.
    void Tag(TTagCode code, const QByteArray &content);

    // Adds the End tag and returns the whole compressed movie.
    QByteArray FinishCompressed();

    // The stage RECT in twips with the smallest field width that holds every
    // coordinate as a signed number.
    static QByteArray EncodeRect(int xMin, int xMax, int yMin, int yMax);

  private:
    int Version;
    QByteArray Body;
};

} // namespace playergen
