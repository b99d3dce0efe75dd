// Profit and loss, trial balance and bill-wise report rows: tolerant reading and the dated rows.
#include "app/data/models/bill_list_report_model.h"
#include "app/data/models/profit_loss_model.h"
#include "app/data/models/record_fields.h"
#include "app/data/models/trial_balance_model.h"
#include "tests/app/data/models/record_checks.h"
#include "tests/support/test_main.h"

#include <QTimeZone>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_financial_statements {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::profit_loss_model;

// Checks how the report records behave when parts of their JSON are absent, null or of mixed
// kinds, and what they write back. Data goes in through fromJson, which notes problems in an issue
// list when one is passed, and comes out through toJson, so most tests compare both ends. The
// dated rows depend on the process time zone, which is shared state and is set before the tests
// run. A function ending in _data supplies the rows for the function it is named after, which then
// runs once per row.
class TestFinancialStatements : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // Dated rows show the local day: run in a zone far from UTC so that the difference shows.
        qputenv("TZ", "Asia/Kolkata");
        // The C library keeps the zone it has already worked out, so changing TZ alone may have no
        // effect until tzset() reads the variable again.
        tzset();
    }

    // Each record type is tried with no content and with a fixture. The number in a path such as
    // "trial.0" picks an element of the array, here the first group.
    void generic() {
        checkEmptyRecord<ProfitLossModel>();
        checkEmptyRecord<TrialBalanceModel>();
        checkEmptyRecord<BillListReportModel>();
        checkStable<ProfitLossModel>(fixtureObject("financial_statements.json", "pl"));
        checkStable<TrialBalanceModel>(fixtureObject("financial_statements.json", "trial.0"));
        checkStable<BillListReportModel>(fixtureObject("financial_statements.json", "bills.0"));
    }

    void missingParts() {
        const ProfitLossModel empty = ProfitLossModel::fromJson({});
        // A section missing from the JSON leaves its optional without a value, so "not sent" stays
        // distinct from a section that is present but empty.
        QVERIFY(!empty.sales && !empty.purchases && !empty.expenses && !empty.income);
        QVERIFY(!empty.grossProfit && !empty.netProfit);
        const QJsonObject out = empty.toJson();
        // Absent sections are still written, as explicit nulls. value() of a missing key gives
        // Undefined, which isNull() rejects, so dropping a key fails here too, and the message
        // names that key.
        for (const char* key : {"sales", "purchases", "expenses", "income", "grossProfit", "netProfit"}) {
            QVERIFY2(out.contains(QLatin1String(key)) && out.value(QLatin1String(key)).isNull(), key);
        }
        const ProfitLossModel pl = ProfitLossModel::fromJson(fixtureObject("financial_statements.json", "pl"));
        // The entries of this list stay plain JSON: a number, a text, an object and a null come
        // through in order, with none dropped or converted.
        QCOMPARE(pl.sales->data, (QJsonArray{1, "x", QJsonObject{{"k", true}}, QJsonValue::Null}));
        QCOMPARE(pl.expenses->payments->data[0].toAccountName, QStringLiteral("Rent"));
    }

    // Shown on the local day; written as the day of the value as held (the UTC day of a text with a
    // zone). The machine is at UTC+05:30.
    void datedRows_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("day");
        QTest::newRow("day alone") << "2024-04-05"
                                   << "2024-04-05"
                                   << "2024-04-05";
        // At 10:00 a shift of five and a half hours either way (04:30 or 15:30) stays on the same
        // date, so both columns agree.
        QTest::newRow("no zone") << "2024-04-05T10:00:00"
                                 << "2024-04-05"
                                 << "2024-04-05";
        // 01:00 at +05:30 is 19:30 UTC on 4 April. The local day shown is the 5th, while the day
        // written is the 4th.
        QTest::newRow("offset, early: the UTC day before") << "2024-04-05T01:00:00+05:30"
                                                           << "2024-04-05"
                                                           << "2024-04-04";
        // 20:00 UTC is 01:30 on 5 April at UTC+05:30, so the row shows the 5th and writes the 4th.
        QTest::newRow("UTC evening is the next local day") << "2024-04-04T20:00:00.000Z"
                                                           << "2024-04-05"
                                                           << "2024-04-04";
        QTest::newRow("UTC midday") << "2024-04-05T12:00:00Z"
                                    << "2024-04-05"
                                    << "2024-04-05";
    }
    void datedRows() {
        QFETCH(QString, date);
        QFETCH(QString, shown);
        QFETCH(QString, day);
        // The expected days hold for this zone alone, so it is set again for each row before the
        // date is read.
        test::setTimeZone("Asia/Kolkata");
        QList<RecordIssue> issues;
        const PaymentsDatum p = PaymentsDatum::fromJson({{"date", date}, {"totalPayments", 10}}, &issues);
        QVERIFY(issues.isEmpty());
        QCOMPARE(localDay(p.date).toString(Qt::ISODate), shown);
        QCOMPARE(p.toJson().value("date").toString(), day);
        // Written and read again, the day stays the same day.
        QCOMPARE(PaymentsDatum::fromJson(p.toJson()).toJson().value("date").toString(), day);
        // Income and purchase expense rows must follow the same rule for the written day as
        // payment rows.
        QCOMPARE(IncomeDatum::fromJson({{"date", date}}).toJson().value("date").toString(), day);
        QCOMPARE(ExpensePurchasesDatum::fromJson({{"date", date}}).toJson().value("date").toString(), day);
        // A row without a date writes null, not an empty text or a made-up day.
        QVERIFY(IncomeDatum::fromJson({}).toJson().value("date").isNull());
    }

    void trialBalanceTolerant() {
        QList<RecordIssue> issues;
        const QList<TrialBalanceModel> groups = trialBalanceModelFromJson(R"([
            {"groupName":"Current Assets","debitBalance":1500.25,"creditBalance":0,
             "subItems":[{"name":"Cash","debitBalance":1000.25},{"name":"Bank","debitBalance":500,"creditBalance":0}]},
            {"groupName":"Suspense"},
            {"groupName":"Capital","creditBalance":1500.25,"debitBalance":null}
        ])",
                                                                          &issues);
        QCOMPARE(groups.size(), 3);  // the group without balances still shows
        QCOMPARE(groups[1].groupName, QStringLiteral("Suspense"));
        // A missing balance reads as 0.0, not as an empty optional, so the group can be added up
        // and written like the others; the gap is still reported as an issue.
        QCOMPARE(groups[1].debitBalance, std::optional<double>(0.0));
        QCOMPARE(groups[1].toJson().value("creditBalance"), QJsonValue(0.0));
        QCOMPARE(groups[1].toJson().value("subItems"), QJsonValue(QJsonArray()));
        QCOMPARE(groups[0].subItems[0].creditBalance, std::optional<double>(0.0));
        // A null counts as missing, as "Capital" shows, while an absent "subItems" list is not
        // reported: "Suspense" and "Capital" have none and add nothing to the four.
        QCOMPARE(issues.size(), 4);  // two balances of "Suspense", one of "Cash", one of "Capital"
        for (const RecordIssue& i : issues) QVERIFY(i.problem.contains(QLatin1String("required")));

        // Only the groups are summed. The sub-items of "Current Assets" already make up its
        // 1500.25 (1000.25 + 500), so adding them as well would double the debit side.
        const trial_balance_model::TrialBalanceTotals totals = trial_balance_model::trialBalanceTotals(groups);
        QCOMPARE(totals.debit, 1500.25);
        QCOMPARE(totals.credit, 1500.25);
        QVERIFY(totals.balanced);
        QCOMPARE(TrialBalanceModel::fromJson({{"creditBalance", 0}}).creditBalance, std::optional<double>(0.0));
    }

    void trialBalanceTotals_data() {
        QTest::addColumn<QList<double>>("debits");
        QTest::addColumn<QList<double>>("credits");
        QTest::addColumn<bool>("balanced");
        // In doubles 0.1 + 0.2 gives 0.30000000000000004, so an exact comparison with 0.3 would
        // call this pair unbalanced.
        QTest::newRow("tenths") << QList<double>{0.1, 0.2} << QList<double>{0.3} << true;
        // The sides differ by 0.00001, below the fourth decimal place, and count as equal. In the
        // next row they differ by 0.0001, a whole unit of that place, and do not.
        QTest::newRow("beyond 4 places") << QList<double>{1.00001} << QList<double>{1.0} << true;
        QTest::newRow("off by a unit") << QList<double>{1.0001} << QList<double>{1.0} << false;
        QTest::newRow("empty") << QList<double>{} << QList<double>{} << true;
    }
    void trialBalanceTotals() {
        QFETCH(QList<double>, debits);
        QFETCH(QList<double>, credits);
        QFETCH(bool, balanced);
        QList<TrialBalanceModel> groups;
        // One group per amount, with the other side given as an explicit 0, so the result does not
        // lean on the default for missing balances.
        for (double d : debits) groups.append(TrialBalanceModel::fromJson({{"debitBalance", d}, {"creditBalance", 0}}));
        for (double c : credits)
            groups.append(TrialBalanceModel::fromJson({{"debitBalance", 0}, {"creditBalance", c}}));
        QCOMPARE(trial_balance_model::trialBalanceTotals(groups).balanced, balanced);
    }

    void bills() {
        const QList<BillListReportModel> bills =
            recordsFromJsonArray<BillListReportModel>(fixtureValue("financial_statements.json", "bills").toArray());
        QCOMPARE(bills.size(), 1);
        QCOMPARE(bills[0].dueAmount, std::optional<double>(180.0));
        // The date of a bill is written with its time, milliseconds and UTC mark, unlike the
        // profit and loss rows, which write the day alone.
        QCOMPARE(bills[0].toJson().value("date").toString(), QStringLiteral("2024-04-05T10:00:00.000Z"));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the generated .moc has to be included after
// it, or its meta-object code is not built in.
KEMORA_TEST_MAIN(TestFinancialStatements)
}  // namespace tst_financial_statements
#include "tst_financial_statements.moc"
