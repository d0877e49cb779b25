#include "wizard/PictureBlock.h"

#include <atomic>
#include <cstdint>
#include <sys/mman.h>

namespace
{
constexpr std::size_t kLargePage = std::size_t(2) << 20;
constexpr std::size_t kLineAlignment = 64;
} // namespace

// The mapping, shared by the block and its pictures.
struct TPictureBlock::TShared {
    void *Data = nullptr;
    std::size_t Size = 0;
    std::atomic<int> Users{1};

    static void Release(void *shared)
    {
        auto *self = static_cast<TShared *>(shared);
        if (self->Users.fetch_sub(1) == 1) {
            munmap(self->Data, self->Size);
            delete self;
        }
    }
};

TPictureBlock::TPictureBlock(std::size_t size)
{
    if (size == 0)
        return;
    // Large pages must lie on a large-page boundary: map one page more and
    // give back what lies before and after the aligned part.
    const std::size_t rounded = (size + kLargePage - 1) / kLargePage * kLargePage;
    void *raw = mmap(nullptr, rounded + kLargePage, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kLargePage - 1) / kLargePage * kLargePage;
    if (aligned > start)
        munmap(raw, aligned - start);
    if (const std::size_t tail = kLargePage - (aligned - start))
        munmap(reinterpret_cast<void *>(aligned + rounded), tail);
    // Without large pages (switched off, or an older system) this fails
    // and the block works with small ones.
    madvise(reinterpret_cast<void *>(aligned), rounded, MADV_HUGEPAGE);
    Shared = new TShared;
    Shared->Data = reinterpret_cast<void *>(aligned);
    Shared->Size = rounded;
    Size = rounded;
}

TPictureBlock::~TPictureBlock()
{
    if (Shared)
        TShared::Release(Shared);
}

QImage TPictureBlock::Take(QSize size, QImage::Format format)
{
    if (!Shared || size.isEmpty() || format == QImage::Format_Invalid)
        return {};
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    const std::size_t line =
        (std::size_t(size.width()) * std::size_t(depth) / 8 + kLineAlignment - 1) / kLineAlignment *
        kLineAlignment;
    const std::size_t bytes = line * std::size_t(size.height());
    if (bytes > Free())
        return {};
    auto *data = static_cast<uchar *>(Shared->Data) + Used;
    Used += bytes;
    Shared->Users.fetch_add(1);
    return QImage(data, size.width(), size.height(), qsizetype(line), format, &TShared::Release,
                  Shared);
}
