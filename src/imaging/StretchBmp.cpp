#include "imaging/StretchBmp.h"

#include <algorithm>
#include <array>
#include <cmath>

float BoxFilter(float x)
{
    return (x > -0.5f && x <= 0.5f) ? 1.0f : 0.0f;
}

float AxisScale(int sourceLength, int destLength)
{
    if (sourceLength == 1)
        return float(destLength) / float(sourceLength);
    return float(destLength - 1) / float(sourceLength - 1);
}

namespace
{

// A position outside the source read from inside it: -1 reads pixel 1, n
// reads pixel n - 1; what still lies outside (a source shorter than the
// filter's reach) reads the nearest end.
qint32 Mirror(qint64 j, int n)
{
    if (j < 0)
        j = -j;
    else if (j >= n)
        j = 2 * qint64(n) - 1 - j;
    return qint32(std::clamp<qint64>(j, 0, n - 1));
}

qint32 RoundWeight(double weight)
{
    return qint32(std::nearbyint(weight)); // halves to even
}

} // namespace

TContributorList BuildContributorList(TFilterProc filter, float support, float scale,
                                      int sourceLength, int destLength)
{
    TContributorList list(std::size_t(std::max(destLength, 0)));
    if (sourceLength <= 0)
        return list;
    if (!(scale > 0.0f)) {
        // A one-pixel output from a longer source: no reach would be wide
        // enough, so every source pixel counts alike. Weight 1, not 256: the
        // sums of a long line would not fit in 32 bits.
        for (TContributorEntry &entry : list) {
            for (int j = 0; j < sourceLength; ++j)
                entry.Contributors.push_back({1, j});
            entry.Count = sourceLength;
        }
        return list;
    }
    const bool reducing = scale < 1.0f;
    const float reach = reducing ? support / scale : support;
    for (int i = 0; i < destLength; ++i) {
        TContributorEntry &entry = list[std::size_t(i)];
        const float centre = float(i) / scale;
        const qint64 left = qint64(std::floor(double(centre) - double(reach)));
        const qint64 right = qint64(std::ceil(double(centre) + double(reach)));
        entry.Contributors.reserve(std::size_t(right - left + 1));
        for (qint64 j = left; j <= right; ++j) {
            const double distance = double(centre) - double(j);
            const qint32 weight =
                reducing ? RoundWeight(double(filter(float(distance * double(scale)))) *
                                       double(scale) * 256.0)
                         : RoundWeight(double(filter(float(distance))) * 256.0);
            if (weight == 0)
                continue;
            entry.Contributors.push_back({weight, Mirror(j, sourceLength)});
            ++entry.Count;
        }
    }
    return list;
}

namespace
{

// One line of pixels unpacked by byte: blue, green, red, fourth byte.
using TChannels = std::array<std::vector<qint32>, 4>;

// Per thread, so that calls on different threads do not meet; emptied when
// a call ends, also by an error.
thread_local TChannels ChannelBuffers;

struct TChannelBuffersInUse {
    explicit TChannelBuffersInUse(TChannels &buffers) : Buffers(buffers) {}
    ~TChannelBuffersInUse()
    {
        for (std::vector<qint32> &channel : Buffers)
            std::vector<qint32>().swap(channel);
    }
    TChannels &Buffers;
};

void SizeChannels(TChannels &channels, int length)
{
    for (std::vector<qint32> &channel : channels)
        channel.assign(std::size_t(length), 0);
}

void Unpack(TChannels &channels, int k, const uchar *pixel)
{
    for (std::size_t b = 0; b < 4; ++b)
        channels[b][std::size_t(k)] = pixel[b];
}

// The output pixel of one entry.
void FilterPixel(const TContributorEntry &entry, const TChannels &channels, uchar *out)
{
    qint32 sums[4] = {0, 0, 0, 0};
    qint32 total = 0;
    for (qint32 m = 0; m < entry.Count; ++m) {
        const TContributor &c = entry.Contributors[std::size_t(m)];
        for (std::size_t b = 0; b < 4; ++b)
            sums[b] += c.Weight * channels[b][std::size_t(c.Index)];
        total += c.Weight;
    }
    for (std::size_t b = 0; b < 4; ++b) {
        const qint32 value = total != 0 ? sums[b] / total : qint32(quint32(sums[b]) >> 8);
        out[b] = uchar(std::clamp(value, 0, 255));
    }
}

} // namespace

void StretchBitmap(TFilterProc filter, const TConstBitmap32 &source, const TBitmap32 &dest,
                   float support)
{
    const int sw = source.Width;
    const int sh = source.Height;
    const int dw = dest.Width;
    const int dh = dest.Height;
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0 || !source.Bits || !dest.Bits)
        return;

    // The work picture: dw wide, sh high.
    const qsizetype workStride = qsizetype(dw) * 4;
    std::vector<uchar> work(std::size_t(workStride) * std::size_t(sh));
    TChannelBuffersInUse inUse(ChannelBuffers);
    TChannels &channels = inUse.Buffers;

    // Across: each source row into the work picture.
    {
        const TContributorList across =
            BuildContributorList(filter, support, AxisScale(sw, dw), sw, dw);
        SizeChannels(channels, sw);
        for (int k = 0; k < sh; ++k) {
            const uchar *row = source.Bits + qsizetype(k) * source.Stride;
            for (int x = 0; x < sw; ++x)
                Unpack(channels, x, row + qsizetype(x) * 4);
            uchar *out = work.data() + qsizetype(k) * workStride;
            for (int i = 0; i < dw; ++i)
                FilterPixel(across[std::size_t(i)], channels, out + qsizetype(i) * 4);
        }
    }

    // Down: each column of the work picture into the destination.
    const TContributorList down = BuildContributorList(filter, support, AxisScale(sh, dh), sh, dh);
    SizeChannels(channels, sh);
    for (int k = 0; k < dw; ++k) {
        const uchar *column = work.data() + qsizetype(k) * 4;
        for (int y = 0; y < sh; ++y)
            Unpack(channels, y, column + qsizetype(y) * workStride);
        for (int i = 0; i < dh; ++i)
            FilterPixel(down[std::size_t(i)], channels,
                        dest.Bits + qsizetype(i) * dest.Stride + qsizetype(k) * 4);
    }
}
