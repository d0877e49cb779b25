// libFuzzer target: the probe over any bytes, as a buffer and as a stream.
// Besides memory errors and undefined behaviour it catches results that break
// what callers rely on: a first frame inside the data, a non-negative
// duration, and the stream's position put back.

#include "audio/MP3Probe.h"

#include <QBuffer>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace
{

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckFound(const TMP3FrameInfo &info, qint32 ms, qint64 begin, qint64 end)
{
    Check(ms >= 0);
    if (info.Offset >= 0) {
        Check(info.Offset >= begin && info.Offset < end);
        Check(info.FrameLength > 0 && info.SamplesPerFrame > 0);
    } else {
        Check(ms == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > size_t(std::numeric_limits<qint32>::max()))
        return 0;
    const qint32 n = qint32(size);

    // The buffer with its own size, and with a smaller audio size than the
    // bytes scanned (the size figure then wraps as 32-bit arithmetic does).
    TMP3FrameInfo info;
    CheckFound(info, ProbeMP3Buffer(data, n, n, info), 0, n);
    CheckFound(info, ProbeMP3Buffer(data, n, n / 2, info), 0, n);

    // The stream from a position picked by the first byte.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), n);
    QBuffer stream;
    stream.setData(bytes);
    stream.open(QIODevice::ReadOnly);
    const qint64 start = n > 0 ? data[0] % (n + 1) : 0;
    stream.seek(start);
    const qint32 ms = ProbeMP3Stream(stream, info);
    CheckFound(info, ms, start, n);
    Check(stream.pos() == start);
    if (info.Offset >= 0)
        Check(info.AudioSize > 0 && info.Offset + info.AudioSize <= n);
    return 0;
}
