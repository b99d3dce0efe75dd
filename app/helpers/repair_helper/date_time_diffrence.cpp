/*
 * Splits the distance between two moments into calendar-free units and words only the largest
 * non-zero one, dropping the rest.
 */
#include "app/helpers/repair_helper/date_time_diffrence.h"

#include <utility>

namespace kemora {

QString getDateTimeDuration(const QDateTime& moment, const QDateTime& now) {
    const qint64 diff = now.secsTo(moment);
    const bool ahead = diff > 0;
    // The units are computed from a non-negative span; the direction survives only in `ahead`.
    const qint64 span = ahead ? diff : -diff;
    const qint64 days = span / 86400;
    const qint64 years = days / 365;
    // Twelve 30-day months fall short of a 365-day year, so 364 days read as "12 months", and 45
    // days as "1 month".
    const qint64 months = (days - 365 * years) / 30;
    const qint64 weeks = (days - 365 * years - 30 * months) / 7;
    const qint64 restDays = days - 365 * years - 30 * months - 7 * weeks;
    const qint64 hours = (span % 86400) / 3600;
    const qint64 minutes = (span % 3600) / 60;
    const qint64 seconds = span % 60;
    const std::pair<qint64, const char*> units[] = {{years, "year"},    {months, "month"}, {weeks, "week"},
                                                    {restDays, "day"},  {hours, "hour"},   {minutes, "minute"},
                                                    {seconds, "second"}};
    for (const auto& [count, word] : units) {
        // The first count of at least 1 wins, so the table must stay ordered from largest to
        // smallest.
        if (count < 1) continue;
        return QStringLiteral("%1 %2%3%4")
            .arg(count)
            .arg(QLatin1String(word), count >= 2 ? QStringLiteral("s") : QString(),
                 ahead ? QStringLiteral(" left") : QStringLiteral(" ago"));
    }
    return QStringLiteral("Just Now");
}

}  // namespace kemora
