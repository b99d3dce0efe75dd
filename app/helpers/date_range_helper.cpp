/*
 * Turns a day into calendar periods with date arithmetic and maps the filter's menu values to
 * ranges. datePresetRange hands the week and month presets to the helpers above it and keeps just
 * the dates of their answers. The financial year is parsed apart, by calculateFinancialYear, and
 * passed in as a ready range.
 */
#include "app/helpers/date_range_helper.h"

#include "app/data/models/location_model.h"
#include "app/helpers/date_input_formatters.h"

namespace kemora {

namespace {
QDateTime midnight(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}
}  // namespace

QDateTime getStartOfWeek(const QDateTime& d) {
    // Qt numbers Monday 1 to Sunday 7, so Wednesday (3) goes back (3 + 6) % 7 = 2 days and Monday
    // goes back 0.
    return d.addDays(-((d.date().dayOfWeek() + 6) % 7));
}

QDateTime getEndOfWeek(const QDateTime& d) {
    return d.addDays((7 - d.date().dayOfWeek()) % 7);
}

QDateTime getStartOfMonth(const QDateTime& d) {
    return midnight(QDate(d.date().year(), d.date().month(), 1));
}

QDateTime getEndOfMonth(const QDateTime& d) {
    const QDate first(d.date().year(), d.date().month(), 1);
    // Stepping back one day from the next month's first finds the month's length, leap years
    // included: February 2024 goes to 1 March, then to 29 February.
    return midnight(first.addMonths(1).addDays(-1));
}

QDateTime getStartOfLastMonth(const QDateTime& d) {
    // January rolls over to December of the year before.
    return midnight(QDate(d.date().year(), d.date().month(), 1).addMonths(-1));
}

QDateTime getEndOfLastMonth(const QDateTime& d) {
    return midnight(QDate(d.date().year(), d.date().month(), 1).addDays(-1));
}

std::optional<DateRange> calculateFinancialYear(const location_model::LocationModel* location) {
    if (!location || !location->financialYear) return std::nullopt;
    const QDate start = QDate::fromString(location->financialYear->startDate.value_or(QString()), kDateFieldPattern);
    const QDate end = QDate::fromString(location->financialYear->endDate.value_or(QString()), kDateFieldPattern);
    // An absent text was read as an empty one, which fails to parse, so it ends here too.
    if (!start.isValid() || !end.isValid()) return std::nullopt;
    return DateRange{start, end};
}

const QList<DatePreset>& datePresets() {
    // Built on the first call and kept from then on, so the returned reference stays valid.
    static const QList<DatePreset> presets{
        {0, QStringLiteral("Today")},       {1, QStringLiteral("Yesterday")},
        {2, QStringLiteral("This Week")},   {3, QStringLiteral("This Month")},
        {4, QStringLiteral("Last 7 Days")}, {5, QStringLiteral("Last 30 Days")},
        {6, QStringLiteral("Last Month")},  {7, QStringLiteral("Current Financial Year")},
        {9, QStringLiteral("Custom")},
    };
    return presets;
}

std::optional<DateRange> datePresetRange(int value, const QDateTime& now,
                                         const std::optional<DateRange>& financialYear) {
    // Days are counted on the calendar, so a change of clock time never moves a range by a day.
    const QDate today = now.date();
    switch (value) {
        case 0:
            return DateRange{today, today};
        case 1:
            return DateRange{today.addDays(-1), today.addDays(-1)};
        case 2:
            return DateRange{getStartOfWeek(now).date(), getEndOfWeek(now).date()};
        case 3:
            return DateRange{getStartOfMonth(now).date(), getEndOfMonth(now).date()};
        case 4:
            return DateRange{today.addDays(-7), today};
        case 5:
            return DateRange{today.addDays(-30), today};
        case 6:
            return DateRange{getStartOfLastMonth(now).date(), getEndOfLastMonth(now).date()};
        case 7:
            return financialYear;
        default:
            return std::nullopt;
    }
}

}  // namespace kemora
