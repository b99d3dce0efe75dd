// The sales-return screens in a real window on the stand-in: a return made from a sale (a line
// added by SKU, one removed), a refused save that keeps the form and its lines, a save that closes
// the form alone, the list showing the return after a refresh; the touch layout's line sheet,
// checkout sheet and product search; PNGs at 1366 x 768 and 400 x 800.
#include "app/widgets/buttons.h"
#include "app/widgets/empty_result_animation.h"
#include "tests/support/shown_sign_in.h"

#include "app/data/api/services/pos_services.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/sales/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/modules/sales/add_sales_return/views/add_sale_return_mobile_view.h"
#include "app/modules/sales/add_sales_return/views/add_sales_return_view.h"
#include "app/modules/sales/add_sales_return/widgets/return_totals_bar.h"
#include "app/modules/sales/kit/controllers/sale_returns_controller.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/modules/sales/sale_returns/views/sale_returns_view.h"
#include "app/platform/registry.h"
#include "app/routes/my_app.h"
#include "app/widgets/list_item_tile_cart.h"
#include "tests/support/coro.h"
#include "tests/support/keyboard_entry.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tst_sale_return_screens {

using namespace kemora;
using namespace kemora::test;

namespace {

int visibleCount(QWidget* root, const QString& name) {
    int n = 0;
    for (QWidget* w : root->findChildren<QWidget*>(name))
        if (w->isVisible()) ++n;
    return n;
}

}  // namespace

class TestSaleReturnScreens : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    static void save(QWidget* w, const QString& name) { test::saveSettled(w, QStringLiteral("sale_return_") + name); }
    // The shell under the pages keeps the window from going narrower than it allows: a small size
    // is as near 400 as that.
    static void resizeTo(QWidget* window, QSize size) { test::resizeWindow(window, size); }
    // A layout of its own at exactly `size`, for its picture.
    static void saveAlone(QWidget* page, const QString& name, QSize size = {400, 800}) {
        page->resize(size);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        save(page, name);
        delete page;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void returnFromASale() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        sale_screens::signInWide(app, f);
        if (QTest::currentTestFailed()) return;

        // The list as it stands: the demo's one return of this store.
        auto toList = app.navigator()->pushNamed(QStringLiteral("/sale-returns"));
        Q_UNUSED(toList);
        auto* list = Registry::instance().find<SaleReturnsController>();
        QVERIFY(list);
        QTRY_VERIFY_WITH_TIMEOUT(!list->isLoading.value() && list->sales.size() == 1, 10000);
        resizeTo(window, {1366, 768});
        QTRY_COMPARE(visibleCount(window, "saleCard"), 1);
        // A person icon before the customer's name; the card's printer mark is the printer icon.
        QVERIFY(test::shown<QLabel>(window, "customerIcon") &&
                !test::shown<QLabel>(window, "customerIcon")->pixmap().isNull());
        QCOMPARE(qobject_cast<IconButtonV2*>(test::shown<QWidget>(window, "printButton"))->options().icon,
                 IconKind::print);
        save(window, "list");
        resizeTo(window, {400, 800});
        QTRY_VERIFY(test::shown<QWidget>(window, "saleReturnsMobile"));
        QTRY_COMPARE(visibleCount(window, "saleCard"), 1);
        save(window, "list");
        resizeTo(window, {1366, 768});

        // The sales list held as its page holds it, the sale to be taken back on it with nothing returned.
        auto* salesList = Registry::instance().put<SalesController>();
        salesList->filterHandler(true);
        const auto onSalesList = [salesList]() -> std::optional<SaleModel> {
            for (const SaleModel& s : salesList->sales.value())
                if (s.id == QStringLiteral("s-12")) return s;
            return std::nullopt;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!salesList->isLoading.value() && onSalesList(), 10000);
        QCOMPARE(onSalesList()->saleReturnTotal.value_or(0), 0.0);
        const double dueBefore = onSalesList()->dueAmount.value_or(0);

        // The form on a sale of the stand-in.
        const std::optional<SaleModel> sale = test::await(PosServices::getSaleData(QueryParams().add("id", "s-12")));
        QVERIFY(sale);
        documents_kit::document_actions::openSaleScreen(QStringLiteral("/add-sales-return"), false, *sale, window,
                                                        false);
        QTRY_VERIFY(test::shown<add_sales_return::AddSaleReturnLargescreenViewView>(window));
        auto* c = Registry::instance().find<AddSalesReturnController>();
        QCOMPARE(c->itemLines.size(), 1);
        QCOMPARE(c->customerNameController.text(), QStringLiteral("Anil Kumar"));
        QCOMPARE(c->taxType.value(), QStringLiteral("LGST"));
        QCOMPARE(test::shown<QLabel>(window, "formTitle")->text(), QStringLiteral("Add Sales Return"));
        // The bar's back arrow is the program's icon, not a text glyph; the grid's cells have no border.
        auto* back = test::shown<QPushButton>(window, "backButton");
        QVERIFY(back && back->text().isEmpty() && !back->icon().isNull());
        QVERIFY(!test::shown<QLineEdit>(window, "entry_quantity")->hasFrame());
        QVERIFY(!test::shown<QLineEdit>(window, "0_quantity")->hasFrame());
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, "returnDate"));

        // A second line by its SKU, from the keyboard; Enter along the row adds it.
        auto* sku = test::shown<QLineEdit>(window, "entry_skuController");
        sku->setFocus();
        QTest::keyClicks(sku, QStringLiteral("SKU-1002"));
        QTest::keyClick(sku, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), test::shown<QLineEdit>(window, "entry_quantity"), 15000);
        auto* qty = test::shown<QLineEdit>(window, "entry_quantity");
        // The arrows walk the controls in reading order.
        QTest::keyClick(qty, Qt::Key_Down);
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, "entry_unitMrp"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTRY_COMPARE(QApplication::focusWidget(), qty);
        test::keyboard_entry::keyQuantityThenConfirm(window, QStringLiteral("2"));
        if (QTest::currentTestFailed()) return;
        QTRY_COMPARE(c->itemLines.size(), 2);
        QTRY_COMPARE(QApplication::focusWidget(), test::shown<QLineEdit>(window, "entry_skuController"));
        QTRY_VERIFY(test::shown<QLineEdit>(window, "1_subTotal"));
        QCOMPARE(test::shown<QLineEdit>(window, "1_subTotal")->text(), QStringLiteral("240.00"));
        auto* totals = test::shown<add_sales_return::BottomTotalArea>(window);
        QVERIFY(totals);
        // The action column: a close symbol over it, the note and green add on the entry row, the
        // remove-circle on each line; the totals bar's save a check mark on the theme's colour.
        auto* actionsHead = test::shown<QLabel>(window, "actionsHead");
        QVERIFY(actionsHead && !actionsHead->pixmap().isNull() && actionsHead->text().isEmpty());
        QCOMPARE(test::shown<IconButtonV2>(window, "noteButton")->options().icon, IconKind::edit);
        QVERIFY(test::shown<IconButtonV2>(window, "addAccountButton")->options().showBorder);
        QCOMPARE(test::shown<IconButtonV2>(window, "addLineButton")->options().icon, IconKind::add);
        QCOMPARE(test::shown<RoundedIconButton>(window, "remove_0")->iconKind(), IconKind::minusCircle);
        auto* saveMark = qobject_cast<IconButtonV2*>(totals->saveButton());
        QVERIFY(saveMark && saveMark->options().icon == IconKind::check && saveMark->text().isEmpty());
        QCOMPARE(saveMark->size(), QSize(150, 70));
        save(window, "form");

        // The sale's own line goes; the tea stays.
        QTest::mouseClick(test::shown<QAbstractButton>(window, "remove_0"), Qt::LeftButton);
        QTRY_COMPARE(c->itemLines.size(), 1);
        QCOMPARE(c->lineFields.value("productName", 0), QStringLiteral("Masala Tea 250g"));
        QTRY_COMPARE(totals->grandTotalText(), QStringLiteral("₹ 240.00/-"));

        // A number the server already has: refused, and the form stays with its lines.
        ToastRecorder toasts;
        const QStringList before = app.navigator()->names();
        QCOMPARE(before.last(), QStringLiteral("/add-sales-return"));
        c->invoiceNoController.setText(QStringLiteral("SR-201"));
        QTest::mouseClick(totals->saveButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Invoice number already exists")), 10000);
        QTRY_VERIFY(!c->isLoading.value());
        QCOMPARE(app.navigator()->names(), before);
        QCOMPARE(c->itemLines.size(), 1);
        QVERIFY(test::shown<add_sales_return::AddSaleReturnLargescreenViewView>(window));

        // Numbered by its series: saved, and exactly the form closes.
        c->invoiceNoController.clear();
        QTest::mouseClick(totals->saveButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Sale return has been saved successfully")),
                                 10000);
        QTRY_COMPARE(app.navigator()->names(),
                     (QStringList{QStringLiteral("/layout"), QStringLiteral("/sale-returns")}));
        // The sales list shows the sale with the return against it at once, its due less by as much
        // (never below nothing), without a refresh.
        QTRY_VERIFY_WITH_TIMEOUT(onSalesList() && onSalesList()->saleReturnTotal.value_or(0) == 240.0, 10000);
        QCOMPARE(onSalesList()->dueAmount.value_or(-1), std::max(0.0, dueBefore - 240.0));

        // The list shows it after a refresh.
        QTest::mouseClick(test::shown<QAbstractButton>(window, "refreshButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!list->isLoading.value() && list->sales.size() == 2, 10000);
        const SaleModel saved = list->sales.at(0);
        QCOMPARE(saved.saleType.value_or(QString()), QStringLiteral("Return"));
        QCOMPARE(saved.ogSaleId ? saved.ogSaleId->id.value_or(QString()) : QString(), QStringLiteral("s-12"));
        QCOMPARE(saved.itemLines ? saved.itemLines->size() : 0, 1);
        QCOMPARE(saved.finalTotal.value_or(0), 240.0);
        QTRY_COMPARE(visibleCount(window, "saleCard"), 2);
        // A return's badges: its GST type and store, no customer treatment.
        QWidget* first = nullptr;
        for (QWidget* card : window->findChildren<QWidget*>("saleCard"))
            if (card->isVisible() && card->property("saleId").toString() == saved.id.value_or(QString())) first = card;
        QVERIFY(first);
        QStringList badges;
        for (QLabel* b : first->findChildren<QLabel*>("saleBadge")) badges << b->text();
        QCOMPARE(badges, (QStringList{"LGST", "Kochi Main Store"}));
        save(window, "list_after_save");
        saveAlone(new sale_returns::SaleReturnsScreen(true, false), "list_mobile_alone");
    }

    void touchLayout() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        sale_screens::signInWide(app, f);
        if (QTest::currentTestFailed()) return;
        resizeTo(window, {400, 800});
        const std::optional<SaleModel> sale = test::await(PosServices::getSaleData(QueryParams().add("id", "s-11")));
        QVERIFY(sale);
        documents_kit::document_actions::openSaleScreen(QStringLiteral("/add-sales-return"), false, *sale, window,
                                                        false);
        QTRY_VERIFY(test::shown<add_sales_return::AddSaleReturnMobileViewView>(window));
        auto* c = Registry::instance().find<AddSalesReturnController>();
        QTRY_VERIFY(test::shown<kemora::CartListItemTile>(window));
        save(window, "mobile_form");

        // The line sheet: a new quantity is worked out when Save is pressed.
        auto* tile = test::shown<kemora::CartListItemTile>(window);
        QTest::mouseClick(tile->titleLabel(), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QLineEdit>(window, "sheetQty"));
        const QString taxBefore = c->lineFields.value("itemTax", 0);
        auto* qty = test::shown<QLineEdit>(window, "sheetQty");
        qty->selectAll();
        QTest::keyClicks(qty, QStringLiteral("3"));
        QCOMPARE(c->lineFields.value("itemTax", 0), taxBefore);  // typing alone works nothing out
        save(window, "mobile_line_sheet");
        QTest::mouseClick(test::shown<QPushButton>(window, "sheetSave"), Qt::LeftButton);
        QTRY_VERIFY(!test::shown<QLineEdit>(window, "sheetQty"));
        // A line of the sale keeps the price it was sold at, tax included (120 "Exclusive" + 18 %).
        const double sold = sale->itemLines->at(0).unitPriceIncTax.value_or(0);
        QCOMPARE(c->lineFields.value("subTotal", 0), QString::number(sold * 3, 'f', 2));
        QCOMPARE(c->lineFields.value("subTotal", 0), QStringLiteral("424.80"));
        // The tax is the line's own, shared by quantity.
        QCOMPARE(c->lineFields.value("itemTax", 0), c->fixed(c->lineForm.lineFigures(0)->itemTax));
        QTRY_VERIFY(test::shownText<QLabel>(window, "mobileTotal").contains(c->fixed(c->grandTotal())));

        // The checkout sheet.
        QTest::mouseClick(test::shown<QPushButton>(window, "mobileSave"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QAbstractButton>(window, "checkoutConfirm"));
        save(window, "mobile_checkout_sheet");
        QVERIFY(app.navigator()->back());
        QTRY_VERIFY(!test::shown<QAbstractButton>(window, "checkoutConfirm"));

        // The product search: typed text, one card per product found. The bar and the floating
        // button carry their icons.
        QVERIFY(!test::shown<QPushButton>(window, "productSearchBar")->icon().isNull());
        QCOMPARE(test::shown<QPushButton>(window, "productSearchBar")->text(), QStringLiteral("Search product.."));
        QVERIFY(!test::shown<QPushButton>(window, "addFab")->icon().isNull() &&
                test::shown<QPushButton>(window, "addFab")->text().isEmpty());
        QTest::mouseClick(test::shown<QPushButton>(window, "productSearchBar"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<add_sales_return::AddSaleReturnProductSearchView>(window));
        QTRY_VERIFY(test::shown<QLabel>(window, "noProducts"));
        // The empty result: the moving magnifier above the line.
        auto* moving = test::shown<EmptyResultAnimation>(window);
        QVERIFY(moving);
        QVERIFY(moving->isRunning());
        QCOMPARE(moving->size(), QSize(200, 200));
        QVERIFY(moving->mapTo(window, QPoint(0, 200)).y() <=
                test::shown<QLabel>(window, "noProducts")->mapTo(window, QPoint()).y());
        save(window, "mobile_search_empty");
        auto* field = test::shown<QLineEdit>(window, "productSearchField");
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("rice"));
        QTRY_VERIFY_WITH_TIMEOUT(visibleCount(window, "productCard") == 1 && !c->isLoading.value(), 20000);
        QTest::mouseClick(test::shown<QPushButton>(window, "addProduct"), Qt::LeftButton);
        QTRY_COMPARE(c->itemLines.size(), 2);
        QTRY_VERIFY(test::shown<QLineEdit>(window, "cardQty"));
        // The page's controls are drawn as icons, not glyphs.
        for (const char* name : {"clearSearch", "scanButton", "cardMinus", "cardPlus"}) {
            auto* b = test::shown<QPushButton>(window, name);
            QVERIFY2(b && !b->icon().isNull() && b->text().isEmpty(), name);
        }
        // The price's chevron and the bottom bar's arrow are icons after their texts.
        for (const char* name : {"priceToggle", "searchBottomBar"}) {
            auto* b = test::shown<QPushButton>(window, name);
            QVERIFY2(b && !b->icon().isNull(), name);
            QVERIFY2(!b->text().contains(QChar(0x25BC)) && !b->text().contains(QChar(0x2192)), qPrintable(b->text()));
        }
        save(window, "mobile_search");
        QTest::mouseClick(test::shown<QPushButton>(window, "cardMinus"), Qt::LeftButton);
        QTRY_COMPARE(c->itemLines.size(), 1);
        QTRY_VERIFY(test::shown<QPushButton>(window, "addProduct"));
        QTest::mouseClick(test::shown<QPushButton>(window, "backButton"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<add_sales_return::AddSaleReturnMobileViewView>(window));
        QTRY_COMPARE(visibleCount(window, "returnTile_0"), 1);
        // Leaving the search loaded the whole catalogue for the next opening.
        QTRY_VERIFY_WITH_TIMEOUT(c->searchedProducts.size() > 1 && !c->isLoading.value(), 20000);
        saveAlone(new add_sales_return::AddSaleReturnMobileViewView(c), "mobile_form_alone");
        saveAlone(new add_sales_return::AddSaleReturnProductSearchView(c), "mobile_search_alone");
    }
};

KEMORA_TEST_MAIN(TestSaleReturnScreens)
}  // namespace tst_sale_return_screens
#include "tst_sale_return_screens.moc"
