// Both sales profit reports in the program's own window, signed in against the stand-in service
// (started here as its own process, with 60 more sales): the current report filtered by a category
// through its side panel and paged forward; the first report loaded from its filter box, its totals
// against the controller's; then both on a narrow window of their own (the shell holds the
// program's window wider than 400), where a sale made shows up in both, its cost taken from the
// catalogue, and the first report's filter sheet opens. PNGs at 1366 x 768 and 400 x 800.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/data/api/services/pos_services.h"
#include "app/data/api/services/services_common.h"
#include "app/modules/reports/kit/controllers/sales_profit_report_controller.h"
#include "app/modules/reports/sales_profit_report_old/controllers/sales_profit_report_old_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/app_pages.h"
#include "app/routes/my_app.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/multi_select.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

namespace tst_sales_profit_report_screen {

using namespace kemora;
using namespace kemora::test;

namespace {

// A sale put straight into the demo as written here (not through a form's record), as the server
// keeps it.
std::optional<SaleModel> seededSale(const QJsonObject& sale) {
    const ApiAnswer answer = test::await(ApiReq::post("sale", QJsonDocument(sale).toJson()));
    return services::modelFromData<SaleModel>(answer);
}

QString shownText(QWidget* root, const char* name) {
    QLabel* l = test::shown<QLabel>(root, QString::fromLatin1(name));
    return l ? l->text() : QString();
}

int shownCount(QWidget* root, const char* name) {
    int n = 0;
    for (QWidget* w : root->findChildren<QWidget*>(QString::fromLatin1(name)))
        if (w->isVisible()) ++n;
    return n;
}

}  // namespace

class TestSalesProfitReportScreen : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    static void save(QWidget* w, const QString& name) { test::saveSettled(w, QStringLiteral("sales_profit_") + name); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start({QStringLiteral("--bulk"), QStringLiteral("60")})); }
    void cleanupTestCase() { m_standin.stop(); }

    void bothReportsEndToEnd() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        Navigator* nav = app.navigator();
        showAndSignIn(window, nav, f.state);
        if (QTest::currentTestFailed()) return;

        // The current report opens empty: nothing is asked until "Filter".
        auto opened = nav->pushNamed(QStringLiteral("/sales-profit-report"));
        Q_UNUSED(opened);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/sales-profit-report"));
        auto* c = Registry::instance().find<SalesProfitReportController>();
        QVERIFY(c);
        QTRY_VERIFY(test::shown<QLabel>(window, "pageTitle"));
        QCOMPARE(shownText(window, "pageTitle"), QString("Sales Profit Report V2"));
        QCOMPARE(shownCount(window, "billRow"), 0);

        // The side panel: the period (as the date field gives it), then the clothing category.
        QTest::mouseClick(test::shown<QAbstractButton>(window, "filterButton"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(window, "categoriesButton"));
        c->setDateRange(QStringLiteral("01-12-2026"), QStringLiteral("16-12-2026"));
        QTRY_COMPARE(shownText(window, "filterDateRange"), QString("(01-12-2026 to 16-12-2026)"));
        QWidget* panel = nav->currentWidget();
        QTest::mouseClick(test::shown<QWidget>(window, "categoriesButton"), Qt::LeftButton);
        TickRow* clothing = nullptr;
        QTRY_VERIFY([&] {
            for (TickRow* row : window->findChildren<TickRow*>())
                if (row->isVisible() && row->checkBox()->text() == QLatin1String("Clothing")) clothing = row;
            return clothing != nullptr;
        }());
        save(window, QStringLiteral("categories"));
        QTest::mouseClick(clothing, Qt::LeftButton);
        QTRY_VERIFY(clothing->checkBox()->isChecked());
        QTest::mouseClick(test::shown<QAbstractButton>(window, "tickSubmit"), Qt::LeftButton);
        QTRY_COMPARE(nav->currentWidget(), panel);
        QTRY_COMPARE(shownText(panel, "chip"), QString("Clothing"));
        save(window, QStringLiteral("filter_panel"));
        FilterButton* apply = panel->findChild<FilterButton*>();
        QVERIFY(apply);
        QTest::mouseClick(apply, Qt::LeftButton);

        // The kept shirts of the store: the two demo sales and twenty copies, bill by bill.
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading() && c->salesProfitReport().billWise.size() == 22, 10000);
        for (const auto& b : c->salesProfitReport().billWise) {
            QVERIFY(!b.itemWise.isEmpty());
            QCOMPARE(b.itemWise.first().name.value_or(QString()), QString("Cotton Shirt"));
        }
        QTRY_COMPARE(shownCount(window, "billRow"), 20);
        QCOMPARE(shownText(window, "pageLabel"), QString("1"));
        QCOMPARE(shownText(window, "billSn"), QString("1"));
        save(window, QStringLiteral("report"));

        // Forward to the second page: its two bills, numbered from 1 again.
        QTest::mouseClick(test::shown<QAbstractButton>(window, "nextPage"), Qt::LeftButton);
        QTRY_COMPARE(shownText(window, "pageLabel"), QString("2"));
        QTRY_COMPARE(shownCount(window, "billRow"), 2);
        QCOMPARE(shownText(window, "billSn"), QString("1"));
        save(window, QStringLiteral("report_page_2"));
        // The summary is the server's: its net profit as the answer gave it.
        QString net;
        for (QLabel* v : window->findChildren<QLabel*>("summaryValue"))
            if (v->isVisible() && v->property("summaryTitle").toString() == QLatin1String("Total Net Profit"))
                net = v->text();
        QCOMPARE(net, SalesProfitReportController::amountText(c->salesProfitReport().totalNetProfit));
        QVERIFY(c->salesProfitReport().totalNetProfit.value_or(0) > 0);

        // The first report, by its name, from its filter box (over the current one, which stays open).
        auto back = nav->pushNamed(QStringLiteral("/sales-profit-report-old"));
        Q_UNUSED(back);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/sales-profit-report-old"));
        auto* old = Registry::instance().find<SalesProfitReportOldController>();
        QVERIFY(old);
        QTRY_VERIFY(test::shown<QWidget>(window, "salesProfitOldLarge"));
        QVERIFY(!test::shown<QWidget>(window, "pager"));  // nothing loaded yet
        old->setDateRange(QStringLiteral("01-12-2026"), QStringLiteral("16-12-2026"));
        QTRY_COMPARE(shownText(window, "filterDateRange"), QString("(01-12-2026 to 16-12-2026)"));
        QTest::mouseClick(
            test::shown<QAbstractButton>(test::shown<QWidget>(window, "salesProfitOldLarge"), "filterButton"),
            Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!old->isLoading() && !old->salesList.value().isEmpty(), 10000);
        const SalesProfitTotals t = old->totals();
        QVERIFY(t.purchaseCost > 0 && t.profit > 0);
        // The demo answers "type=Sales" with sales only; none of the report's bills is a return.
        QCOMPARE(old->sales().size(), old->salesList.value().size());
        for (const SaleModel& s : old->sales()) QVERIFY(!s.isSaleReturn.value_or(false));
        QTRY_COMPARE(shownCount(window, "billRow"), 20);
        QHash<QString, QString> totals;
        for (QLabel* v : window->findChildren<QLabel*>("totalValue"))
            if (v->isVisible()) totals.insert(v->property("caption").toString(), v->text());
        QCOMPARE(totals.value("Total Sales (inc)"), SalesProfitReportController::amountText(t.grandTotal));
        QCOMPARE(totals.value("Total Purchase Cost"), SalesProfitReportController::amountText(t.purchaseCost));
        QCOMPARE(totals.value("Total Profit"), SalesProfitReportController::amountText(t.profit));
        save(window, QStringLiteral("first_report"));

        // ---- a narrow window of its own on the same session and the same two reports ----
        HostWindow narrow;
        QVERIFY(narrow.open({}, QSize(400, 800), &AppPages::table()));
        window = narrow.host();
        nav = narrow.nav();
        QCOMPARE(window->size(), QSize(400, 800));
        // The current report: cards, on the page the wide one left.
        fire(nav->pushNamed(QStringLiteral("/sales-profit-report")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/sales-profit-report"));
        QCOMPARE(Registry::instance().find<SalesProfitReportController>(), c);
        QTRY_VERIFY(test::shown<QWidget>(window, "salesProfitMobile"));
        QTRY_COMPARE(shownCount(window, "billCard"), 2);
        QTest::mouseClick(test::shown<QAbstractButton>(window, "prevPage"), Qt::LeftButton);
        QTRY_COMPARE(shownCount(window, "billCard"), 20);
        save(window, QStringLiteral("report"));
        // A card's items, opened: the name with the quantity, the margins.
        CustomExpansionTile* items = test::shown<CustomExpansionTile>(window, "billItems");
        QVERIFY(items && !items->isExpanded());
        items->setExpanded(true);
        QTRY_COMPARE(shownText(window, "itemNameQty"), QString("Cotton Shirt x 1"));
        save(window, QStringLiteral("report_items"));
        // The first report as the wide one loaded it.
        fire(nav->pushNamed(QStringLiteral("/sales-profit-report-old")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/sales-profit-report-old"));
        QCOMPARE(Registry::instance().find<SalesProfitReportOldController>(), old);
        QTRY_VERIFY(test::shown<QWidget>(window, "salesProfitOldMobile"));
        QTRY_COMPARE(shownCount(window, "billCard"), 20);
        save(window, QStringLiteral("first_report"));

        // A sale made now shows up in both reports, its cost taken from the shirt's batch (520 + 26).
        const QJsonObject made{
            {"location", f.state->selectedLocation().id.value_or(QString())},
            {"saleDate", "2026-12-17T06:00:00Z"},
            {"isSaleReturn", false},
            {"saleType", "Sales"},
            {"finalTotal", 1885.64},
            {"taxableValue", 1598},
            {"taxValue", 287.64},
            {"discount", 0},
            {"addedBy", "u-admin"},
            {"staff", QJsonObject{{"_id", "u-admin"}, {"name", "Asha (Admin)"}}},
            {"itemLines", QJsonArray{QJsonObject{{"product", QJsonObject{{"_id", "p-shirt"}, {"name", "Cotton Shirt"}}},
                                                 {"variation_id", QJsonObject{{"_id", "p-shirt-line"}}},
                                                 {"quantity", 2},
                                                 {"unit_price_exc_tax", 799},
                                                 {"unit_price_inc_tax", 942.82}}}}};
        const std::optional<SaleModel> kept = seededSale(made);
        QVERIFY(kept && kept->invoiceNo);
        old->setDateRange(QStringLiteral("17-12-2026"), QStringLiteral("17-12-2026"));
        QTest::mouseClick(
            test::shown<QAbstractButton>(test::shown<QWidget>(window, "salesProfitOldMobile"), "refreshButton"),
            Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!old->isLoading() && old->salesList.value().size() == 1, 10000);
        QCOMPARE(old->salesList.value().first().invoiceNo, kept->invoiceNo);
        QCOMPARE(old->totalPurchaseCost(), 1092.0);
        QCOMPARE(old->totalProfitValue(), 506.0);
        QTRY_COMPARE(shownCount(window, "billCard"), 1);
        c->setDateRange(QStringLiteral("17-12-2026"), QStringLiteral("17-12-2026"));
        test::await(c->getReports());
        QCOMPARE(c->salesProfitReport().billWise.size(), 1);
        QCOMPARE(c->salesProfitReport().billWise.first().voucherNo, kept->invoiceNo);
        QCOMPARE(SalesProfitReportController::amountText(c->salesProfitReport().totalNetProfit), QString("558.00"));

        QTest::mouseClick(
            test::shown<QAbstractButton>(test::shown<QWidget>(window, "salesProfitOldMobile"), "filterButton"),
            Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(window, "sheetSearch"));
        save(window, QStringLiteral("first_report_sheet"));
        QTest::mouseClick(test::shown<QWidget>(window, "sheetReset"), Qt::LeftButton);
        QTRY_VERIFY(!test::shown<QWidget>(window, "sheetSearch"));
        QVERIFY(old->fromDateController.text().isEmpty() && old->toDateController.text().isEmpty());
    }
};

KEMORA_TEST_MAIN(TestSalesProfitReportScreen)
}  // namespace tst_sales_profit_report_screen
#include "tst_sales_profit_report_screen.moc"
