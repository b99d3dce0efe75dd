// Attendance days, punches and the portal dashboard: JSON forms, fractional pay and the day's pay.
#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/record_fields.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_hrm_attendance {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::hrm_attendance_model;

// Covers reading and writing of attendance days, punches and portal figures, and the arithmetic of
// a day's pay. The record tests build their JSON in code, read it with an issue list and check
// that good input reports nothing, while a bad or missing field is reported and the others still
// read. The pay tests call the helpers with tables of plain numbers. The two meet in the project
// share, which is checked against the total held in an attendance record.
class TestHrmAttendance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void attendanceRecord() {
        checkEmptyRecord<HrmAttendanceModel>();
        checkEmptyRecord<MyPortalDashboardDataModel>();
        // A day with every list filled. Its pay figures have fractions on purpose, so a field read
        // as a whole number would be reported or lose its decimals.
        const QJsonObject day{
            {"_id", "a1"},
            {"user", fixtureObject("hrm.json", "user")},
            {"punchLines", QJsonArray{QJsonObject{{"_id", "p1"},
                                                  {"type", "In"},
                                                  {"user", "hu1"},
                                                  {"date", "2024-04-05T03:35:00.000Z"},
                                                  {"mode", "Face"}}}},
            {"projectLines",
             QJsonArray{QJsonObject{{"project", QJsonObject{{"_id", "prj1"}}}, {"amount", 200.5}, {"note", "site"}}}},
            {"workForceLines", QJsonArray{QJsonObject{{"title", "Helpers"},
                                                      {"noOfEmployees", 3},
                                                      {"averageSalary", 450.25},
                                                      {"totalAmount", 1350.75},
                                                      {"note", ""}}}},
            {"date", "2024-04-05T00:00:00.000Z"},
            {"totalSalary", 800.75},
            {"noOfShifts", 1},
            {"isAbsent", false},
            {"salaryPerMinute", 1.6667}};
        QList<RecordIssue> issues;
        const HrmAttendanceModel a = HrmAttendanceModel::fromJson(day, &issues);
        // On failure the message lists the reported issues, which tells which field of this large
        // object was not accepted.
        QVERIFY2(issues.isEmpty(), qPrintable(issuesText(issues)));
        QCOMPARE(a.totalSalary, std::optional<double>(800.75));
        QCOMPARE(a.workForceLines[0].averageSalary, std::optional<double>(450.25));
        // The user of the day is a full nested staff record, whereas the user of a punch line is
        // just an id text, which has to be written back as that text.
        QCOMPARE(a.user->salary, std::optional<double>(15000.75));
        QCOMPARE(a.toJson().value("punchLines").toArray()[0].toObject().value("user"), QJsonValue("hu1"));

        const HrmAttendanceModel bare = HrmAttendanceModel::fromJson({{"totalSalary", 800}});
        // A missing "isAbsent" reads as false, not as an empty optional, and is written as false.
        // The three line lists likewise become empty arrays.
        QCOMPARE(bare.isAbsent, std::optional<bool>(false));
        const QJsonObject out = bare.toJson();
        QCOMPARE(out.value("isAbsent"), QJsonValue(false));
        QCOMPARE(out.value("totalSalary").toDouble(), 800.0);
        for (const char* key : {"punchLines", "projectLines", "workForceLines"}) {
            QCOMPARE(out.value(QLatin1String(key)), QJsonValue(QJsonArray()));
        }
        QCOMPARE(hrmAttendanceModelFromJson("[]").size(), 0);
        QCOMPARE(hrmAttendancePunchModelFromJson("[]").size(), 0);
    }

    void punch() {
        QList<RecordIssue> issues;
        const HrmAttendancePunchModel p =
            HrmAttendancePunchModel::fromJson({{"user", "hu1"}, {"type", "Out"}}, &issues);
        QCOMPARE(issues.size(), 1);  // the date is required
        // The issue carries a path to the field. Checking its end alone leaves room for a prefix
        // that says where the record sits.
        QVERIFY(issues[0].path.endsWith(QLatin1String("date")));
        QCOMPARE(p.user, QStringLiteral("hu1"));
        // "user" (the id) and "userData" are separate fields: having the id does not fill the
        // other, which stays empty and is written as null.
        QVERIFY(!p.userData);
        QVERIFY(p.toJson().value("userData").isNull());
    }

    void dashboard() {
        QList<RecordIssue> issues;
        const MyPortalDashboardDataModel d = MyPortalDashboardDataModel::fromJson({{"totalPresentDays", 20},
                                                                                   {"totalAbsentDays", 2},
                                                                                   {"isPunchInDisabled", true},
                                                                                   {"baseSalary", 800},
                                                                                   {"totalSalary", 16012.5},
                                                                                   {"bonusAmount", 12.5},
                                                                                   {"lateMinutes", 14}},
                                                                                  &issues);
        QVERIFY(issues.isEmpty());
        QCOMPARE(d.totalSalary, std::optional<double>(16012.5));  // fractional pay reads
        QCOMPARE(d.toJson().value("baseSalary"), QJsonValue(800));
        QCOMPARE(d.totalPresentDays, std::optional<qint64>(20));
        // A count with a fraction is not a count: reported, the rest reads.
        const MyPortalDashboardDataModel bad =
            MyPortalDashboardDataModel::fromJson({{"totalAbsentDays", 1.5}, {"totalPresentDays", 3}}, &issues);
        // The list was found empty after the first read and has not been cleared since, so this
        // one issue comes from the fractional 1.5. It is not rounded to 1 or 2.
        QCOMPARE(issues.size(), 1);
        QVERIFY(!bad.totalAbsentDays);
        QCOMPARE(bad.totalPresentDays, std::optional<qint64>(3));
    }

    void dayPay_data() {
        QTest::addColumn<double>("salary");
        QTest::addColumn<double>("bonus");
        QTest::addColumn<double>("deduction");
        QTest::addColumn<double>("shifts");
        QTest::addColumn<double>("total");
        QTest::newRow("plain day") << 800.0 << 0.0 << 0.0 << 1.0 << 800.0;
        // Bonus and deduction are applied before the shifts: (800 + 100.5 - 50.25) x 1 = 850.25.
        QTest::newRow("bonus and deduction") << 800.0 << 100.5 << 50.25 << 1.0 << 850.25;
        // The number of shifts multiplies the bonus as well: (800 + 100) x 2 = 1800, not 800 x 2 +
        // 100 = 1700.
        QTest::newRow("double shift") << 800.0 << 100.0 << 0.0 << 2.0 << 1800.0;
        // 333.33 x 0.5 = 166.665 keeps its third decimal; the result is not rounded to two places.
        QTest::newRow("half shift, fractional") << 333.33 << 0.0 << 0.0 << 0.5 << 166.665;
        // With zero shifts the bonus is lost too: (800 + 10) x 0 = 0.
        QTest::newRow("no shifts") << 800.0 << 10.0 << 0.0 << 0.0 << 0.0;
        // The total may go below zero: 100 - 150 = -50 is returned as it is and not raised to 0.
        QTest::newRow("deduction above pay") << 100.0 << 0.0 << 150.0 << 1.0 << -50.0;
    }
    void dayPay() {
        QFETCH(double, salary);
        QFETCH(double, bonus);
        QFETCH(double, deduction);
        QFETCH(double, shifts);
        QFETCH(double, total);
        // QCOMPARE compares doubles with a small relative tolerance, so harmless binary rounding
        // in sums like these does not fail a row.
        QCOMPARE(attendanceTotalPay(salary, bonus, deduction, shifts), total);
    }

    void projectShare_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("part") << 200.0 << true;
        // The limit is inclusive: a project may take the whole 800.75 of the day.
        QTest::newRow("all") << 800.75 << true;
        // An excess of 0.00004 disappears at four decimal places and is allowed, while 0.0001 in
        // the next row is a full unit of the fourth place and is refused.
        QTest::newRow("all, beyond 4 places") << 800.75004 << true;
        QTest::newRow("more") << 800.7501 << false;
        // A share of nothing is refused even though it is within the limit.
        QTest::newRow("zero") << 0.0 << false;
    }
    void projectShare() {
        QFETCH(double, amount);
        QFETCH(bool, allowed);
        HrmAttendanceModel day = newAttendance();
        // A new attendance starts with one shift, not zero; with zero, the day's pay would come to
        // 0 whatever the salary.
        QCOMPARE(day.noOfShifts, std::optional<double>(1.0));
        // The total is set by hand, so the limit in this test does not depend on the pay formula.
        day.totalSalary = 800.75;
        QCOMPARE(projectShareAllowed(amount, day), allowed);
    }
};

KEMORA_TEST_MAIN(TestHrmAttendance)
}  // namespace tst_hrm_attendance
#include "tst_hrm_attendance.moc"
