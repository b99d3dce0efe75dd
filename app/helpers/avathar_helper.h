// The pure part of the avatars: the initials of a name and the five badge colours. The round
// badges themselves are drawn by app/widgets/avathar_widgets.h.
#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace kemora {

class AvatharHelper {
public:
    // 0xFF06B4D4, 0xFFFF7481, 0xFFA77BFF, 0xFF55A8FF, 0xFFFBAF55.
    static const QList<QColor>& colors();
    // One of colors(), each equally likely.
    static QColor getRandomColor();
    // The upper-case first letters of the first two pieces of `name` split at single spaces,
    // skipping empty pieces: "Ravi Kumar Nair" → "RK", " Ravi" → "R", "" → "".
    static QString initials(const QString& name);
};

}  // namespace kemora
