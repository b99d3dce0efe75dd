// The body shared by the downloaded picture fuzzer and its corpus replay test: every picture that comes
// from the server or a URL (logos, product pictures, signatures, QR codes, a template's pictures)
// is decoded by readPicture. The input is the picture's bytes.
//
// Beyond not crashing:
// - the result is exactly one of a picture or a refusal with one of the reader's messages;
// - a picture read is of an accepted format and within the bounds of side and pixels;
// - a picture whose header declares more than the bounds is refused before it is decoded (an
//   independent reader of the same bytes tells the declared size);
// - a picture read, written as PNG and read again, is the same picture;
// - turned upright it is the same picture or the same turned (its sides kept or swapped);
// - a document's picture element takes exactly the pictures the reader takes, with its message.
#pragma once

#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/picture_reading.h"

#include <QBuffer>
#include <QImageReader>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void pictureFail(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "picture: %s %s\n", what, qPrintable(detail.left(300)));
    std::abort();
}

inline bool isPictureMessage(const QString& text) {
    // The variable parts of the messages are numbers and a file name: the fixed heads tell them apart.
    static const QStringList heads{pictureEmptyText(), pictureTooLargeText(0).section(QLatin1Char('('), 0, 0),
                                   pictureFormatText(), pictureTooManyPixelsText(0, 0).section(QLatin1Char('('), 0, 0),
                                   pictureUndecodedText()};
    for (const QString& head : heads)
        if (text.startsWith(head)) return true;
    return false;
}

inline QSize declaredSize(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.size();
}

inline void feedPicture(const QByteArray& data) {
    const PictureRead read = readPicture(data);
    if (read.ok() == !read.error.isEmpty()) pictureFail("neither or both of a picture and a refusal", read.error);
    if (!read.ok() && !isPictureMessage(read.error)) pictureFail("a refusal without its message", read.error);

    const QSize declared = declaredSize(data);
    const bool declaredTooLarge =
        declared.isValid() && (declared.width() > kMaxPictureSide || declared.height() > kMaxPictureSide ||
                               qint64(declared.width()) * declared.height() > kMaxPicturePixels);

    const pdf::Image::Result element = pdf::Image::fromBytes(data, std::nullopt, std::nullopt);
    if (bool(element.element) != read.ok() || element.error != read.error)
        pictureFail("the document's picture differs from the reader's",
                    element.error + QStringLiteral(" / ") + read.error);

    if (!read.ok()) return;
    const QImage& image = read.image;
    if (declaredTooLarge) pictureFail("a picture declared too large was decoded");
    if (image.width() <= 0 || image.height() <= 0 || image.width() > kMaxPictureSide ||
        image.height() > kMaxPictureSide || qint64(image.width()) * image.height() > kMaxPicturePixels)
        pictureFail("a picture outside the bounds", QStringLiteral("%1x%2").arg(image.width()).arg(image.height()));
    {
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        if (!isAcceptedPictureFormat(QImageReader::imageFormat(&buffer).toLower()))
            pictureFail("a picture of a refused format");
    }

    const PictureRead upright = readPicture(data, {.upright = true});
    if (!upright.ok()) pictureFail("a picture read is refused upright", upright.error);
    if (upright.image.size() != image.size() && upright.image.size() != image.size().transposed())
        pictureFail("a picture turned upright changes its sides");

    // Written and read again: the same pixels (the written copy is what a cache would keep).
    if (qint64(image.width()) * image.height() > 1'000'000) return;  // the pixels compared cost too much
    QByteArray png;
    {
        QBuffer out(&png);
        out.open(QIODevice::WriteOnly);
        if (!image.save(&out, "PNG")) pictureFail("a picture read cannot be written");
    }
    const PictureRead again = readPicture(png);
    if (!again.ok()) pictureFail("a picture written reads no more", again.error);
    if (again.image.convertToFormat(QImage::Format_ARGB32) != image.convertToFormat(QImage::Format_ARGB32))
        pictureFail("a picture written reads as another");
}

}  // namespace kemora::fuzz
