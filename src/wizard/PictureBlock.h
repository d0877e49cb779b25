#pragma once

#include <QImage>
#include <cstddef>

// Memory for pictures decoded at start-up and kept for the whole run: one
// block for all of them, which the system may back with one large page.
// Fresh memory is otherwise handed out one small page at a time, and for
// the window's 1.5 MB of pixels that cost more than decoding them (on a
// virtual machine, several times more). The block's memory is returned when
// the block and every picture made in it are gone.
class TPictureBlock
{
  public:
    explicit TPictureBlock(std::size_t size);
    ~TPictureBlock();
    TPictureBlock(const TPictureBlock &) = delete;
    TPictureBlock &operator=(const TPictureBlock &) = delete;

    // A picture of that size and format in the block's next free bytes,
    // its content undefined; a null picture when the size is not valid, the
    // block is full or it could not be made.
    QImage Take(QSize size, QImage::Format format);

    // The bytes not yet taken.
    std::size_t Free() const { return Size - Used; }

  private:
    struct TShared;
    TShared *Shared = nullptr;
    std::size_t Size = 0;
    std::size_t Used = 0;
};
