// The purchase report and the DSEP report against a real HTTP server: the purchase query with its
// defaults and filters, no location refused, the signed voucher totals, the item-wise lines numbered
// across documents, the summaries of a purchase and its return, the latest answer only; the DSEP
// report's load at opening, the refused empty period, its amount texts and differences, and a load
// whose answer cannot be read still ending.
#include "app/data/models/purchase_model.h"
#include "app/modules/reports/dsep_report/controllers/dsep_report_controller.h"
#include "app/modules/reports/dsep_report/views/dsep_report_view.h"
#include "app/modules/reports/kit/controllers/dsr_summaries.h"
#include "app/modules/reports/purchase_report/controllers/purchase_report_controller.h"
#include "app/modules/reports/purchase_report/views/purchase_report_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/grid_parts.h"
#include "app/widgets/data_grid/list_grid.h"
#include "tests/support/coro.h"
#include "tests/support/service_answer.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QGridLayout>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

namespace tst_purchase_dsep_reports {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// A line as the purchase form sends it: `qty` at `cost` before a 20 % tax, selling at twice the cost
// ("unit_price" is the selling price).
QJsonObject line(const char* sku, const char* name, double qty, double cost) {
    return {{"product", QJsonObject{{"_id", QString::fromLatin1(sku).toLower()}, {"sku", sku}, {"name", name}}},
            {"qty", qty},
            {"unit_price", cost * 2},
            {"unit_price_exc_tax", cost},
            {"item_tax", cost * 0.2},
            {"unit_price_inc_tax", cost * 1.2}};
}

QJsonObject purchase(const char* id, bool isReturn, double total, QJsonArray lines, QJsonArray payments = {}) {
    return {{"_id", id},
            {"voucherNo", QString::fromLatin1(id).toUpper()},
            {"isPurchaseReturn", isReturn},
            {"purchaseDate", "2026-12-10T05:00:00Z"},
            {"supplier", QJsonObject{{"_id", "sup-1"}, {"name", "Malabar Traders"}}},
            {"taxableValue", total * 0.9},
            {"taxValue", total * 0.1},
            {"discount", 4.0},
            {"finalTotal", total},
            {"dueAmount", isReturn ? 0.0 : 100.0},
            {"itemLines", lines},
            {"paymentLines", payments}};
}

// A payment line as the purchase form sends it: from the paying account to the supplier.
QJsonObject pay(const char* account, double amount) {
    return {{"amount", amount},
            {"name", account},
            {"from", QJsonObject{{"_id", account}, {"name", account}}},
            {"to", QJsonObject{{"_id", "sup-1"}, {"name", "Malabar Traders"}}}};
}

using kemora::test::ok;

QList<QPair<QString, QString>> pairs(const QUrlQuery& q) {
    return q.queryItems(QUrl::FullyDecoded);
}

// The colour a grid cell painter draws its text in, read off a painted cell.
QColor paintedColour(const GridColumn& column, const QVariant& value) {
    QImage image(120, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        QFont f = p.font();
        f.setPixelSize(20);
        f.setBold(true);
        p.setFont(f);
        column.painter(p, image.rect(), value, GridRow{});
    }
    // The fully covered pixels carry the pen's colour; the edges blend it with the white ground.
    QColor best;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor c(image.pixel(x, y)); !best.isValid() || c.saturation() > best.saturation()) best = c;
    return best;
}

}  // namespace

class TestPurchaseDsepReports : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    UserstateController* session = nullptr;
    const QString kPurchasePath = QStringLiteral("reports/v2/purchase");
    const QString kDsepPath = QStringLiteral("reports/v2/dsep");

    template <class C>
    C* controller() {
        Registry::instance().lazyPut<C>();
        return Registry::instance().find<C>();
    }

private Q_SLOTS:
    void init() {
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        LocationModel kochi;
        kochi.id = QStringLiteral("l-kochi");
        kochi.name = QStringLiteral("Kochi");
        session->selectedLocation.set(kochi);
    }
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // Opening loads nothing; a load sends the empty limit, the period and the location, and the
    // filters only when set, in their order.
    void purchaseQuery_data() {
        QTest::addColumn<bool>("filtered");
        QTest::newRow("defaults") << false;
        QTest::newRow("every filter") << true;
    }
    void purchaseQuery() {
        QFETCH(bool, filtered);
        server->on(kPurchasePath, ScriptedAnswer::json(ok(QJsonArray{})));
        auto* c = controller<PurchaseReportController>();
        const QString today = timing::now().date().toString("dd-MM-yyyy");
        QVERIFY(server->requestsTo(kPurchasePath).isEmpty());
        QList<QPair<QString, QString>> expected{{"limit", ""}, {"from", today}, {"to", today}, {"location", "l-kochi"}};
        if (filtered) {
            AccountModel supplier;
            supplier.id = QStringLiteral("sup-1");
            c->selectedSupplier.set(supplier);
            c->addedByIdController.setText(QStringLiteral("u-7"));
            c->selectedLocations.append(
                MultiSelectItem{.key = QStringLiteral("Calicut"), .value = QStringLiteral("l-calicut")});
            c->selectedCategories.append(
                MultiSelectItem{.key = QStringLiteral("Shirts"), .value = QStringLiteral("c-1")});
            c->selectedPaymentAccounts.append(
                MultiSelectItem{.key = QStringLiteral("Cash"), .value = QStringLiteral("a-cash")});
            expected = {{"limit", ""},       {"supplier", "sup-1"},       {"from", today},
                        {"to", today},       {"addedBy", "u-7"},          {"location", "l-kochi,l-calicut"},
                        {"category", "c-1"}, {"paymentAccount", "a-cash"}};
        }
        test::await(c->getReports());
        QVERIFY(!c->isLoading.value());
        const auto sent = server->requestsTo(kPurchasePath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(pairs(sent.first().query), expected);
        if (!filtered) return;
        // Reset keeps the dates and locations and clears the rest before loading again.
        test::await(c->resetFilters());
        const auto again = server->requestsTo(kPurchasePath);
        QCOMPARE(again.size(), 2);
        QCOMPARE(pairs(again.last().query),
                 (QList<QPair<QString, QString>>{
                     {"limit", ""}, {"from", today}, {"to", today}, {"location", "l-kochi,l-calicut"}}));
    }

    void purchaseWithoutLocation() {
        test::ToastRecorder toasts;
        auto* c = controller<PurchaseReportController>();
        c->selectedLocations.clear();
        test::await(c->getReports());
        QCOMPARE(toasts.messages(), QStringList{"Please select at least one location"});
        QVERIFY(!c->isLoading.value());
        QVERIFY(server->requestsTo(kPurchasePath).isEmpty());
    }

    // A purchase of 1000 and a return of 200: the vouchers' signed totals and their colours, the
    // totals and the summaries; the item-wise lines numbered across documents.
    void purchaseAnswer() {
        test::ToastRecorder toasts;
        const QJsonArray docs{purchase("pv-1", false, 1000, {line("SKU-1", "Pen", 5, 10), line("SKU-2", "Ink", 1, 20)},
                                       {pay("Cash", 600), pay("Bank", 300)}),
                              purchase("pr-1", true, 200, {line("SKU-1", "Pen", 2, 10)}, {pay("Cash", 200)})};
        server->on(kPurchasePath, ScriptedAnswer::json(ok(docs)));
        auto* c = controller<PurchaseReportController>();
        test::await(c->getReports());
        QCOMPARE(c->purchaseList.size(), 2);
        const auto t = c->totals();
        QCOMPARE(t.grandTotalValue, 1000.0);
        QCOMPARE(t.rGrandTotalValue, 200.0);
        QCOMPARE(t.finalValue(), 800.0);
        QCOMPARE(t.totalDueValue, 100.0);
        QCOMPARE(t.totalQuantity, 6.0);
        // At what was paid: 5 pens bought at 12 with tax and 2 returned, each counted once; 1 ink at 24.
        const QList<dsr::ItemSummary> items{{"SKU-1", "Pen", 5, 60, 2, 24}, {"SKU-2", "Ink", 1, 24, 0, 0}};
        QCOMPARE(c->itemWiseReports.value(), items);
        // The purchases' payments (the return's refund is not a payment for a purchase).
        const QList<dsr::AccountAmount> accounts{{"Cash", 600}, {"Bank", 300}};
        QCOMPARE(c->accountWiseReports.value(), accounts);
        QVERIFY(toasts.messages().isEmpty());
        // A row a document, in the server's order.
        c->onSegmentChanged(1);
        QCOMPARE(c->selectedSegment.value(), 1);
        const QList<GridColumn>& columns = c->vouchers.tableColumns;
        QList<GridRow> documents;
        for (qsizetype i = 0; i < c->purchaseList.size(); ++i)
            documents << purchaseReportVoucherRow(columns, c->purchaseList.at(i), i);
        QCOMPARE(documents.size(), 2);
        const int total = columnIndex(columns, QStringLiteral("totalAmount"));
        const GridColumn& totalColumn = columns.at(total);
        const QVariant purchaseTotal = documents.at(0).cells.at(total), returnTotal = documents.at(1).cells.at(total);
        QCOMPARE(totalColumn.formatter(purchaseTotal, documents.at(0)), QStringLiteral("1000.0"));
        QCOMPARE(totalColumn.formatter(returnTotal, documents.at(1)), QStringLiteral("-200.0"));
        QCOMPARE(paintedColour(totalColumn, purchaseTotal).rgb(), QColor(0x3B, 0xCF, 0x88).rgb());
        QCOMPARE(paintedColour(totalColumn, returnTotal).rgb(), QColor(0xEB, 0x63, 0x63).rgb());
        QVERIFY(totalColumn.signedFooter);
        // The footer as the grid shows it: the signed sum "800.00", in green.
        {
            DataGrid grid(columns);
            grid.setRows(documents);
            for (const GridColumn& col : columns)
                if (col.key != QLatin1String("totalAmount")) grid.setColumnHidden(col.key, true);
            grid.resize(600, 300);
            grid.show();
            QVERIFY(QTest::qWaitForWindowExposed(&grid));
            QCOMPARE(grid.footerText(QStringLiteral("totalAmount")), QStringLiteral("800.00"));
            QColor best;
            for (GridFooterStrip* strip : grid.findChildren<GridFooterStrip*>()) {
                if (!strip->isVisible()) continue;
                const QImage image = strip->grab().toImage();
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (const QColor c(image.pixel(x, y)); !best.isValid() || c.saturation() > best.saturation())
                            best = c;
            }
            QCOMPARE(best.rgb(), QColor(0x3B, 0xCF, 0x88).rgb());
        }
        // The return's other figures carry its sign too.
        const int taxable = columnIndex(columns, QStringLiteral("taxableAmount"));
        QCOMPARE(documents.at(1).cells.at(taxable).toDouble(), -180.0);
        c->onSegmentChanged(2);
        QList<GridRow> lines;
        for (qsizetype i = 0; i < c->itemLines.size(); ++i)
            lines << purchaseReportItemRow(c->itemwise.tableColumns, c->itemLines.at(i), i);
        QCOMPARE(lines.size(), 3);
        const QList<GridColumn>& itemColumns = c->itemwise.tableColumns;
        const auto cellOf = [&](int row, const char* key) {
            return lines.at(row).cells.at(columnIndex(itemColumns, QString::fromLatin1(key)));
        };
        QCOMPARE(cellOf(2, "sn").toInt(), 3);
        QCOMPARE(cellOf(2, "type").toString(), QStringLiteral("Return"));
        QCOMPARE(cellOf(2, "qtyCr").toDouble(), 2.0);
        QCOMPARE(cellOf(2, "qtyDr").toDouble(), 0.0);
        QCOMPARE(cellOf(2, "totalAmount").toDouble(), -24.0);
        QCOMPARE(cellOf(0, "type").toString(), QStringLiteral("Purchase"));
        QCOMPARE(cellOf(0, "unitPrice").toDouble(), 10.0);
        QCOMPARE(cellOf(0, "totalAmount").toDouble(), 60.0);
        QCOMPARE(cellOf(1, "unitTax").toDouble(), 4.0);
        // The A4 print reads the same figures: purchases only as documents, no due row.
        const DailyReportA4Input a4 = c->a4Input();
        QCOMPARE(a4.documents.size(), 1);
        QCOMPARE(a4.documents.first().party, QStringLiteral("Malabar Traders"));
        QCOMPARE(a4.grandTotal, 1000.0);
        QCOMPARE(a4.rGrandTotal, 200.0);
        QVERIFY(!a4.kind.dueRow);
    }

    // One purchase (10 lamps at 60 and 18 % tax: 708) and its return (2: 141.60), on every tab as the
    // screen shows it: the return on its own lines with its sign, each footer the sum of the rows
    // above it (recomputed here from the rows), a returned line counted once, and the tabs agreeing:
    // the Vouchers' and Item Wise's totals are the Summary's Final.
    void purchaseAndReturnOnEveryTab() {
        const auto lamp = [](double qty) {
            return QJsonObject{{"product", QJsonObject{{"_id", "p-lamp"}, {"sku", "LAMP"}, {"name", "GST Lamp"}}},
                               {"qty", qty},
                               {"unit_price", 100},
                               {"unit_price_exc_tax", 60},
                               {"item_tax", 10.8},
                               {"unit_price_inc_tax", 70.8}};
        };
        const auto document = [](const char* id, bool isReturn, double taxable, double tax, QJsonArray lines,
                                 QJsonArray payments) {
            return QJsonObject{{"_id", id},
                               {"voucherNo", QString::fromLatin1(id).toUpper()},
                               {"isPurchaseReturn", isReturn},
                               {"purchaseDate", "2026-12-10T05:00:00Z"},
                               {"supplier", QJsonObject{{"_id", "sup-1"}, {"name", "Malabar Traders"}}},
                               {"taxableValue", taxable},
                               {"taxValue", tax},
                               {"discount", 0.0},
                               {"finalTotal", taxable + tax},
                               {"dueAmount", isReturn ? 0.0 : 208.0},
                               {"itemLines", lines},
                               {"paymentLines", payments}};
        };
        const QJsonArray docs{document("pv-1", false, 600, 108, {lamp(10)}, {pay("Cash", 500)}),
                              document("pr-1", true, 120, 21.6, {lamp(2)}, {})};
        server->on(kPurchasePath, ScriptedAnswer::json(ok(docs)));
        UserModel admin;
        admin.admin = true;
        session->user.set(admin);
        auto* c = controller<PurchaseReportController>();
        purchase_report::PurchaseReportView view;
        view.resize(1366, 768);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        test::await(c->getReports());
        const auto near = [](double a, double b) { return std::abs(a - b) < 0.005; };
        const auto plain = [](QString html) {
            return html.replace("<br>", " ").remove(QRegularExpression("<[^>]*>")).simplified();
        };
        // Summary: the cells of a table's first row under its headers.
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
        QTRY_COMPARE(summaryRow("purchaseTotals"), (QStringList{"600.00", "108.00", "0.00", "708.00", "10.00"}));
        QCOMPARE(summaryRow("purchaseReturns"), (QStringList{"120.00", "21.60", "0.00", "141.60"}));
        QCOMPARE(summaryRow("purchaseFinalTable"), (QStringList{"708.00", "141.60", "566.40"}));
        // The lamp: 10 bought less 2 returned, 708 less 141.60; the return counted once.
        QCOMPARE(summaryRow("purchaseItems"), (QStringList{"GST Lamp LAMP", "10.00 - 2.00", "708.00 - 141.60"}));
        // Payment Wise: what paid for the purchases, then their due; together the purchases' total.
        QCOMPARE(summaryRow("purchasePayments", 1), (QStringList{"Cash", "500.00"}));
        QCOMPARE(summaryRow("purchasePayments", 2), (QStringList{"DUE", "208.00"}));
        const double final = c->totals().finalValue();
        QCOMPARE(final, 566.4);
        test::saveSettled(&view, QStringLiteral("purchase_return_summary"));

        // Vouchers and Item Wise: each footer is the sum of the rows shown above it.
        struct Tab {
            int index;
            const char* grid;
            QStringList summed;
            QStringList unsummed;
        };
        const QList<Tab> tabs{
            {1, "VouchersTable", {"taxableAmount", "taxAmount", "discountAmount", "totalAmount", "qty"}, {}},
            {2, "ItemwiseTable", {"qtyDr", "qtyCr", "totalAmount"}, {"unitPrice", "unitTax"}}};
        QHash<QString, double> footers;
        for (const Tab& tab : tabs) {
            c->onSegmentChanged(tab.index);
            ListGrid* list = nullptr;
            QTRY_VERIFY((list = view.findChild<ListGrid*>(QString::fromLatin1(tab.grid))) && list->grid() &&
                        list->grid()->shown()->shownCount() == 2);
            DataGrid* grid = list->grid();
            const QList<GridColumn> columns = tab.index == 1 ? c->vouchers.tableColumns : c->itemwise.tableColumns;
            for (const QString& key : tab.summed) {
                double sum = 0;
                for (int r = 0; r < grid->shown()->shownCount(); ++r)
                    sum += grid->shown()->shownRow(r).cells.at(columnIndex(columns, key)).toDouble();
                const QString footer = grid->footerText(key);
                QVERIFY2(near(footer.toDouble(), sum),
                         qPrintable(QStringLiteral("%1 %2: footer %3, rows %4").arg(tab.grid, key, footer).arg(sum)));
                footers.insert(QString::fromLatin1(tab.grid) + '.' + key, footer.toDouble());
            }
            // A price a unit has no total.
            for (const QString& key : tab.unsummed) QVERIFY2(grid->footerText(key).isEmpty(), qPrintable(key));
            test::saveSettled(&view, QStringLiteral("purchase_return_") + QString::fromLatin1(tab.grid));
            view.resize(1024, 600);
            test::saveSettled(&view, QStringLiteral("purchase_return_") + QString::fromLatin1(tab.grid));
            view.resize(1366, 768);
        }
        // The return's own line carries its sign in every figure; the tabs agree with the Summary.
        QCOMPARE(footers.value("VouchersTable.taxableAmount"), 480.0);
        QVERIFY(near(footers.value("VouchersTable.taxAmount"), 86.4));
        QVERIFY(near(footers.value("VouchersTable.totalAmount"), final));
        QCOMPARE(footers.value("VouchersTable.qty"), 8.0);
        QVERIFY(near(footers.value("ItemwiseTable.totalAmount"), final));
        QCOMPARE(footers.value("ItemwiseTable.qtyDr") - footers.value("ItemwiseTable.qtyCr"), 8.0);
    }

    // A purchase valued at what was paid: 10 at 60 before a 20 % tax, selling at 100, paid in cash.
    // Payment Wise names the account that paid (not the supplier the line is paid to); Item Wise and
    // the item summary take the line at 720 (its value 600 and tax 120), not at its selling price.
    void purchaseValuedAtWhatWasPaid() {
        QJsonObject bought{{"product", QJsonObject{{"_id", "p-tea"}, {"sku", "TEA"}, {"name", "Tea"}}},
                           {"qty", 10},
                           {"unit_price", 100},
                           {"unit_price_exc_tax", 60},
                           {"item_tax", 12},
                           {"unit_price_inc_tax", 72},
                           {"unitMrp", 110}};
        const QJsonArray docs{purchase("pv-9", false, 720, {bought}, {pay("Cash", 720)})};
        server->on(kPurchasePath, ScriptedAnswer::json(ok(docs)));
        auto* c = controller<PurchaseReportController>();
        test::await(c->getReports());
        QCOMPARE(c->accountWiseReports.value(), (QList<dsr::AccountAmount>{{"Cash", 720}}));
        QCOMPARE(c->itemWiseReports.value(), (QList<dsr::ItemSummary>{{"TEA", "Tea", 10, 720, 0, 0}}));
        c->onSegmentChanged(2);
        QCOMPARE(c->itemLines.size(), 1);
        const QList<GridColumn>& columns = c->itemwise.tableColumns;
        const GridRow row = purchaseReportItemRow(columns, c->itemLines.at(0), 0);
        const auto cell = [&](const char* key) {
            return row.cells.at(columnIndex(columns, QString::fromLatin1(key))).toDouble();
        };
        QCOMPARE(cell("unitPrice"), 60.0);
        QCOMPARE(cell("unitTax"), 12.0);
        QCOMPARE(cell("qtyDr"), 10.0);
        QCOMPARE(cell("totalAmount"), 720.0);
        const purchase_model::LineValue value = purchase_model::lineValue(c->itemLines.at(0).line);
        QCOMPARE(value.taxable, 600.0);
        QCOMPARE(value.tax, 120.0);
        // The print reads the same summaries.
        const DailyReportA4Input a4 = c->a4Input();
        QCOMPARE(a4.accounts.size(), 1);
        QCOMPARE(a4.accounts.first().first, QStringLiteral("Cash"));
        QCOMPARE(a4.items.first().amount, 720.0);
    }

    // A line without a product is left out alone and told once; a payment line without its paying
    // account too. An account sent without its name counts under the line's name.
    void purchaseBadLines() {
        test::ToastRecorder toasts;
        QJsonObject noProduct{{"qty", 3}, {"unit_price", 5}};
        QJsonObject noAccount{{"amount", 50}, {"to", QJsonObject{{"_id", "sup-1"}, {"name", "Malabar Traders"}}}};
        QJsonObject advance{{"amount", 15},
                            {"name", "Advance Balance"},
                            {"from", QJsonObject{{"_id", "sup-1"}}},
                            {"to", QJsonObject{{"_id", "sup-1"}, {"name", "Malabar Traders"}}}};
        const QJsonArray docs{purchase("pv-1", false, 100, {noProduct, line("SKU-1", "Pen", 1, 10)},
                                       {noAccount, pay("Cash", 40), advance}),
                              purchase("pv-2", false, 100, {noProduct}, {})};
        server->on(kPurchasePath, ScriptedAnswer::json(ok(docs)));
        auto* c = controller<PurchaseReportController>();
        test::await(c->getReports());
        QCOMPARE(c->itemWiseReports.value(), (QList<dsr::ItemSummary>{{"SKU-1", "Pen", 1, 12, 0, 0}}));
        QCOMPARE(c->accountWiseReports.value(), (QList<dsr::AccountAmount>{{"Cash", 40}, {"Advance Balance", 15}}));
        QCOMPARE(toasts.messages(), QStringList{"Smething is't right, Please contact support"});
    }

    // Only the latest answer is applied, and only it ends the loading.
    void purchaseLatestAnswerOnly() {
        int calls = 0;
        server->on(kPurchasePath, [&calls](const test::RecordedRequest&) {
            ++calls;
            const ScriptedAnswer old = ScriptedAnswer::json(ok(QJsonArray{purchase("pv-old", false, 1, {})}));
            return calls == 1 ? ScriptedAnswer::heldBack(old)
                              : ScriptedAnswer::json(ok(
                                    QJsonArray{purchase("pv-new", false, 2, {}), purchase("pv-new2", false, 3, {})}));
        });
        auto* c = controller<PurchaseReportController>();
        auto first = c->getReports();
        QTRY_COMPARE(calls, 1);
        test::await(c->getReports());
        QCOMPARE(c->purchaseList.size(), 2);
        QVERIFY(!c->isLoading.value());
        QVERIFY(QTest::qWaitFor([&] { return server->releaseHeld() == 1; }));
        test::await(std::move(first));
        QCOMPARE(c->purchaseList.size(), 2);
        QCOMPARE(c->purchaseList.at(0).voucherNo.value_or(QString()), QStringLiteral("PV-NEW"));
        QVERIFY(!c->isLoading.value());
    }

    // The DSEP report loads at opening for today and the current location; an empty date is refused
    // with nothing sent; the rows' amount texts and the accounts' difference.
    void dsepLoad() {
        test::ToastRecorder toasts;
        const QJsonObject line{{"id", "d-1"},         {"name", "Sales"},     {"totalAmount", 0},
                               {"isCredit", true},    {"dueAmount", 1234.5}, {"bankCredit", 0},
                               {"bankDebit", -0.004}, {"cashCredit", 0},     {"cashDebit", 500},
                               {"actualAmount", 500}, {"adjustment", 7},     {"advanceBalance", 0}};
        const QJsonArray accounts{QJsonObject{{"id", "a-1"},
                                              {"name", "Cash"},
                                              {"openingBalance", 0},
                                              {"closingBalance", -150},
                                              {"totalCredit", 250},
                                              {"totalDebit", 100}},
                                  QJsonObject{{"id", "a-2"},
                                              {"name", "Bank"},
                                              {"openingBalance", 10},
                                              {"closingBalance", 10},
                                              {"totalCredit", 40},
                                              {"totalDebit", 40}}};
        server->on(kDsepPath, ScriptedAnswer::json(
                                  ok(QJsonObject{{"primaryTable", QJsonArray{line}}, {"paymentAccounts", accounts}})));
        auto* c = controller<DsepReportController>();
        const QString today = timing::now().date().toString("dd-MM-yyyy");
        QVERIFY(test::waitUntil([&] { return !server->requestsTo(kDsepPath).isEmpty() && !c->isLoading.value(); }));
        QCOMPARE(pairs(server->requestsTo(kDsepPath).first().query),
                 (QList<QPair<QString, QString>>{{"from", today}, {"to", today}, {"location", "l-kochi"}}));
        QCOMPARE(c->primaryLines.size(), 1);
        const QList<GridColumn>& columns = c->grid.tableColumns;
        const auto cellOf = [&](const char* key) {
            return dsepPrimaryRow(columns, c->primaryLines.at(0))
                .cells.at(columnIndex(columns, QString::fromLatin1(key)))
                .toString();
        };
        QCOMPARE(cellOf("item"), QStringLiteral("Sales"));
        QCOMPARE(cellOf("type"), QStringLiteral("Cr"));
        QCOMPARE(cellOf("voucherValue"), QStringLiteral("-"));
        QCOMPARE(cellOf("due"), QStringLiteral("1234.50"));
        QCOMPARE(cellOf("bankDr"), QStringLiteral("-0.00"));
        QCOMPARE(cellOf("cashDr"), QStringLiteral("500.00"));
        QCOMPARE(cellOf("adjustment"), QStringLiteral("7.00"));
        QVERIFY(columns.at(columnIndex(columns, QStringLiteral("adjustment"))).hidden);
        const auto& read = c->reportData.value().paymentAccounts;
        QCOMPARE(read.size(), 2);
        QCOMPARE(DsepReportController::differenceText(read.at(0)), QStringLiteral("-150.00"));
        QCOMPARE(DsepReportController::differenceText(read.at(1)), QStringLiteral("0.00"));
        QVERIFY(toasts.messages().isEmpty());
        // No date: refused, nothing sent, the report stays.
        c->fromDateController.clear();
        test::await(c->getReports());
        QCOMPARE(toasts.messages(), QStringList{"Please select a date"});
        QCOMPARE(server->requestsTo(kDsepPath).size(), 1);
        QCOMPARE(c->primaryLines.size(), 1);
    }

    // The main table shows every line the server sent, with no pages: 30 lines, 30 rows, and the
    // card as tall as its lines need (100, and 50 a line).
    void dsepTableShowsEveryLine() {
        UserModel admin;
        admin.id = QStringLiteral("u-1");
        admin.admin = true;
        session->user.set(admin);
        QJsonArray lines;
        for (int i = 1; i <= 30; ++i)
            lines.append(QJsonObject{{"id", QStringLiteral("d-%1").arg(i)},
                                     {"name", QStringLiteral("Line %1").arg(i)},
                                     {"totalAmount", i},
                                     {"isCredit", i % 2 == 0},
                                     {"dueAmount", 0},
                                     {"bankCredit", 0},
                                     {"bankDebit", 0},
                                     {"cashCredit", 0},
                                     {"cashDebit", i},
                                     {"actualAmount", i},
                                     {"adjustment", 0},
                                     {"advanceBalance", 0}});
        server->on(kDsepPath,
                   ScriptedAnswer::json(ok(QJsonObject{{"primaryTable", lines}, {"paymentAccounts", QJsonArray{}}})));
        auto* c = controller<DsepReportController>();
        QVERIFY(test::waitUntil([&] { return c->primaryLines.size() == 30 && !c->isLoading.value(); }));
        QWidget host;
        host.resize(1366, 768);
        auto* view = new dsep_report::DsepReportView(&host);
        view->resize(host.size());
        host.show();
        ListGrid* list = nullptr;
        QTRY_VERIFY((list = host.findChild<ListGrid*>("PrimaryTableWidget")) && list->isVisible() && list->grid());
        QTRY_COMPARE(list->grid()->shown()->rowCount(), 30);
        QWidget* pageSize = list->findChild<QWidget*>("pageSize");
        QVERIFY(!pageSize || !pageSize->isVisible());
        QVERIFY(list->height() >= 100 + 50 * 30);
        QVERIFY(test::grabSettled(&host).save(test::screenshotDir() + QStringLiteral("/dsep_every_line_1366x768.png")));
    }

    // An answer that cannot be read, or a failed call, ends the load with the last report kept.
    void dsepUnreadableAnswerEndsLoading_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("not a report") << 200 << ok(QJsonArray{1, 2});
        QTest::newRow("success false") << 200 << QJsonObject{{"success", false}};
        QTest::newRow("server error") << 500 << QJsonObject{{"success", false}, {"response", "down"}};
    }
    void dsepUnreadableAnswerEndsLoading() {
        QFETCH(int, status);
        QFETCH(QJsonObject, body);
        server->on(kDsepPath, ScriptedAnswer::json(body, status));
        auto* c = controller<DsepReportController>();
        QVERIFY(test::waitUntil([&] { return !server->requestsTo(kDsepPath).isEmpty() && !c->isLoading.value(); }));
        QVERIFY(!c->grid.tableLoading.value());
        QVERIFY(c->primaryLines.isEmpty());
    }
};

KEMORA_TEST_MAIN(TestPurchaseDsepReports)
}  // namespace tst_purchase_dsep_reports
#include "tst_purchase_dsep_reports.moc"
