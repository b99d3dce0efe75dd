/*
 * Converts column indexes to letters and back, with no shared state.
 */
#include "app/platform/spreadsheet/column_letters.h"

namespace kemora {

QString spreadsheetColumnName(int index) {
    QString name;
    // No digit is zero, hence n - 1: index 26 starts at 27, giving A, then 1, giving A.
    for (int n = index + 1; n > 0; n = (n - 1) / 26) name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

int spreadsheetColumnIndex(const QString& letters) {
    // Six letters reach index 321272405 at most, which fits an int.
    if (letters.isEmpty() || letters.size() > 6) return -1;
    qint64 value = 0;
    for (const QChar c : letters) {
        if (c < u'A' || c > u'Z') return -1;
        value = value * 26 + (c.unicode() - 64);
    }
    return int(value - 1);
}

}  // namespace kemora
