// Screenshots written for a person to look at. The suite writes thousands (the walks alone some
// fifteen hundred); Qt's writer lets libpng try every row filter on every row, which cost a walk a
// fifth of its time. Unfiltered rows at zlib's fastest level write such pictures of flat colours
// in less than half the time and a little smaller.
#pragma once

class QImage;
class QString;

namespace kemora::test {

// Writes `image` as a PNG file (RGB, or RGBA when it has an alpha channel); false when the file
// cannot be written.
bool savePng(const QImage& image, const QString& file);

}  // namespace kemora::test
