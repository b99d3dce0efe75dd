/*
 * Encodes an image with libpng, sending the bytes through a callback into a QFile. The pixels are
 * converted before the file is opened, and a libpng error in the writing calls ends in the one
 * cleanup branch that returns false.
 */
#include "tests/support/png_file.h"

#include <png.h>
#include <QFile>
#include <QImage>
#include <QString>
#include <csetjmp>

namespace kemora::test {

bool savePng(const QImage& image, const QString& file) {
    if (image.isNull()) return false;
    const bool alpha = image.hasAlphaChannel();
    const QImage rows = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // One test covers both allocations, since info stays null when png is; the destroy call
    // accepts a null png.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports its errors by a long jump back here; nothing with a destructor is made below.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t size) {
            auto* device = static_cast<QFile*>(png_get_io_ptr(p));
            // A short write becomes a libpng error, so control jumps to the setjmp branch and
            // never returns here.
            if (device->write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
                png_error(p, "write failed");
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(rows.width()), png_uint_32(rows.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    // Rows are fetched one by one because QImage pads them to four bytes: three RGB pixels take 9
    // bytes in a 12-byte line.
    for (int y = 0; y < rows.height(); ++y) png_write_row(png, rows.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // QFile buffers writes, so a full disk may show only at this flush.
    return out.flush();
}

}  // namespace kemora::test
