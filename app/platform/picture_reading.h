// Decoding a picture that came from outside (the server, a URL, a cached copy of either) with a bound
// on what it may make the program allocate: a few hundred bytes can declare a picture of gigapixels,
// and each decoder would try to hold all of them. The declared size is checked before anything is
// decoded and the decoder's own allocation is capped; what does not pass is refused with a message.
#pragma once

#include <QImage>
#include <QString>

class QIODevice;

namespace kemora {

// The most bytes a picture may have (a download stops there).
inline constexpr qint64 kMaxPictureBytes = 20 * 1024 * 1024;
// The most pixels (a 40-megapixel camera's) and the longest side a picture may declare.
inline constexpr qint64 kMaxPicturePixels = 40'000'000;
inline constexpr int kMaxPictureSide = 16384;
// The most a decoder may allocate for one picture, in megabytes: the largest picture at four bytes a pixel.
inline constexpr int kMaxPictureMegabytes = 160;

// Exactly one of a picture or the message of its refusal.
struct PictureRead {
    QImage image;
    QString error;
    bool ok() const { return !image.isNull(); }
};

struct PictureOptions {
    // Turned as the camera's orientation tag says (a phone's photo stands the way it was taken).
    bool upright = false;
};

// The formats a picture from outside may have: png, jpeg, webp, gif and bmp (found from the bytes,
// whatever a name or a URL says).
bool isAcceptedPictureFormat(const QByteArray& format);

PictureRead readPicture(const QByteArray& bytes, PictureOptions options = {});
// The picture of a file (a cached copy); a missing or unreadable file is refused too.
PictureRead readPictureFile(const QString& path, PictureOptions options = {});

// The refusals' messages.
QString pictureEmptyText();
QString pictureTooLargeText(qint64 bytes);
QString pictureFormatText();
QString pictureTooManyPixelsText(int width, int height);
QString pictureUndecodedText();
QString pictureFileText(const QString& path);

}  // namespace kemora
