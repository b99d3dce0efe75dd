// The profit and loss statement: its colours, sections and period, and its A4 print's layout read
// back by poppler.
#include "app/helpers/export/statement_export.h"
#include "app/modules/statements/profit_loss_2/controllers/profit_loss_2_controller.h"
#include "app/modules/statements/profit_loss_2/print/print_profit_loss_v2_a4.h"
#include "tests/app/modules/statements/kit/statement_fixture.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

namespace tst_profit_loss {

using namespace kemora;
using namespace kemora::test::statements;
using kemora::test::pdfprobe::Probe;
using test::ScriptedAnswer;
using test::pdfprobe::pageText;

namespace {

// Checks the profit and loss statement at three levels: the rows and colours made from a parsed
// model, the period sent to the server, and the printed PDF. Most inputs start in statementJson,
// whose JSON statementOf turns into a model that goes straight into a controller or a row
// function. The period test instead lets the controller load over HTTP from the fixture's server
// and reads the recorded queries. The print test catches the bytes through the controller's
// openPreview callback and has poppler's tools turn them back into text, words and page sizes.
ProfitLossModel statementOf(const QJsonObject& json) {
    return ProfitLossModel::fromJson(json);
}
// A statement with `payments` expense lines and `incomes` income lines.
QJsonObject statementJson(int payments, int incomes, double gross = 1234.5) {
    // A line's amount equals its number, so "Expense 2" carries 2 and a swapped or shifted line
    // shows up in the comparison.
    QJsonArray paid, received;
    for (int i = 1; i <= payments; ++i)
        paid.append(QJsonObject{{"toAccount", QString("e%1").arg(i)},
                                {"toAccountName", QString("Expense %1").arg(i)},
                                {"totalPayments", i}});
    for (int i = 1; i <= incomes; ++i)
        received.append(QJsonObject{{"toAccount", QString("i%1").arg(i)},
                                    {"toAccountName", QString("Income %1").arg(i)},
                                    {"totalReceipts", i}});
    // The totals are not the sums of the lines: with 2 payments the lines add up to 3 while the
    // total says 999. A result of 999.00 therefore proves that the server's total is shown and
    // nothing is added up here.
    return {{"sales", QJsonObject{{"totalSales", 5000}, {"totalSellReturn", 100}, {"totalDiscounts", 12.5}}},
            {"purchases",
             QJsonObject{{"totalPurchases", 3000}, {"totalFreightCharges", 40}, {"totalPurchaseCostFromSales", 2500}}},
            {"expenses", QJsonObject{{"total", 999},
                                     {"payments", QJsonObject{{"data", paid}}},
                                     {"expensePurchases", QJsonObject{{"totalExpensePurchases", 300}}}}},
            {"income", QJsonObject{{"totalReceived", 77}, {"data", received}}},
            {"grossProfit", gross},
            {"netProfit", -250}};
}

}  // namespace

// The controllers live on the test's stack, so they are destroyed before tearDown resets the
// registry and stops the server they talk to.
class TestProfitLoss : public test::statements::StatementTest {
    Q_OBJECT

private Q_SLOTS:
    // The amounts and the profit colours: 0 orange, 0.01 green, -250 orange, absent "0.00" orange.
    void profitLossColours_data() {
        // The columns are the gross profit as JSON, the text it must show with two decimals, and
        // whether its colour is green.
        QTest::addColumn<QJsonValue>("amount");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("green");
        QTest::newRow("0") << QJsonValue(0) << "0.00" << false;
        // The smallest amount that two decimals can show is already green, while 0 itself is
        // orange: the border lies strictly above zero.
        QTest::newRow("0.01") << QJsonValue(0.01) << "0.01" << true;
        QTest::newRow("-250") << QJsonValue(-250) << "-250.00" << false;
        QTest::newRow("absent") << QJsonValue() << "0.00" << false;
    }
    void profitLossColours() {
        QFETCH(QJsonValue, amount);
        QFETCH(QString, text);
        QFETCH(bool, green);
        QJsonObject json;
        if (!amount.isUndefined()) json.insert("grossProfit", amount);
        ProfitLoss2Controller c;
        // Setting the model by hand skips the load, so this test sends no request.
        c.profitLossData.set(statementOf(json));
        QCOMPARE(statementAmount(c.grossProfit(), false), text);
        QCOMPARE(plProfitColour(c.grossProfit()), green ? pl_colours::green : pl_colours::orange);
    }

    // The sections: expense lines between "Total Expenses" and "Expense Purchases", income lines
    // after "Total Income Received", in the server's order; "N/A" for a line without a name; an
    // empty statement shows "0.00" everywhere.
    void profitLossSections() {
        QJsonObject json = statementJson(2, 1);
        // toObject() and toArray() return copies. The new line is therefore added to the innermost
        // array, and each level is then put back into the one around it; leaving out one of these
        // steps would leave json unchanged.
        QJsonObject expenses = json.value("expenses").toObject();
        QJsonObject payments = expenses.value("payments").toObject();
        QJsonArray data = payments.value("data").toArray();
        // This third payment has no toAccountName, which is what brings out the "N/A" row.
        data.append(QJsonObject{{"toAccount", "e9"}, {"totalPayments", 5}});
        payments["data"] = data;
        expenses["payments"] = payments;
        json["expenses"] = expenses;
        // Writes a row as name|amount, with the account id as a third part only for an account's
        // row. "Expense 1|1.00|e1" is thus an account line and "Total Expenses|999.00" is not.
        auto texts = [](const QList<PlRow>& rows) {
            QStringList out;
            for (const PlRow& r : rows)
                out << r.name + QLatin1Char('|') + r.amount +
                           (r.isAccount ? QStringLiteral("|") + r.accountId : QString());
            return out;
        };
        const ProfitLossModel s = statementOf(json);
        QCOMPARE(texts(profitLossRows(s, PlSection::expenses)),
                 (QStringList{"Total Expenses|999.00", "Expense 1|1.00|e1", "Expense 2|2.00|e2", "N/A|5.00|e9",
                              "Expense Purchases|300.00"}));
        QCOMPARE(texts(profitLossRows(s, PlSection::income)),
                 (QStringList{"Total Income Received|77.00", "Income 1|1.00|i1"}));
        // The discounts of 12.5 in the JSON have no row in this section.
        QCOMPARE(texts(profitLossRows(s, PlSection::sales)),
                 (QStringList{"Total Sales|5000.00", "Total Sale Return|100.00"}));
        // The JSON holds no purchase return, so that row falls back to 0.00; the freight of 40
        // gets no row on screen.
        QCOMPARE(texts(profitLossRows(s, PlSection::purchases)),
                 (QStringList{"Total Purchases|3000.00", "Purchases Cost Against Sales|2500.00",
                              "Total Purchase Return|0.00"}));
        // In the inventory section the name and the amount of one row have different colours, so
        // both are checked.
        QCOMPARE(profitLossRows(s, PlSection::inventory).first().nameColor, pl_colours::orange);
        QCOMPARE(profitLossRows(s, PlSection::inventory).first().amountColor, pl_colours::green);
        // A default model, not one parsed from JSON, goes through the five sections; a row may not
        // come out blank when its value was never set.
        for (PlSection section :
             {PlSection::purchases, PlSection::sales, PlSection::expenses, PlSection::income, PlSection::inventory})
            for (const PlRow& r : profitLossRows(ProfitLossModel(), section))
                QCOMPARE(r.amount, QStringLiteral("0.00"));
    }

    // Opening: the financial year of the location and its id; Reset empties the period and asks
    // again; a location without a readable year opens on this month with one warning.
    void profitLossPeriod() {
        // The answer has to be in place before onInit, which starts the first load.
        server->on("/reports/pl", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", statementJson(1, 1)}}));
        LocationModel here = session->selectedLocation.value();
        location_model::FinancialYear year;
        year.startDate = QStringLiteral("01-04-2024");
        year.endDate = QStringLiteral("31-03-2025");
        here.financialYear = year;
        // The controller takes its opening period from the session's location, so the year must be
        // set there before onInit runs.
        session->selectedLocation.set(here);
        test::ToastRecorder toasts;
        {
            // The inner block ends this controller before the location loses its year, so that
            // only the second controller opens without one.
            ProfitLoss2Controller c;
            c.onInit();
            // Both conditions are needed: the server records the request before its answer has
            // been applied here, and the loading mark alone says nothing about a request having
            // been sent.
            QVERIFY(
                test::waitUntil([&] { return server->requestsTo("/reports/pl").size() == 1 && !c.isLoading.value(); }));
            // Compares the raw query, which fixes the order of the parameters and the
            // day-month-year form of the dates.
            QCOMPARE(QString::fromUtf8(server->requestsTo("/reports/pl").first().rawQuery),
                     QStringLiteral("from=01-04-2024&to=31-03-2025&location=loc1"));
            QCOMPARE(c.profitLossData.value().grossProfit, 1234.5);
            test::await(c.resetFilters());
            // After a reset the keys from and to are still sent, with empty values, and the
            // location stays.
            QCOMPARE(QString::fromUtf8(server->requestsTo("/reports/pl").last().rawQuery),
                     QStringLiteral("from=&to=&location=loc1"));
            // With no location chosen the location key is likewise sent empty, not left out.
            c.selectedLocations.assign({});
            test::await(c.getReports());
            QVERIFY(server->requestsTo("/reports/pl").last().rawQuery.endsWith("&location="));
        }
        // No toast up to here means that the one counted below comes from the second opening.
        QVERIFY(toasts.messages().isEmpty());
        here.financialYear = {};
        session->selectedLocation.set(here);
        // February of a leap year: the month must end on the 29th, which a fixed length of 28 days
        // would miss. The clock is set before onInit because the fallback period is worked out
        // there.
        timing::setNowOverride([] { return QDateTime(QDate(2024, 2, 10), QTime(9, 0)); });
        ProfitLoss2Controller c;
        c.onInit();
        // Read with no wait in between, so onInit has to fill in the dates before it returns,
        // whatever the load does.
        QCOMPARE(c.fromDateController.text.value(), QStringLiteral("01-02-2024"));
        QCOMPARE(c.toDateController.text.value(), QStringLiteral("29-02-2024"));
        QCOMPARE(toasts.toasts.size(), 1);
        QCOMPARE(toasts.toasts.first().type, AlertType::warning);
        // Lets the load that onInit started finish before the controller goes out of scope.
        QVERIFY(test::waitUntil([&] { return !c.isLoading.value(); }));
    }

    // The print's expense tables: payment lines, "Expenses Purchases", "Total Expenses", cut in runs
    // of 26; the gap before them: 200 less 2 a line of income, never below 0.
    void profitLossPrintLayout_data() {
        // "runs" lists the number of lines in each expense table, the two closing lines included;
        // "gap" is the free space left before the first of them.
        QTest::addColumn<int>("payments");
        QTest::addColumn<int>("incomes");
        QTest::addColumn<QList<int>>("runs");
        QTest::addColumn<double>("gap");
        // Without payments the two closing lines remain, which gives one run of 2.
        QTest::newRow("no payments, no income") << 0 << 0 << QList<int>{2} << 200.0;
        // 24 payments and 2 closing lines fill one run of 26 exactly, with no empty run after it;
        // the gap is 200 - 2 * 10 = 180.
        QTest::newRow("24 payments, 10 incomes") << 24 << 10 << QList<int>{26} << 180.0;
        // One payment more makes 27 lines, cut into 26 and 1.
        QTest::newRow("25 payments") << 25 << 0 << QList<int>{26, 1} << 200.0;
        // 200 - 2 * 150 would be -100, so the gap stops at 0; 1 payment and 2 closing lines make
        // the run of 3.
        QTest::newRow("150 incomes") << 1 << 150 << QList<int>{3} << 0.0;
    }
    void profitLossPrintLayout() {
        QFETCH(int, payments);
        QFETCH(int, incomes);
        QFETCH(QList<int>, runs);
        QFETCH(double, gap);
        const ProfitLossModel s = statementOf(statementJson(payments, incomes));
        const QList<profit_loss_2::PlPrintLine> lines = profit_loss_2::expenseLines(s);
        // The closing lines come last in a fixed order, so when 25 payments are cut at 26 it is
        // "Total Expenses" that stands alone in the second table.
        QCOMPARE(lines.last().name, QStringLiteral("Total Expenses"));
        QCOMPARE(lines.at(lines.size() - 2).name, QStringLiteral("Expenses Purchases"));
        QList<int> sizes;
        for (const auto& run : profit_loss_2::expenseRuns(lines)) sizes << int(run.size());
        QCOMPARE(sizes, runs);
        QCOMPARE(profit_loss_2::firstPageFreeSpace(s), gap);
    }

    // The print read back: header, period, sections, the sales' freight "0.00", the expense
    // tables each with its header, the profit rows; 150 income lines run onto further pages.
    void profitLossPrint() {
        ProfitLoss2Controller c;
        // 25 payments are the smallest number that needs a second expense table, which the count
        // of "Name" headers below relies on.
        c.profitLossData.set(statementOf(statementJson(25, 2)));
        c.fromDateController.setText(QStringLiteral("01-04-2024"));
        c.toDateController.setText(QStringLiteral("31-03-2025"));
        QByteArray pdf;
        // Takes the place of the preview and keeps the bytes. On a wrong name QCOMPARE leaves the
        // lambda before pdf is set, and the callback serves the second print further down as well.
        c.openPreview = [&pdf](QByteArray bytes, QString name) {
            QCOMPARE(name, QStringLiteral("Profit and Loss V2"));
            pdf = bytes;
        };
        test::await(c.printPdf());
        QVERIFY(!pdf.isEmpty());
        Probe probe;
        QString path = probe.write(pdf);
        // The default font sets "fi" as one ligature glyph.
        QString text = Probe::text(path).replace(QChar(0xFB01), QStringLiteral("fi"));
        for (const char* line : {"Demo Traders", "Kochi Store", "PROFIT AND LOSS REPORT", "Purchases / Direct Expenses",
                                 "Total Purchase Value", "Sales / Direct Income", "Indirect Income", "Inventory",
                                 "Expense 25", "Expenses Purchases", "Total Expenses", "999.00", "Profit Loss",
                                 "Gross Profit", "1234.50", "Net Profit", "-250.00", "Page No: 1"})
            QVERIFY2(text.contains(QLatin1String(line)), line);
        // The label and the date are separate pieces of text, and the space poppler puts between
        // them may vary, hence \s+.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("From:\\s+01-04-2024"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("To:\\s+31-03-2025"))));
        // Two expense tables: two "Name" headers more than the four sections have.
        QCOMPARE(text.count(QStringLiteral("Name")), 6);
        // statementJson gives freight of 40 to the purchases and none to the sales, so only the
        // sales line can match 0.00.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Total Freight Charges\\s+0\\.00"))));
        QVERIFY(QString::fromUtf8(Probe::run(QStringLiteral("pdffonts"), {path})).contains(QLatin1String("Questrial")));

        // The same controller prints again and the callback overwrites pdf with the new bytes.
        c.profitLossData.set(statementOf(statementJson(0, 150)));
        test::await(c.printPdf());
        path = probe.write(pdf, QStringLiteral("long.pdf"));
        const int pages = int(Probe::pageSizes(path).size());
        QVERIFY(pages >= 2);
        const auto words = Probe::words(path);
        // Looks on the last page only: its footer must carry the number of pages poppler counted.
        QVERIFY(pageText(words, pages).contains(QStringLiteral("Page No: %1").arg(pages)));
        text = Probe::text(path).replace(QChar(0xFB01), QStringLiteral("fi"));
        QVERIFY(text.contains(QLatin1String("Income 150")));
        // The income table has to run to its end over the page breaks before the profit rows
        // begin.
        QVERIFY(text.indexOf(QLatin1String("Income 150")) < text.indexOf(QLatin1String("Gross Profit")));
    }
};

KEMORA_TEST_MAIN(TestProfitLoss)
}  // namespace tst_profit_loss

#include "tst_profit_loss.moc"
