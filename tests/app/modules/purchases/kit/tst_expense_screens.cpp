// The expense screens in the program's own window, signed in against the stand-in service (started
// here as its own process). The return list: the demo's return in the grid with its footers, the
// cards and totals on a small window, and a row's "Delete" answered "Yes" that the reloaded page no
// longer shows. The category form: its field messages and warnings, the "Parent" switch, the question
// before typed entries are left, the save the stand-in keeps. The expense report: empty on opening, a month's vouchers
// paged with the page's total, on both layouts. The landed cost vouchers: the grid, a row's page, the delete. The
// expenses page with its two side dialogs. The older expense page and its form. Pictures at 1366 x 768 and 400 x 800.
#include "tests/app/modules/purchases/kit/purchase_screen_support.h"
#include "tests/app/modules/purchases/kit/wide_program.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/modules/purchases/add_expense_category/controllers/add_expense_category_controller.h"
#include "app/modules/purchases/expense_purchase_returns/controllers/expense_purchase_returns_controller.h"
#include "app/modules/purchases/expense_report/controllers/expense_report_controller.h"
#include "app/modules/purchases/kit/controllers/add_expense_controller.h"
#include "app/modules/purchases/kit/views/purchase_list_views.h"
#include "app/modules/purchases/landed_cost_vouchers/controllers/landed_cost_vouchers_controller.h"
#include "app/routes/my_app.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/support/grid_texts.h"
#include "tests/support/settled_grab.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <optional>

namespace tst_expense_screens {

using kemora::purchases_kit::PurchaseCardMobile;
using kemora::purchases_kit::PurchaseListTable;

using namespace kemora;
using namespace kemora::test;

using purchase_screens::labelText;
using purchase_screens::pickFromRowMenu;
using purchase_screens::shownChild;

class TestExpenseScreens : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

    static void save(QWidget* w, const QString& name) {
        purchase_screens::saveScreen(w, QStringLiteral("expense_"), name);
    }
    static void resize(QWidget* window, QSize size) { test::resizeWindow(window, size); }

    // The signed-in window on `route`, waited for until it is the current page.
    static void openRoute(MyApp& app, const QString& route) {
        auto opened = app.navigator()->pushNamed(route);
        Q_UNUSED(opened);
        QTRY_COMPARE(app.navigator()->currentName(), route);
    }

    // Back from the page: only the shell is left.
    static void leavePage(MyApp& app) {
        QVERIFY(app.navigator()->goBack());
        QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});
    }

    // The small window shows `smallView`, its picture `picture`, then the wide window again.
    static void smallViewPicture(QWidget* window, const QString& smallView, const QString& picture) {
        resize(window, {400, 800});
        QTRY_VERIFY(shownChild<QWidget>(window, smallView));
        save(window, picture);
        resize(window, {1366, 768});
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    void purchaseReturnsEndToEnd() {
        purchase_screens::SignedInProgram program(m_standin.base(), true);
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();
        ToastRecorder& toasts = *program.toasts;

        // The demo keeps one return among its expense purchases: the list shows it alone.
        openRoute(app, QStringLiteral("/expense-purchase-returns"));
        auto* c = Registry::instance().find<ExpensePurchaseReturnsController>();
        QVERIFY(c);
        auto idle = [c] { return !c->isLoading() && !c->isWaiting(); };
        QTRY_VERIFY_WITH_TIMEOUT(c->purchaseReturns.size() == 1 && idle(), 10000);
        QCOMPARE(c->purchaseReturns.at(0).voucherNo.value_or(QString()), QString("EXR-2001"));
        auto shownGrid = [window]() -> DataGrid* {
            PurchaseListTable* table = shownChild<PurchaseListTable>(window);
            return table ? table->grid() : nullptr;
        };
        QTRY_VERIFY(shownGrid() && shownGrid()->shown()->shownCount() == 1);
        QCOMPARE(shownGrid()->footerText(QStringLiteral("finalTotal")), QString("95.50"));
        QCOMPARE(labelText(window, "listTitle"), QString("Expense Purchase Returns"));
        // A return starts from its purchase: the list has no new button.
        QVERIFY(!shownChild<QWidget>(window, QStringLiteral("newButton")));
        // The refresh is an icon without a caption.
        QVERIFY(shownChild<IconButtonV2>(window, QStringLiteral("refreshButton"))->titleRect().isEmpty());
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("purchasePager")));
        save(window, QStringLiteral("purchase_returns_list"));

        // The small window: the return's card and the page's totals, the older pager under them.
        resize(window, {400, 800});
        QTRY_VERIFY(shownChild<PurchaseCardMobile>(window));
        PaginationWidgetV2* cardsPager = nullptr;
        QTRY_VERIFY((cardsPager = shownChild<PaginationWidgetV2>(window, QStringLiteral("purchasePager"))) != nullptr);
        QVERIFY(cardsPager->isOlderLook());
        QCOMPARE(labelText(window, "total:Total Amount"), QString("95.50"));
        save(window, QStringLiteral("purchase_returns_cards"));
        resize(window, {1366, 768});
        QTRY_VERIFY(shownGrid() && shownGrid()->shown()->shownCount() == 1);

        // "Delete": the question, "Yes", the page again without the return and no toast of success.
        QCOMPARE(pickFromRowMenu(window, shownGrid(), 0, QStringLiteral("Delete")),
                 (QStringList{"View", "Edit", "Delete", "Print/Share"}));
        const QStringList toastsBefore = toasts.messages();
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = shownChild<QAbstractButton>(window, QStringLiteral("yes"))) != nullptr);
        save(window, QStringLiteral("purchase_returns_delete_question"));
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(c->purchaseReturns.isEmpty() && idle(), 10000);
        QTRY_VERIFY(!app.navigator()->isDialogOnTop());
        QCOMPARE(toasts.messages(), toastsBefore);
        leavePage(app);
    }

    // The category form by its route: empty fields show their messages and nothing goes out; the
    // account warning; "Parent" shows the category picker and asks for one; typed entries ask before
    // the form is left.
    void categoryForm() {
        purchase_screens::SignedInProgram program(m_standin.base(), true);
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();
        ToastRecorder& toasts = *program.toasts;
        openRoute(app, QStringLiteral("/add-expense-category"));
        QWidget* form = nullptr;
        QTRY_VERIFY((form = shownChild<QWidget>(window, QStringLiteral("addExpenseCategoryForm"))) != nullptr);
        QVERIFY(!form->findChildren<QLabel*>().isEmpty());
        bool titled = false;
        for (QLabel* l : form->findChildren<QLabel*>())
            titled = titled || (l->isVisible() && l->text() == QLatin1String("Add Expense Category"));
        QVERIFY(titled);
        auto* c = Registry::instance().find<AddExpenseCategoryController>();
        QVERIFY(c);
        QWidget* parentCategory = window->findChild<QWidget*>(QStringLiteral("categoryParentCategory"));
        QVERIFY(parentCategory && !parentCategory->isVisible());

        // Save with nothing typed: both fields say so under themselves, no warning, the form stays.
        auto* saveButton = shownChild<SaveButton>(form);
        QVERIFY(saveButton);
        QTest::mouseClick(saveButton, Qt::LeftButton);
        auto messages = [window] {
            int n = 0;
            for (QLabel* l : window->findChildren<QLabel*>())
                if (l->isVisible() && l->text() == QLatin1String("This field can't be empty")) ++n;
            return n;
        };
        QTRY_COMPARE(messages(), 2);
        QVERIFY(!toasts.messages().contains(QStringLiteral("Please select parent account")));
        save(window, QStringLiteral("category_form_empty"));

        // Name and description typed: the account is asked for.
        auto* name = shownChild<CustomInputFormField>(window, QStringLiteral("categoryName"));
        auto* description = shownChild<CustomInputFormField>(window, QStringLiteral("categoryDescription"));
        QVERIFY(name && description);
        name->lineEdit()->setFocus();
        QTest::keyClicks(name->lineEdit(), QStringLiteral("Travel"));
        QTest::keyClick(name->lineEdit(), Qt::Key_Return);  // on to the description
        QTRY_VERIFY(description->lineEdit()->hasFocus());
        QTest::keyClicks(description->lineEdit(), QStringLiteral("Trips to suppliers"));
        QTest::mouseClick(saveButton, Qt::LeftButton);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Please select parent account")));
        QTRY_COMPARE(messages(), 0);

        // "Parent" on: the category picker shows.
        auto* toggle = shownChild<CustomToggleButtonV2>(window, QStringLiteral("categoryIsParent"));
        QVERIFY(toggle);
        QTest::mouseClick(toggle->switchControl(), Qt::LeftButton);
        QTRY_VERIFY(c->isParent() && parentCategory->isVisible());
        save(window, QStringLiteral("category_form"));

        // Leaving with typed entries asks first; "No" stays.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Escape);
        QAbstractButton* no = nullptr;
        QTRY_VERIFY((no = shownChild<QAbstractButton>(window, QStringLiteral("no"))) != nullptr);
        QTest::mouseClick(no, Qt::LeftButton);
        QTRY_VERIFY(!app.navigator()->isDialogOnTop());
        QCOMPARE(app.navigator()->currentName(), QStringLiteral("/add-expense-category"));

        // The small window: its placeholder.
        resize(window, {400, 800});
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("AddExpenseCategorySmallScreenView")));
        QCOMPARE(labelText(window, "smallPlaceholder"), QString("AddExpenseCategorySmallScreenView is working"));
        save(window, QStringLiteral("category_small"));

        // Back on a wide window: "Parent" off, an expense account, Save; the stand-in keeps the
        // category and the form closes without asking.
        resize(window, {1366, 768});
        QTRY_VERIFY((toggle = shownChild<CustomToggleButtonV2>(window, QStringLiteral("categoryIsParent"))) != nullptr);
        QTest::mouseClick(toggle->switchControl(), Qt::LeftButton);
        QTRY_VERIFY(!c->isParent());
        auto* account = shownChild<PickerCore>(window, QStringLiteral("categoryParentAccount"));
        QVERIFY(account);
        account->lineEdit()->setFocus();
        QTest::keyClicks(account->lineEdit(), QStringLiteral("Shop"));
        QTRY_VERIFY_WITH_TIMEOUT(!account->isLoading() && account->optionCount() > 0, 10000);
        account->choose(0);
        QTRY_VERIFY(c->parentAccount.value().id == std::optional<QString>("ac-rent"));
        QTest::mouseClick(shownChild<SaveButton>(window), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->names(), QStringList{QStringLiteral("/layout")}, 10000);
        QVERIFY(!app.navigator()->isDialogOnTop());
    }

    // The expense report by its route: empty on opening; the panel's "Filter" over a month brings
    // the demo's 60 vouchers in pages of 25 with the page's total; the small layout.
    void expenseReport() {
        purchase_screens::SignedInProgram program(m_standin.base(), false);
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();
        openRoute(app, QStringLiteral("/expense-report"));
        auto* c = Registry::instance().find<ExpenseReportController>();
        QVERIFY(c);
        auto shownGrid = [window] { return shownListGrid(window, QStringLiteral("ExpenseTable")); };
        QTRY_VERIFY(shownGrid());
        QCOMPARE(shownGrid()->shown()->shownCount(), 0);
        QTRY_COMPARE(shownGrid()->footerText(QStringLiteral("amount")), QString("0.00"));
        GridModel* expenseRows = shownGrid()->model();

        // A month back to today, then "Filter" in the panel.
        const QDate today = QDate::currentDate();
        c->fromDateController.setText(today.addDays(-30).toString(QStringLiteral("dd-MM-yyyy")));
        QTest::mouseClick(shownChild<QWidget>(window, QStringLiteral("filterButton")), Qt::LeftButton);
        FilterButton* filter = nullptr;
        QTRY_VERIFY((filter = shownChild<FilterButton>(window)) != nullptr);
        save(window, QStringLiteral("report_filter"));
        QTest::mouseClick(filter, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(c->expenses.size() == 60 && !c->grid.tableLoading(), 10000);
        QTRY_VERIFY(shownGrid() && shownGrid()->shown()->shownCount() == 25);
        DataGrid* grid = shownGrid();
        QCOMPARE(grid->model(), expenseRows);  // the fetched vouchers reached the layout's one model
        double pageTotal = 0;
        const int amount = columnIndex(grid->shown()->columns(), QStringLiteral("amount"));
        for (int r = 0; r < 25; ++r) pageTotal += grid->shown()->shownRow(r).cells.value(amount).toDouble();
        QCOMPARE(grid->footerText(QStringLiteral("amount")), QString::number(pageTotal, 'f', 2));
        save(window, QStringLiteral("report"));

        resize(window, {400, 800});
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("ExpenseReportMobileView")));
        QTRY_VERIFY(shownGrid() && shownGrid()->shown()->shownCount() == 25);
        save(window, QStringLiteral("report_small"));
        resize(window, {1366, 768});
        leavePage(app);
    }

    // The landed cost vouchers: the demo's three in the grid with the total of their charges; a row
    // opens the voucher's page with that voucher; the delete button asks, deletes and says so; the small window's
    // notice.
    void landedCostVouchers() {
        purchase_screens::SignedInProgram program(m_standin.base(), true);
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();
        ToastRecorder& toasts = *program.toasts;
        openRoute(app, QStringLiteral("/landed-cost-vouchers"));
        auto* c = Registry::instance().find<LandedCostVouchersController>();
        QVERIFY(c);
        auto idle = [c] { return !c->isLoading() && !c->isWaiting(); };
        QTRY_VERIFY_WITH_TIMEOUT(c->vouchers.size() == 3 && idle(), 10000);
        auto shownGrid = [window] { return shownListGrid(window, QStringLiteral("landedCostGrid")); };
        QTRY_VERIFY(shownGrid() && shownGrid()->shown()->shownCount() == 3);
        QCOMPARE(shownGrid()->footerText(QStringLiteral("finalTotal")), QString("600.00"));
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("landedCostPager")));
        save(window, QStringLiteral("landed_cost_vouchers"));

        // A row opens the voucher's page.
        DataGrid* grid = shownGrid();
        QTableView* rows = grid->view(DataGrid::middlePane);
        const int total = columnIndex(grid->shown()->columns(), QStringLiteral("finalTotal"));
        const QString firstId = grid->shown()->shownRow(0).id;
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                          rows->visualRect(rows->model()->index(0, total)).center());
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/landed-cost-voucher-detail"));
        QCOMPARE(app.navigator()->currentArguments().toList(), QVariantList{firstId});
        // The voucher of that row, as the server keeps it.
        const QString firstNo = grid->shown()
                                    ->index(0, columnIndex(grid->shown()->columns(), QStringLiteral("voucherNo")))
                                    .data()
                                    .toString();
        QVERIFY(!firstNo.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (QWidget* field : window->findChildren<QWidget*>(QStringLiteral("field:Voucher No")))
                    if (auto* v = field->findChild<QLabel*>(QStringLiteral("value")); v && field->isVisible())
                        return v->text() == firstNo;
                return false;
            }(),
            10000);
        save(window, QStringLiteral("landed_cost_voucher_detail"));
        QVERIFY(app.navigator()->goBack());
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/landed-cost-vouchers"));

        // The delete button of the first row: the question, "Yes", the page without it.
        QTRY_VERIFY(shownGrid() && shownGrid()->shown()->shownCount() == 3);
        grid = shownGrid();
        const int action = columnIndex(grid->shown()->columns(), QStringLiteral("action"));
        QTableView* actions = grid->view(DataGrid::middlePane);
        actions->scrollTo(actions->model()->index(0, action));
        QRect cell;
        QTRY_VERIFY((cell = actions->visualRect(actions->model()->index(0, action))).isValid() &&
                    actions->viewport()->rect().contains(cell.center()));
        // Edit at the left of the centre, delete at the right.
        QTest::mouseClick(actions->viewport(), Qt::LeftButton, {}, QPoint(cell.center().x() + 20, cell.center().y()));
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY((yes = shownChild<QAbstractButton>(window, QStringLiteral("yes"))) != nullptr);
        QTest::mouseClick(yes, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(toasts.messages().contains(QStringLiteral("Voucher Has Been Deleted Successfully")),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(c->vouchers.size() == 2 && idle(), 10000);
        for (const LandedCostVoucherModel& v : c->vouchers) QVERIFY(v.id.value_or(QString()) != firstId);
        QTRY_VERIFY(!app.navigator()->isDialogOnTop());
        // The grid follows the controller's vouchers: the deleted one gone, a changed one redrawn
        // in its row, through the same model.
        QTRY_VERIFY(shownGrid() && shownGrid()->shown()->shownCount() == 2);
        grid = shownGrid();
        GridModel* model = grid->model();
        QVERIFY(grid->shown()->rowOfId(firstId) < 0);
        LandedCostVoucherModel renamed = c->vouchers.at(1);
        renamed.voucherNo = QStringLiteral("LC-RENAMED");
        c->vouchers.replace(1, renamed);
        const int number = columnIndex(grid->shown()->columns(), QStringLiteral("voucherNo"));
        QCOMPARE(grid->shown()->index(grid->shown()->rowOfId(renamed.id.value_or(QString())), number).data().toString(),
                 QStringLiteral("LC-RENAMED"));
        QCOMPARE(shownGrid()->model(), model);

        smallViewPicture(window, QStringLiteral("LandedCostVouchersSmallView"),
                         QStringLiteral("landed_cost_vouchers_small"));
        leavePage(app);
    }

    // The expenses page: the empty grid and its pager; "Add Expense" opens the form at the right
    // edge, whose split refuses a line without an amount and takes one with it; "Add Expense
    // Category" opens the category form the same way.
    void expensesPage() {
        purchase_screens::SignedInProgram program(m_standin.base(), true);
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();
        ToastRecorder& toasts = *program.toasts;
        openRoute(app, QStringLiteral("/expenses"));
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("expensesPager")));
        QTRY_VERIFY(shownChild<ListGrid>(window, QStringLiteral("ExpensesTable")));
        save(window, QStringLiteral("expenses"));

        // The filter panel: the period line and "Select Date"; "Filter" closes it.
        QTest::mouseClick(shownChild<QWidget>(window, QStringLiteral("filterButton")), Qt::LeftButton);
        FilterButton* filter = nullptr;
        QTRY_VERIFY((filter = shownChild<FilterButton>(window)) != nullptr);
        QVERIFY(shownChild<QWidget>(window, QStringLiteral("periodLine")));
        QVERIFY(shownChild<QWidget>(window, QStringLiteral("filterDate")));
        save(window, QStringLiteral("expenses_filter"));
        QTest::mouseClick(filter, Qt::LeftButton);
        QTRY_VERIFY(!app.navigator()->isDialogOnTop());
        QTRY_VERIFY(shownChild<ListGrid>(window, QStringLiteral("ExpensesTable")));

        QTest::mouseClick(shownChild<QWidget>(window, QStringLiteral("newButton")), Qt::LeftButton);
        QWidget* form = nullptr;
        QTRY_VERIFY((form = shownChild<QWidget>(window, QStringLiteral("addExpenseForm"))) != nullptr);
        QVERIFY(app.navigator()->isDialogOnTop());
        QVERIFY(form->width() < window->width() / 2);
        auto* c = Registry::instance().find<AddExpenseController>();
        QVERIFY(c);
        auto* split = shownChild<CustomExpansionTile>(window, QStringLiteral("projectWise"));
        QVERIFY(split);
        QTest::mouseClick(split->header(), Qt::LeftButton);
        QTRY_VERIFY(split->isExpanded());
        QTRY_VERIFY(shownChild<QLabel>(window, QStringLiteral("projectActionHead")));
        QVERIFY(!shownChild<QLabel>(window, QStringLiteral("projectActionHead"))->pixmap().isNull());
        auto* add = shownChild<QWidget>(window, QStringLiteral("addProjectLine"));
        QTRY_VERIFY((add = shownChild<QWidget>(window, QStringLiteral("addProjectLine"))) != nullptr);
        QTest::mouseClick(add, Qt::LeftButton);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Expense Amount filed are required")));
        auto* amount = shownChild<CustomInputFormField>(window, QStringLiteral("expenseAmount"));
        QVERIFY(amount);
        amount->lineEdit()->setFocus();
        QTest::keyClicks(amount->lineEdit(), QStringLiteral("1a00.5"));
        QCOMPARE(c->amountController.text(), QString("100.5"));  // digits and one point only
        ProjectModel showroom;
        showroom.id = QStringLiteral("pr-1");
        showroom.name = QStringLiteral("Showroom");
        c->selectedProject = showroom;
        c->projectAmountHandler();
        QTest::mouseClick(add, Qt::LeftButton);
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("projectLine")));
        QCOMPARE(labelText(window, "projectLineAmount"), QString("100.50"));
        save(window, QStringLiteral("expense_form"));
        // A tap outside does not close the form; its "Cancel" does, once the question about the typed
        // amount is answered "Yes" ("No" keeps the form as it is).
        const auto answer = [&](const QString& text) {
            QAbstractButton* button = nullptr;
            QTRY_VERIFY((button = [&]() -> QAbstractButton* {
                            for (QAbstractButton* b :
                                 app.navigator()->currentWidget()->findChildren<QAbstractButton*>())
                                if (b->isVisible() && b->text() == text) return b;
                            return nullptr;
                        }()) != nullptr);
            bool asked = false;
            for (QLabel* l : app.navigator()->currentWidget()->findChildren<QLabel*>())
                asked = asked || (l->isVisible() && l->text() == QLatin1String("All unsaved data will be cleared"));
            QVERIFY2(asked, "the typed amount went unasked");
            QTest::mouseClick(button, Qt::LeftButton);
        };
        // Nothing stores an expense: the form offers "Cancel" and no "Save".
        QVERIFY(!shownChild<SaveButton>(form));
        QTest::mouseClick(shownChild<CancelButton>(form), Qt::LeftButton);
        answer(QStringLiteral("No"));
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("addExpenseForm")) == form);
        QCOMPARE(c->amountController.text(), QString("100.5"));
        QTest::mouseClick(shownChild<CancelButton>(form), Qt::LeftButton);
        answer(QStringLiteral("Yes"));
        QTRY_VERIFY(!app.navigator()->isDialogOnTop());

        QTest::mouseClick(shownChild<QWidget>(window, QStringLiteral("addCategoryButton")), Qt::LeftButton);
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("addExpenseCategoryForm")));
        QVERIFY(app.navigator()->isDialogOnTop());
        save(window, QStringLiteral("expenses_category_dialog"));
        QTest::mouseClick(
            shownChild<CancelButton>(shownChild<QWidget>(window, QStringLiteral("addExpenseCategoryForm"))),
            Qt::LeftButton);
        QTRY_VERIFY(!app.navigator()->isDialogOnTop());
        QCOMPARE(app.navigator()->currentName(), QStringLiteral("/expenses"));

        smallViewPicture(window, QStringLiteral("ExpensesSmallScreenView"), QStringLiteral("expenses_small"));
        leavePage(app);
    }

    // The older expense page: its sample rows; "Add Expense" opens its form as a page, whose
    // category picker offers nothing.
    void olderExpensePage() {
        purchase_screens::SignedInProgram program(m_standin.base(), false);
        if (QTest::currentTestFailed()) return;
        MyApp& app = program.app;
        QWidget* window = app.window();
        openRoute(app, QStringLiteral("/expense"));
        QWidget* table = nullptr;
        QTRY_VERIFY((table = shownChild<QWidget>(window, QStringLiteral("sampleTable"))) != nullptr);
        int samples = 0;
        for (QLabel* l : table->findChildren<QLabel*>())
            if (l->text() == QLatin1String("item name here")) ++samples;
        QCOMPARE(samples, 5);
        save(window, QStringLiteral("older_page"));
        const int depth = app.navigator()->depth();
        QTest::mouseClick(shownChild<QWidget>(window, QStringLiteral("addExpenseButton")), Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->depth(), depth + 1);
        QWidget* category = nullptr;
        QTRY_VERIFY((category = shownChild<QWidget>(window, QStringLiteral("oldCategory"))) != nullptr);
        auto* edit = category->findChild<QLineEdit*>();
        QVERIFY(edit);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("Cash"));
        auto* picker = static_cast<PickerCore*>(category);
        QCOMPARE(picker->optionCount(), 0);
        save(window, QStringLiteral("older_form"));
        resize(window, {400, 800});
        QTRY_VERIFY(shownChild<QWidget>(window, QStringLiteral("oldCancel")));
        save(window, QStringLiteral("older_form_small"));
        QTest::mouseClick(shownChild<QWidget>(window, QStringLiteral("oldCancel")), Qt::LeftButton);
        QTRY_COMPARE(app.navigator()->depth(), depth);
        resize(window, {1366, 768});
        leavePage(app);
    }
};

KEMORA_TEST_MAIN(TestExpenseScreens)
}  // namespace tst_expense_screens

#include "tst_expense_screens.moc"
