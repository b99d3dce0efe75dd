/*
 * Decodes a picture from bytes or a file into a QImage, or returns a refusal message. Both entry
 * points check the byte size first and then share `readFrom`, which settles the format, compares
 * the declared size with the limits, decodes, and checks the result again. The order matters: each
 * check runs before the costlier step it guards.
 */
#include "app/platform/picture_reading.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace kemora {

namespace {

// Both limits apply: 16384 × 2441 is 39,993,344 pixels and passes, 16384 × 2442 is 40,009,728 and
// does not, though each side is allowed.
bool withinBounds(QSize size) {
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxPictureSide &&
           size.height() <= kMaxPictureSide && qint64(size.width()) * size.height() <= kMaxPicturePixels;
}

PictureRead refused(QString message) {
    return {QImage(), std::move(message)};
}

PictureRead readFrom(QIODevice* device, PictureOptions options) {
    // The format from the bytes alone: a name never picks a decoder.
    const QByteArray format = QImageReader::imageFormat(device).toLower();
    // Unrecognised bytes give an empty format, which is refused here too.
    if (!isAcceptedPictureFormat(format)) return refused(pictureFormatText());
    QImageReader reader(device, format);
    reader.setDecideFormatFromContent(true);
    // At eight bytes a pixel this is reached near 21 megapixels, so a deep-colour picture can pass
    // the bounds and still come back undecoded.
    reader.setAllocationLimit(kMaxPictureMegabytes);
    reader.setAutoTransform(options.upright);
    // The size the header declares, before a pixel is decoded. A reader that cannot tell reads under
    // the allocation limit, and the picture is checked once decoded.
    const QSize declared = reader.size();
    // An unknown size is invalid and skips this check; a declared 0 × 0 is valid and refused.
    if (declared.isValid() && !withinBounds(declared))
        return refused(pictureTooManyPixelsText(declared.width(), declared.height()));
    QImage image = reader.read();
    // Tested before the bounds, because a null image measures 0 × 0 and would be reported as too
    // large.
    if (image.isNull()) return refused(pictureUndecodedText());
    if (!withinBounds(image.size())) return refused(pictureTooManyPixelsText(image.width(), image.height()));
    return {std::move(image), QString()};
}

}  // namespace

// Compares in lower case only, so "PNG" is not accepted; `readFrom` lowers the format first.
bool isAcceptedPictureFormat(const QByteArray& format) {
    return format == "png" || format == "jpeg" || format == "jpg" || format == "webp" || format == "gif" ||
           format == "bmp";
}

PictureRead readPicture(const QByteArray& bytes, PictureOptions options) {
    if (bytes.isEmpty()) return refused(pictureEmptyText());
    if (bytes.size() > kMaxPictureBytes) return refused(pictureTooLargeText(bytes.size()));
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return refused(pictureUndecodedText());
    return readFrom(&buffer, options);
}

PictureRead readPictureFile(const QString& path, PictureOptions options) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return refused(pictureFileText(path));
    if (file.size() == 0) return refused(pictureEmptyText());
    if (file.size() > kMaxPictureBytes) return refused(pictureTooLargeText(file.size()));
    return readFrom(&file, options);
}

QString pictureEmptyText() {
    return QStringLiteral("The picture is empty");
}
QString pictureTooLargeText(qint64 bytes) {
    return QStringLiteral("The picture is larger than %1 bytes (%2)").arg(kMaxPictureBytes).arg(bytes);
}
QString pictureFormatText() {
    return QStringLiteral("The picture is not a PNG, JPEG, WebP, GIF or BMP file");
}
QString pictureTooManyPixelsText(int width, int height) {
    return QStringLiteral("The picture is too large to open (%1 × %2 pixels)").arg(width).arg(height);
}
QString pictureUndecodedText() {
    return QStringLiteral("The picture could not be decoded");
}
QString pictureFileText(const QString& path) {
    // Only the file's name goes into the message, not its folders.
    return QStringLiteral("The picture %1 cannot be read").arg(QFileInfo(path).fileName());
}

}  // namespace kemora
