// Texts of picker rows.
#pragma once

#include <QString>
#include <optional>

namespace kemora {

// Two decimals: balances, totals, stock.
inline QString twoDecimals(double v) {
    return QString::number(v, 'f', 2);
}
// The shortest text of a number, a whole number keeping one decimal zero ("120.0", "99.5").
inline QString plainNumber(double v) {
    QString t = QString::number(v, 'g', 15);
    if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e'))) t += QStringLiteral(".0");
    return t;
}

// An optional text, empty when absent.
inline QString textOrEmpty(const std::optional<QString>& v) {
    return v.value_or(QString());
}

}  // namespace kemora
