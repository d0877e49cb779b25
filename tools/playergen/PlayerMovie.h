#pragma once

#include <QByteArray>

namespace playergen
{

// The whole player movie: SWF 7, zlib-compressed, a 120 x 40 stage (the
// package writer rewrites it to the chosen design's size), 25 frames a
// second, 13 frames; the player's script runs in the first frame and holds
// the timeline there.
QByteArray PlayerMovie();

// The colour the preview pictures show the designs in.
constexpr unsigned PreviewColour = 0x2F6FBF;

} // namespace playergen
