// Staff, departments and shifts: JSON forms, fractional pay, icons, shift times and overtime lines.
#include "app/data/models/hrm_user_model.h"
#include "app/data/models/record_fields.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_hrm {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::hrm_user_model;

// Exercises the staff, department and shift records together with the helpers that turn their raw
// values into screen text. Records are read from a fixture or from small inline JSON, then checked
// both as fields and as the JSON they write. The helpers are driven by tables: a _data function
// lists inputs with the expected text, and the function it is named after runs once per row. A
// recurring rule is that a value which cannot be shown gives a fallback or an empty text, not an
// error.
class TestHrm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void generic() {
        checkEmptyRecord<HrmUserModel>();
        checkEmptyRecord<HrmShiftModel>();
        checkEmptyRecord<HrmDepartmentModel>();
        checkStable<HrmUserModel>(fixtureObject("hrm.json", "user"));
        checkStable<HrmShiftModel>(fixtureObject("hrm.json", "user.shift"));
    }

    void staffRecord() {
        QList<RecordIssue> issues;
        const HrmUserModel user = HrmUserModel::fromJson(fixtureObject("hrm.json", "user"), &issues);
        QVERIFY(issues.isEmpty());
        QCOMPARE(user.salary, std::optional<double>(15000.75));  // fractional pay reads as it came
        // The number is above 2147483647, the largest 32-bit signed value, so the field has to
        // stay 64 bits wide.
        QCOMPARE(user.phone, std::optional<qint64>(9847012345));
        // The birth date is held as the text that came and is not parsed into a date; the check on
        // toJson() below confirms that it leaves in the same form.
        QCOMPARE(user.dob, QStringLiteral("12-03-1990"));
        QCOMPARE(user.shift->overTimeTariff->rates, (QList<double>{50.0, 75.5}));
        QCOMPARE(user.attachments[0].file->memeType, QStringLiteral("application/pdf"));
        QCOMPARE(user.toJson().value("dob"), QJsonValue("12-03-1990"));

        // From a record with nothing but a salary, the lists come out as empty arrays, not as
        // nulls or missing keys.
        const QJsonObject bare = HrmUserModel::fromJson({{"salary", 15000}}).toJson();
        QCOMPARE(bare.value("locations"), QJsonValue(QJsonArray()));
        QCOMPARE(bare.value("attachments"), QJsonValue(QJsonArray()));
        QCOMPARE(bare.value("salary").toDouble(), 15000.0);

        // The staff form edits a copy made through JSON text: nothing is lost on the way.
        const HrmUserModel copy = hrmUserModelFromJson(recordToJsonText(user));
        // Comparing the whole JSON objects covers nested parts too, such as the shift with its
        // tariff and the attachments.
        QCOMPARE(copy.toJson(), user.toJson());

        // A fractional phone number is not a phone number: reported, the rest of the record reads.
        issues.clear();
        // 98.5 is neither rounded nor cut to 98: the field stays empty. The issue list is cleared
        // first so that the count below belongs to this read.
        const HrmUserModel odd = HrmUserModel::fromJson({{"phone", 98.5}, {"firstName", "A"}}, &issues);
        QCOMPARE(issues.size(), 1);
        QVERIFY(!odd.phone);
        QCOMPARE(odd.firstName, QStringLiteral("A"));
    }

    void lists() {
        QCOMPARE(hrmDepartmentModelFromJson("[]").size(), 0);
        QCOMPARE(hrmShiftModelFromJson("[]").size(), 0);
        // The second entry has "rates" directly on the shift, not inside a tariff, and still reads
        // as a shift.
        const QList<HrmShiftModel> shifts = hrmShiftModelFromJson(R"([{"name":"Night"},{"name":"Day","rates":[1]}])");
        QCOMPARE(shifts.size(), 2);
        // A shift without a tariff holds no value there and writes null, which differs from a
        // tariff that exists but is empty.
        QVERIFY(!shifts[0].overTimeTariff);
        QVERIFY(shifts[0].toJson().value("overTimeTariff").isNull());
        QCOMPARE(hrmUserModelsFromJson(R"([{"firstName":"A"},{"firstName":"B"}])").at(1).firstName,
                 QStringLiteral("B"));
    }

    void departmentIcon_data() {
        QTest::addColumn<QJsonValue>("icon");
        QTest::addColumn<QString>("shown");
        QTest::newRow("support") << QJsonValue("support") << "support";
        QTest::newRow("dev") << QJsonValue("dev") << "dev";
        QTest::newRow("design") << QJsonValue("design") << "design";
        QTest::newRow("sale") << QJsonValue("sale") << "sale";
        // An icon name outside the four known ones falls back to "support", as does a null.
        QTest::newRow("hr") << QJsonValue("hr") << "support";
        QTest::newRow("absent") << QJsonValue(QJsonValue::Null) << "support";
    }
    void departmentIcon() {
        QFETCH(QJsonValue, icon);
        QFETCH(QString, shown);
        const HrmDepartmentModel d = HrmDepartmentModel::fromJson({{"icon", icon}});
        QCOMPARE(departmentIconName(d), shown);
        // The fallback is for display alone. A department that came with "hr" shows "support" but
        // must still write "hr", or saving it would change stored data.
        QCOMPARE(d.toJson().value("icon"), icon);  // written back as it came
    }

    // The stored form has no padding ("9:5") and the displayed form has two digits on each side
    // ("09:05"). The third column is what the displayed text turns back into.
    void shiftTimes_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("backToServer");
        QTest::newRow("9:5") << "9:5"
                             << "09:05"
                             << "9:5";
        QTest::newRow("17:30") << "17:30"
                               << "17:30"
                               << "17:30";
        QTest::newRow("midnight") << "0:0"
                                  << "00:00"
                                  << "0:0";
        // Padded input is accepted, yet it goes back as "9:5", so the stored form is the same
        // whichever way the time arrived.
        QTest::newRow("padded input") << "09:05"
                                      << "09:05"
                                      << "9:5";
        QTest::newRow("last minute") << "23:59"
                                     << "23:59"
                                     << "23:59";
        // Hours run from 0 to 23 and minutes from 0 to 59. 24:0 is refused, not wrapped round to
        // midnight.
        QTest::newRow("hour out of range") << "24:0"
                                           << ""
                                           << "";
        QTest::newRow("minute out of range") << "9:60"
                                             << ""
                                             << "";
        QTest::newRow("not a time") << "nine"
                                    << ""
                                    << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        // "005" would be 5 as a number, but a part of three digits is not accepted.
        QTest::newRow("three digits") << "9:005"
                                      << ""
                                      << "";
    }
    void shiftTimes() {
        QFETCH(QString, server);
        QFETCH(QString, display);
        QFETCH(QString, backToServer);
        QCOMPARE(shiftTimeForDisplay(server), display);
        // Starts from the displayed text, so for the refused rows it also checks that an empty
        // display gives an empty stored text.
        QCOMPARE(shiftTimeFromDisplay(display), backToServer);
        // The second route parses the stored text and formats it again without the display step;
        // both routes must agree.
        QCOMPARE(shiftTimeText(parseShiftTime(server)), backToServer);
    }

    void overtime_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << 1 << "After 30 Minutes - 50";
        // Line n covers n cycles and pays n times the n-th rate: 2 x 30 = 60 minutes and 2 x 75.5
        // = 151. The rates are not added up, which would give 125.5.
        QTest::newRow("second") << 2 << "After 60 Minutes - 151";
        QTest::newRow("beyond the rates") << 3 << "";
        // Lines count from 1 and there are two rates, so 0 and 3 lie just outside the range on
        // either side and give an empty text.
        QTest::newRow("zero") << 0 << "";
    }
    void overtime() {
        QFETCH(int, n);
        QFETCH(QString, text);
        OverTimeTariff t;
        t.cycle = 30;
        t.rates = {50, 75.5};
        QCOMPARE(overtimeLineText(t, n), text);
    }

    // A fresh tariff leaves the cycle unset (null), while the two switches and the rate list start
    // with real values, false and an empty array.
    void emptyTariff() {
        const QJsonObject out = emptyOverTimeTariff().toJson();
        QVERIFY(out.value("cycle").isNull());
        QCOMPARE(out.value("ignoreBeforeIn"), QJsonValue(false));
        QCOMPARE(out.value("ignoreAfterOut"), QJsonValue(false));
        QCOMPARE(out.value("rates"), QJsonValue(QJsonArray()));
    }
};

KEMORA_TEST_MAIN(TestHrm)
}  // namespace tst_hrm
#include "tst_hrm.moc"
