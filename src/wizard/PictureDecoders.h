#pragma once

#include <QByteArrayView>
#include <QImage>

class TPictureBlock;

// The window's pictures are decoded at start-up straight by libjpeg and
// libpng: no image plugin is looked for or loaded (the first picture read
// through Qt's readers costs more than decoding all four), and no colour
// conversion pass follows.

// A JPEG picture held in memory as a 32-bit picture (QImage::Format_RGB32),
// in the block when one is given and has room; a null picture when libjpeg
// cannot read the data.
QImage DecodeJpeg(QByteArrayView data, TPictureBlock *block = nullptr);

// A PNG picture held in memory with its alpha channel, ready for painting
// (QImage::Format_ARGB32_Premultiplied); a null picture when libpng cannot
// read the data.
QImage DecodePng(QByteArrayView data);
