#pragma once

// Compares two pictures as a person sees them, allowing what rounding
// explains. Qt's painter and its alpha conversions take paths that depend on
// the processor (SSE4, AVX2, AVX-512, and approximate reciprocals that differ
// between makers), so a generator run on another machine makes a few pixels
// one level off. A real change stays visible: a shape moved by a pixel or a
// colour changed by more than a level or two changes many pixels, or some by
// much more.
//
// Pixels are compared premultiplied by their alpha (how they look over any
// background), in integer arithmetic of our own, so the comparison itself
// gives the same answer on every processor.

#include <QImage>
#include <QPoint>
#include <QString>

namespace picturecompare
{

// What may differ between two pictures that are the same.
struct TTolerance {
    // The largest difference of a channel, in levels of 255.
    int ChannelLevels = 2;
    // How many pixels may differ at all: this share of the picture's pixels,
    // but at least MinimumPixels.
    double PixelShare = 0.01;
    int MinimumPixels = 16;
};

struct TComparison {
    bool SameSize = false;
    int Pixels = 0;    // in each picture
    int Differing = 0; // pixels with any channel different
    int Largest = 0;   // the largest channel difference, in levels
    QPoint LargestAt;  // where it is

    // True when the pictures are the same within `tolerance`.
    bool Same(const TTolerance &tolerance = {}) const;
    // One line for a person: the size, the pixels that differ and the
    // largest difference with its place.
    QString Describe() const;
};

TComparison Compare(const QImage &a, const QImage &b);

} // namespace picturecompare
