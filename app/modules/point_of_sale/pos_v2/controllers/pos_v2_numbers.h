// How the touch till reads and writes the numbers of its editors, shared by its controller's parts.
#pragma once

#include "app/helpers/form_helper.h"

#include <QString>
#include <cmath>
#include <optional>

namespace kemora::pos_v2_numbers {

// An editor text as a number: empty (or a lone point) is 0; nullopt when it is not a number.
inline std::optional<double> v2Number(const QString& text) {
    const QString t = text.trimmed();
    if (t == QLatin1String(".")) return 0.0;
    return readDecimalText(t);
}

inline double v2Value(const QString& text) {
    return v2Number(text).value_or(0.0);
}

// The shortest text that reads back as the same number, with at least one digit after the point.
inline QString v2Plain(double v) {
    QString t = QString::number(v, 'g', 15);
    if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e'))) t += QStringLiteral(".0");
    return t;
}

inline double v2Round(double v, int places) {
    const double f = std::pow(10.0, places);
    return std::round(v * f) / f;
}

}  // namespace kemora::pos_v2_numbers
