// The daily sales report's figures over small fixtures: the payment-wise and item-wise summaries
// (first-met order, a product named from its last line, a returned line counted once, as returned, a
// bad line left out alone) and the totals of the sales and of the returns. And its controller against
// a real HTTP server: every key of the request, the reset, the rows and the summaries of an answer (the
// error toast once for a run with bad lines), only the latest of two overlapping answers kept, and a
// sale with its return on every table of the page as shown, each total the sum of what it stands for.
#include "app/data/models/sale_model.h"
#include "app/helpers/export/export_helper.h"
#include "app/modules/reports/dsr/controllers/dsr_controller.h"
#include "app/modules/reports/dsr/views/dsr_view.h"
#include "app/modules/reports/kit/controllers/dsr_summaries.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/spreadsheet/spreadsheet_reader.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "tests/support/coro.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

namespace tst_dsr_summaries {

using namespace kemora;
using namespace kemora::dsr;
using test::ScriptedAnswer;

namespace {

QJsonObject line(const char* sku, const char* name, double qty, double price) {
    QJsonObject product{{"sku", sku}};
    if (name) product.insert("name", name);
    return {{"product", product}, {"quantity", qty}, {"unit_price", price}};
}

QJsonObject pay(const char* account, double amount) {
    QJsonObject p{{"amount", amount}};
    if (account) p.insert("to", QJsonObject{{"_id", QString::fromLatin1(account).toLower()}, {"name", account}});
    return p;
}

QJsonObject doc(bool isReturn, double finalTotal, QJsonArray lines, QJsonArray payments = {}) {
    return {{"isSaleReturn", isReturn},     {"finalTotal", finalTotal}, {"taxableValue", finalTotal * 0.9},
            {"taxValue", finalTotal * 0.1}, {"discount", 1.0},          {"dueAmount", isReturn ? 0.0 : 2.0},
            {"itemLines", lines},           {"paymentLines", payments}};
}

QByteArray text(const QJsonArray& docs) {
    return QJsonDocument(docs).toJson(QJsonDocument::Compact);
}

QJsonArray whereReturn(const QJsonArray& docs, bool returns) {
    QJsonArray out;
    for (const QJsonValue& d : docs)
        if (d.toObject().value("isSaleReturn").toBool() == returns) out << d;
    return out;
}

}  // namespace

class TestDsrSummaries : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    UserstateController* session = nullptr;
    const QString kSalesPath = QStringLiteral("reports/sales");

    // The query's keys and values in the order sent.
    static QList<QPair<QString, QString>> pairs(const QUrlQuery& q) { return q.queryItems(QUrl::FullyDecoded); }

    DsrController* controller() {
        Registry::instance().lazyPut<DsrController>();
        return Registry::instance().find<DsrController>();
    }

private Q_SLOTS:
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
        user.locations = QList<LocationModel>{kochi, calicut};
        session->user.set(user);
        session->selectedLocation.set(kochi);
    }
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
        const QString today = timing::now().date().toString("dd-MM-yyyy");
        QCOMPARE(c->fromDateController.text.value(), today);
        QCOMPARE(c->toDateController.text.value(), today);
        QCOMPARE(c->selectedLocations.size(), 2);
        QVERIFY(server->requestsTo(kSalesPath).isEmpty());
        if (noLocation) c->selectedLocations.clear();
        test::await(c->getReports());
        QVERIFY(!c->isLoading.value());
        const auto sent = server->requestsTo(kSalesPath);
        QCOMPARE(sent.size(), 1);
        const QList<QPair<QString, QString>> expected{
            {"from", today},    {"to", today},          {"customer", ""},        {"type", "All"}, {"staff", ""},
            {"categories", ""}, {"location", location}, {"paymentAccounts", ""}, {"addedBy", ""}};
        QCOMPARE(pairs(sent.first().query), expected);
    }

    // Reset clears the filters, keeps the dates and locations, and loads again.
    void resetKeepsDatesAndLocations() {
        server->on(kSalesPath, ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        DsrController* c = controller();
        c->fromDateController.setText(QStringLiteral("01-12-2026"));
        c->toDateController.setText(QStringLiteral("05-12-2026"));
        AccountModel customer;
        customer.id = QStringLiteral("cu-1");
        c->selectedCustomer.set(customer);
        c->selectedCategories.append(MultiSelectItem{.key = QStringLiteral("Tea"), .value = QStringLiteral("cat-1")});
        c->addedByIdController.setText(QStringLiteral("u-9"));
        test::await(c->resetFilters());
        const auto sent = server->requestsTo(kSalesPath);
        QCOMPARE(sent.size(), 1);
        const QUrlQuery q = sent.first().query;
        QCOMPARE(q.queryItemValue("from"), QString("01-12-2026"));
        QCOMPARE(q.queryItemValue("to"), QString("05-12-2026"));
        QCOMPARE(q.queryItemValue("location", QUrl::FullyDecoded), QString("l-kochi,l-calicut"));
        QCOMPARE(q.queryItemValue("customer"), QString());
        QCOMPARE(q.queryItemValue("categories"), QString());
        QCOMPARE(q.queryItemValue("addedBy"), QString());
    }

    // An answer's sales become rows (returns get none), with both summaries; a run with bad lines
    // toasts once.
    void answerBuildsRowsAndSummaries() {
        QJsonObject sale =
            doc(false, 100, {line("S1", "Shirt", 5, 10), QJsonObject{{"quantity", 1}, {"unit_price", 1}}},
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
        QCOMPARE(row.cells.at(columnIndex(c->grid.tableColumns, "qty")).toDouble(), 6.0);
        // The sale's payments only (the return's refund is no payment for a sale); its 5 shirts sold
        // and the 2 returned, each counted once.
        QCOMPARE(c->accountWiseReports.value(), (QList<AccountAmount>{{"Cash", 60}, {"Bank", 40}}));
        QCOMPARE(c->itemWiseReports.value().size(), 1);
        QCOMPARE(c->itemWiseReports.value().first().qty, 5.0);
        QCOMPARE(c->itemWiseReports.value().first().returnAmount, 20.0);
        QCOMPARE(c->totals().finalValue(), 80.0);
        QTRY_COMPARE(toasts.messages(), QStringList{"Smething is't right, Please contact support"});
    }

    // One sale (5 lamps at 118 with 18 % tax: 590, 500 paid in cash) and its return (2: 236, its
    // payment line the sale's cash as the server copies it), on every table of the page as shown: the
    // bills and their footers (recomputed here from the rows), the sales, return and final totals,
    // Payment Wise with its DUE and Item Wise; a returned line counted once, each table adding up to
    // the one it stands for. The A4 print takes the same summaries.
    void saleAndReturnOnEveryTable() {
        const auto lamp = [](double qty) {
            return QJsonObject{{"product", QJsonObject{{"_id", "p-lamp"}, {"sku", "LAMP"}, {"name", "GST Lamp"}}},
                               {"quantity", qty},
                               {"unit_price", 118}};
        };
        const auto document = [](const char* id, bool isReturn, double taxable, double tax, double due,
                                 QJsonArray lines, QJsonArray payments) {
            return QJsonObject{{"_id", id},
                               {"invoiceNo", QString::fromLatin1(id).toUpper()},
                               {"isSaleReturn", isReturn},
                               {"saleDate", "2026-12-10T05:00:00Z"},
                               {"customer", QJsonObject{{"_id", "cu-1"}, {"name", "Asha Traders"}}},
                               {"taxableValue", taxable},
                               {"taxValue", tax},
                               {"discount", 0.0},
                               {"finalTotal", taxable + tax},
                               {"dueAmount", due},
                               {"itemLines", lines},
                               {"paymentLines", payments}};
        };
        const QJsonArray docs{document("s-1", false, 500, 90, 90, {lamp(5)}, {pay("Cash", 500)}),
                              document("sr-1", true, 200, 36, 0, {lamp(2)}, {pay("Cash", 500)})};
        server->on(kSalesPath, ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", docs}}));
        DsrController* c = controller();
        DsrView view;
        view.resize(1366, 768);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        test::ToastRecorder toasts;
        test::await(c->getReports());
        const auto number = [](QString t) { return t.remove(QLatin1Char(',')).toDouble(); };
        const auto near = [](double a, double b) { return std::abs(a - b) < 0.005; };
        const auto plain = [](QString html) {
            return html.replace("<br>", " ").remove(QRegularExpression("<[^>]*>")).simplified();
        };
        // The cells of a summary's row as shown (row 0 is its header).
        const auto summaryRow = [&](const char* table, int row = 1) {
            QStringList out;
            QWidget* frame = nullptr;
            for (QWidget* w : view.findChildren<QWidget*>(QString::fromLatin1(table)))
                if (w->isVisible()) frame = w;
            auto* grid = frame ? qobject_cast<QGridLayout*>(frame->layout()) : nullptr;
            if (!grid) return out;
            for (int k = 0; k < grid->columnCount(); ++k)
                if (QLayoutItem* item = grid->itemAtPosition(row, k))
                    if (auto* label = qobject_cast<QLabel*>(item->widget())) out << plain(label->text());
            return out;
        };
        QTRY_COMPARE(summaryRow("dsrSales"), (QStringList{"500.00", "90.00", "0.00", "590.00", "5.00"}));
        const QStringList returned = summaryRow("dsrReturns");
        QCOMPARE(returned, (QStringList{"200.00", "36.00", "0.00", "236.00"}));
        const QStringList finals = summaryRow("dsrFinal");
        QCOMPARE(finals, (QStringList{"590.00", "236.00", "354.00"}));
        QVERIFY(near(number(finals.at(2)), number(finals.at(0)) - number(finals.at(1))));
        // The lamp: 5 sold less 2 returned, 590 less 236; the return counted once.
        const QStringList lampRow = summaryRow("dsrItems");
        QCOMPARE(lampRow, (QStringList{"GST Lamp LAMP", "5.00 - 2.00", "590.00 - 236.00"}));
        QCOMPARE(summaryRow("dsrItems", 2), QStringList{});
        // What was sold and returned of every item is what the sales and the return came to.
        const QStringList amounts = lampRow.at(2).split(" - ");
        QVERIFY(near(number(amounts.at(0)), number(finals.at(0))));
        QVERIFY(near(number(amounts.at(1)), number(returned.at(3))));
        // Payment Wise: what paid for the sale, then its due; together the sales' total.
        const QStringList cash = summaryRow("dsrPayments", 1), due = summaryRow("dsrPayments", 2);
        QCOMPARE(cash, (QStringList{"Cash", "500.00"}));
        QCOMPARE(due, (QStringList{"DUE", "90.00"}));
        QCOMPARE(summaryRow("dsrPayments", 3), QStringList{});
        QVERIFY(near(number(cash.at(1)) + number(due.at(1)), number(finals.at(0))));
        test::saveSettled(&view, QStringLiteral("dsr_sale_and_return"));

        // The bills: the sale's row alone, each footer the sum of the rows above it and the sales' figure.
        ListGrid* list = nullptr;
        QTRY_VERIFY((list = view.findChild<ListGrid*>(QStringLiteral("DsrItemTable"))) && list->grid() &&
                    list->grid()->shown()->shownCount() == 1);
        DataGrid* grid = list->grid();
        const QList<GridColumn> columns = c->grid.tableColumns;
        const QStringList sales = summaryRow("dsrSales");
        const QList<std::pair<QString, int>> summed{
            {"taxableAmount", 0}, {"taxAmount", 1}, {"discountAmount", 2}, {"totalAmount", 3}, {"qty", 4}};
        for (const auto& [key, salesCell] : summed) {
            double sum = 0;
            for (int r = 0; r < grid->shown()->shownCount(); ++r)
                sum += grid->shown()->shownRow(r).cells.at(columnIndex(columns, key)).toDouble();
            const QString footer = grid->footerText(key);
            QVERIFY2(near(number(footer), sum),
                     qPrintable(QStringLiteral("%1: footer %2, rows %3").arg(key, footer).arg(sum)));
            QVERIFY2(near(sum, number(sales.at(salesCell))), qPrintable(key));
        }
        view.resize(1024, 600);
        test::saveSettled(&view, QStringLiteral("dsr_sale_and_return"));

        // The A4 print's summaries are the page's.
        const DailyReportA4Input a4 = c->a4Input();
        QCOMPARE(a4.items.size(), 1);
        QCOMPARE(a4.items.first().qty, 5.0);
        QCOMPARE(a4.items.first().amount, 590.0);
        QCOMPARE(a4.items.first().returnQty, 2.0);
        QCOMPARE(a4.items.first().returnAmount, 236.0);
        QCOMPARE(a4.accounts.size(), 1);
        QCOMPARE(a4.accounts.first(), (std::pair<QString, double>{"Cash", 500}));
        QVERIFY(toasts.messages().isEmpty());
    }

    // The workbook of the sales: titles, one row per sale (returns left out), five empty rows and the
    // four totals in row n + 7; named from the business made safe, in the temporary folder.
    void workbook_data() {
        QTest::addColumn<int>("sales");
        QTest::newRow("no sales") << 0;
        QTest::newRow("two sales and a return") << 2;
    }
    void workbook() {
        QFETCH(int, sales);
        QJsonArray docs;
        for (int i = 0; i < sales; ++i) {
            QJsonObject d = doc(false, 100 * (i + 1), {});
            d.insert("invoiceNo", QString("INV-%1").arg(i + 1));
            d.insert("saleDate", "2026-12-16T04:30:00Z");
            docs << d;
        }
        docs << doc(true, 30, {});
        server->on(kSalesPath, ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", docs}}));
        BusinessModel business;
        business.name = QStringLiteral("A/B Traders");
        session->business.set(business);
        QStringList opened;
        setExportFileOpener([&opened](const QUrl& file) {
            opened << file.toLocalFile();
            return true;
        });
        const auto restore = qScopeGuard([] { setExportFileOpener(nullptr); });
        DsrController* c = controller();
        test::await(c->getReports());
        test::await(c->exportExcel());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first(), QDir(QDir::tempPath()).filePath("A_B Traders-Reports.xlsx"));
        const Workbook book = readXlsx(opened.first());
        QFile::remove(opened.first());
        QVERIFY2(book.ok(), qPrintable(book.error));
        const auto& rows = book.sheets.first().rows;
        QStringList titles;
        for (const SheetCell& cell : rows.first()) titles << cell.value.toString();
        QCOMPARE(titles, (QStringList{"S/n", "Date", "Invoice No", "Taxable Value", "Tax Amount", "Discount Amount",
                                      "Total Amount"}));
        QCOMPARE(rows.size(), sales + 7);
        for (int i = 0; i < sales; ++i) {
            QCOMPARE(rows.at(i + 1).value(0).value.toDouble(), double(i + 1));
            QCOMPARE(rows.at(i + 1).value(2).value.toString(), QString("INV-%1").arg(i + 1));
        }
        const auto& total = rows.at(sales + 6);
        QCOMPARE(total.value(0).value.toString(), QString("Total:"));
        const dsr::DsrTotals t = c->totals();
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
            const int count = asked == 1 ? 7 : 3;
            QJsonArray docs;
            for (int i = 0; i < count; ++i) docs.append(doc(false, i + 1, {}));
            const ScriptedAnswer a = ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", docs}});
            return asked == 1 ? ScriptedAnswer::heldBack(a) : a;
        });
        DsrController* c = controller();
        auto older = c->getReports();
        QTRY_COMPARE(asked, 1);
        test::await(c->getReports());
        QCOMPARE(c->salesList.size(), 3);
        QVERIFY(!c->isLoading.value());
        QVERIFY(QTest::qWaitFor([&] { return server->releaseHeld() == 1; }));
        test::await(std::move(older));
        QCOMPARE(c->salesList.size(), 3);
        QVERIFY(!c->isLoading.value());
    }

    void itemWise_data() {
        QTest::addColumn<QJsonArray>("docs");
        QTest::addColumn<QList<ItemSummary>>("expected");
        QTest::addColumn<int>("skipped");
        // Sold in two documents and returned once: one entry, named from the last line met (the
        // return's), its returned line counted once, as returned.
        QTest::newRow("two sales, one return")
            << QJsonArray{doc(false, 50, {line("S1", "Shirt", 5, 10)}),
                          doc(false, 20, {line("P1", "Pant", 1, 20), line("S1", "Shirt L", 1, 10)}),
                          doc(true, 20, {line("S1", "Shirt XL", 2, 10)})}
            << QList<ItemSummary>{{"S1", "Shirt XL", 6, 60, 2, 20}, {"P1", "Pant", 1, 20, 0, 0}} << 0;
        QTest::newRow("sold 5, returned 2")
            << QJsonArray{doc(false, 50, {line("S1", "Shirt", 5, 10)}), doc(true, 20, {line("S1", "Shirt", 2, 10)})}
            << QList<ItemSummary>{{"S1", "Shirt", 5, 50, 2, 20}} << 0;
        QTest::newRow("no name") << QJsonArray{doc(false, 3, {line("X", nullptr, 1, 3)})}
                                 << QList<ItemSummary>{{"X", "N/A", 1, 3, 0, 0}} << 0;
        // A line without a product is left out alone: the lines after it in its document still count.
        QJsonObject noProduct{{"quantity", 4}, {"unit_price", 5}};
        QTest::newRow("line without a product")
            << QJsonArray{doc(false, 40, {line("A", "Apple", 1, 2), noProduct, line("B", "Bread", 3, 4)}),
                          doc(false, 2, {noProduct})}
            << QList<ItemSummary>{{"A", "Apple", 1, 2, 0, 0}, {"B", "Bread", 3, 12, 0, 0}} << 2;
        QTest::newRow("nothing") << QJsonArray{} << QList<ItemSummary>{} << 0;
    }
    void itemWise() {
        QFETCH(QJsonArray, docs);
        QFETCH(QList<ItemSummary>, expected);
        QFETCH(int, skipped);
        // As the report gives them: its bills apart from its returns.
        const Summary<ItemSummary> got = itemWiseReports(text(whereReturn(docs, false)), text(whereReturn(docs, true)));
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
        QTest::addColumn<QJsonArray>("docs");
        QTest::addColumn<QList<AccountAmount>>("expected");
        QTest::addColumn<int>("skipped");
        // One account across documents and a return: added up, nothing subtracted; first-met order.
        QTest::newRow("across documents and a return")
            << QJsonArray{doc(false, 100, {}, {pay("Cash", 60), pay("Bank", 40)}),
                          doc(false, 30, {}, {pay("Cash", 30)}), doc(true, 10, {}, {pay("Cash", 10)})}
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
        const Summary<AccountAmount> got = accountWiseReports(text(docs));
        QCOMPARE(got.entries, expected);
        QCOMPARE(got.skippedLines, skipped);
    }

    void totals_data() {
        QTest::addColumn<QJsonArray>("docs");
        QTest::addColumn<QList<double>>(
            "expected");  // qty, grand, discount, tax, taxable, due, rGrand, rDiscount, rTax, rTaxable, final
        QTest::newRow("sales and a return") << QJsonArray{doc(false, 1000, {line("S1", "Shirt", 5, 200)}),
                                                          doc(true, 150, {line("S1", "Shirt", 1, 150)})}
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
        const QList<double> got{t.totalQuantity,     t.grandTotalValue,    t.totalDiscountValue, t.totalTaxValue,
                                t.totalTaxableValue, t.totalDueValue,      t.rGrandTotalValue,   t.rTotalDiscountValue,
                                t.rTotalTaxValue,    t.rTotalTaxableValue, t.finalValue()};
        QCOMPARE(got.size(), expected.size());
        for (qsizetype i = 0; i < got.size(); ++i)
            QVERIFY2(qAbs(got.at(i) - expected.at(i)) < 1e-9, qPrintable(QString::number(i)));
    }
};

KEMORA_TEST_MAIN(TestDsrSummaries)
}  // namespace tst_dsr_summaries
#include "tst_dsr_summaries.moc"
