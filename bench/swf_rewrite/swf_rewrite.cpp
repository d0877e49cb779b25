// Load, stage rewrite and save of a compressed movie the size of the player
// movie (about 35 KB), beside zlib alone inflating the same stream and
// deflating the same content at level 9 in memory, in the same run.
//
// Both are timed in processor time (the figure the target applies to) and in
// wall-clock time; the wall clock of the save includes the file system's own
// flush when a file is replaced (ext4 starts writing the new file's data at
// once), which zlib in memory does not have.
//
// The C library is asked to keep freed memory rather than hand it back to the
// system after every run: otherwise each run's first large allocations pay
// for page faults and, in a virtual machine, expensive address-space
// flushes, and that noise would fall on whichever side allocates first.
//
// The movie is made here: a stage RECT, frame fields and tags whose content
// mixes pseudo-random bytes (which do not compress) with repeated text (which
// does), in proportions that compress to about 35 KB.
//
//   bench_swf_rewrite [RUNS]    (default 200)

#include "swf/swffmt.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <vector>
#include <zlib.h>

namespace
{

QByteArray Tag(int code, const QByteArray &content)
{
    QByteArray tag(6, '\0');
    qToLittleEndian<quint16>(static_cast<quint16>(code << 6 | 63), tag.data());
    qToLittleEndian<quint32>(static_cast<quint32>(content.size()), tag.data() + 2);
    return tag + content;
}

QByteArray MovieContent()
{
    QByteArray content = QByteArray::fromHex("680012c000019000"
                                             "0019"
                                             "0d00");
    quint32 seed = 12345;
    for (int t = 0; t < 43; ++t) {
        QByteArray noise(800, '\0');
        for (char &c : noise) {
            seed = seed * 1664525u + 1013904223u;
            c = static_cast<char>(seed >> 24);
        }
        const QByteArray text =
            QByteArray("_root.player.design").repeated(60) + QByteArray::number(t);
        content += Tag(12, noise + text);
    }
    return content + QByteArray(2, '\0'); // End tag
}

QByteArray Deflate9(const QByteArray &data)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef *>(out.data()), &size,
              reinterpret_cast<const Bytef *>(data.constData()), static_cast<uLong>(data.size()),
              9);
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

QByteArray Inflate(const QByteArray &packed, qsizetype length)
{
    QByteArray out(length, Qt::Uninitialized);
    uLongf size = static_cast<uLongf>(length);
    uncompress(reinterpret_cast<Bytef *>(out.data()), &size,
               reinterpret_cast<const Bytef *>(packed.constData()),
               static_cast<uLong>(packed.size()));
    return out;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double ProcessorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Processor and wall-clock times of the runs of one task.
struct TTimes {
    std::vector<double> Processor, Wall;

    template <typename F> void Measure(F task)
    {
        QElapsedTimer wall;
        wall.start();
        const double processor = ProcessorMs();
        task();
        Processor.push_back(ProcessorMs() - processor);
        Wall.push_back(wall.nsecsElapsed() / 1e6);
    }
};

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    const QByteArray content = MovieContent();
    const QByteArray packed = Deflate9(content);
    QByteArray header("CWS\x07", 4);
    header += QByteArray(4, '\0');
    qToLittleEndian<quint32>(static_cast<quint32>(8 + content.size()), header.data() + 4);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("player.swf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(header + packed) != 8 + packed.size())
        return 1;
    file.close();

    TTimes ours, zlibAlone;
    volatile qsizetype sink = 0;
    for (int i = 0; i < runs; ++i) {
        ours.Measure([&] {
            TSWFFile movie(path);
            movie.SetStageSize(path, i % 2 ? 120 : 40, 40); // alternate so the RECT changes
        });
        zlibAlone.Measure([&] {
            const QByteArray inflated = Inflate(packed, content.size());
            sink = sink + Deflate9(inflated).size();
        });
    }

    std::printf("movie: %lld bytes compressed, %lld bytes of content, %d runs (medians)\n",
                static_cast<long long>(8 + packed.size()), static_cast<long long>(content.size()),
                runs);
    std::printf("                                  processor      wall\n");
    std::printf("load + SetStageSize + save:       %8.3f ms %8.3f ms\n", Median(ours.Processor),
                Median(ours.Wall));
    std::printf("zlib alone (inflate + deflate 9): %8.3f ms %8.3f ms\n",
                Median(zlibAlone.Processor), Median(zlibAlone.Wall));
    std::printf(
        "ratio:                            %8.2fx   %8.2fx  (target: processor within 1.3x)\n",
        Median(ours.Processor) / Median(zlibAlone.Processor),
        Median(ours.Wall) / Median(zlibAlone.Wall));
    return 0;
}
