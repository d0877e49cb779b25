#pragma once

// The resampler of 32-bit pictures: filtered rescaling in two separable
// passes (across, then down) over per-pixel lists of the source pixels that
// feed each output pixel, with integer weights. The design picker makes its
// thumbnails with it (box filter, support 1.0).

#include <QtGlobal>
#include <vector>

// A filter: weight of a source sample at a distance (in source pixels).
using TFilterProc = float (*)(float x);

// 1 for -0.5 < x <= 0.5, else 0.
float BoxFilter(float x);

// One source sample feeding an output pixel: its weight in 1/256 and its
// position along the axis being processed.
struct TContributor {
    qint32 Weight;
    qint32 Index;
};
using TContributors = std::vector<TContributor>;

// The contributors of one output pixel.
struct TContributorEntry {
    qint32 Count = 0; // contributors in use
    TContributors Contributors;
};
using TContributorList = std::vector<TContributorEntry>;

// The scale of an axis: the first and last source pixels map onto the first
// and last output pixels (dest / source for a one-pixel source).
float AxisScale(int sourceLength, int destLength);

// The contributors of each of `destLength` output pixels along an axis of
// `sourceLength` pixels at `scale`: candidates in ascending order, those of
// weight 0 left out, positions outside the source mirrored back into it.
TContributorList BuildContributorList(TFilterProc filter, float support, float scale,
                                      int sourceLength, int destLength);

// A picture of 32-bit pixels, bytes in memory order blue, green, red and a
// fourth byte, rows `Stride` bytes apart.
struct TBitmap32 {
    int Width = 0;
    int Height = 0;
    qsizetype Stride = 0;
    uchar *Bits = nullptr;
};
struct TConstBitmap32 {
    int Width = 0;
    int Height = 0;
    qsizetype Stride = 0;
    const uchar *Bits = nullptr;
};

// Resamples `source` to the size of `dest`, overwriting dest's pixels. All
// four bytes of a pixel are filtered alike. `support` is the filter's reach
// in source pixels at scale 1. An empty source or destination leaves dest
// as it is.
void StretchBitmap(TFilterProc filter, const TConstBitmap32 &source, const TBitmap32 &dest,
                   float support);
