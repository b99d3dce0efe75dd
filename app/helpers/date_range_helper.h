// The periods of the date-range filter: the calendar periods around a day, the preset ranges and
// the current location's financial year. "Now" is always handed in, so each range can be computed
// for any day; the filter passes the program's clock (timing::now()).
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace kemora {

namespace location_model {
struct LocationModel;
}

// Monday of d's week and Sunday of d's week, at d's time of day.
QDateTime getStartOfWeek(const QDateTime& d);
QDateTime getEndOfWeek(const QDateTime& d);
// First and last day of d's month, and of the month before it (midnight).
QDateTime getStartOfMonth(const QDateTime& d);
QDateTime getEndOfMonth(const QDateTime& d);
QDateTime getStartOfLastMonth(const QDateTime& d);
QDateTime getEndOfLastMonth(const QDateTime& d);

struct DateRange {
    QDate start;
    QDate end;
    bool operator==(const DateRange&) const = default;
};

// The location's financial year ("dd-MM-yyyy" texts); nothing without a location, a year or a
// date that parses.
std::optional<DateRange> calculateFinancialYear(const location_model::LocationModel* location);

// The filter's presets by menu value; 8 is not used and 9 is "Custom" (chosen in a dialog).
struct DatePreset {
    int value;
    QString label;
};
const QList<DatePreset>& datePresets();
inline constexpr int kCustomDatePreset = 9;
inline constexpr int kFinancialYearPreset = 7;

// The range of a preset on `now`; nothing for "Custom", an unknown value, or the financial year
// when `financialYear` is absent.
std::optional<DateRange> datePresetRange(int value, const QDateTime& now,
                                         const std::optional<DateRange>& financialYear = std::nullopt);

}  // namespace kemora
