// The periods of the date-range filter on fixed days, the financial year of a location, the
// relative times and day labels of the follow-up logs, and the grouping of dated lists by day.
#include "app/data/models/location_model.h"
#include "app/data/theme/color_helper.h"
#include "app/helpers/date_range_helper.h"
#include "app/helpers/day_groups.h"
#include "app/helpers/repair_helper/date_time_diffrence.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_date_ranges {
using namespace kemora;

namespace {
// Pins the date rules to fixed moments: functions that depend on the present take "now" or "today"
// as an argument, so results do not change with the day of the run. Ranges are turned into text
// before they are compared, which lets one string column cover both a range and its absence. The
// financial year takes two steps: it is computed from a location and then handed to the preset
// function. Labels, day groups, amounts and call colours are checked as plain input and output,
// with no state shared between cases.
QDateTime at(int y, int m, int d, int h = 10, int min = 30) {
    return QDateTime(QDate(y, m, d), QTime(h, min));
}
// The time of day is dropped, so a range passes on its two days alone, and an absent range becomes
// "none". Checks on hours have to compare the QDateTime values directly.
QString texts(const std::optional<DateRange>& r) {
    return r ? r->start.toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char(' ') +
                   r->end.toString(QStringLiteral("dd-MM-yyyy"))
             : QStringLiteral("none");
}
// The year is set even when its texts are empty or no dates, which is a different case from a
// location that was given no year at all.
LocationModel locationWithYear(std::optional<QString> start, std::optional<QString> end) {
    LocationModel l;
    location_model::FinancialYear year;
    year.startDate = start;
    year.endDate = end;
    l.financialYear = year;
    return l;
}
}  // namespace

class TestDateRanges : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void presetsOnFixedDays_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("range");
        // The 15th of May 2024 is a Wednesday. The March moment lies five minutes after midnight,
        // so stepping back a day from it must cross into February.
        const QDateTime may15 = at(2024, 5, 15), jan15 = at(2024, 1, 15), feb10 = at(2024, 2, 10),
                        mar1 = at(2024, 3, 1, 0, 5);
        QTest::newRow("today") << may15 << 0 << "15-05-2024 15-05-2024";
        QTest::newRow("yesterday") << may15 << 1 << "14-05-2024 14-05-2024";
        QTest::newRow("yesterday on 1 March of a leap year") << mar1 << 1 << "29-02-2024 29-02-2024";
        QTest::newRow("yesterday on 1 January") << at(2024, 1, 1, 0, 1) << 1 << "31-12-2023 31-12-2023";
        QTest::newRow("this week on a Wednesday") << may15 << 2 << "13-05-2024 19-05-2024";
        // Weeks run from Monday to Sunday, so a Sunday closes the week that began six days
        // earlier: the 19th still gives 13 to 19.
        QTest::newRow("this week on its Sunday") << at(2024, 5, 19) << 2 << "13-05-2024 19-05-2024";
        QTest::newRow("this week on its Monday") << at(2024, 5, 13) << 2 << "13-05-2024 19-05-2024";
        QTest::newRow("this month in May") << may15 << 3 << "01-05-2024 31-05-2024";
        QTest::newRow("this month in a leap February") << feb10 << 3 << "01-02-2024 29-02-2024";
        QTest::newRow("this month in March") << at(2024, 3, 10) << 3 << "01-03-2024 31-03-2024";
        // The start is today minus 7 days and today counts too, so the range covers eight calendar
        // days, 8 to 15 May. The 30-day preset works alike: 15 May minus 30 days is 15 April.
        QTest::newRow("last 7 days") << may15 << 4 << "08-05-2024 15-05-2024";
        QTest::newRow("last 30 days") << may15 << 5 << "15-04-2024 15-05-2024";
        QTest::newRow("last month in January") << jan15 << 6 << "01-12-2023 31-12-2023";
        QTest::newRow("last month on 1 March") << mar1 << 6 << "01-02-2024 29-02-2024";
        QTest::newRow("custom is chosen elsewhere") << may15 << 9 << "none";
        QTest::newRow("the unused value") << may15 << 8 << "none";
    }
    void presetsOnFixedDays() {
        QFETCH(QDateTime, now);
        QFETCH(int, preset);
        QFETCH(QString, range);
        QCOMPARE(texts(datePresetRange(preset, now)), range);
    }

    void weekKeepsTheTimeOfDay() {
        QCOMPARE(getStartOfWeek(at(2024, 5, 15, 18, 45)), at(2024, 5, 13, 18, 45));
        QCOMPARE(getEndOfWeek(at(2024, 5, 15, 18, 45)), at(2024, 5, 19, 18, 45));
        // Unlike the week's bounds, the month's end loses its time of day: 23:59 goes in and 00:00
        // of the last day comes out. Taken as an upper limit for moments, it would leave out the
        // rest of that day.
        QCOMPARE(getEndOfMonth(at(2024, 12, 31, 23, 59)), at(2024, 12, 31, 0, 0));
    }

    void financialYear_data() {
        QTest::addColumn<bool>("hasLocation");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("range");
        QTest::newRow("the location's year") << true << "01-04-2024"
                                             << "31-03-2025"
                                             << "01-04-2024 31-03-2025";
        // The dates in this row are valid; "none" comes solely from the null location passed
        // below.
        QTest::newRow("no location") << false << "01-04-2024"
                                     << "31-03-2025"
                                     << "none";
        QTest::newRow("an empty start") << true << ""
                                        << "31-03-2025"
                                        << "none";
        // Year-first text is refused, not reinterpreted: the location's dates are read day first.
        QTest::newRow("a text that is no date") << true << "2024-04-01"
                                                << "31-03-2025"
                                                << "none";
    }
    void financialYear() {
        QFETCH(bool, hasLocation);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, range);
        const LocationModel l = locationWithYear(start, end);
        const std::optional<DateRange> year = calculateFinancialYear(hasLocation ? &l : nullptr);
        QCOMPARE(texts(year), range);
        // For this preset `now` plays no part: the year passed in comes back as it is, and an
        // absent year stays absent.
        QCOMPARE(texts(datePresetRange(kFinancialYearPreset, at(2024, 5, 15), year)), range);
        const LocationModel without;
        QVERIFY(!calculateFinancialYear(&without));
    }

    void relativeTimes_data() {
        QTest::addColumn<qint64>("offsetSeconds");  // the moment minus now
        QTest::addColumn<QString>("text");
        const qint64 day = 86400;
        QTest::newRow("59 seconds ago") << qint64(-59) << "59 seconds ago";
        QTest::newRow("one second ago") << qint64(-1) << "1 second ago";
        // Only the largest unit is named, and the remainder is dropped: the 3 hours vanish here,
        // as do the odd 30 minutes of the 90-minute row.
        QTest::newRow("2 days 3 hours ahead") << (2 * day + 3 * 3600) << "2 days left";
        QTest::newRow("now") << qint64(0) << "Just Now";
        QTest::newRow("35 days ago") << (-35 * day) << "1 month ago";
        // Months count as 30 days and round down, 364 / 30 = 12, so "12 months" can appear shortly
        // before the wording changes to a year. In the same way 45 days is still 1 month.
        QTest::newRow("364 days ago") << (-364 * day) << "12 months ago";
        QTest::newRow("400 days ago") << (-400 * day) << "1 year ago";
        QTest::newRow("45 days ago") << (-45 * day) << "1 month ago";
        QTest::newRow("14 days ahead") << (14 * day) << "2 weeks left";
        QTest::newRow("90 minutes ago") << qint64(-90 * 60) << "1 hour ago";
    }
    void relativeTimes() {
        QFETCH(qint64, offsetSeconds);
        QFETCH(QString, text);
        // Across the start of a month and of a year the span is what counts.
        for (const QDateTime& now : {at(2024, 5, 15), at(2024, 3, 1, 0, 0), at(2025, 1, 1, 0, 0)})
            QCOMPARE(getDateTimeDuration(now.addSecs(offsetSeconds), now), text);
    }

    void dayLabelsAcrossMonthsAndYears_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("label");
        QTest::newRow("today") << QDate(2024, 3, 1) << QDate(2024, 3, 1) << "Today";
        QTest::newRow("yesterday across a month") << QDate(2024, 2, 29) << QDate(2024, 3, 1) << "Yesterday";
        QTest::newRow("yesterday across a year") << QDate(2023, 12, 31) << QDate(2024, 1, 1) << "Yesterday";
        QTest::newRow("the 28th of the month before") << QDate(2024, 2, 28) << QDate(2024, 3, 1) << "28 February 2024";
        // Both days are the first of a month, so comparing day numbers alone would wrongly yield
        // "Today".
        QTest::newRow("same day number a month back") << QDate(2024, 2, 1) << QDate(2024, 3, 1) << "01 February 2024";
        // Only today and the day before have words; a future day is written out.
        QTest::newRow("tomorrow is a date") << QDate(2024, 3, 2) << QDate(2024, 3, 1) << "02 March 2024";
    }
    void dayLabelsAcrossMonthsAndYears() {
        QFETCH(QDate, day);
        QFETCH(QDate, today);
        QFETCH(QString, label);
        QCOMPARE(followupDayLabel(day, today), label);
    }

    void groupsKeepTheOrderOfFirstOccurrence() {
        // Entries 0 and 3 share a day at different hours, entry 1 has no date, and a later day
        // stands before an earlier one, so any sorting by date would show.
        const QList<std::optional<QDateTime>> dates{at(2025, 3, 3), std::nullopt, at(2025, 3, 2), at(2025, 3, 3, 8, 0)};
        const QList<DayGroup> groups = groupByDay(dates);
        QCOMPARE(groups.size(), 2);
        QCOMPARE(dayGroupText(groups[0].day), QStringLiteral("03 March 2025"));
        QCOMPARE(groups[0].rows, (QList<int>{0, 3}));
        QCOMPARE(dayGroupText(groups[1].day), QStringLiteral("02 March 2025"));
        // Rows are indexes into the list passed in. The undated entry joins no group but still
        // takes up index 1, so this day's row is 2.
        QCOMPARE(groups[1].rows, (QList<int>{2}));
        QVERIFY(groupByDay({std::nullopt, std::nullopt}).isEmpty());
    }

    void activityAmounts_data() {
        QTest::addColumn<std::optional<double>>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << std::optional<double>(1500) << "1500.0";
        QTest::newRow("fraction") << std::optional<double>(250.5) << "250.5";
        // The sum is not exactly 0.3 in binary. The text has to be the shortest one that reads
        // back as the same double, so rounding to fewer decimals fails here.
        QTest::newRow("shortest form") << std::optional<double>(0.1 + 0.2) << "0.30000000000000004";
        QTest::newRow("negative whole") << std::optional<double>(-20) << "-20.0";
        // A missing amount gives empty text, which keeps it apart from a zero.
        QTest::newRow("missing") << std::optional<double>() << "";
    }
    void activityAmounts() {
        QFETCH(std::optional<double>, amount);
        QFETCH(QString, text);
        QCOMPARE(activityAmountText(amount), text);
    }

    void callOutcomeColours() {
        QCOMPARE(getCallLogTypeColor(QStringLiteral("Answered")), QColor::fromRgba(0xFF3BCF88));
        QCOMPARE(getCallLogTypeColor(QStringLiteral("Busy")), QColor::fromRgba(0xFFFFC107));
        QCOMPARE(getCallLogTypeColor(QStringLiteral("Wrong Number")), QColor::fromRgba(0xFF9C27B0));
        // Matching is case-sensitive: the lower-case word gets the same fallback grey as an empty
        // outcome.
        QCOMPARE(getCallLogTypeColor(QStringLiteral("answered")), QColor::fromRgba(0xFF9E9E9E));
        QCOMPARE(getCallLogTypeColor(QString()), QColor::fromRgba(0xFF9E9E9E));
    }
};

KEMORA_TEST_MAIN(TestDateRanges)
}  // namespace tst_date_ranges
#include "tst_date_ranges.moc"
