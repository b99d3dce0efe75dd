// The expense purchase form in a real window on the stand-in: two lines typed through the entry
// row, the split over two projects, a payment line in the "Payment Entry" dialog and the save that
// the stand-in keeps; then the small layout with its split sheet and payment page. PNGs of each.
#include "app/widgets/empty_result_animation.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/data/api/services/expense_purchase_services.h"
#include "app/data/api/services/product_services.h"
#include "app/modules/purchases/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/modules/purchases/add_expense_purchase/views/add_expense_purchase_product_search_view.h"
#include "app/modules/purchases/add_expense_purchase/views/add_expense_purchase_view.h"
#include "app/modules/purchases/add_expense_purchase/views/expense_purchase_payment_views.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/routes/app_pages.h"
#include "app/routes/my_app.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/project_wise_entry.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/app/modules/purchases/kit/purchase_screen_support.h"
#include "tests/app/modules/purchases/kit/wide_program.h"
#include "tests/standin/demo_expense_purchase.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>

namespace tst_add_expense_purchase_screen {

using namespace kemora;
using namespace kemora::test;
using purchase_screens::shownChild;

class TestAddExpensePurchaseScreen : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    static void savePng(QWidget* w, const QString& name) {
        purchase_screens::saveScreen(w, QStringLiteral("expense_purchase_"), name);
    }
    // Resized again until it holds: a form's minimum width drops once its small layout has taken over.
    static void resizeTo(QWidget* window, QSize size) { test::resizeUntilHeld(window, size); }
    static void pick(PickerCore* picker, const QString& text) { purchase_screens::pickFirstOption(picker, text); }
    // One line through the entry row: the item, its quantity and cost, then Enter in the cost with tax.
    static void typeLine(QWidget* window, AddExpensePurchaseController* c, const QString& search, const QString& qty,
                         const QString& cost) {
        const qsizetype before = c->cartItems.size();
        pick(shownChild<PickerCore>(window, "entry_item"), search);
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "entry_quantity"));
        qobject_cast<QLineEdit*>(QApplication::focusWidget())->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), qty);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "entry_unitCostBeforeTax"));
        qobject_cast<QLineEdit*>(QApplication::focusWidget())->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), cost);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "entry_unitCostIncTax"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(c->cartItems.size(), before + 1);
        // The cursor comes back to the entry row's item, ready for the next one.
        QTRY_VERIFY(shownChild<PickerCore>(window, "entry_item") &&
                    QApplication::focusWidget() == shownChild<PickerCore>(window, "entry_item")->lineEdit());
    }
    // A project and its amount in the split's entry row, then Enter.
    static void splitLine(QWidget* sheet, const QString& project, const QString& amount) {
        auto* c = Registry::instance().find<ProjectWiseEntryController>();
        const qsizetype before = c->projectLines.size();
        pick(shownChild<PickerCore>(sheet, "projectPicker"), project);
        QLineEdit* field = shownChild<QWidget>(sheet, "amountField")->findChild<QLineEdit*>();
        field->setFocus();
        QTest::keyClicks(field, amount);
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_COMPARE(c->projectLines.size(), before + 1);
    }

    static QLineEdit* sheetField(QWidget* window, const char* key) {
        return shownChild<QLineEdit>(window, QStringLiteral("confirm_") + QLatin1String(key));
    }
    // The small form's search page: the search, the price details, the confirm sheet with its Enter
    // chain, a variable product and a cancelled sheet adding nothing, the stepper and the foot bar;
    // the paper line is left at 2 × 30.
    static void addThroughTheSearchPage(QWidget* window, AddExpensePurchaseController* c, const QString& symbol) {
        using add_expense_purchase::AddExpensePurchaseProductSearchView;
        // The search bar's magnifier is an icon, and the bar carries no glyph drawn as text.
        QVERIFY(!shownChild<QAbstractButton>(window, "expenseSearchBar")->icon().isNull());
        QCOMPARE(shownChild<QAbstractButton>(window, "expenseSearchBar")->text(), QStringLiteral("Search product.."));
        for (QLabel* l : shownChild<QWidget>(window, "expenseMobileBar")->findChildren<QLabel*>())
            QVERIFY2(l->text() != QStringLiteral("\u22ee"), "a text glyph in the bar");
        QTest::mouseClick(shownChild<QAbstractButton>(window, "expenseSearchBar"), Qt::LeftButton);
        AddExpensePurchaseProductSearchView* page = nullptr;
        QTRY_VERIFY((page = shownChild<AddExpensePurchaseProductSearchView>(window)) != nullptr);
        // Nothing was searched yet; the foot bar waits for a line.
        QVERIFY(shownChild<QLabel>(page, "noProducts"));
        QVERIFY(shownChild<EmptyResultAnimation>(page, "emptyResultAnimation"));
        QVERIFY(!shownChild<QWidget>(page, "searchFootBar"));
        QLineEdit* field = shownChild<QLineEdit>(page, "searchField");
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, QStringLiteral("e"));
        QTRY_VERIFY(shownChild<QWidget>(page, "productTile_3"));
        QCOMPARE(shownChild<QAbstractButton>(page, "createItem")->text(), QStringLiteral("Create New Item"));
        QVERIFY(!shownChild<QAbstractButton>(page, "createItem")->icon().isNull());
        auto tile = [&page](int i) { return shownChild<QWidget>(page, QStringLiteral("productTile_%1").arg(i)); };
        QCOMPARE(shownChild<QLabel>(tile(0), "productName")->text(), QStringLiteral("Printer Paper A4 Ream"));
        // One flag opens the price details of every tile.
        QTest::mouseClick(shownChild<QAbstractButton>(tile(0), "priceToggle"), Qt::LeftButton);
        QTRY_VERIFY(tile(1) && shownChild<QLabel>(tile(1), "figure_PP"));
        QCOMPARE(shownChild<QLabel>(tile(0), "figure_PP")->text(), QStringLiteral("250.0"));
        QCOMPARE(shownChild<QLabel>(tile(1), "figure_PP")->text(), QStringLiteral("95.5"));
        QVERIFY(shownChild<QAbstractButton>(tile(3), "priceToggle")->property("expanded").toBool());
        QVERIFY(!shownChild<QAbstractButton>(tile(3), "priceToggle")->icon().isNull());
        savePng(window, QStringLiteral("small_search"));

        // "Add": the sheet over the entry line with the first batch's costs.
        QTest::mouseClick(shownChild<QAbstractButton>(tile(0), "addProduct"), Qt::LeftButton);
        QTRY_VERIFY(sheetField(window, "quantity"));
        QCOMPARE(sheetField(window, "quantity")->text(), QStringLiteral("1"));
        QCOMPARE(sheetField(window, "unitCostBeforeTax")->text(), QStringLiteral("250.00"));
        QCOMPARE(sheetField(window, "unitCostIncTax")->text(), QStringLiteral("250.00"));
        QCOMPARE(sheetField(window, "lineTotal")->text(), QStringLiteral("250.00"));
        QTRY_COMPARE(QApplication::focusWidget(), sheetField(window, "quantity"));
        savePng(window, QStringLiteral("small_confirm_sheet"));
        // Enter in "Qty" works the line out and moves on.
        sheetField(window, "quantity")->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(sheetField(window, "lineTotal")->text(), QStringLiteral("750.00"));
        QTRY_COMPARE(QApplication::focusWidget(), sheetField(window, "unitCostBeforeTax"));
        // Letters and a second point do not get in.
        sheetField(window, "unitCostBeforeTax")->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2a0.5.0"));
        QCOMPARE(sheetField(window, "unitCostBeforeTax")->text(), QStringLiteral("20.50"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(sheetField(window, "lineTotal")->text(), QStringLiteral("61.50"));
        QTRY_COMPARE(QApplication::focusWidget(), sheetField(window, "unitCostIncTax"));
        // A cost with tax rewrites the cost before tax, not the line total; "Confirm" works it out.
        sheetField(window, "unitCostIncTax")->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("30"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(sheetField(window, "unitCostBeforeTax")->text(), QStringLiteral("30.00"));
        QCOMPARE(sheetField(window, "lineTotal")->text(), QStringLiteral("61.50"));
        QTest::mouseClick(shownChild<QAbstractButton>(window, "confirmAdd"), Qt::LeftButton);
        QTRY_COMPARE(c->cartItems.size(), 1);
        QTRY_VERIFY(!sheetField(window, "quantity"));
        QCOMPARE(c->productDependencies.value("lineTotal", 0), QStringLiteral("90.00"));

        // The tile steps its line; the foot bar counts it.
        QTRY_VERIFY(tile(0) && shownChild<QLineEdit>(tile(0), "tileQuantity"));
        QCOMPARE(shownChild<QLineEdit>(tile(0), "tileQuantity")->text(), QStringLiteral("3"));
        QTRY_COMPARE(shownChild<QAbstractButton>(page, "searchFootBar")->text(),
                     QStringLiteral("3.0 Qty        ") + symbol + QStringLiteral("90.00"));
        // The bar ends in a forward arrow, an icon after the text.
        QVERIFY(!shownChild<QAbstractButton>(page, "searchFootBar")->icon().isNull());
        QCOMPARE(shownChild<QAbstractButton>(page, "searchFootBar")->layoutDirection(), Qt::RightToLeft);
        for (const char* step : {"tileMinus", "tilePlus"}) {
            QVERIFY(!shownChild<QAbstractButton>(tile(0), step)->icon().isNull());
            QVERIFY(shownChild<QAbstractButton>(tile(0), step)->text().isEmpty());
        }
        QTest::mouseClick(shownChild<QAbstractButton>(tile(0), "tileMinus"), Qt::LeftButton);
        QTRY_COMPARE(shownChild<QAbstractButton>(page, "searchFootBar")->text(),
                     QStringLiteral("2.0 Qty        ") + symbol + QStringLiteral("60.00"));

        // A variable product: the sheet opens, "Confirm" says why and adds nothing.
        test::ToastRecorder toasts;
        QTest::mouseClick(shownChild<QAbstractButton>(tile(3), "addProduct"), Qt::LeftButton);
        QTRY_VERIFY(shownChild<QAbstractButton>(window, "confirmAdd"));
        QTest::mouseClick(shownChild<QAbstractButton>(window, "confirmAdd"), Qt::LeftButton);
        QTRY_COMPARE(toasts.messages(), QStringList{"Variable Products Not Allowed"});
        QTRY_VERIFY(!shownChild<QAbstractButton>(window, "confirmAdd"));
        QCOMPARE(c->cartItems.size(), 1);
        // A scanned code becomes a line as "Add" and "Confirm" make one; minus at 1 takes it out,
        // and its tile offers "Add" again.
        {
            c->scanCode = []() -> QCoro::Task<QString> { co_return QStringLiteral("EXP-102"); };
            toasts.clear();
            QTest::mouseClick(shownChild<QAbstractButton>(page, "scanButton"), Qt::LeftButton);
            QTRY_COMPARE(c->cartItems.size(), 2);
        }
        QTRY_COMPARE(toasts.messages(), QStringList{"Item has been added"});
        QTRY_VERIFY(tile(1) && shownChild<QAbstractButton>(tile(1), "tileMinus"));
        QVERIFY(shownChild<QLabel>(tile(1), "productName")->styleSheet().contains(QStringLiteral("color")));
        QTest::mouseClick(shownChild<QAbstractButton>(tile(1), "tileMinus"), Qt::LeftButton);
        QTRY_COMPARE(c->cartItems.size(), 1);
        QTRY_VERIFY(tile(1) && shownChild<QAbstractButton>(tile(1), "addProduct"));
        // "Cancel" adds nothing either. On a large window too (the page and its sheet as drawn there).
        resizeTo(window, QSize(1366, 768));
        QTRY_VERIFY(shownChild<AddExpensePurchaseProductSearchView>(window));
        QTRY_VERIFY(tile(1));
        QTest::mouseClick(shownChild<QAbstractButton>(tile(1), "addProduct"), Qt::LeftButton);
        QTRY_VERIFY(shownChild<QAbstractButton>(window, "confirmCancel"));
        savePng(window, QStringLiteral("confirm_sheet"));
        QTest::mouseClick(shownChild<QAbstractButton>(window, "confirmCancel"), Qt::LeftButton);
        QTRY_VERIFY(!shownChild<QAbstractButton>(window, "confirmCancel"));
        QCOMPARE(c->cartItems.size(), 1);
        savePng(window, QStringLiteral("search"));
        resizeTo(window, QSize(400, 800));

        // The foot bar leads back; the next visit starts from every category and no text.
        QTest::mouseClick(shownChild<QAbstractButton>(page, "searchFootBar"), Qt::LeftButton);
        QTRY_VERIFY(!shownChild<AddExpensePurchaseProductSearchView>(window));
        QTRY_VERIFY(c->searchController.text.value().isEmpty());
        QCOMPARE(c->selectedCategoryId.value(), QStringLiteral("all"));
        // The floating add button opens the page as well; its back arrow returns to the form.
        QTRY_VERIFY(shownChild<QAbstractButton>(window, "expenseAddFab"));
        QTest::mouseClick(shownChild<QAbstractButton>(window, "expenseAddFab"), Qt::LeftButton);
        QTRY_VERIFY((page = shownChild<AddExpensePurchaseProductSearchView>(window)) != nullptr);
        QCOMPARE(shownChild<QLineEdit>(page, "searchField")->text(), QString());
        // A product without a batch keeps the price block, with blank figures, not "Out of Stock".
        QTRY_VERIFY(!c->isLoading.value());
        ProductModel bare;
        bare.id = QStringLiteral("p-exp-courier");
        bare.name = QStringLiteral("Courier Charges");
        bare.variationLines = QList<ProductVariationModel>{};
        c->products.assign({bare});
        QTRY_VERIFY(tile(0) && shownChild<QLabel>(tile(0), "figure_PP"));
        QCOMPARE(shownChild<QLabel>(tile(0), "figure_PP")->text(), QString());
        QCOMPARE(shownChild<QAbstractButton>(tile(0), "priceToggle")->text(), symbol + QStringLiteral(" "));
        for (QLabel* l : tile(0)->findChildren<QLabel*>()) QVERIFY(l->text() != QLatin1String("Out of Stock"));
        QVERIFY(shownChild<QAbstractButton>(tile(0), "addProduct"));
        QTest::mouseClick(shownChild<QAbstractButton>(page, "backButton"), Qt::LeftButton);
        QTRY_VERIFY(!shownChild<AddExpensePurchaseProductSearchView>(window));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void twoLinesSplitOverTwoProjectsAndPaid() {
        purchase_screens::SignedInProgram program(m_standin.base());
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();

        auto task = app.navigator()->pushNamed(QStringLiteral("/add-expense-purchase"));
        Q_UNUSED(task);
        QTRY_VERIFY(shownChild<add_expense_purchase::AddExpensePurchaseLargescreenView>(window));
        QPointer<AddExpensePurchaseController> c = Registry::instance().find<AddExpensePurchaseController>();
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "expenseDate"));
        QCOMPARE(shownChild<QLabel>(window, "expensePurchaseTitle")->text(), QStringLiteral("Add Expense Purchase"));

        // Without a supplier the large form's Save refuses.
        test::ToastRecorder toasts;
        QTest::mouseClick(shownChild<QAbstractButton>(window, "saveButton"), Qt::LeftButton);
        QTRY_COMPARE(toasts.messages(), QStringList{"Please select a supplier first"});

        pick(shownChild<PickerCore>(window, "expenseSupplier"), QStringLiteral("Cochin"));
        QTRY_COMPARE(c->selectedSupplier.value().id, std::optional<QString>("ac-cochin"));
        // Choosing the supplier moves on to the entry row's item.
        QTRY_VERIFY(QApplication::focusWidget() == shownChild<PickerCore>(window, "entry_item")->lineEdit());
        typeLine(window, c, QStringLiteral("Printer Paper"), QStringLiteral("2"), QStringLiteral("12.5"));
        typeLine(window, c, QStringLiteral("Diesel"), QStringLiteral("10"), QStringLiteral("95.5"));
        QCOMPARE(shownChild<QLabel>(window, "0_exc")->text(), QStringLiteral("25.00 exc"));
        QCOMPARE(c->productDependencies.value("lineTotal", 1), QStringLiteral("955.00"));
        const double total = c->grandTotal();
        QCOMPARE(total, 980.0);
        const QString symbol = program.f.state->currency().symbol.value_or(QString());
        QCOMPARE(shownChild<add_expense_purchase::ExpensePurchaseTotalBar>(window)->grandTotalText(),
                 symbol + QStringLiteral(" 980.00/-"));

        // Enter in the last row's cost with tax: the entry row's item takes the cursor.
        QLineEdit* inc1 = shownChild<QLineEdit>(window, "1_unitCostIncTax");
        inc1->setFocus();
        QTest::keyClick(inc1, Qt::Key_Return);
        QTRY_VERIFY(QApplication::focusWidget() == shownChild<PickerCore>(window, "entry_item")->lineEdit());
        // The action column's head is the ellipsis icon, not a glyph of text.
        QVERIFY(!shownChild<QLabel>(window, "lineActionsTitle")->pixmap().isNull());
        QVERIFY(shownChild<QLabel>(window, "lineActionsTitle")->text().isEmpty());
        savePng(window, QStringLiteral("form"));

        // A quantity left by Tab and confirmed with the ✓ prices the line at that quantity, and a
        // line's quantity changed and left by Tab redraws its total; the line then goes again.
        pick(shownChild<PickerCore>(window, "entry_item"), QStringLiteral("Printer Paper"));
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "entry_quantity"));
        qobject_cast<QLineEdit*>(QApplication::focusWidget())->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::mouseClick(shownChild<QAbstractButton>(window, "confirmLineButton"), Qt::LeftButton);
        QTRY_COMPARE(c->cartItems.size(), 3);
        const auto cell = [window](const char* name) {
            QLineEdit* e = shownChild<QLineEdit>(window, QString::fromLatin1(name));
            return e ? e->text() : QString();
        };
        const double unitInc = c->productDependencies.value("unitCostIncTax", 2).toDouble();
        QTRY_COMPARE(cell("2_lineTotal"), QString::number(4 * unitInc, 'f', 2));
        QCOMPARE(c->grandTotal(), total + 4 * unitInc);
        QLineEdit* qty2 = nullptr;
        QTRY_VERIFY((qty2 = shownChild<QLineEdit>(window, "2_quantity")) != nullptr);
        qty2->setFocus();
        qty2->selectAll();
        QTest::keyClicks(qty2, QStringLiteral("3"));
        QTest::keyClick(qty2, Qt::Key_Tab);
        QTRY_COMPARE(cell("2_lineTotal"), QString::number(3 * unitInc, 'f', 2));
        QCOMPARE(shownChild<add_expense_purchase::ExpensePurchaseTotalBar>(window)->grandTotalText(),
                 symbol + ' ' + QString::number(total + 3 * unitInc, 'f', 2) + QStringLiteral("/-"));
        savePng(window, QStringLiteral("line_left_by_tab"));
        QAbstractButton* remove = nullptr;
        QTRY_VERIFY((remove = shownChild<QAbstractButton>(window, "removeLine_2")) != nullptr);
        QTest::mouseClick(remove, Qt::LeftButton);
        QTRY_COMPARE(c->cartItems.size(), 2);
        QCOMPARE(c->grandTotal(), total);

        // Save: the split over two projects, then the payment dialog.
        toasts.clear();
        QTest::mouseClick(shownChild<QAbstractButton>(window, "saveButton"), Qt::LeftButton);
        ProjectWiseEntryLargeView* split = nullptr;
        QTRY_VERIFY((split = shownChild<ProjectWiseEntryLargeView>(window)) != nullptr);
        splitLine(split, QStringLiteral("Showroom"), QStringLiteral("600"));
        splitLine(split, QStringLiteral("Warehouse"), QStringLiteral("380"));
        savePng(window, QStringLiteral("split"));
        QTest::mouseClick(shownChild<QAbstractButton>(split, "saveButton"), Qt::LeftButton);
        add_expense_purchase::ExpensePurchasePaymentLinesView* dialog = nullptr;
        QTRY_VERIFY((dialog = shownChild<add_expense_purchase::ExpensePurchasePaymentLinesView>(window)) != nullptr);
        QTRY_COMPARE(c->projectLines.size(), 2);
        auto* account = shownChild<PickerCore>(dialog, "paymentAccountPicker");
        QTRY_COMPARE(QApplication::focusWidget(), account->lineEdit());
        pick(account, QStringLiteral("Federal"));
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(dialog, "paymentAmount"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("500"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(c->paymentLines.size(), 1);
        QTRY_VERIFY(shownChild<QWidget>(dialog, "paymentLineName_0"));
        QCOMPARE(shownChild<QLabel>(dialog, "paidTotal")->text(), QStringLiteral("Paid: 500.00"));
        // The removal is a circled-minus icon button, not a glyph of text.
        QVERIFY(!shownChild<QAbstractButton>(dialog, "removePaymentLine_0")->icon().isNull());
        QVERIFY(shownChild<QAbstractButton>(dialog, "removePaymentLine_0")->text().isEmpty());
        savePng(window, QStringLiteral("payment_dialog"));

        QTest::mouseClick(shownChild<QAbstractButton>(dialog, "paymentSaveButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains("Purchase added successfully"), 10000);
        QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});

        // What the stand-in keeps is what was typed.
        const auto kept = test::await(ExpensePurchaseServices::getPurchaseData(QueryParams().add("id", "ep-1")));
        QVERIFY(kept.has_value());
        QCOMPARE(kept->itemLines->size(), 2);
        QCOMPARE(kept->supplier->id, std::optional<QString>("ac-cochin"));
        QCOMPARE(kept->projectLines.size(), 2);
        QCOMPARE(kept->projectLines.at(0).project->id, std::optional<QString>("pr-showroom"));
        QCOMPARE(kept->projectLines.at(1).amount, std::optional<double>(380));
        QCOMPARE(kept->paymentLines->size(), 1);
        QCOMPARE(kept->paymentLines->first().name, std::optional<QString>("Federal Bank"));
        QCOMPARE(kept->amoundPaid, std::optional<double>(500));
        QTRY_VERIFY(!c);
    }

    // On a window of its own: the shell below the form would keep the window wider than a phone's.
    void theSmallLayoutSplitsAndPaysOnAPage() {
        installation::setApiBaseUrl(m_standin.base());
        const auto done = qScopeGuard([] { Registry::instance().reset(); });
        auto* state = purchase_screens::standinAdminSession(m_standin.base(), 2);
        QVERIFY(!state->token.value().isEmpty());
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Expense purchase"), QSize(400, 800), &AppPages::table()));
        QWidget* window = host.host();
        auto task = host.nav()->pushNamed(QStringLiteral("/add-expense-purchase"));
        Q_UNUSED(task);
        QTRY_VERIFY(shownChild<add_expense_purchase::AddExpensePurchaseMobileView>(window));
        QPointer<AddExpensePurchaseController> c = Registry::instance().find<AddExpensePurchaseController>();
        QCOMPARE(shownChild<QLabel>(window, "expenseMobileTitle")->text(), QStringLiteral("Add Expense Purchase"));
        const QString symbol = state->currency().symbol.value_or(QString());
        addThroughTheSearchPage(window, c, symbol);
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(shownChild<QWidget>(window, "expenseTile_0"));
        QCOMPARE(c->productDependencies.value("quantity", 0), QStringLiteral("2.0"));
        QTRY_COMPARE(shownChild<QLabel>(window, "expenseMobileTotal")->text(),
                     QStringLiteral("Total: ") + symbol + QStringLiteral("60.00"));
        savePng(window, QStringLiteral("small_form"));

        // No supplier asked here: the split sheet opens; its Cancel returns to the form.
        QTest::mouseClick(shownChild<QAbstractButton>(window, "saveButton"), Qt::LeftButton);
        ProjectWiseEntryMobileView* sheet = nullptr;
        QTRY_VERIFY((sheet = shownChild<ProjectWiseEntryMobileView>(window)) != nullptr);
        savePng(window, QStringLiteral("small_split"));
        QTest::mouseClick(shownChild<QAbstractButton>(sheet, "cancelButton"), Qt::LeftButton);
        QTRY_VERIFY(!shownChild<ProjectWiseEntryMobileView>(window));
        QVERIFY(!shownChild<add_expense_purchase::ExpPurchasePaymentView>(window));

        // With nothing to split the sum 0 cannot match 60: the sheet stays; one project of 60 passes.
        QTest::mouseClick(shownChild<QAbstractButton>(window, "saveButton"), Qt::LeftButton);
        QTRY_VERIFY((sheet = shownChild<ProjectWiseEntryMobileView>(window)) != nullptr);
        test::ToastRecorder toasts;
        QTest::mouseClick(shownChild<QAbstractButton>(sheet, "saveButton"), Qt::LeftButton);
        QTRY_VERIFY(toasts.messages().contains("Amount paying is not fully used / Over used"));
        auto* split = Registry::instance().find<ProjectWiseEntryController>();
        ProjectModel showroom;
        showroom.id = "pr-showroom";
        showroom.name = "Showroom Renovation";
        split->setPendingProject(showroom);
        split->amountChanged("60");
        QVERIFY(split->addProjectWiseLineHandler());
        QTest::mouseClick(shownChild<QAbstractButton>(sheet, "saveButton"), Qt::LeftButton);
        add_expense_purchase::ExpPurchasePaymentView* page = nullptr;
        QTRY_VERIFY((page = shownChild<add_expense_purchase::ExpPurchasePaymentView>(window)) != nullptr);
        QCOMPARE(c->projectLines.size(), 1);
        // "Bank", "Cash", "Save", left to right.
        QVERIFY(shownChild<QWidget>(window, "quickPayBank")->x() < shownChild<QWidget>(window, "quickPayCash")->x());
        QVERIFY(shownChild<QWidget>(window, "quickPayCash")->x() < shownChild<QWidget>(window, "quickPaySave")->x());
        // The new-supplier button beside the picker is the person-add icon.
        QVERIFY(!shownChild<QAbstractButton>(window, "quickPayNewSupplier")->icon().isNull());
        QVERIFY(shownChild<QAbstractButton>(window, "quickPayNewSupplier")->text().isEmpty());
        savePng(window, QStringLiteral("small_payment_page"));

        // "Multi Pay": the balance by "*", then an account option.
        QTest::mouseClick(shownChild<QAbstractButton>(page, "paymentTab_1"), Qt::LeftButton);
        QTRY_VERIFY(shownChild<QWidget>(page, "multiPayView"));
        c->selectedSupplier.set([] {
            AccountModel a;
            a.id = "ac-cochin";
            a.name = "Cochin Textiles";
            return a;
        }());
        QTest::mouseClick(shownChild<QAbstractButton>(page, "fillBalanceButton"), Qt::LeftButton);
        QCOMPARE(shownChild<QLineEdit>(page, "amountReceived")->text(), QStringLiteral("60.00"));
        QAbstractButton* advance = shownChild<QAbstractButton>(page, "paymentOption_Advance Balance");
        QVERIFY(advance);
        QTest::mouseClick(advance, Qt::LeftButton);
        QTRY_COMPARE(c->paymentLines.size(), 1);
        QTRY_VERIFY(shownChild<QLabel>(page, "multiPayLine_0"));
        QCOMPARE(c->paymentLines.at(0).from->id, std::optional<QString>("ac-cochin"));
        QVERIFY(!shownChild<QAbstractButton>(page, "removeMultiPayLine_0")->icon().isNull());
        savePng(window, QStringLiteral("small_multi_pay"));
        // The tab chosen stays for the next opening of the page.
        QCOMPARE(c->paymentViewIndex.value(), 1);

        // The save: the stand-in keeps the line as confirmed, the split and the payment.
        QTest::mouseClick(shownChild<QAbstractButton>(page, "multiPaySave"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains("Purchase added successfully"), 10000);
        QTRY_VERIFY(!c);
        std::optional<PurchaseModel> kept;
        for (int i = 1; i < 100; ++i) {
            auto found = test::await(
                ExpensePurchaseServices::getPurchaseData(QueryParams().add("id", QStringLiteral("ep-%1").arg(i))));
            if (!found) break;
            kept = found;
        }
        QVERIFY(kept.has_value());
        QCOMPARE(kept->itemLines->size(), 1);
        QCOMPARE(kept->itemLines->first().product->id, std::optional<QString>("p-exp-paper"));
        QCOMPARE(kept->itemLines->first().variations->first().purchaseQty, std::optional<double>(2));
        QCOMPARE(kept->itemLines->first().variations->first().purchasePriceExc, std::optional<double>(30));
        QCOMPARE(kept->projectLines.size(), 1);
        QCOMPARE(kept->projectLines.at(0).amount, std::optional<double>(60));
        QCOMPARE(kept->paymentLines->size(), 1);
        QCOMPARE(kept->amoundPaid, std::optional<double>(60));
    }
};

KEMORA_TEST_MAIN(TestAddExpensePurchaseScreen)
}  // namespace tst_add_expense_purchase_screen
#include "tst_add_expense_purchase_screen.moc"
