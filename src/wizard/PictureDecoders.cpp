/*
 * Decodes JPEG and PNG data held in memory into 32-bit pictures, letting the libraries write
 * straight into each picture's pixels. A JPEG takes two stages, ReadHeader and then ReadLines,
 * because the picture can be made only once its size is known. A PNG goes through libpng's
 * simplified interface, which reports failure by its return value. A failed read gives a null
 * picture on both paths.
 */
#include "wizard/PictureDecoders.h"

#include "wizard/PictureBlock.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <png.h>

namespace
{

// libjpeg reports a fault by calling error_exit, which must not return: it
// jumps back to the function that called libjpeg. Only libjpeg's frames and
// plain values lie between the two.
struct TJpegErrors {
    // Must stay the first member: info->err points here, and JumpBack casts that pointer back to
    // the whole struct.
    jpeg_error_mgr Manager;
    std::jmp_buf Return;
};

[[noreturn]] void JumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<TJpegErrors *>(info->err)->Return, 1);
}

// Drops libjpeg's warnings. They do not stop the decoding, so data cut short can still give a
// picture.
void Quiet(j_common_ptr, int)
{
}

// The pixel bytes of QImage::Format_RGB32 (0xffRRGGBB in native order),
// which libjpeg-turbo writes directly, alpha byte 0xff.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kRgb32 = JCS_EXT_BGRA;
#else
constexpr J_COLOR_SPACE kRgb32 = JCS_EXT_ARGB;
#endif

bool ReadHeader(jpeg_decompress_struct &info, TJpegErrors &errors, QByteArrayView data)
{
    if (setjmp(errors.Return))
        return false;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.data()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = kRgb32;
    jpeg_start_decompress(&info);
    return info.output_components == 4;
}

bool ReadLines(jpeg_decompress_struct &info, TJpegErrors &errors, uchar *bits, qsizetype stride)
{
    // A return point of its own: the one set in ReadHeader ended with that call, and a jump to it
    // would be undefined.
    if (setjmp(errors.Return))
        return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW line = bits + qsizetype(info.output_scanline) * stride;
        jpeg_read_scanlines(&info, &line, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

QImage DecodeJpeg(QByteArrayView data, TPictureBlock *block)
{
    jpeg_decompress_struct info{};
    TJpegErrors errors{};
    info.err = jpeg_std_error(&errors.Manager);
    errors.Manager.error_exit = JumpBack;
    errors.Manager.emit_message = Quiet;
    jpeg_create_decompress(&info);
    QImage picture;
    if (!data.isEmpty() && ReadHeader(info, errors, data)) {
        const QSize size(int(info.output_width), int(info.output_height));
        if (block)
            picture = block->Take(size, QImage::Format_RGB32);
        if (picture.isNull())
            picture = QImage(size, QImage::Format_RGB32);
        if (picture.isNull() || !ReadLines(info, errors, picture.bits(), picture.bytesPerLine()))
            picture = QImage();
    }
    // Reached after a failed read too, since JumpBack lands inside the two helpers and they return
    // false.
    jpeg_destroy_decompress(&info);
    return picture;
}

QImage DecodePng(QByteArrayView data)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (data.isEmpty() ||
        !png_image_begin_read_from_memory(&image, data.data(), size_t(data.size())))
        return {};
        // Straight (not premultiplied) alpha in the byte order of
        // QImage::Format_ARGB32.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    image.format = PNG_FORMAT_BGRA;
#else
    image.format = PNG_FORMAT_ARGB;
#endif
    QImage picture(int(image.width), int(image.height), QImage::Format_ARGB32);
    if (picture.isNull() || !png_image_finish_read(&image, nullptr, picture.bits(),
                                                   png_int_32(picture.bytesPerLine()), nullptr)) {
        png_image_free(&image);
        return {};
    }
    // Painting wants colours already scaled by alpha: red 200 at alpha 128 becomes 100.
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
