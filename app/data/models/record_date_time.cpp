/*
 * Builds, formats and orders values that hold either plain clock fields or a QDateTime, with
 * m_wall deciding which of the two is read.
 */
#include "app/data/models/record_date_time.h"

#include <QLocale>

namespace kemora {

RecordDateTime RecordDateTime::wallClock(QDate date, QTime time) {
    RecordDateTime value;
    // An invalid date or time leaves the default value, which is null and not a wall clock.
    if (!date.isValid() || !time.isValid()) return value;
    value.m_wallDay = date.toJulianDay();
    value.m_wallMsecs = time.msecsSinceStartOfDay();
    value.m_wall = true;
    return value;
}

QDateTime RecordDateTime::dateTime() const {
    if (!isWallClock()) return m_value;
    return QDateTime(date(), time(), Qt::LocalTime);
}

QString RecordDateTime::toString(QStringView format) const {
    // QDateTime::toString formats in the C locale.
    return toString(QLocale::c(), format);
}

QString RecordDateTime::toString(const QLocale& locale, QStringView format) const {
    if (!isWallClock() || format.contains(QLatin1Char('t'))) return locale.toString(dateTime(), format);
    // The same fields in a zone that needs no look-up.
    return locale.toString(QDateTime(date(), time(), Qt::UTC), format);
}

int RecordDateTime::compare(const RecordDateTime& a, const RecordDateTime& b) {
    if (a.isWallClock() && b.isWallClock()) {
        if (a.m_wallDay != b.m_wallDay) return a.m_wallDay < b.m_wallDay ? -1 : 1;
        return a.m_wallMsecs == b.m_wallMsecs ? 0 : (a.m_wallMsecs < b.m_wallMsecs ? -1 : 1);
    }
    // A wall clock meeting an instant is read in the machine's zone: at +05:30, 10:00 equals 04:30
    // UTC.
    const QDateTime x = a.dateTime();
    const QDateTime y = b.dateTime();
    return x == y ? 0 : (x < y ? -1 : 1);
}

}  // namespace kemora
