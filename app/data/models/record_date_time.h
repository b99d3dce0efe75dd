// A record's date and time as it came: the wall-clock date and time of text without a zone, or any
// QDateTime (an instant read with a zone, or a value made on the machine).
//
// A local QDateTime costs a look-up of the machine's zone rules each time one is made, and a page of
// punches or reminders carries several such dates a record: reading the page would spend more on the
// zone than on the rest. So a date without a zone is kept as its wall clock, and the local QDateTime is
// made only where one is asked for (dateTime(), or a use as a QDateTime). Its date, time, text and its
// order against another wall-clock date come from the wall clock itself.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

class QLocale;

namespace kemora {

class RecordDateTime {
public:
    RecordDateTime() = default;
    RecordDateTime(const QDateTime& value) : m_value(value) {}        // NOLINT(google-explicit-constructor)
    RecordDateTime(QDateTime&& value) : m_value(std::move(value)) {}  // NOLINT(google-explicit-constructor)

    // The wall clock of text without a zone; invalid unless both parts are valid.
    static RecordDateTime wallClock(QDate date, QTime time);

    bool isValid() const { return isWallClock() || m_value.isValid(); }
    bool isNull() const { return !isWallClock() && m_value.isNull(); }
    // Read without a zone and not yet asked for as a QDateTime.
    bool isWallClock() const { return m_wall; }

    QDate date() const { return isWallClock() ? QDate::fromJulianDay(m_wallDay) : m_value.date(); }
    QTime time() const { return isWallClock() ? QTime::fromMSecsSinceStartOfDay(m_wallMsecs) : m_value.time(); }
    Qt::TimeSpec timeSpec() const { return isWallClock() ? Qt::LocalTime : m_value.timeSpec(); }

    // The value as a QDateTime: local time for the wall clock, as Qt makes it from the date and time.
    QDateTime dateTime() const;
    operator QDateTime() const { return dateTime(); }  // NOLINT(google-explicit-constructor)

    // The wall clock stays one (a local value is its own local time); an instant is converted.
    RecordDateTime toLocalTime() const { return isWallClock() ? *this : RecordDateTime(m_value.toLocalTime()); }
    QDateTime toUTC() const { return dateTime().toUTC(); }
    QDateTime toTimeSpec(Qt::TimeSpec spec) const { return dateTime().toTimeSpec(spec); }
    qint64 toMSecsSinceEpoch() const { return dateTime().toMSecsSinceEpoch(); }
    qint64 toSecsSinceEpoch() const { return dateTime().toSecsSinceEpoch(); }
    int offsetFromUtc() const { return dateTime().offsetFromUtc(); }

    // A format names fields of the wall clock, read from it; a format showing the zone, and the
    // fixed formats (whose ISO form carries the offset), go through the QDateTime.
    QString toString(QStringView format) const;
    QString toString(const QString& format) const { return toString(QStringView(format)); }
    QString toString(const char* format) const { return toString(QString::fromLatin1(format)); }
    QString toString(Qt::DateFormat format = Qt::TextDate) const { return dateTime().toString(format); }
    // As `locale.toString(dateTime(), format)`, read from the wall clock in the same way.
    QString toString(const QLocale& locale, QStringView format) const;

    QDateTime addDays(qint64 days) const { return dateTime().addDays(days); }
    QDateTime addMonths(int months) const { return dateTime().addMonths(months); }
    QDateTime addYears(int years) const { return dateTime().addYears(years); }
    QDateTime addSecs(qint64 secs) const { return dateTime().addSecs(secs); }
    QDateTime addMSecs(qint64 msecs) const { return dateTime().addMSecs(msecs); }
    qint64 daysTo(const QDateTime& other) const { return dateTime().daysTo(other); }
    qint64 secsTo(const QDateTime& other) const { return dateTime().secsTo(other); }
    qint64 msecsTo(const QDateTime& other) const { return dateTime().msecsTo(other); }

    // Two wall clocks are ordered by their fields, as Qt orders two local values; anything else by
    // the instant.
    static int compare(const RecordDateTime& a, const RecordDateTime& b);

    friend bool operator==(const RecordDateTime& a, const RecordDateTime& b) { return compare(a, b) == 0; }
    friend bool operator!=(const RecordDateTime& a, const RecordDateTime& b) { return compare(a, b) != 0; }
    friend bool operator<(const RecordDateTime& a, const RecordDateTime& b) { return compare(a, b) < 0; }
    friend bool operator<=(const RecordDateTime& a, const RecordDateTime& b) { return compare(a, b) <= 0; }
    friend bool operator>(const RecordDateTime& a, const RecordDateTime& b) { return compare(a, b) > 0; }
    friend bool operator>=(const RecordDateTime& a, const RecordDateTime& b) { return compare(a, b) >= 0; }
    // Against a QDateTime, as that QDateTime held in a record (neither side's conversion is preferred).
    friend bool operator==(const RecordDateTime& a, const QDateTime& b) { return a == RecordDateTime(b); }
    friend bool operator==(const QDateTime& a, const RecordDateTime& b) { return RecordDateTime(a) == b; }
    friend bool operator!=(const RecordDateTime& a, const QDateTime& b) { return a != RecordDateTime(b); }
    friend bool operator!=(const QDateTime& a, const RecordDateTime& b) { return RecordDateTime(a) != b; }
    friend bool operator<(const RecordDateTime& a, const QDateTime& b) { return a < RecordDateTime(b); }
    friend bool operator<(const QDateTime& a, const RecordDateTime& b) { return RecordDateTime(a) < b; }
    friend bool operator<=(const RecordDateTime& a, const QDateTime& b) { return a <= RecordDateTime(b); }
    friend bool operator<=(const QDateTime& a, const RecordDateTime& b) { return RecordDateTime(a) <= b; }
    friend bool operator>(const RecordDateTime& a, const QDateTime& b) { return a > RecordDateTime(b); }
    friend bool operator>(const QDateTime& a, const RecordDateTime& b) { return RecordDateTime(a) > b; }
    friend bool operator>=(const RecordDateTime& a, const QDateTime& b) { return a >= RecordDateTime(b); }
    friend bool operator>=(const QDateTime& a, const RecordDateTime& b) { return RecordDateTime(a) >= b; }

private:
    QDateTime m_value;     // when not a wall clock
    qint64 m_wallDay = 0;  // the wall clock's Julian day
    int m_wallMsecs = 0;   // and its milliseconds of the day
    bool m_wall = false;
};

}  // namespace kemora
