// The demo as a new user meets it, in a real window on the stand-in: sign in, ring up a sale at the
// counter, find it heading the sales list and open its detail, see the product's stock fall and the
// dashboard's sales of the day rise; then buy the product and see its stock rise. No answer of the
// demo logs a record warning on the way. Driven through the
// screens' controls; PNGs of the list, the detail and the dashboard at 1366 x 768.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/helpers/shared_pref.h"
#include "app/modules/catalogue/inventry/views/inventry_view.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/documents/kit/widgets/line_data_widget.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/pos_v2/views/payment_view_v2.h"
#include "app/modules/purchases/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/purchases/add_purchase/views/add_purchase_view.h"
#include "app/modules/purchases/add_purchase/views/purchase_payment_views.h"
#include "app/modules/sales/kit/controllers/sale_detail_controller.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/modules/sales/kit/widgets/sale_card.h"
#include "app/modules/shell/dashboard/controllers/dashboard_controller.h"
#include "app/modules/shell/dashboard/widgets/dashboard_widgets.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/routes/my_app.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/support/answer_yes.h"
#include "tests/support/record_warnings.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_sign_in.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace tst_demo_business_end_to_end {

using kemora::layout::LayoutView;

using namespace kemora;
using namespace kemora::test;

namespace {

// The figure the dashboard's banner shows under `title` ("Sales", "Purchases", …).
QString bannerFigure(QWidget* root, const QString& title) {
    for (QWidget* card : test::shownAll<QWidget>(root, QStringLiteral("bannerCard")))
        for (QLabel* label : card->findChildren<QLabel*>())
            if (label->text() == title) return card->findChild<QLabel*>(QStringLiteral("bannerAmount"))->text();
    // The wide layout's cards: the figure (after the currency symbol) over the title.
    for (QWidget* card : test::shownAll<QWidget>(root, QStringLiteral("dashCard"))) {
        const QList<QLabel*> labels = card->findChildren<QLabel*>();
        for (QLabel* label : labels)
            if (label->text() == title && labels.first() != label)
                return labels.first()->text().section(QLatin1Char(' '), 1);
    }
    return QStringLiteral("<no banner>");
}

}  // namespace

class TestDemoBusinessEndToEnd : public kemora::test::StandinTest {
    Q_OBJECT

    static void save(QWidget* w, const QString& name) {
        saveSettledAs(w, QStringLiteral("demo_") + name + QStringLiteral("_1366x768"));
    }

    // Opens the product list from the shell and reloads it by its "Refresh" control.
    static void refreshProductList(QWidget* window) {
        window->findChild<LayoutView*>()->navigator()->push(QStringLiteral("/inventry"));
        QTRY_VERIFY_WITH_TIMEOUT(test::shown<QWidget>(window, QStringLiteral("refreshButton")), 10000);
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("refreshButton")), Qt::LeftButton);
    }
    // The stock the product list shows for a product, once it has loaded.
    static QString listedStock(QWidget* window, const QString& product) {
        auto* inventory = Registry::instance().find<InventryController>();
        auto* list = test::shown<inventry::InventryLargescreenView>(window);
        if (!list || !list->grid() || inventory->isLoading() || inventory->isWaiting())
            return QStringLiteral("<loading>");
        const auto* rows = list->grid()->shown();
        const int name = columnIndex(rows->columns(), QStringLiteral("name"));
        const int stock = columnIndex(rows->columns(), QStringLiteral("inStock"));
        for (int i = 0; i < rows->shownCount(); ++i)
            if (rows->shownRow(i).cells.value(name).toString() == product)
                return rows->shownRow(i).cells.value(stock).toString();
        return QStringLiteral("<not listed>");
    }

    // Opens the dashboard and asks it for its figures again, by its refresh control.
    static void refreshDashboard(QWidget* window) {
        auto* shell = window->findChild<LayoutView*>();
        shell->navigator()->push(QStringLiteral("/dashboard"));
        QTRY_VERIFY_WITH_TIMEOUT(test::shown<QAbstractButton>(window, QStringLiteral("dashboardRefresh")), 10000);
        auto* dashboard = Registry::instance().find<DashboardController>();
        QTRY_VERIFY_WITH_TIMEOUT(
            !dashboard->isLoading() && test::shown<QAbstractButton>(window, QStringLiteral("dashboardRefresh")), 10000);
        QTest::mouseClick(test::shown<QAbstractButton>(window, QStringLiteral("dashboardRefresh")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dashboard->isLoading(), 10000);
    }

private Q_SLOTS:
    void aSaleAndAPurchaseShowEverywhere() {
        RecordWarnings recordWarnings;  // the demo's answers satisfy every record the screens read
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        ToastRecorder toasts;
        // Sign in as the demo's administrator.
        sale_screens::signInForTheDay(app, f, 20000);
        if (QTest::currentTestFailed()) return;
        QWidget* window = app.window();
        // "Cash Sale" pays into the demo's cash account, as chosen in the settings.
        QVERIFY(SharedPref::init());
        QVERIFY(SharedPref::writeString(QStringLiteral("defaultPaymentAccount"), QStringLiteral("a-cash")));
        auto forget = qScopeGuard([] { SharedPref::remove(QStringLiteral("defaultPaymentAccount")); });

        refreshProductList(window);
        QTRY_COMPARE_WITH_TIMEOUT(listedStock(window, QStringLiteral("Masala Tea 250g")), QStringLiteral("130"), 10000);
        refreshDashboard(window);
        if (QTest::currentTestFailed()) return;
        // The banner is built when the dashboard's figures arrive.
        QString salesBefore;
        QTRY_VERIFY2_WITH_TIMEOUT(
            !(salesBefore = bannerFigure(window, QStringLiteral("Sales"))).startsWith(QLatin1Char('<')),
            qPrintable(salesBefore), 10000);

        // The counter: the tea by its SKU, twice, then "Cash Sale".
        auto open = app.navigator()->pushNamed(QStringLiteral("/pos-v2"));
        Q_UNUSED(open);
        auto* pos = Registry::instance().find<PosV2Controller>();
        QTRY_VERIFY_WITH_TIMEOUT(test::shown<QLineEdit>(window, QStringLiteral("skuField")), 10000);
        // The customer, from the cart's picker.
        auto* customer = test::shown<PickerCore>(window, QStringLiteral("cartCustomer"));
        QVERIFY(customer);
        customer->lineEdit()->setFocus();
        QTest::keyClicks(customer->lineEdit(), QStringLiteral("Asha"));
        QTRY_VERIFY_WITH_TIMEOUT(!customer->isLoading() && customer->optionCount() >= 1, 10000);
        customer->choose(0);
        QTRY_COMPARE(pos->selectedCustomer.value().id, std::optional<QString>(QStringLiteral("ac-asha")));
        for (int i = 0; i < 2; ++i) {
            auto* sku = test::shown<QLineEdit>(window, QStringLiteral("skuField"));
            QTest::mouseClick(sku, Qt::LeftButton);
            QTest::keyClicks(sku, QStringLiteral("SKU-1002"));
            QTest::keyClick(sku, Qt::Key_Return);
            QTRY_VERIFY(sku->text().isEmpty());
        }
        QTRY_COMPARE(pos->cart.lineInput(0, &PosV2LineInputs::quantity).toDouble(), 2.0);
        const double total = pos->grandTotal();
        QVERIFY(total > 0);
        QTest::mouseClick(test::shown<QPushButton>(window, QStringLiteral("payButton")), Qt::LeftButton);
        pos_v2::PaymentViewV2* payment = nullptr;
        QTRY_VERIFY((payment = test::shown<pos_v2::PaymentViewV2>(window)) != nullptr);
        QTest::mouseClick(test::shown<QPushButton>(payment, QStringLiteral("cashSaleButton")), Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Sale has been saved successfully")),
                                  qPrintable(toasts.messages().join(QLatin1Char('|'))), 10000);
        QTRY_VERIFY(!test::shown<pos_v2::PaymentViewV2>(window));
        // The point of sale asks before it is left, even with its cart emptied by the sale.
        QVERIFY(app.navigator()->goBack());
        test::answerYes(app.navigator());
        if (QTest::currentTestFailed()) return;
        QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});

        // It heads the sales list, and its card opens its detail.
        auto* shell = window->findChild<LayoutView*>();
        shell->navigator()->push(QStringLiteral("/sales"));
        auto* sales = Registry::instance().find<SalesController>();
        QTRY_VERIFY_WITH_TIMEOUT(!sales->isLoading() && sales->sales.size() == 9,
                                 10000);  // the main store's eight and the new one
        const QString invoice = sales->sales.at(0).invoiceNo.value_or(QString());
        QCOMPARE(sales->sales.at(0).finalTotal.value_or(0), total);
        QVERIFY(invoice.startsWith(QLatin1String("SA-")));
        sales_kit::SaleCard* card = nullptr;
        QTRY_VERIFY((card = test::shown<sales_kit::SaleCard>(window)) != nullptr &&
                    card->property("saleId").toString() == sales->sales.at(0).id.value_or(QString()));
        QCOMPARE(test::shown<QLabel>(card, QStringLiteral("invoiceNo"))->text().trimmed(), invoice);
        save(window, QStringLiteral("sales_list"));
        QTest::mouseClick(test::shown<QAbstractButton>(card, QStringLiteral("viewButton")), Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/sale-detail"));
        auto* detail = Registry::instance().find<SaleDetailController>();
        QTRY_VERIFY_WITH_TIMEOUT(
            !detail->isLoading() && detail->sale.value().invoiceNo == std::optional<QString>(invoice), 10000);
        documents_kit::LineDataWidget* line = nullptr;
        QTRY_VERIFY((line = test::shown<documents_kit::LineDataWidget>(window, QStringLiteral("line:Invoice No"))) !=
                    nullptr);
        QCOMPARE(line->value(), invoice);
        QTRY_VERIFY(test::shown<DataGrid>(window, QStringLiteral("itemGrid")));
        QCOMPARE(test::shown<DataGrid>(window, QStringLiteral("itemGrid"))->shown()->shownCount(), 1);
        save(window, QStringLiteral("sale_detail"));
        QVERIFY(app.navigator()->goBack());
        QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});

        // The tea's stock fell by two; the day's sales rose by the sale.
        refreshProductList(window);
        QTRY_COMPARE_WITH_TIMEOUT(listedStock(window, QStringLiteral("Masala Tea 250g")), QStringLiteral("128"), 10000);
        save(window, QStringLiteral("product_list"));
        refreshDashboard(window);
        if (QTest::currentTestFailed()) return;
        QTRY_COMPARE_WITH_TIMEOUT(bannerFigure(window, QStringLiteral("Sales")),
                                  dashboard::dashboardFigure(salesBefore.toDouble() + total), 10000);
        save(window, QStringLiteral("dashboard"));

        // A purchase of five more, paid in cash: the stock rises.
        auto buy = app.navigator()->pushNamed(QStringLiteral("/add-purchase"));
        Q_UNUSED(buy);
        QTRY_VERIFY(test::shown<add_purchase::AddPurchaseLargescreenView>(window));
        auto* purchase = Registry::instance().find<AddPurchaseController>();
        const auto pick = [&](PickerCore* picker, const QString& text) {
            QVERIFY(picker);
            picker->lineEdit()->setFocus();
            QTest::keyClicks(picker->lineEdit(), text);
            QTRY_VERIFY_WITH_TIMEOUT(!picker->isLoading() && picker->optionCount() > 0, 10000);
            picker->choose(0);
        };
        pick(test::shown<PickerCore>(window, QStringLiteral("purchaseSupplier")), QStringLiteral("Cochin"));
        QTRY_COMPARE(purchase->selectedSupplier.value().id, std::optional<QString>("ac-cochin"));
        pick(test::shown<PickerCore>(window, QStringLiteral("entry_item")), QStringLiteral("Masala"));
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, QStringLiteral("entry_quantity")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        for (const char* next :
             {"entry_unitCostBeforeTax", "entry_unitCostIncTax", "entry_unitMrp", "entry_unitPrice"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, QString::fromLatin1(next)));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(purchase->productLines.size(), 1);
        const QString purchaseTotal = purchase->amountText(purchase->grandTotal());
        // The screen hands the focus back to the item field a turn after the line is added: the
        // shortcut is the screen's while its field has the focus, as where a person presses it.
        QTRY_COMPARE(QApplication::focusWidget(),
                     static_cast<QWidget*>(test::shown<PickerCore>(window, QStringLiteral("entry_item"))->lineEdit()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
        add_purchase::PurchasePaymentLinesView* sheet = nullptr;
        QTRY_VERIFY((sheet = test::shown<add_purchase::PurchasePaymentLinesView>(window)) != nullptr);
        pick(test::shown<PickerCore>(sheet, QStringLiteral("paymentAccountPicker")), QStringLiteral("Cash"));
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(sheet, QStringLiteral("paymentAmount")));
        QTest::keyClicks(QApplication::focusWidget(), purchaseTotal);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(purchase->paymentLines.size(), 1);
        QTest::mouseClick(test::shown<QAbstractButton>(sheet, QStringLiteral("paymentSaveButton")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Purchase added successfully")), 10000);
        QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});
        refreshProductList(window);
        QTRY_COMPARE_WITH_TIMEOUT(listedStock(window, QStringLiteral("Masala Tea 250g")), QStringLiteral("133"), 10000);
        QCOMPARE(recordWarnings.seen(), QStringList{});
    }
};

KEMORA_TEST_MAIN(TestDemoBusinessEndToEnd)
}  // namespace tst_demo_business_end_to_end
#include "tst_demo_business_end_to_end.moc"
