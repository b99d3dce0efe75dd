// The expense purchase return form in the program's window on the stand-in: an expense purchase's
// detail opens it through "Purchase Return", a line is removed, Save splits the total over a
// project and the stand-in keeps the return, which the returns list then shows and its "Edit" opens
// again with what was saved. The small layout of the same form: its cards, line sheet, save sheet
// and search page. PNGs at 1366 x 768 and 400 x 800.
#include "tests/app/modules/purchases/kit/purchase_screen_support.h"
#include "tests/app/modules/purchases/kit/wide_program.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/modules/purchases/add_expense_purchase_return/controllers/add_expense_purchase_return_controller.h"
#include "app/modules/purchases/add_expense_purchase_return/views/add_expense_purchase_return_view.h"
#include "app/modules/purchases/expense_purchase_detail/controllers/expense_purchase_detail_controller.h"
#include "app/modules/purchases/expense_purchase_returns/controllers/expense_purchase_returns_controller.h"
#include "app/modules/purchases/kit/views/purchase_list_views.h"
#include "app/modules/purchases/kit/widgets/purchase_bottom_total_area.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/routes/my_app.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/list_item_tile_cart.h"
#include "app/widgets/project_wise_entry.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/support/settled_grab.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTableView>

namespace tst_add_expense_purchase_return_screen {

using namespace kemora;
using namespace kemora::test;
using kemora::add_expense_purchase_return::AddExpensePurchaseReturnLargescreenView;
using kemora::add_expense_purchase_return::AddExpensePurchaseReturnMobileView;

using purchase_screens::shownChild;

class TestAddExpensePurchaseReturnScreen : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    static void savePng(QWidget* w, const QString& name) {
        purchase_screens::saveScreen(w, QStringLiteral("expense_return_"), name);
    }
    static void pick(PickerCore* picker, const QString& text) { purchase_screens::pickFirstOption(picker, text); }
    // Row `row`'s "Action" menu, and its entry `label`.
    static void pickFromRowMenu(QWidget* window, DataGrid* grid, int row, const QString& label) {
        // A failed QVERIFY returns from this helper alone, not from the test that called it. The
        // test is marked failed but runs on until its own next check, here the one that waits for
        // the form's route.
        QVERIFY(!purchase_screens::pickFromRowMenu(window, grid, row, label).isEmpty());
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void returnFromTheDetailSavedAndEdited() {
        purchase_screens::SignedInProgram program(m_standin.base(), true);
        // A check that fails while the program is being built and signed in cannot return from
        // this slot. The failure is asked for here, before anything of the program is used.
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        ToastRecorder& toasts = *program.toasts;
        QWidget* window = app.window();

        // The purchase's detail, and its "Purchase Return".
        auto opened = app.navigator()->pushNamed(QStringLiteral("/expense-purchase-detail"),
                                                 QVariantList{QStringLiteral("ep-demo-1")});
        // The result of the push is kept in a named variable and not awaited. Progress is followed
        // through the registry and the navigator's current name instead.
        Q_UNUSED(opened);
        auto* detail = Registry::instance().findIfRegistered<ExpensePurchaseDetailController>();
        // The lookup sits inside the retried expression, so it is made again on each attempt until
        // the controller is registered. Looking once, right after the push, could be too early.
        QTRY_VERIFY((detail = Registry::instance().findIfRegistered<ExpensePurchaseDetailController>()) != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(detail->purchase.value().id == std::optional<QString>("ep-demo-1"), 10000);
        CustomPopMenuButton* actions = nullptr;
        QTRY_VERIFY((actions = shownChild<CustomPopMenuButton>(window, QStringLiteral("actionMenu"))) != nullptr);
        // The entry is found by its text. If none matches, nothing is triggered and the wait for
        // the form's route below fails.
        for (QAction* a : actions->menu()->actions())
            if (a->text() == QLatin1String("Purchase Return")) a->trigger();
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/add-expense-purchase-return"));
        QTRY_VERIFY(shownChild<AddExpensePurchaseReturnLargescreenView>(window));
        // A QPointer, because this controller goes away with its form: the pointer turns null by
        // itself, and the check after the save relies on that. A plain pointer would be left
        // dangling.
        QPointer<AddExpensePurchaseReturnController> c =
            Registry::instance().find<AddExpensePurchaseReturnController>();
        QCOMPARE(shownChild<QLabel>(window, "expenseReturnTitle")->text(),
                 QStringLiteral("Add Expense Purchase Return"));
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "expenseReturnDate"));
        QCOMPARE(c->cartItems.size(), 2);
        QTRY_VERIFY(shownChild<QWidget>(window, "expenseReturnLine_1"));
        // Two reams of paper at 250, one and a half of tea at 40 (the demo business keeps no GST).
        QCOMPARE(shownChild<QLineEdit>(window, "0_lineTotal")->text(), QStringLiteral("500.00"));
        QCOMPARE(shownChild<QLineEdit>(window, "1_lineTotal")->text(), QStringLiteral("60.00"));
        // A currency without a symbol gives an empty string. The expected totals below are built
        // from it, so they hold for either kind of business.
        const QString symbol = program.f.state->currency().symbol.value_or(QString());
        savePng(window, QStringLiteral("form"));

        // A line typed through the entry row: the item, Enter in the quantity, Enter in the cost adds
        // the line and the cursor comes back to the entry row's SKU.
        pick(shownChild<PickerCore>(window, "entry_item"), QStringLiteral("Diesel"));
        // Picking the item moves the cursor to the quantity. The keys below go to whichever widget
        // has the focus, so each step waits for the focus before it types.
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "entry_quantity"));
        // Selecting everything first makes the typed 3 replace what the field holds instead of
        // being added to its digits.
        qobject_cast<QLineEdit*>(QApplication::focusWidget())->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "entry_unitCostBeforeTax"));
        // No cost was typed, so it came with the picked item: 286.50 for 3 is 95.50 each.
        QCOMPARE(shownChild<QLineEdit>(window, "entry_lineTotal")->text(), QStringLiteral("286.50"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(c->cartItems.size(), 3);
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "entry_sku"));
        // The new line is the third, at index 2 after the two from the purchase. Its quantity is
        // kept as the text that was typed.
        QCOMPARE(c->productDependencies.value("quantity", 2), QStringLiteral("3"));
        // Enter in a line's cost puts the cursor in the next line's SKU.
        QLineEdit* firstCost = shownChild<QLineEdit>(window, "0_unitCostBeforeTax");
        firstCost->setFocus();
        QTest::keyClick(firstCost, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), shownChild<QLineEdit>(window, "1_sku"));
        // The action column's head is the three-dots icon.
        QVERIFY(!shownChild<QLabel>(window, "actionHead")->pixmap().isNull());
        // Index 2 is the Diesel line just added, so the form is back to the purchase's own two
        // lines before the tea is taken out.
        QTest::mouseClick(shownChild<QAbstractButton>(window, "removeLine_2"), Qt::LeftButton);
        QTRY_COMPARE(c->cartItems.size(), 2);

        // The tea goes; the bar follows.
        QTRY_VERIFY(shownChild<QAbstractButton>(window, "removeLine_1"));
        // The button is waited for above, as the rows may still be settling after the last
        // removal. With the tea gone, 500.00 of the 560.00 remains.
        QTest::mouseClick(shownChild<QAbstractButton>(window, "removeLine_1"), Qt::LeftButton);
        QTRY_COMPARE(c->cartItems.size(), 1);
        QTRY_VERIFY(!shownChild<QWidget>(window, "expenseReturnLine_1"));
        auto* bar = shownChild<purchases_kit::PurchaseBottomTotalArea>(window);
        // The symbol and its space are expected only when there is a symbol. The amount alone is
        // the two reams at 250.
        QTRY_COMPARE(bar->grandTotalText(), (symbol.isEmpty() ? QString() : symbol + ' ') + QStringLiteral("500.00/-"));

        // Save: the split over a project, then the stand-in keeps the return and the form closes.
        QTest::mouseClick(shownChild<QAbstractButton>(window, "saveButton"), Qt::LeftButton);
        // Save does not send the return yet. It first opens the project split, and only the
        // split's own save carries it through.
        ProjectWiseEntryLargeView* split = nullptr;
        QTRY_VERIFY((split = shownChild<ProjectWiseEntryLargeView>(window)) != nullptr);
        auto* splitController = Registry::instance().find<ProjectWiseEntryController>();
        pick(shownChild<PickerCore>(split, "projectPicker"), QStringLiteral("Showroom"));
        // "amountField" names a widget around the input, so the line edit is looked up inside it.
        QLineEdit* amount = shownChild<QWidget>(split, "amountField")->findChild<QLineEdit*>();
        amount->setFocus();
        QTest::keyClicks(amount, QStringLiteral("500"));
        QTest::keyClick(amount, Qt::Key_Return);
        // Enter in the amount turns the picked project and the typed 500 into a line. The 500
        // covers the whole return, leaving nothing unassigned when the split is saved.
        QTRY_COMPARE(splitController->projectLines.size(), 1);
        savePng(window, QStringLiteral("split"));
        // The search starts at the split and not at the window, because the form has a
        // "saveButton" of its own.
        QTest::mouseClick(shownChild<QAbstractButton>(split, "saveButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains("Purchase Return added successfully"), 10000);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/expense-purchase-detail"));
        // The QPointer is null once the controller is destroyed, so this proves that closing the
        // form released it and that the later edit starts with a fresh one.
        QTRY_VERIFY(!c);

        // The returns list shows it beside the demo's own.
        QVERIFY(app.navigator()->goBack());
        QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});
        auto list = app.navigator()->pushNamed(QStringLiteral("/expense-purchase-returns"));
        Q_UNUSED(list);
        auto* returns = Registry::instance().findIfRegistered<ExpensePurchaseReturnsController>();
        QTRY_VERIFY((returns = Registry::instance().findIfRegistered<ExpensePurchaseReturnsController>()) != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(returns->purchaseReturns.size() == 2 && !returns->isLoading() && !returns->isWaiting(),
                                 10000);
        int mine = -1;
        // The saved return is recognised by the purchase it was made from, so the test does not
        // depend on the order in which the returns are listed.
        for (int i = 0; i < returns->purchaseReturns.size(); ++i)
            if (returns->purchaseReturns.at(i).ogPurchaseId == std::optional<QString>("ep-demo-1")) mine = i;
        QVERIFY(mine >= 0);
        // A copy, since its id and supplier are still compared after the edit form has been opened
        // over the list.
        const PurchaseModel kept = returns->purchaseReturns.at(mine);
        QCOMPARE(kept.finalTotal.value_or(0), 500.0);
        QCOMPARE(kept.itemLines->size(), 1);
        QCOMPARE(kept.projectLines.size(), 1);
        DataGrid* grid = nullptr;
        // The lambda runs anew on each retry and sets `grid` as it goes. After the wait, `grid`
        // points at the table that was found with both rows shown.
        QTRY_VERIFY([&] {
            auto* table = shownChild<purchases_kit::PurchaseListTable>(window);
            grid = table ? table->grid() : nullptr;
            return grid && grid->shown()->shownCount() == 2;
        }());
        savePng(window, QStringLiteral("list"));

        // Its "Edit": the form again, with what was saved.
        int row = -1;
        // The grid's rows need not follow the order of the controller's list, so `mine` cannot
        // serve as a row number. The row is found by the record's id.
        for (int r = 0; r < grid->shown()->rowCount(); ++r)
            if (grid->shown()->shownRow(r).id == kept.id.value_or(QString())) row = r;
        QVERIFY(row >= 0);
        pickFromRowMenu(window, grid, row, QStringLiteral("Edit"));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/add-expense-purchase-return"));
        QTRY_VERIFY(shownChild<AddExpensePurchaseReturnLargescreenView>(window));
        // The same QPointer now follows the new form's controller, and it stays in use down to the
        // product search in the small layout.
        c = Registry::instance().find<AddExpensePurchaseReturnController>();
        QVERIFY(c->isEdit.value());
        QCOMPARE(shownChild<QLabel>(window, "expenseReturnTitle")->text(),
                 QStringLiteral("Edit Expense Purchase Return"));
        QCOMPARE(c->cartItems.size(), 1);
        // Two reams read "2.0" here, while the quantity typed earlier stayed "3": a loaded
        // quantity is a number written out as text, a typed one is kept as it was entered.
        QCOMPARE(c->productDependencies.value("quantity", 0), QStringLiteral("2.0"));
        QCOMPARE(shownChild<QLineEdit>(window, "0_lineTotal")->text(), QStringLiteral("500.00"));
        QCOMPARE(c->supplierController.text.value(), kept.supplier->name.value_or(QString()));
        QCOMPARE(c->projectLines.size(), 1);
        savePng(window, QStringLiteral("edit_form"));

        // The small layout of the same form: its card, the line sheet, the save sheet, the search.
        test::resizeTo(window, {400, 800});
        // Resizing swaps the view while the form stays open, so the card and total below show the
        // return already loaded for editing.
        QTRY_VERIFY(shownChild<AddExpensePurchaseReturnMobileView>(window));
        QCOMPARE(shownChild<QLabel>(window, "expenseReturnMobileTitle")->text(),
                 QStringLiteral("Add Expense Purchase Return"));
        kemora::CartListItemTile* tile = nullptr;
        QTRY_VERIFY((tile = shownChild<kemora::CartListItemTile>(window, "expenseReturnTile_0")) != nullptr);
        // This total has no space after the symbol and no "/-", unlike the bottom bar of the large
        // layout.
        QCOMPARE(shownChild<QLabel>(window, "grandTotal")->text(), symbol + QStringLiteral("500.00"));
        savePng(window, QStringLiteral("cards"));
        // The click is placed 20 pixels from the left edge at half height; without a point,
        // mouseClick would use the tile's centre.
        QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(20, tile->height() / 2));
        // The line sheet counts as a dialog for the navigator. Its quantity field must be shown as
        // well, so another dialog would not pass for it.
        QTRY_VERIFY(app.navigator()->isDialogOnTop() && shownChild<QLineEdit>(window, "sheet_quantity"));
        savePng(window, QStringLiteral("line_sheet"));
        QTest::mouseClick(shownChild<QAbstractButton>(window, "sheetCancel"), Qt::LeftButton);
        QTRY_VERIFY(!app.navigator()->isDialogOnTop());
        QTest::mouseClick(shownChild<QAbstractButton>(window, "saveButton"), Qt::LeftButton);
        QTRY_VERIFY(app.navigator()->isDialogOnTop() && shownChild<QAbstractButton>(window, "confirmExpenseReturn"));
        savePng(window, QStringLiteral("save_sheet"));
        // Going back closes the save sheet without its confirm button being pressed, so the form
        // stays open for the search.
        QVERIFY(app.navigator()->goBack());
        QTRY_VERIFY(!app.navigator()->isDialogOnTop());
        QTest::mouseClick(shownChild<QAbstractButton>(window, "expenseReturnSearchBar"), Qt::LeftButton);
        QLineEdit* search = nullptr;
        QTRY_VERIFY((search = shownChild<QLineEdit>(window, "searchField")) != nullptr);
        search->setFocus();
        QTest::keyClicks(search, QStringLiteral("Paper"));
        // Both conditions are needed: an empty result may only mean that the search has not
        // answered, and a search at rest may not have begun.
        QTRY_VERIFY_WITH_TIMEOUT(!c->productSearch.searchedProducts.isEmpty() && !c->productSearch.isSearching.value(),
                                 10000);
        QTRY_VERIFY(shownChild<QWidget>(window, "productTile"));
        savePng(window, QStringLiteral("search_page"));
    }
};

KEMORA_TEST_MAIN(TestAddExpensePurchaseReturnScreen)

}  // namespace tst_add_expense_purchase_return_screen

#include "tst_add_expense_purchase_return_screen.moc"
