/*
 * Supplies the badge colours and the initials for avatars; only the random pick varies between
 * calls.
 */
#include "app/helpers/avathar_helper.h"

#include <QRandomGenerator>

namespace kemora {

const QList<QColor>& AvatharHelper::colors() {
    static const QList<QColor> list{QColor::fromRgba(0xFF06B4D4), QColor::fromRgba(0xFFFF7481),
                                    QColor::fromRgba(0xFFA77BFF), QColor::fromRgba(0xFF55A8FF),
                                    QColor::fromRgba(0xFFFBAF55)};
    return list;
}

QColor AvatharHelper::getRandomColor() {
    const QList<QColor>& list = colors();
    // bounded() excludes its upper limit, so the index runs from 0 to 4 and at() stays in range.
    return list.at(static_cast<qsizetype>(QRandomGenerator::global()->bounded(static_cast<int>(list.size()))));
}

QString AvatharHelper::initials(const QString& name) {
    const QStringList pieces = name.split(QLatin1Char(' '));
    QString out;
    // Empty pieces still use up one of the two places: "Ravi  Nair" with two blanks gives "R".
    for (int i = 0; i < 2 && i < pieces.size(); ++i) {
        if (!pieces.at(i).isEmpty()) out += pieces.at(i).at(0).toUpper();
    }
    return out;
}

}  // namespace kemora
