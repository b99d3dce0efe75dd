// A local picture cut to a circle, as the photo boxes of the user and staff forms show a picked file.
#pragma once

#include <QPixmap>
#include <QString>

namespace kemora {

// The picture of `path` filling a circle of `diameter`; transparent when the file does not load.
QPixmap roundPicture(const QString& path, int diameter);

}  // namespace kemora
