#pragma once

// Paints the designs of PlayerDesigns.h with QPainter, shape for shape as
// the movie draws them: the design preview pictures, and the design picker's
// thumbnails in the player's colour.

#include "designs/PlayerDesigns.h"

#include <QImage>

class QPainter;

namespace designs
{

// One layout in its idle look (the play button of a ready player), with the
// stage's top-left corner at the painter's origin.
void PaintLayout(QPainter &painter, const TDesign &design, const TDesignLayout &layout,
                 unsigned baseRgb);

// The design's picture for the design picker: its three-button form with its
// one-button form beside it, on white.
QImage RenderPreview(const TDesign &design, unsigned baseRgb);

constexpr int PreviewWidth = 152;
constexpr int PreviewHeight = 81;

} // namespace designs
