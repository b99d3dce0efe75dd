// The sales screens in the program's own window, signed in against the stand-in service (started
// here as its own process): the card list, a card's detail with its print dialog and back, the
// all-sales grid filtered by a customer, and the drafts; each at 1366 x 768, 1000 x 768 and
// 700 x 900. Then the speed of a page of 1,000 sales: one reset of the grid, cards built only in view.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/modules/documents/kit/views/document_print_dialogs.h"
#include "app/modules/documents/kit/widgets/line_data_widget.h"
#include "app/modules/sales/all_sales/controllers/all_sales_controller.h"
#include "app/modules/sales/all_sales/views/all_sales_view.h"
#include "app/modules/sales/kit/controllers/draft_sales_controller.h"
#include "app/modules/sales/kit/controllers/sale_detail_controller.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/modules/sales/kit/widgets/sale_card.h"
#include "app/modules/sales/sales/views/sales_view.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/my_app.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/lazy_card_grid.h"
#include "tests/support/bench.h"
#include "tests/support/contrast_check.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <algorithm>

namespace tst_sales_screens {

using kemora::LazyCardGrid;
using kemora::all_sales::AllSalesView;
using kemora::layout::LayoutView;
using kemora::sales_kit::SaleCard;

using namespace kemora;
using namespace kemora::test;

namespace {

QString lineValue(QWidget* root, const QString& label) {
    auto* line = test::shown<documents_kit::LineDataWidget>(root, QStringLiteral("line:") + label);
    return line ? line->value() : QStringLiteral("<none>");
}

// The first size is also the one saveAtEverySize goes back to, so the steps after each series of
// pictures run at 1366 x 768. Changing the order changes the layout those steps click in.
const QList<QSize> kSizes{{1366, 768}, {1000, 768}, {700, 900}};

}  // namespace

// Qt Test runs each private slot as a test function. The first works against the service of the
// base class through m_standin; the second fills the controllers by hand and asks that service for
// nothing.
class TestSalesScreens : public kemora::test::StandinTest {
    Q_OBJECT

    static void save(QWidget* w, const QString& name) { test::saveSettled(w, QStringLiteral("sales_") + name); }
    // Each size, then back to the first.
    static void saveAtEverySize(QWidget* window, const QString& name, const std::function<bool()>& ready) {
        // `ready` is a callback, not a widget pointer, because a new width can bring another
        // layout with other widgets: every poll has to look them up afresh. A check that fails in
        // here returns from this helper only, with the failure recorded for the running test
        // function.
        for (const QSize& size : kSizes) {
            test::resizeTo(window, size);
            QTRY_VERIFY(ready());
            save(window, name);
        }
        test::resizeTo(window, kSizes.first());
        QTRY_VERIFY(ready());
    }

private Q_SLOTS:
    void cardsDetailPrintAllSalesAndDrafts() {
        StandinAuthFixture f(m_standin.base());
        installation::setInvoiceWebUrl(QStringLiteral("https://invoices.example.com"));
        MyApp app;
        // Made before the sign-in so that it hears the toasts of the whole run; the last check of
        // this function reads them.
        ToastRecorder toasts;
        QWidget* window = app.window();
        // The administrator signs in with the demo code.
        showAndSignIn(window, app.navigator(), f.state);
        // The checks inside showAndSignIn return only from that helper, so a failed sign-in has to
        // be asked for here. Without this return the steps below would go on without a signed-in
        // shell.
        if (QTest::currentTestFailed()) return;
        auto* shell = window->findChild<LayoutView*>();
        auto* list = Registry::instance().find<SalesController>();
        QVERIFY(list);

        // "/sales" in the shell: the cards of the current location, newest first.
        shell->navigator()->push(QStringLiteral("/sales"));
        // The assignment sits inside the polled condition: each try looks again, and the pointer
        // of the try that succeeds stays in `cards`.
        LazyCardGrid* cards = nullptr;
        QTRY_VERIFY((cards = test::shown<LazyCardGrid>(window, QStringLiteral("salesCards"))) != nullptr);
        // Size and loading flag are waited for together, since the count alone does not show that
        // the load has ended. The wait is raised to 10 seconds because the data comes from another
        // process.
        QTRY_VERIFY_WITH_TIMEOUT(list->sales.size() == 8 && !list->isLoading(), 10000);  // six and the two repair bills
        QTRY_VERIFY(test::shown<SaleCard>(window) != nullptr);
        auto* first = test::shown<SaleCard>(window);
        QCOMPARE(first->property("saleId").toString(), QStringLiteral("s-12"));
        QCOMPARE(test::shown<QLabel>(first, QStringLiteral("invoiceNo"))->text(), QStringLiteral(" INV-1012"));
        saveAtEverySize(window, QStringLiteral("cards"),
                        [&] { return test::shown<SaleCard>(window) != nullptr && !list->isLoading(); });
        // The more control works: it is drawn in its full ink like its neighbours, not as an off one.
        first = test::shown<SaleCard>(window);
        // `first` was looked up again just above because the resizes may have rebuilt the cards,
        // and the pointer from before them may no longer be on screen.
        QVERIFY(test::shown<QAbstractButton>(first, QStringLiteral("moreButton"))->isEnabled());
        // The print control shows the printer, as on the detail's "Print".
        QCOMPARE(test::shown<IconButtonV2>(first, QStringLiteral("printButton"))->options().icon, IconKind::print);
        // The contrast check covers the whole window, but only findings that name the more button
        // fail the test here; findings on other widgets are passed over.
        for (const test::ContrastFinding& finding : test::contrastFindings(window, grabSettled(window)))
            QVERIFY2(!finding.widget.contains(QLatin1String("moreButton")), qPrintable(finding.line()));

        // A card's view control opens the detail over the shell.
        first = test::shown<SaleCard>(window);
        // The button is searched inside the first card, not in the window, because each card has a
        // control of this name and the detail below must be that of INV-1012.
        QTest::mouseClick(test::shown<QAbstractButton>(first, QStringLiteral("viewButton")), Qt::LeftButton);
        // This is the program's own navigator, not the shell's nested one that "/sales" was pushed
        // on: the detail lies over the shell, and going back later uncovers the cards.
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/sale-detail"));
        auto* detail = Registry::instance().find<SaleDetailController>();
        QVERIFY(detail);
        // The invoice number is optional and has no value until the sale arrives. value_or turns
        // that into an empty string, so the condition is just false on the early polls.
        QTRY_VERIFY_WITH_TIMEOUT(
            detail->sale.value().invoiceNo.value_or(QString()) == QStringLiteral("INV-1012") && !detail->isLoading(),
            10000);
        QTRY_VERIFY(test::shown<DataGrid>(window, QStringLiteral("itemGrid")));
        QCOMPARE(test::shown<DataGrid>(window, QStringLiteral("itemGrid"))->shown()->shownCount(), 1);
        QCOMPARE(lineValue(window, QStringLiteral("Invoice No")), QStringLiteral("INV-1012"));
        QCOMPARE(lineValue(window, QStringLiteral("GST Type")), QStringLiteral("LGST"));
        QVERIFY(test::shown<QWidget>(window, QStringLiteral("taxSummaryTable")));
        QVERIFY(test::shown<QAbstractButton>(window, QStringLiteral("copyInvoiceUrl"))->isEnabled());
        saveAtEverySize(window, QStringLiteral("detail"), [&] {
            return !detail->isLoading() && test::shown<QWidget>(window, QStringLiteral("detailTitle"));
        });
        // The small layout's table mode, then back to the cards of the lines.
        test::resizeTo(window, {700, 900});
        // The button for the table mode is waited for after the resize, since the narrow layout
        // has to be built first. The item grid is then expected back on screen after the click.
        QTRY_VERIFY(test::shown<QAbstractButton>(window, QStringLiteral("tableModeButton")));
        QTest::mouseClick(test::shown<QAbstractButton>(window, QStringLiteral("tableModeButton")), Qt::LeftButton);
        QTRY_VERIFY(test::shown<DataGrid>(window, QStringLiteral("itemGrid")));
        save(window, QStringLiteral("detail_table_mode"));
        // The action sheet: the two exports, a small gap, then the sale's own actions.
        QTest::mouseClick(test::shown<QAbstractButton>(window, QStringLiteral("actionSheetButton")), Qt::LeftButton);
        QWidget* gap = nullptr;
        QTRY_VERIFY((gap = test::shown<QWidget>(window, QStringLiteral("sheetGap"))) != nullptr);
        // findChildren also returns hidden widgets, so the entries are filtered by visibility
        // before their order is judged.
        QList<QAbstractButton*> entries;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>(QStringLiteral("sheetEntry")))
            if (b->isVisible()) entries << b;
        // Gives a widget's upper edge in window coordinates. Entries and gap may have different
        // parents, so their own y() values could not be compared with one another.
        const auto top = [window](QWidget* w) { return w->mapTo(window, QPoint(0, 0)).y(); };
        // findChildren follows the object tree, not the picture. Sorting by the upper edge makes
        // the label list below a check of the order a user sees.
        std::sort(entries.begin(), entries.end(), [&](QWidget* a, QWidget* b) { return top(a) < top(b); });
        QStringList labels;
        for (QAbstractButton* b : entries) labels << b->text();
        QCOMPARE(labels, (QStringList{"Export to PDF", "Export to Excel", "Edit", "Print Invoice", "Sale Return",
                                      "Share PDF", "Delete"}));
        // Index 1 is "Export to Excel" and index 2 is "Edit", so the gap must start between them.
        // Both indexes exist because the comparison above has already required seven entries.
        QVERIFY(top(gap) > top(entries.at(1)) && top(gap) < top(entries.at(2)));
        QVERIFY(app.navigator()->goBack());
        QTRY_VERIFY(!test::shown<QWidget>(window, QStringLiteral("sheetGap")));
        // Undoes the table mode through the controller instead of a click, so the rest of the
        // detail's steps start from mode 0.
        detail->viewMode.set(0);
        test::resizeTo(window, {1366, 768});

        // "Print" opens the print dialog of the sale; closing it comes back to the detail.
        QTRY_VERIFY(test::shown<QAbstractButton>(window, QStringLiteral("printButton")));
        QCOMPARE(test::shown<IconButtonV2>(window, QStringLiteral("printButton"))->options().icon, IconKind::print);
        QTest::mouseClick(test::shown<QAbstractButton>(window, QStringLiteral("printButton")), Qt::LeftButton);
        QTRY_VERIFY(test::shown<documents_kit::TemplateChoiceDialog>(window));
        save(window, QStringLiteral("print_dialog"));
        // "no" is looked up inside the dialog, so a button of the same name elsewhere in the
        // window cannot be the one clicked.
        QTest::mouseClick(test::shown<QAbstractButton>(test::shown<documents_kit::TemplateChoiceDialog>(window),
                                                       QStringLiteral("no")),
                          Qt::LeftButton);
        QTRY_VERIFY(!test::shown<documents_kit::TemplateChoiceDialog>(window));
        QCOMPARE(app.navigator()->currentName(), QStringLiteral("/sale-detail"));
        // Back to the shell and its cards.
        QVERIFY(app.navigator()->goBack());
        // names() is compared as a whole list: "/layout" alone proves that no route was left above
        // the shell, which currentName() could not show for the routes below the top one.
        QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});
        QTRY_VERIFY(test::shown<SaleCard>(window));

        // All sales, filtered by a customer from the panel.
        fire(app.navigator()->pushNamed(QStringLiteral("/all-sales")));
        // The controller is looked up directly after the push, without waiting, so opening the
        // route has to register it at once; only its data is waited for.
        auto* grid = Registry::instance().find<AllSalesController>();
        QVERIFY(grid);
        // isWaiting is a flag apart from isLoading, and both must be down before the rows count as
        // settled. The eight rows are the same number the card list had.
        QTRY_VERIFY_WITH_TIMEOUT(grid->sales.size() == 8 && !grid->isLoading() && !grid->isWaiting(), 10000);
        QTRY_VERIFY(test::shown<ListGrid>(window, QStringLiteral("salesGrid")));
        saveAtEverySize(window, QStringLiteral("all_sales"),
                        [&] { return test::shown<ListGrid>(window, QStringLiteral("salesGrid")) != nullptr; });
        QTest::mouseClick(test::shown<QAbstractButton>(window, QStringLiteral("filterButton")), Qt::LeftButton);
        QTRY_VERIFY(test::shown<FilterSideDialogueWrapper>(window));
        // The customer as the picker sets it on a choice (the account search is the picker's own test).
        grid->customerInputController.setText(QStringLiteral("Anil Kumar"));
        // The picker fills two fields: the shown name, set above, and the id, set here. Setting
        // only one of them would leave the panel in a state that a choice does not produce.
        grid->customerController.setText(QStringLiteral("c-1"));
        save(window, QStringLiteral("all_sales_filter"));
        auto* apply = test::shown<FilterButton>(test::shown<FilterSideDialogueWrapper>(window));
        QVERIFY(apply);
        QTest::mouseClick(apply, Qt::LeftButton);
        QTRY_VERIFY(!test::shown<FilterSideDialogueWrapper>(window));
        // The unfiltered page had eight rows, so a count of three cannot be met by the old rows
        // while the filtered answer is still on its way.
        QTRY_VERIFY_WITH_TIMEOUT(!grid->isWaiting() && !grid->isLoading() && grid->sales.size() == 3, 10000);
        for (const SaleModel& s : grid->sales)
            QCOMPARE(s.customer->name.value_or(QString()), QStringLiteral("Anil Kumar"));
        save(window, QStringLiteral("all_sales_by_customer"));
        // The panel opens again on the conditions in force.
        QTest::mouseClick(test::shown<QAbstractButton>(window, QStringLiteral("filterButton")), Qt::LeftButton);
        QTRY_VERIFY(test::shown<FilterSideDialogueWrapper>(window));
        // With only a customer chosen, the filter type must still read "Sales" in the reopened
        // panel.
        QCOMPARE(test::shown<CustomDropDownList>(window, QStringLiteral("filterType"))->value(),
                 QStringLiteral("Sales"));
        // The first step back closes only the panel; the second, below, leaves "/all-sales" for
        // the shell.
        QVERIFY(app.navigator()->goBack());
        QTRY_VERIFY(!test::shown<FilterSideDialogueWrapper>(window));
        QVERIFY(app.navigator()->goBack());
        QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});

        // The drafts of the current location.
        shell->navigator()->push(QStringLiteral("/draft-sales"));
        // Unlike the lookups above this one is polled with findIfRegistered, as the controller may
        // not be registered yet when the push returns.
        DraftSalesController* drafts = nullptr;
        QTRY_VERIFY((drafts = Registry::instance().findIfRegistered<DraftSalesController>()) != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(drafts->sales.size() == 2 && !drafts->isLoading(), 10000);
        saveAtEverySize(window, QStringLiteral("drafts"), [&] { return test::shown<SaleCard>(window) != nullptr; });
        // On failure every recorded toast is printed, one to a line, not only the one searched
        // for.
        QVERIFY2(!toasts.messages().contains(QStringLiteral("Something is wrong")),
                 qPrintable(toasts.messages().join('\n')));
    }

    // A page of 1,000 sales: the grid takes it in one reset; the card list builds only the cards in view.
    void thousandSales() {
        AuthFixture f;
        LocationModel here;
        here.id = QStringLiteral("l-kochi");
        f.state->selectedLocation.set(here);
        QList<SaleModel> page;
        for (int i = 0; i < 1000; ++i) {
            SaleModel s;
            s.id = QStringLiteral("s-%1").arg(i);
            s.invoiceNo = QStringLiteral("INV-%1").arg(i);
            s.finalTotal = 100 + i;
            // Odd sales are paid with nothing due, even ones unpaid with 10 due: sale 0 totals 100
            // with 10 due, sale 1 totals 101 with 0 due. Both states therefore occur all through
            // the page.
            s.isPaid = i % 2;
            s.dueAmount = i % 2 ? 0 : 10;
            s.gstType = QStringLiteral("LGST");
            page << s;
        }
        auto* c = new AllSalesController(this);
        // The columns are set by hand, and before the table is made, because the controller is
        // used here without its screen.
        c->stateManager.tableColumns = allSalesColumns();
        QWidget host;
        host.resize(1366, 768);
        auto* table = new all_sales::SalesTable(c, &host);
        table->resize(1366, 700);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The spy below needs the grid's model, so the grid must exist before the measurement is
        // set up.
        QTRY_VERIFY(table->grid());
        QSignalSpy resets(table->grid()->model(), &QAbstractItemModel::modelReset);
        QElapsedTimer clock;
        clock.start();
        // The spy is already listening and no event loop runs between this call and the count, so
        // the one reset must happen inside assign. That is also why the time taken here includes
        // the grid's own work.
        c->sales.assign(page);
        const double gridMs = double(clock.nsecsElapsed()) / 1e6;
        QCOMPARE(resets.size(), 1);
        QCOMPARE(table->grid()->model()->rowCount(), 1000);
        KEMORA_BENCH_ROW("all-sales: 1,000 sales into the 29-column grid", gridMs, 250, "ms");

        // The controller is registered and filled before the screen is made. The clock restarts
        // after that, so the time covers building and first showing the screen, not filling the
        // list.
        auto* list = Registry::instance().putPermanent<SalesController>();
        list->sales.assign(page);
        QWidget cardsHost;
        cardsHost.resize(1366, 768);
        clock.restart();
        auto* screen = new sales::SalesLargeScreen(3, false, &cardsHost);
        screen->resize(1366, 768);
        cardsHost.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cardsHost));
        // Read before the poll below, so that poll's waiting is not counted; the wait for the
        // window to be exposed is.
        const double cardsMs = double(clock.nsecsElapsed()) / 1e6;
        QTRY_VERIFY(!screen->cards()->builtIndexes().isEmpty());
        const int built = int(screen->cards()->builtIndexes().size());
        // Fewer than 40 of the 1,000 cards may exist. The poll above has already ruled out zero,
        // which would pass this limit without a card being built.
        QVERIFY2(built < 40, qPrintable(QString::number(built)));
        KEMORA_BENCH_ROW("sales cards: 1,000 sales, cards built", built, 40, "cards");
        KEMORA_BENCH_ROW("sales cards: 1,000 sales, first show", cardsMs, 500, "ms");
        Registry::instance().reset();
    }
};

KEMORA_TEST_MAIN(TestSalesScreens)
}  // namespace tst_sales_screens
#include "tst_sales_screens.moc"
