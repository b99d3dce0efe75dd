// Lists of dated entries grouped by day, in the order in which each day first occurs; entries
// without a date are left out. The follow-up logs and the activity log both show their entries so.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace kemora {

struct DayGroup {
    QDate day;
    QList<int> rows;  // indexes into the grouped list, in list order
};

// `dates[i]` is the date of entry i (local time); a day is told by its "dd MMMM yyyy" text.
QList<DayGroup> groupByDay(const QList<std::optional<QDateTime>>& dates);

// "dd MMMM yyyy" in English ("03 March 2025").
QString dayGroupText(const QDate& day);

// "Today", "Yesterday" (the calendar day before today, also across a month or a year), else the
// day's "dd MMMM yyyy".
QString followupDayLabel(const QDate& day, const QDate& today);

// An amount of the activity log: the shortest decimal form that reads back as the same number, a
// whole amount with one decimal place ("1500.0"); nothing gives the empty text.
QString activityAmountText(const std::optional<double>& amount);

}  // namespace kemora
