/*
 * Groups dated entries by local calendar day and formats the headings and amounts shown with them.
 */
#include "app/helpers/day_groups.h"

#include <QLocale>
#include <cmath>

namespace kemora {

// The search covers the whole group list, so equal days need not be adjacent: 3 March, none, 2
// March, 3 March gives rows {0, 3} and {2}.
QList<DayGroup> groupByDay(const QList<std::optional<QDateTime>>& dates) {
    QList<DayGroup> groups;
    for (int i = 0; i < dates.size(); ++i) {
        if (!dates[i] || !dates[i]->isValid()) continue;
        const QDate day = dates[i]->toLocalTime().date();
        auto it = std::find_if(groups.begin(), groups.end(), [&](const DayGroup& g) { return g.day == day; });
        if (it == groups.end())
            groups.append({day, {i}});
        else
            it->rows.append(i);
    }
    return groups;
}

QString dayGroupText(const QDate& day) {
    return QLocale(QLocale::English).toString(day, QStringLiteral("dd MMMM yyyy"));
}

QString followupDayLabel(const QDate& day, const QDate& today) {
    if (day == today) return QStringLiteral("Today");
    if (day == today.addDays(-1)) return QStringLiteral("Yesterday");
    return dayGroupText(day);
}

QString activityAmountText(const std::optional<double>& amount) {
    if (!amount || !std::isfinite(*amount)) return {};
    QString text = QString::number(*amount, 'g', QLocale::FloatingPointShortest);
    // Without the exponent test a text such as "1e+20" would become "1e+20.0", which is no number.
    if (!text.contains(u'.') && !text.contains(u'e')) text += QStringLiteral(".0");
    return text;
}

}  // namespace kemora
