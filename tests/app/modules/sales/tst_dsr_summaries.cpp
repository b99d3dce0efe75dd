// The daily sales report's figures over small fixtures: the payment-wise and item-wise summaries
// (first-met order, a product named from its last line, returns counted in both passes, a bad line
// left out alone) and the totals of the sales and of the returns. And its controller against a real
// HTTP server: every key of the request, the reset, the rows and the summaries of an answer (the
// error toast once for a run with bad lines), and only the latest of two overlapping answers kept.
#include "app/data/models/sale_model.h"
#include "app/helpers/export/export_helper.h"
#include "app/platform/spreadsheet/spreadsheet_reader.h"
#include "app/modules/reports/dsr/controllers/dsr_controller.h"
#include "app/modules/reports/kit/controllers/dsr_summaries.h"
#include "app/modules/shell/kit/controllers/userstate_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTest>

namespace tst_dsr_summaries {

using namespace kemora;
using namespace kemora::dsr;
using test::ScriptedAnswer;

namespace {

// One item line of a document. A null name leaves the key out altogether, which is how the "N/A"
// case below is made.
QJsonObject line(const char* sku, const char* name, double qty, double price) {
    QJsonObject product{{"sku", sku}};
    if (name) product.insert("name", name);
    return {{"product", product}, {"quantity", qty}, {"unit_price", price}};
}

// One payment line. "Cash" becomes an account with the id "cash" and the name "Cash"; a null
// account leaves "to" out, which makes a line the account summary has to skip.
QJsonObject pay(const char* account, double amount) {
    QJsonObject p{{"amount", amount}};
    if (account) p.insert("to", QJsonObject{{"_id", QString::fromLatin1(account).toLower()}, {"name", account}});
    return p;
}

// The other figures follow from the final total: a sale of 100 has a taxable value of 90, tax of
// 10, discount of 1 and 2 due; a return has nothing due. The item and payment lines are not
// matched against the total, so a test may pass any combination.
QJsonObject doc(bool isReturn, double finalTotal, QJsonArray lines, QJsonArray payments = {}) {
    return {{"isSaleReturn", isReturn}, {"finalTotal", finalTotal}, {"taxableValue", finalTotal * 0.9}, {"taxValue", finalTotal * 0.1},
            {"discount", 1.0}, {"dueAmount", isReturn ? 0.0 : 2.0}, {"itemLines", lines}, {"paymentLines", payments}};
}

QByteArray text(const QJsonArray& docs) { return QJsonDocument(docs).toJson(QJsonDocument::Compact); }

// Picks the returns out of a mixed list, in their order. The item summary gets the full list and
// this one side by side, so a return's lines are met twice: once among the sold figures and once
// among the returned.
QJsonArray returnsOf(const QJsonArray& docs) {
    QJsonArray out;
    for (const QJsonValue& d : docs)
        if (d.toObject().value("isSaleReturn").toBool()) out << d;
    return out;
}

}  // namespace

// Each test function, and each data row of one, runs between init and cleanup with its own server,
// settings and registry, so no state passes from one to the next.
class TestDsrSummaries : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Handed out by the registry in init, and set anew for each test; it must not be used after
    // cleanup has reset the registry.
    UserstateController* session = nullptr;
    const QString kSalesPath = QStringLiteral("reports/sales");

    // The query's keys and values in the order sent.
    static QList<QPair<QString, QString>> pairs(const QUrlQuery& q) { return q.queryItems(QUrl::FullyDecoded); }

    // Call this after init has set the user: a new controller takes its dates and ticked locations
    // as it opens. Later calls to the getters on it reflect whatever the test changed since.
    DsrController* controller() {
        Registry::instance().lazyPut<DsrController>();
        return Registry::instance().find<DsrController>();
    }

private Q_SLOTS:
    // The order matters: the server must run before its address can be put into the settings, and
    // the user must be complete before a test asks for the controller.
    void init() {
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        UserModel user;
        user.id = QStringLiteral("u-admin");
        user.admin = true;
        LocationModel kochi, calicut;
        kochi.id = QStringLiteral("l-kochi");
        kochi.name = QStringLiteral("Kochi");
        calicut.id = QStringLiteral("l-calicut");
        calicut.name = QStringLiteral("Calicut");
        // The order of this list is the order in the request, "l-kochi,l-calicut". Only Kochi is
        // the selected location, so a report that asked for the selected one alone would be
        // noticed.
        user.locations = QList<LocationModel>{kochi, calicut};
        session->user.set(user);
        session->selectedLocation.set(kochi);
    }
    // Undoes init with the registry first, so the controllers are let go while the server they
    // talk to still exists.
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // Opening loads nothing and sets today and the user's locations; a load sends every key, also
    // the empty ones, and no "item"; no location ticked sends "location=" empty.
    void request_data() {
        QTest::addColumn<bool>("noLocation");
        QTest::addColumn<QString>("location");
        QTest::newRow("the user's locations") << false << "l-kochi,l-calicut";
        QTest::newRow("no location ticked") << true << "";
    }
    void request() {
        QFETCH(bool, noLocation);
        QFETCH(QString, location);
        server->on(kSalesPath, ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        DsrController* c = controller();
        // Taken from timing::now, in the day-month-year form the date fields hold and the request
        // sends.
        const QString today = timing::now().date().toString("dd-MM-yyyy");
        QCOMPARE(c->fromDateController.text.value(), today);
        QCOMPARE(c->toDateController.text.value(), today);
        QCOMPARE(c->selectedLocations.size(), 2);
        QVERIFY(server->requestsTo(kSalesPath).isEmpty());
        // Clearing the list must still send the key, with an empty value, as the second data row
        // expects.
        if (noLocation) c->selectedLocations.clear();
        // await returns when the load is finished, so the loading flag and the recorded request
        // can be checked straight after it, without polling.
        test::await(c->getReports());
        QVERIFY(!c->isLoading.value());
        const auto sent = server->requestsTo(kSalesPath);
        QCOMPARE(sent.size(), 1);
        // Compared as a list of pairs, so a missing key, an extra one or another order fails, not
        // only a wrong value.
        const QList<QPair<QString, QString>> expected{{"from", today},       {"to", today},         {"customer", ""},
                                                      {"type", "All"},       {"staff", ""},         {"categories", ""},
                                                      {"location", location}, {"paymentAccounts", ""}, {"addedBy", ""}};
        QCOMPARE(pairs(sent.first().query), expected);
    }

    // Reset clears the filters, keeps the dates and locations, and loads again.
    void resetKeepsDatesAndLocations() {
        server->on(kSalesPath, ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        DsrController* c = controller();
        // Dates other than today are chosen on purpose: a reset that went back to the opening
        // dates would show in the request.
        c->fromDateController.setText(QStringLiteral("01-12-2026"));
        c->toDateController.setText(QStringLiteral("05-12-2026"));
        AccountModel customer;
        customer.id = QStringLiteral("cu-1");
        c->selectedCustomer.set(customer);
        // The key is the text shown and the value is the id, so "cat-1" is what a load would send
        // if the reset left the category in place.
        c->selectedCategories.append(MultiSelectItem{.key = QStringLiteral("Tea"), .value = QStringLiteral("cat-1")});
        c->addedByIdController.setText(QStringLiteral("u-9"));
        test::await(c->resetFilters());
        const auto sent = server->requestsTo(kSalesPath);
        // Exactly one request means that setting the fields above loaded nothing and that the
        // reset loaded once.
        QCOMPARE(sent.size(), 1);
        const QUrlQuery q = sent.first().query;
        QCOMPARE(q.queryItemValue("from"), QString("01-12-2026"));
        QCOMPARE(q.queryItemValue("to"), QString("05-12-2026"));
        // Fully decoded, so the comma between the ids compares equal also when it was sent as %2C.
        QCOMPARE(q.queryItemValue("location", QUrl::FullyDecoded), QString("l-kochi,l-calicut"));
        // queryItemValue gives an empty string for a missing key as well, so these lines prove
        // only that no value is left; that the empty keys are sent is checked in request().
        QCOMPARE(q.queryItemValue("customer"), QString());
        QCOMPARE(q.queryItemValue("categories"), QString());
        QCOMPARE(q.queryItemValue("addedBy"), QString());
    }

    // An answer's sales become rows (returns get none), with both summaries; a run with bad lines
    // toasts once.
    void answerBuildsRowsAndSummaries() {
        // The sale holds two bad lines: an item line without a product and a payment line without
        // an account. Both summaries therefore have something to skip in the same answer.
        QJsonObject sale = doc(false, 100, {line("S1", "Shirt", 5, 10), QJsonObject{{"quantity", 1}, {"unit_price", 1}}},
                               {pay("Cash", 60), pay(nullptr, 5), pay("Bank", 40)});
        sale.insert("_id", "s-1");
        sale.insert("invoiceNo", "INV-1");
        sale.insert("customer", QJsonObject{{"_id", "cu-1"}, {"name", "Asha"}});
        QJsonObject ret = doc(true, 20, {line("S1", "Shirt", 2, 10)}, {pay("Cash", 20)});
        ret.insert("_id", "r-1");
        server->on(kSalesPath, ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{sale, ret}}}));
        test::ToastRecorder toasts;
        DsrController* c = controller();
        test::await(c->getReports());
        QCOMPARE(c->sales().size(), 1);
        QCOMPARE(c->salesReturns().size(), 1);
        QCOMPARE(c->bills.size(), 1);
        const GridRow row = dsrBillRow(c->grid.tableColumns, c->bills.at(0), 0);
        QCOMPARE(row.cells.at(columnIndex(c->grid.tableColumns, "invoiceNo")).toString(), QString("INV-1"));
        QCOMPARE(row.cells.at(columnIndex(c->grid.tableColumns, "customer")).toString(), QString("Asha"));
        // The row's quantity is 5 + 1 = 6: it counts the line without a product too, which the
        // item summary below leaves out.
        QCOMPARE(row.cells.at(columnIndex(c->grid.tableColumns, "qty")).toDouble(), 6.0);
        // Cash is 60 from the sale plus 20 from the return; the 5 paid without an account appears
        // nowhere.
        QCOMPARE(c->accountWiseReports.value(), (QList<AccountAmount>{{"Cash", 80}, {"Bank", 40}}));
        QCOMPARE(c->itemWiseReports.value().size(), 1);
        // 5 sold plus 2 returned gives 7, since a returned line is added to the sold figures as
        // well. The returned amount is 2 x 10 = 20.
        QCOMPARE(c->itemWiseReports.value().first().qty, 7.0);
        QCOMPARE(c->itemWiseReports.value().first().returnAmount, 20.0);
        // Here the return is subtracted: 100 - 20 = 80.
        QCOMPARE(c->totals().finalValue(), 80.0);
        // Two lines were skipped, yet the whole list of messages must hold a single entry. The
        // text is compared letter for letter with the one the program shows, and polled for
        // because the toast may arrive after the load.
        QTRY_COMPARE(toasts.messages(), QStringList{"Smething is't right, Please contact support"});
    }

    // The workbook of the sales: titles, one row per sale (returns left out), five empty rows and the
    // four totals in row n + 7; named from the business made safe, in the temporary folder.
    void workbook_data() {
        QTest::addColumn<int>("sales");
        // The number counts sales only. The test adds one return to both rows, so "no sales" also
        // checks that a return alone gives no row.
        QTest::newRow("no sales") << 0;
        QTest::newRow("two sales and a return") << 2;
    }
    void workbook() {
        QFETCH(int, sales);
        QJsonArray docs;
        for (int i = 0; i < sales; ++i) {
            // The totals are 100 and 200 for two sales, which gives the 300 checked at the end;
            // the return of 30 must not change it.
            QJsonObject d = doc(false, 100 * (i + 1), {});
            d.insert("invoiceNo", QString("INV-%1").arg(i + 1));
            d.insert("saleDate", "2026-12-16T04:30:00Z");
            docs << d;
        }
        docs << doc(true, 30, {});
        server->on(kSalesPath, ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", docs}}));
        BusinessModel business;
        // The slash cannot stand in a file name; the name expected below has an underscore in its
        // place.
        business.name = QStringLiteral("A/B Traders");
        session->business.set(business);
        QStringList opened;
        // Takes the place of opening the finished file: it notes the path and reports success, so
        // the test learns where the workbook was written.
        setExportFileOpener([&opened](const QUrl& file) {
            opened << file.toLocalFile();
            return true;
        });
        // The opener refers to the local `opened`, so it must be taken out when this function
        // ends, also when a failed check returns early.
        const auto restore = qScopeGuard([] { setExportFileOpener(nullptr); });
        DsrController* c = controller();
        test::await(c->getReports());
        test::await(c->exportExcel());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first(), QDir(QDir::tempPath()).filePath("A_B Traders-Reports.xlsx"));
        const Workbook book = readXlsx(opened.first());
        // The file is removed as soon as it is read and before the checks, because a failing check
        // returns and would leave it in the temporary folder.
        QFile::remove(opened.first());
        QVERIFY2(book.ok(), qPrintable(book.error));
        const auto& rows = book.sheets.first().rows;
        QStringList titles;
        for (const SheetCell& cell : rows.first()) titles << cell.value.toString();
        QCOMPARE(titles, (QStringList{"S/n", "Date", "Invoice No", "Taxable Value", "Tax Amount", "Discount Amount", "Total Amount"}));
        // One title row, the sales, five empty rows and the totals: with two sales that is 1 + 2 +
        // 5 + 1 = 9 rows, and the totals are at index 8, which is sales + 6.
        QCOMPARE(rows.size(), sales + 7);
        for (int i = 0; i < sales; ++i) {
            // Row 0 holds the titles, so sale i is in row i + 1, and the serial number counts from
            // 1.
            QCOMPARE(rows.at(i + 1).value(0).value.toDouble(), double(i + 1));
            QCOMPARE(rows.at(i + 1).value(2).value.toString(), QString("INV-%1").arg(i + 1));
        }
        const auto& total = rows.at(sales + 6);
        QCOMPARE(total.value(0).value.toString(), QString("Total:"));
        const dsr::DsrTotals t = c->totals();
        // Columns 3 to 6 follow the titles: taxable value, tax, discount and total.
        QCOMPARE(total.value(3).value.toDouble(), t.totalTaxableValue);
        QCOMPARE(total.value(4).value.toDouble(), t.totalTaxValue);
        QCOMPARE(total.value(5).value.toDouble(), t.totalDiscountValue);
        QCOMPARE(total.value(6).value.toDouble(), t.grandTotalValue);
        QCOMPARE(t.grandTotalValue, sales == 2 ? 300.0 : 0.0);
    }

    // Two loads overlap; the older answer comes last and is dropped; loading ends with the newest.
    void latestAnswerOnly() {
        int asked = 0;
        server->on(kSalesPath, [&](const test::RecordedRequest&) {
            ++asked;
            // The two answers differ in length, 7 sales for the older and 3 for the newer, so the
            // size of the list tells which one was kept.
            const int count = asked == 1 ? 7 : 3;
            QJsonArray docs;
            for (int i = 0; i < count; ++i) docs.append(doc(false, i + 1, {}));
            const ScriptedAnswer a = ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", docs}});
            // The first answer is prepared but kept on the server until releaseHeld is called,
            // which lets the second overtake it.
            return asked == 1 ? ScriptedAnswer::heldBack(a) : a;
        });
        DsrController* c = controller();
        auto older = c->getReports();
        // Waits until the server has the first request before the second load starts; otherwise it
        // would not be sure which of them gets the held answer.
        QTRY_COMPARE(asked, 1);
        test::await(c->getReports());
        QCOMPARE(c->salesList.size(), 3);
        QVERIFY(!c->isLoading.value());
        // Polled until exactly one held answer has been let go.
        QVERIFY(QTest::qWaitFor([&] { return server->releaseHeld() == 1; }));
        // The older load must run to its end here, or the checks below would pass merely because
        // its answer had not been handled yet.
        test::await(std::move(older));
        QCOMPARE(c->salesList.size(), 3);
        QVERIFY(!c->isLoading.value());
    }

    void itemWise_data() {
        // An expected entry holds sku, name, quantity, amount, returned quantity and returned
        // amount. In the first row, S1 is sold as 5 and 1 and returned as 2, all at 10: quantity
        // 8, amount 80, returned 2 and 20.
        QTest::addColumn<QJsonArray>("docs");
        QTest::addColumn<QList<ItemSummary>>("expected");
        QTest::addColumn<int>("skipped");
        // Sold in two documents and returned once: one entry, named from the last line met (the
        // return's), its returned line counted in the sold figures too.
        QTest::newRow("two sales, one return")
            << QJsonArray{doc(false, 50, {line("S1", "Shirt", 5, 10)}), doc(false, 20, {line("P1", "Pant", 1, 20), line("S1", "Shirt L", 1, 10)}),
                          doc(true, 20, {line("S1", "Shirt XL", 2, 10)})}
            << QList<ItemSummary>{{"S1", "Shirt XL", 8, 80, 2, 20}, {"P1", "Pant", 1, 20, 0, 0}} << 0;
        // The sold quantity is 5 + 2 = 7 and the amount 50 + 20 = 70, so a net figure has to be
        // worked out from the returned columns.
        QTest::newRow("bought 5, returned 2")
            << QJsonArray{doc(false, 50, {line("S1", "Shirt", 5, 10)}), doc(true, 20, {line("S1", "Shirt", 2, 10)})}
            << QList<ItemSummary>{{"S1", "Shirt", 7, 70, 2, 20}} << 0;
        QTest::newRow("no name") << QJsonArray{doc(false, 3, {line("X", nullptr, 1, 3)})} << QList<ItemSummary>{{"X", "N/A", 1, 3, 0, 0}}
                                 << 0;
        // A line without a product is left out alone: the lines after it in its document still count.
        QJsonObject noProduct{{"quantity", 4}, {"unit_price", 5}};
        // The line without a product occurs once in each document, hence 2 skipped. The second
        // document has nothing else and adds no entry; Bread after the bad line still gives 3 x 4
        // = 12.
        QTest::newRow("line without a product")
            << QJsonArray{doc(false, 40, {line("A", "Apple", 1, 2), noProduct, line("B", "Bread", 3, 4)}), doc(false, 2, {noProduct})}
            << QList<ItemSummary>{{"A", "Apple", 1, 2, 0, 0}, {"B", "Bread", 3, 12, 0, 0}} << 2;
        QTest::newRow("nothing") << QJsonArray{} << QList<ItemSummary>{} << 0;
    }
    void itemWise() {
        QFETCH(QJsonArray, docs);
        QFETCH(QList<ItemSummary>, expected);
        QFETCH(int, skipped);
        const Summary<ItemSummary> got = itemWiseReports(text(docs), text(returnsOf(docs)));
        // The sizes are compared first because the loop reads both lists by the same index.
        // Comparing field by field makes a failure name the figure that differs.
        QCOMPARE(got.entries.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const ItemSummary& g = got.entries.at(i);
            const ItemSummary& e = expected.at(i);
            QCOMPARE(g.sku, e.sku);
            QCOMPARE(g.name, e.name);
            QCOMPARE(g.qty, e.qty);
            QCOMPARE(g.amount, e.amount);
            QCOMPARE(g.returnQty, e.returnQty);
            QCOMPARE(g.returnAmount, e.returnAmount);
        }
        QCOMPARE(got.skippedLines, skipped);
    }

    void accountWise_data() {
        // In the first row Cash is 60 + 30 + 10 = 100, the return's payment being added like the
        // others. In the second the 50 without an account is in no entry and counts as one skipped
        // line.
        QTest::addColumn<QJsonArray>("docs");
        QTest::addColumn<QList<AccountAmount>>("expected");
        QTest::addColumn<int>("skipped");
        // One account across documents and a return: added up, nothing subtracted; first-met order.
        QTest::newRow("across documents and a return")
            << QJsonArray{doc(false, 100, {}, {pay("Cash", 60), pay("Bank", 40)}), doc(false, 30, {}, {pay("Cash", 30)}),
                          doc(true, 10, {}, {pay("Cash", 10)})}
            << QList<AccountAmount>{{"Cash", 100}, {"Bank", 40}} << 0;
        // A payment line without "to" is left out alone; the line after it still counts.
        QTest::newRow("line without an account")
            << QJsonArray{doc(false, 100, {}, {pay("Bank", 10), pay(nullptr, 50), pay("Cash", 40)})}
            << QList<AccountAmount>{{"Bank", 10}, {"Cash", 40}} << 1;
    }
    void accountWise() {
        QFETCH(QJsonArray, docs);
        QFETCH(QList<AccountAmount>, expected);
        QFETCH(int, skipped);
        // The returns are not passed separately as in the item summary: one pass over all
        // documents adds up every payment.
        const Summary<AccountAmount> got = accountWiseReports(text(docs));
        QCOMPARE(got.entries, expected);
        QCOMPARE(got.skippedLines, skipped);
    }

    void totals_data() {
        QTest::addColumn<QJsonArray>("docs");
        QTest::addColumn<QList<double>>("expected");  // qty, grand, discount, tax, taxable, due, rGrand, rDiscount, rTax, rTaxable, final
        // The sale of 1000 gives tax 100, taxable 900, discount 1 and 2 due; the return of 150
        // gives 15, 135 and 1; the final figure is 1000 - 150 = 850. The quantity stays 5, as the
        // returned piece is neither added nor subtracted.
        QTest::newRow("sales and a return")
            << QJsonArray{doc(false, 1000, {line("S1", "Shirt", 5, 200)}), doc(true, 150, {line("S1", "Shirt", 1, 150)})}
            << QList<double>{5, 1000, 1, 100, 900, 2, 150, 1, 15, 135, 850};
        // Returns only: the sales' totals are 0 and the final figure is negative.
        QTest::newRow("returns only") << QJsonArray{doc(true, 200, {line("S1", "Shirt", 2, 100)})}
                                      << QList<double>{0, 0, 0, 0, 0, 0, 200, 1, 20, 180, -200};
        QTest::newRow("nothing") << QJsonArray{} << QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    void totals() {
        QFETCH(QJsonArray, docs);
        QFETCH(QList<double>, expected);
        const DsrTotals t = dsrTotals(saleModelsFromJson(text(docs)));
        // The order must match the column comment in totals_data, since the figures are compared
        // by position only.
        const QList<double> got{t.totalQuantity,     t.grandTotalValue,     t.totalDiscountValue, t.totalTaxValue,
                                t.totalTaxableValue, t.totalDueValue,       t.rGrandTotalValue,   t.rTotalDiscountValue,
                                t.rTotalTaxValue,    t.rTotalTaxableValue,  t.finalValue()};
        QCOMPARE(got.size(), expected.size());
        // The fixtures multiply by 0.9 and 0.1, which binary fractions do not hold exactly, so a
        // small difference is allowed. The message is the position in the list: 10 stands for the
        // final figure.
        for (qsizetype i = 0; i < got.size(); ++i) QVERIFY2(qAbs(got.at(i) - expected.at(i)) < 1e-9, qPrintable(QString::number(i)));
    }
};

KEMORA_TEST_MAIN(TestDsrSummaries)
}  // namespace tst_dsr_summaries
#include "tst_dsr_summaries.moc"
