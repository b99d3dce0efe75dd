// Makes a text safe as one file name on every platform the program runs on.
#pragma once

#include <QString>

namespace kemora {

// Replaces \ / : * ? " < > | and control characters by "_", trims trailing dots and blanks
// (Windows drops them silently), and gives "_" for a name that ends up empty, "." or "..".
QString sanitizeFilename(const QString& name);

}  // namespace kemora
