// The account statements in the program's own window, signed in against the stand-in service: a
// sale saved in the demo moves its customer's group and the sales accounts of the trial balance,
// opened from the reports menu; "Expanded View" lists the accounts at once; its filter panel, without
// locations, loads again; "Print PDF" shows the preview. PNGs of each screen at 1366 x 768 and 700 x 900.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/data/api/services/master_services.h"
#include "app/data/api/services/pos_services.h"
#include "app/data/api/services/reports_services.h"
#include "app/data/api/services/services_common.h"
#include "app/helpers/export/export_helper.h"
#include "app/helpers/export/statement_export.h"
#include "app/modules/reports/gstr1_report/controllers/gstr1_report_controller.h"
#include "app/modules/reports/gstr3b_report/controllers/gstr3b_report_controller.h"
#include "app/modules/reports/hsn_wise_report/controllers/hsn_wise_report_controller.h"
#include "app/modules/reports/hsn_wise_summary_sales_report/controllers/hsn_wise_summary_sales_report_controller.h"
#include "app/modules/reports/sales_tax_report/controllers/sales_tax_report_controller.h"
#include "app/modules/statements/balance_sheet/controllers/balance_sheet_controller.h"
#include "app/modules/statements/profit_loss_2/controllers/profit_loss_2_controller.h"
#include "app/modules/statements/trial_balance/controllers/trial_balance_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/my_app.h"
#include "app/session/ui/navigation_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/pdf_preview_common.h"
#include "app/widgets/statement_table.h"
#include "tests/app/helpers/export/exceljs_peer.h"
#include "tests/support/coro.h"
#include "tests/support/report_menu.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>

namespace tst_statement_screens {

using namespace kemora;
using namespace kemora::test;

namespace {

// A sale put straight into the demo as written here (not through a form's record), as the server
// keeps it.
std::optional<SaleModel> seededSale(const QJsonObject& sale) {
    // The call blocks until the service has answered, so a report loaded afterwards can count the
    // sale. Callers check both the result and its id before they rely on it.
    const ApiAnswer answer = test::await(ApiReq::post("sale", QJsonDocument(sale).toJson()));
    return services::modelFromData<SaleModel>(answer);
}

// The index of the first row of `table` whose cell `column` is `name`, or -1.
qsizetype rowNamed(const StatementTable* table, const QString& name, int column = 1) {
    // Compares the whole cell text, and the first match wins. A row too short to have the column
    // reads as empty text and so never matches a real name. Callers mostly ask for an index above
    // 0, which rules out both the -1 of a missing name and the heading in row 0.
    for (qsizetype i = 0; i < table->rows().size(); ++i)
        if (table->rowTexts(i).value(column) == name) return i;
    return -1;
}

// The demo's documents of December (`kind`: "Sales" or "All") as the service reports them.
auto demoDocuments(const QString& kind) {
    // The dates are the same as those the tests set in the filter panels. The two must change
    // together, because the grids' row counts and footers are compared with what this answer
    // holds.
    return test::await(ReportsServices::getSalesReports(
        {.from = QStringLiteral("01-12-2026"), .to = QStringLiteral("16-12-2026"), .type = kind}));
}

}  // namespace

// Drives the whole program as a user would: each test signs in, opens a report, waits for its
// controller to finish loading, and compares the table or grid with what the service answers for
// the same question. The static helpers hold the steps the tests share, namely opening a report,
// filtering, printing and checking the small layout. A failed check inside a helper returns from
// that helper only, so a test looks at currentTestFailed() after the call and stops there itself.
// Sizes matter too: the tests begin in the large layout, and one that shrinks the window sets it
// back to 1366 x 768 before going on.
class TestStatementScreens : public kemora::test::StandinTest {
    Q_OBJECT

    static void save(QWidget* w, const QString& name) { saveSettledAs(w, QStringLiteral("statements_") + name); }

    // "Print PDF": the preview of `documentName` (saved as `png`), then back on `route`.
    static void checkPrintPreview(QWidget* window, Navigator* nav, const QString& documentName, const QString& png,
                                  const QString& route) {
        // Needs the report's large layout on screen, with its print button visible. On success the
        // program is back on the same report, so the caller can go on with the widgets it already
        // holds.
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("printButton")), Qt::LeftButton);
        PdfPreviewCommon* preview = nullptr;
        // The assignment sits inside the polled condition, so the lookup is repeated until the
        // preview is there and the pointer is then ready for use.
        QTRY_VERIFY((preview = test::shown<PdfPreviewCommon>(window)) != nullptr);
        // Waits for a rendered page as well as a counted one, otherwise the picture could be taken
        // of a preview that is still blank.
        QTRY_VERIFY(preview->pageCount() >= 1 && preview->renderedPages() >= 1);
        QCOMPARE(preview->documentName(), documentName);
        save(window, png);
        nav->back();
        QTRY_COMPARE(nav->currentName(), route);
    }

    // The reports menu's `tile`, then its report `route`; `c` is the report's controller.
    template <class Report>
    static void openReport(QWidget* window, Navigator* nav, const QString& tile, const QString& route, Report*& c) {
        // The controller is looked up only once the route is the current one, as it belongs to the
        // opened page. If a check fails before that, `c` keeps the caller's null, so the caller
        // must test for failure before using it.
        test::openReportTile(window, tile, route);
        QTRY_COMPARE(nav->currentName(), route);
        c = Registry::instance().find<Report>();
        QVERIFY(c);
    }

    // The filter panel: the demo's December as the period, then "Filter".
    template <class Report>
    static void filterDemoPeriod(QWidget* window, Report* c) {
        // The period is put straight into the controller, without working the picker, but the
        // panel has to be open first because its "Filter" button is what applies the period. The
        // picker's disappearance shows only that the panel has closed. The load may still be
        // running, so callers wait for the controller or for the row count themselves.
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("filterButton")), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("periodPicker")));
        c->setPeriod(QStringLiteral("01-12-2026"), QStringLiteral("16-12-2026"));
        QTest::mouseClick(test::shown<FilterButton>(window), Qt::LeftButton);
        QTRY_VERIFY(!test::shown<QWidget>(window, QStringLiteral("periodPicker")));
    }

    // At 700 x 900 the small layout `view`, its grid of `rows` rows, saved as `png`.
    static void checkSmallGrid(QWidget* window, const QString& view, int rows, const QString& png) {
        // Leaves the window at 700 x 900 when it returns, so that callers can go on testing the
        // small layout; they set the large size back themselves.
        window->resize(700, 900);
        QTRY_VERIFY(test::shown<QWidget>(window, view));
        // The grid is looked up after the small layout has appeared, so the rows counted are those
        // of the grid now visible and not those of a pointer taken in the large layout.
        DataGrid* grid = nullptr;
        QTRY_VERIFY((grid = test::shown<DataGrid>(window)) != nullptr);
        QTRY_COMPARE(grid->shown()->rowCount(), rows);
        save(window, png);
    }

    // At 700 x 900 the small layout `view` with `section` closed and `alsoShown` (an `Also`) beside
    // it, saved as `png` + "_700x900"; its header opens `table` (`png` + "_open_700x900"); back at
    // 1366 x 768, `largeView`.
    template <class Also>
    static void checkSmallSections(QWidget* window, const QString& view, const QString& section,
                                   const QString& alsoShown, const QString& table, const QString& png,
                                   const QString& largeView) {
        // Leaves the window large again, unlike checkSmallGrid(). `Also` is a type of its own
        // because the neighbour differs: the balance sheet has a second expansion tile there, the
        // profit and loss a plain profit box.
        window->resize(700, 900);
        QTRY_VERIFY(test::shown<QWidget>(window, view));
        auto* tile = test::shown<CustomExpansionTile>(window, section);
        // The closed state is checked before the header is clicked, since the table appearing
        // afterwards proves something only if the section was closed to begin with.
        QVERIFY(tile && !tile->isExpanded());
        QVERIFY(test::shown<Also>(window, alsoShown));
        save(window, png + QStringLiteral("_700x900"));
        QTest::mouseClick(tile->header(), Qt::LeftButton);
        QTRY_VERIFY(test::shown<StatementTable>(window, table));
        save(window, png + QStringLiteral("_open_700x900"));
        window->resize(1366, 768);
        QTRY_VERIFY(test::shown<QWidget>(window, largeView));
    }

private Q_SLOTS:
    void trialBalanceOfWhatWasBooked() {
        // Signing in runs checks of its own, and a failure there does not leave this function.
        // Without the test on the next line, the window and navigator would be used after a failed
        // sign-in.
        SignedInProgram s(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = s.window;
        Navigator* nav = s.nav;

        // What the demo's books say before: the sales accounts' credit and Asha Traders' debit.
        const auto before = test::await(ReportsServices::getTrialBalance());
        QVERIFY(before);
        // Both stay 0 when the group or the account is missing or has no balance, and the expected
        // amount is then the new sale alone. Measuring first lets the test check growth, so the
        // demo's own figures may change without breaking it.
        double salesBefore = 0, ashaBefore = 0;
        for (const TrialBalanceModel& g : *before) {
            if (g.groupName == QStringLiteral("Sales Accounts")) salesBefore = g.creditBalance.value_or(0);
            for (const auto& a : g.subItems)
                if (a.name == QStringLiteral("Asha Traders")) ashaBefore = a.debitBalance.value_or(0);
        }
        // A sale of 1500 to Asha Traders saved in the demo.
        const QString location = s.f.state->selectedLocation.value().id.value_or(QString());
        // The amounts have to agree with each other: 2 units at 750 make the final total of 1500.
        // The sale is booked in the location the program is signed in to, which matters further
        // down where another location is asked for.
        const QJsonObject sale{
            {"customer", QJsonObject{{"_id", "ac-asha"}, {"name", "Asha Traders"}}},
            {"location", location},
            {"finalTotal", 1500},
            {"isSaleReturn", false},
            {"saleDate", QDateTime::currentDateTime().toString(Qt::ISODate)},
            {"itemLines", QJsonArray{QJsonObject{{"product", QJsonObject{{"_id", "p-tea"}, {"name", "Masala Tea"}}},
                                                 {"quantity", 2},
                                                 {"unit_price_inc_tax", 750}}}}};
        // Saved before the report is opened, so that the report's first load already includes it.
        const auto saved = seededSale(sale);
        QVERIFY(saved && saved->id);

        TrialBalanceController* c = nullptr;
        openReport(window, nav, QStringLiteral("Accounts"), QStringLiteral("/trial-balance"), c);
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(!c->isLoading.value() && !c->trialBalanceGroups.isEmpty());
        StatementTable* table = nullptr;
        QTRY_VERIFY((table = test::shown<StatementTable>(window, QStringLiteral("trialBalanceTable"))) != nullptr);
        // The sale stands on the credit side of the sales accounts; Asha Traders' debit grew by it.
        const qsizetype sales = rowNamed(table, QStringLiteral("Sales Accounts"));
        // Row 0 is the heading, so a real group stands at 1 or later.
        QVERIFY(sales > 0);
        // Column 2 holds the debit and column 3 the credit. The expected number goes through the
        // statement's own formatter, so two texts are compared and no rounding has to be allowed
        // for.
        QCOMPARE(table->rowTexts(sales).value(3), statementAmount(salesBefore + 1500, false));
        // While the view is collapsed only groups are listed, so the customer's account must not
        // be found yet.
        QCOMPARE(rowNamed(table, QStringLiteral("Asha Traders")), -1);
        const qsizetype groupsShown = table->rows().size();
        // One heading row and one total row are added to the groups: 5 groups would give 7 rows,
        // with "Total" at index 6.
        QCOMPARE(groupsShown, c->trialBalanceGroups.size() + 2);
        const QStringList totals = table->rowTexts(groupsShown - 1);
        QCOMPARE(totals.value(1), QStringLiteral("Total"));
        QCOMPARE(totals.value(2), statementAmount(c->totalDebitValue(), false));
        save(window, QStringLiteral("trial_balance_1366x768"));

        // "Expanded View": the accounts under their groups at once, numbered "n - m".
        auto* expanded = test::shown<CustomToggleButtonV2>(window, QStringLiteral("expandedViewToggle"));
        QVERIFY(expanded);
        expanded->switchControl()->click();
        // The same table is filled again with more rows, so the pointer taken above stays in use.
        QTRY_VERIFY(table->rows().size() > groupsShown);
        // Checked at once and without polling: expanding works from the groups already loaded and
        // must not start another request.
        QVERIFY(!c->isLoading.value());
        const qsizetype asha = rowNamed(table, QStringLiteral("Asha Traders"));
        QVERIFY(asha > 0);
        QVERIFY(table->rowTexts(asha).value(0).contains(QStringLiteral(" - ")));
        // The customer owes the whole sale, so the same 1500 that went to the credit of the sales
        // accounts is added to this debit.
        QCOMPARE(table->rowTexts(asha).value(2), statementAmount(ashaBefore + 1500, false));
        save(window, QStringLiteral("trial_balance_expanded_1366x768"));

        // "Print PDF": the preview of the statement.
        checkPrintPreview(window, nav, QStringLiteral("#Trial Balance"), QStringLiteral("trial_balance_print_1366x768"),
                          QStringLiteral("/trial-balance"));
        if (QTest::currentTestFailed()) return;

        // The filter panel: "Locations" over its button, no chips while none is ticked. "Filter" with
        // none ticked loads the whole statement again, so a second sale saved meanwhile shows;
        // "Reset" only closes the panel.
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("filterButton")), Qt::LeftButton);
        FilterSideDialogueWrapper* panel = nullptr;
        QTRY_VERIFY((panel = test::shown<FilterSideDialogueWrapper>(window)) != nullptr);
        QTRY_VERIFY(test::shown<QWidget>(panel, QStringLiteral("locationsButton")));
        QVERIFY(test::shown<QWidget>(panel, QStringLiteral("locationChips")));
        QVERIFY(panel->findChildren<QLabel*>(QStringLiteral("locationChip")).isEmpty());
        // Several form titles share one object name and some may be hidden, so each is examined
        // and one visible label with the right text is enough.
        QVERIFY([&] {
            for (const QLabel* label : panel->findChildren<QLabel*>(QStringLiteral("formTitle")))
                if (label->isVisible() && label->text() == QStringLiteral("Locations:")) return true;
            return false;
        }());
        save(window, QStringLiteral("trial_balance_filter_1366x768"));
        // A copy of the first sale, with the same customer, location and date. Inserting under an
        // existing key replaces its value, so only the total and the lines differ: 1 unit at 500.
        QJsonObject second = sale;
        second.insert(QStringLiteral("finalTotal"), 500);
        second.insert(QStringLiteral("itemLines"),
                      QJsonArray{QJsonObject{{"product", QJsonObject{{"_id", "p-tea"}, {"name", "Masala Tea"}}},
                                             {"quantity", 1},
                                             {"unit_price_inc_tax", 500}}});
        const auto savedSecond = seededSale(second);
        QVERIFY(savedSecond && savedSecond->id);
        // The table still shows the old amount although the second sale is saved. This makes the
        // later change proof that "Filter" loaded the statement again.
        QCOMPARE(table->rowTexts(rowNamed(table, QStringLiteral("Sales Accounts"))).value(3),
                 statementAmount(salesBefore + 1500, false));
        QTest::mouseClick(panel->findChild<FilterButton*>(), Qt::LeftButton);
        // The panel closes first and the new figures follow, so the amount is polled for
        // separately. It is now 1500 plus 500, or 2000 above the start.
        QTRY_VERIFY(!test::shown<FilterSideDialogueWrapper>(window));
        QTRY_COMPARE(table->rowTexts(rowNamed(table, QStringLiteral("Sales Accounts"))).value(3),
                     statementAmount(salesBefore + 2000, false));
        QTRY_VERIFY(!c->isLoading.value());
        // Keeps the text of every row, taken once loading has ended, so that any change "Reset"
        // might make to the table would show.
        const QList<QStringList> shownBeforeReset = [&] {
            QList<QStringList> rows;
            for (qsizetype i = 0; i < table->rows().size(); ++i) rows << table->rowTexts(i);
            return rows;
        }();
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("filterButton")), Qt::LeftButton);
        QTRY_VERIFY((panel = test::shown<FilterSideDialogueWrapper>(window)) != nullptr);
        QTest::mouseClick(panel->findChild<ResetButton*>(), Qt::LeftButton);
        QTRY_VERIFY(!test::shown<FilterSideDialogueWrapper>(window));
        QCOMPARE(nav->currentName(), QStringLiteral("/trial-balance"));
        // Asked directly after the panel has gone, without waiting: here "Reset" must not start a
        // load. The sales ledger's "Reset" further down does the opposite.
        QVERIFY(!c->isLoading.value());
        for (qsizetype i = 0; i < table->rows().size(); ++i) QCOMPARE(table->rowTexts(i), shownBeforeReset.value(i));
        // The loop above runs over the rows the table has now, so it would not notice rows missing
        // at the end; comparing the counts covers that.
        QCOMPARE(table->rows().size(), shownBeforeReset.size());

        // A location other than the one both sales were made in, ticked: its chip, and "Filter" asks
        // for that location's books only, without the two sales.
        const QString hereName = s.f.state->selectedLocation.value().name.value_or(QString());
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("filterButton")), Qt::LeftButton);
        QTRY_VERIFY((panel = test::shown<FilterSideDialogueWrapper>(window)) != nullptr);
        QTRY_VERIFY(test::shown<QWidget>(panel, QStringLiteral("locationsButton")));
        QTest::mouseClick(test::shown<QWidget>(panel, QStringLiteral("locationsButton")), Qt::LeftButton);
        QCheckBox* other = nullptr;
        // Hidden tick boxes are passed over, and so is the one named after the current location.
        // The loop does not stop at a match, so with several other locations the last one is
        // taken.
        QTRY_VERIFY([&] {
            for (QCheckBox* b : window->findChildren<QCheckBox*>(QStringLiteral("tickBox")))
                if (b->isVisible() && b->text() != hereName) other = b;
            return other != nullptr;
        }());
        const QString otherName = other->text();
        // The click goes to the row around the tick box, not to the box itself.
        QTest::mouseClick(other->parentWidget(), Qt::LeftButton);
        // The choice reaches the controller with the tick, before the list is submitted. The count
        // is 1 because this statement starts with no location ticked; the balance sheet starts
        // with one already chosen.
        QTRY_COMPARE(c->selectedLocations.size(), 1);
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("tickSubmit")), Qt::LeftButton);
        QTRY_VERIFY(!test::shown<QWidget>(window, QStringLiteral("tickSubmit")));
        QLabel* chip = nullptr;
        QTRY_VERIFY((chip = test::shown<QLabel>(panel, QStringLiteral("locationChip"))) != nullptr);
        QCOMPARE(chip->text(), otherName);
        save(window, QStringLiteral("trial_balance_filter_location_1366x768"));
        // Puts the same question to the service directly, so the expected amount is whatever the
        // books of that location hold and no figure is fixed here.
        QueryParams onlyOther;
        onlyOther.add(QStringLiteral("location"), c->selectedLocations.at(0).value.toString());
        const auto expected = test::await(ReportsServices::getTrialBalance(onlyOther));
        QVERIFY(expected);
        double otherSales = 0;
        for (const TrialBalanceModel& g : *expected)
            if (g.groupName == QStringLiteral("Sales Accounts")) otherSales = g.creditBalance.value_or(0);
        // The other location must have a different amount from the one on screen. Were they equal,
        // the comparison below would pass even if the filter had no effect.
        QVERIFY(qAbs(otherSales - (salesBefore + 2000)) > 0.001);
        QTest::mouseClick(panel->findChild<FilterButton*>(), Qt::LeftButton);
        QTRY_VERIFY(!test::shown<FilterSideDialogueWrapper>(window));
        // Called again on each poll, so the row is looked up afresh while the statement reloads. A
        // moment without the row gives empty text and the polling goes on.
        const auto salesShown = [&] {
            const qsizetype row = rowNamed(table, QStringLiteral("Sales Accounts"));
            return row < 0 ? QString() : table->rowTexts(row).value(3);
        };
        QTRY_COMPARE(salesShown(), statementAmount(otherSales, false));

        window->resize(700, 900);
        // This statement keeps its table when the window shrinks, so the same pointer is checked
        // for being visible and for fitting the narrower width.
        QTRY_VERIFY(table->isVisible() && table->width() < 700);
        save(window, QStringLiteral("trial_balance_700x900"));
        window->resize(1366, 768);
        nav->back();
    }

    // The balance sheet of the current location, then of it and a second one chosen in the filter
    // panel; "Print PDF" shows the preview; the small layout's closed sections.
    void balanceSheetWithASecondLocation() {
        SignedInProgram s(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = s.window;
        Navigator* nav = s.nav;

        BalanceSheetController* c = nullptr;
        openReport(window, nav, QStringLiteral("Accounts"), QStringLiteral("/balance-sheet"), c);
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(!c->isLoading.value() && !c->balanceSheetGroups.isEmpty());
        // The balance sheet opens with the current location already selected. Its id is kept to
        // check later that adding a second one leaves it in first place.
        QCOMPARE(c->selectedLocations.size(), 1);
        const QString here = c->selectedLocations.at(0).value.toString();
        StatementTable* liabilities = nullptr;
        StatementTable* assets = nullptr;
        QTRY_VERIFY((liabilities = test::shown<StatementTable>(window, QStringLiteral("LiabilitiesTable"))) != nullptr);
        // Looked up once without polling, because the two tables are expected on screen together.
        QVERIFY((assets = test::shown<StatementTable>(window, QStringLiteral("AssetsTable"))) != nullptr);
        QCOMPARE(liabilities->rowTexts(0).value(0), QStringLiteral("Liabilities"));
        QCOMPARE(assets->rowTexts(0).value(0), QStringLiteral("Assets"));
        // The last row is the total. These tables have no number column, so names stand in column
        // 0 and amounts in column 1, which is why rowNamed() is given 0 below.
        QCOMPARE(assets->rowTexts(assets->rows().size() - 1).value(1), statementAmount(c->totalDebitValue(), false));
        QVERIFY(rowNamed(assets, QStringLiteral("Bank Accounts"), 0) > 0);
        QVERIFY(rowNamed(liabilities, QStringLiteral("Loans"), 0) > 0);
        save(window, QStringLiteral("balance_sheet_1366x768"));

        // A second location in the panel, then "Filter".
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("filterButton")), Qt::LeftButton);
        QWidget* pick = nullptr;
        QTRY_VERIFY((pick = test::shown<QWidget>(window, QStringLiteral("locationsButton"))) != nullptr);
        QTest::mouseClick(pick, Qt::LeftButton);
        QCheckBox* second = nullptr;
        // The current location is already ticked, so a visible box without a tick is some other
        // location. The last such box is used, and its name is noted for the check of the chips.
        QTRY_VERIFY([&] {
            for (QCheckBox* b : window->findChildren<QCheckBox*>(QStringLiteral("tickBox")))
                if (b->isVisible() && !b->isChecked()) second = b;
            return second != nullptr;
        }());
        const QString secondName = second->text();
        QTest::mouseClick(second->parentWidget(), Qt::LeftButton);
        QTRY_COMPARE(c->selectedLocations.size(), 2);
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("tickSubmit")), Qt::LeftButton);
        QTRY_VERIFY(!test::shown<QWidget>(window, QStringLiteral("tickSubmit")));
        // One chip per ticked location, on the table-header colour.
        QWidget* chips = nullptr;
        QTRY_VERIFY((chips = test::shown<QWidget>(window, QStringLiteral("locationChips"))) != nullptr);
        QStringList chipNames;
        QTRY_VERIFY([&] {
            // The list is emptied on every poll. Without that, names would pile up: one chip seen
            // on the first try and two on the next would make three, and the wanted count of 2
            // would be missed.
            chipNames.clear();
            for (const QLabel* chip : chips->findChildren<QLabel*>(QStringLiteral("locationChipsChip")))
                if (chip->isVisible()) chipNames << chip->text();
            return chipNames.size() == 2;
        }());
        QVERIFY(chipNames.contains(secondName));
        save(window, QStringLiteral("balance_sheet_filter_1366x768"));
        FilterButton* apply = test::shown<FilterButton>(window);
        QVERIFY(apply);
        QTest::mouseClick(apply, Qt::LeftButton);
        // The locations button belongs to the panel, so its disappearance means the panel has
        // closed. Loading is waited for separately.
        QTRY_VERIFY(!test::shown<QWidget>(window, QStringLiteral("locationsButton")));
        QTRY_VERIFY(!c->isLoading.value());
        QCOMPARE(c->selectedLocations.at(0).value.toString(), here);
        // The ids go to the service in one parameter, joined by a comma in the order they were
        // chosen: the current location first, then the added one.
        QCOMPARE(c->reportQuery().value(QStringLiteral("location")),
                 here + QLatin1Char(',') + c->selectedLocations.at(1).value.toString());

        // "Print PDF": the preview.
        checkPrintPreview(window, nav, QStringLiteral("#Balance Sheet"), QStringLiteral("balance_sheet_print_1366x768"),
                          QStringLiteral("/balance-sheet"));
        if (QTest::currentTestFailed()) return;

        // The small layout: the two sections, closed; opened, the Liabilities table.
        checkSmallSections<CustomExpansionTile>(window, QStringLiteral("BalanceSheetSmallScreenView"),
                                                QStringLiteral("liabilitiesSection"), QStringLiteral("assetsSection"),
                                                QStringLiteral("LiabilitiesTable"), QStringLiteral("balance_sheet"),
                                                QStringLiteral("BalanceSheetLargeScreenView"));
        if (QTest::currentTestFailed()) return;
        nav->back();
    }

    // The profit and loss of the financial year: a rent payment saved in the demo stands among the
    // expenses; its name opens the rent account's ledger; "Print PDF" shows the preview; the small
    // layout's closed sections and profit boxes.
    void profitLossOfTheYear() {
        SignedInProgram s(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = s.window;
        Navigator* nav = s.nav;

        const QString location = s.f.state->selectedLocation.value().id.value_or(QString());
        // Money moves from cash to the rent account, which is what places the 4500 among the
        // expenses. The location is the signed-in one, and the date is now, within the year the
        // report opens on.
        const QJsonObject payment{
            {"date", QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
            {"location", location},
            {"transactionLines", QJsonArray{QJsonObject{{"from", QJsonObject{{"_id", "a-cash"}, {"name", "Cash"}}},
                                                        {"to", QJsonObject{{"_id", "ac-rent"}, {"name", "Shop Rent"}}},
                                                        {"amount", 4500}}}}};
        // Unlike the seeded sales, this goes through the voucher model and the service call. It
        // must be answered before the report is opened, as nothing loads the report again
        // afterwards.
        QVERIFY(test::await(MasterServices::postPaymentVoucher(VoucherModel::fromJson(payment))));

        ProfitLoss2Controller* c = nullptr;
        openReport(window, nav, QStringLiteral("Accounts"), QStringLiteral("/profit-loss-2"), c);
        if (QTest::currentTestFailed()) return;
        // The page fills in the start of its period on opening, so this is checked without waiting
        // for the figures.
        QVERIFY(!c->fromDateController.text.value().isEmpty());
        QTRY_VERIFY(!c->isLoading.value() && c->profitLossData.value().expenses);
        StatementTable* expenses = nullptr;
        QTRY_VERIFY((expenses = test::shown<StatementTable>(window, QStringLiteral("ExpensesTable"))) != nullptr);
        const qsizetype rent = rowNamed(expenses, QStringLiteral("Shop Rent"), 0);
        // Row 0 is the heading and row 1 the total of the expenses, so a single account can stand
        // no higher than row 2.
        QVERIFY(rent > 1);
        // The payment saved here and the demo's own rent payment of 1,500 (its voucher VO-0001).
        QCOMPARE(expenses->rowTexts(rent).value(1), QStringLiteral("6000.00"));
        QCOMPARE(expenses->rowTexts(1).value(0), QStringLiteral("Total Expenses"));
        auto* net = test::shown<QLabel>(window, QStringLiteral("netProfitAmount"));
        QVERIFY(net);
        QCOMPARE(net->text(), statementAmount(c->netProfit(), false));
        save(window, QStringLiteral("profit_loss_1366x768"));

        // The rent line opens the rent account's ledger, with its name and balances of 0.
        const QRect cell = expenses->cellRect(rent, 0);
        expenses->window()->activateWindow();
        QTest::mouseClick(expenses, Qt::LeftButton, {}, cell.center());
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/ledger"));
        // The ledger receives the account as the first of its route arguments, in JSON form.
        const QJsonObject account = nav->currentArguments().toList().value(0).toJsonObject();
        QCOMPARE(account.value("_id").toString(), QStringLiteral("ac-rent"));
        QCOMPARE(account.value("name").toString(), QStringLiteral("Shop Rent"));
        // The fallback of -1 keeps a missing balance from passing as 0: an absent key would read
        // as -1 and fail.
        QCOMPARE(account.value("balance").toDouble(-1), 0.0);
        QCOMPARE(account.value("openingBalance").toDouble(-1), 0.0);
        nav->back();
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/profit-loss-2"));

        checkPrintPreview(window, nav, QStringLiteral("#Profit and Loss V2"),
                          QStringLiteral("profit_loss_print_1366x768"), QStringLiteral("/profit-loss-2"));
        if (QTest::currentTestFailed()) return;

        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("filterButton")), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("profitLossPeriod")));
        auto* period = test::shown<QLabel>(window, QStringLiteral("periodLine"));
        // The panel's period line must contain the same start date the controller holds, which
        // ties the text shown to the value used for loading.
        QVERIFY(period && period->text().contains(c->fromDateController.text.value()));
        save(window, QStringLiteral("profit_loss_filter_1366x768"));
        // The panel lies on the navigator like a page, so going back closes it without applying
        // anything, and the report stays open for the small layout's check.
        nav->back();
        QTRY_VERIFY(!test::shown<QWidget>(window, QStringLiteral("profitLossPeriod")));

        // The neighbour is looked up as a plain QWidget because the gross profit is a box and not
        // an expansion tile.
        checkSmallSections<QWidget>(window, QStringLiteral("ProfitLoss2MobileView"),
                                    QStringLiteral("ExpensesTableSection"), QStringLiteral("grossProfit"),
                                    QStringLiteral("ExpensesTable"), QStringLiteral("profit_loss"),
                                    QStringLiteral("ProfitLoss2LargeView"));
        if (QTest::currentTestFailed()) return;
        nav->back();

        // The first, empty "/profit-loss" page (no menu leads there): its title in both layouts.
        auto first = nav->pushNamed(QStringLiteral("/profit-loss"));
        Q_UNUSED(first);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/profit-loss"));
        QWidget* page = nullptr;
        QTRY_VERIFY((page = test::shown<QWidget>(window, QStringLiteral("ProfitLossLargeView"))) != nullptr);
        auto* title = page->findChild<QLabel*>();
        QVERIFY(title && title->isVisible());
        QCOMPARE(title->text(), QStringLiteral("Profit and Loss"));
        save(window, QStringLiteral("profit_loss_first_1366x768"));
        window->resize(700, 900);
        // The small layout is a different widget with a name of its own, so the page is looked up
        // again, and its title with it.
        QTRY_VERIFY((page = test::shown<QWidget>(window, QStringLiteral("ProfitLossMobileView"))) != nullptr);
        QTRY_VERIFY(page->findChild<QLabel*>() && page->findChild<QLabel*>()->isVisible());
        save(window, QStringLiteral("profit_loss_first_700x900"));
        window->resize(1366, 768);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("ProfitLossLargeView")));
        nav->back();
    }

    // GSTR-1 from the reports menu's tile: a period of the demo's sales chosen in the filter panel,
    // the rows the service gives for it, totals that follow a column filter, the workbook read back
    // by exceljs (totals only under the total keys it has), and the small layout's export sheet.
    void gstr1OfTheDemosSales() {
        // The folder and the list are declared before the signed-in program. Locals are destroyed
        // in reverse order, so both outlast it and an export always has somewhere to write and to
        // report to.
        QTemporaryDir exports;
        qputenv("KEMORA_EXPORT_DIR", exports.filePath(QStringLiteral("exports")).toUtf8());
        QStringList opened;
        // Records the path and reports success, so no spreadsheet program is started. The length
        // of the list also tells the test when an export has finished.
        setExportFileOpener([&opened](const QUrl& file) {
            opened << file.toLocalFile();
            return true;
        });
        SignedInProgram s(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = s.window;
        Navigator* nav = s.nav;

        Gstr1ReportController* c = nullptr;
        openReport(window, nav, QStringLiteral("GST"), QStringLiteral("/gstr1-report"), c);
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(!c->isLoading.value());
        // The report opens on today's date, so the demo's December has to be chosen before its
        // sales can be expected.
        const QString today = QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy"));
        QCOMPARE(c->fromDateController.text(), today);

        // The filter panel: a period holding the demo's sales, then "Filter".
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("filterButton")), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("filterTaxType")));
        c->setPeriod(QStringLiteral("01-12-2026"), QStringLiteral("16-12-2026"));
        QTRY_COMPARE(test::shownText<QLabel>(window, QStringLiteral("periodLine")),
                     QStringLiteral("(01-12-2026 to 16-12-2026)"));
        save(window, QStringLiteral("gstr1_filter_1366x768"));
        // The filter's own fields serve as the sign that the panel has closed; the rows arrive
        // later and are waited for on their own.
        QTest::mouseClick(test::shown<FilterButton>(window), Qt::LeftButton);
        QTRY_VERIFY(!test::shown<QWidget>(window, QStringLiteral("filterTaxType")));
        QTRY_VERIFY(!c->isLoading.value() && !c->salesList.isEmpty());

        const auto expected = demoDocuments(QStringLiteral("Sales"));
        QVERIFY(expected && !expected->isEmpty());
        DataGrid* grid = nullptr;
        QTRY_VERIFY((grid = test::shown<DataGrid>(window)) != nullptr);
        QTRY_COMPARE(grid->shown()->rowCount(), int(expected->size()));
        // A sale without tax data adds nothing to the taxable sum. Inside the loop `s` is a sale
        // and hides the signed-in program of the same name.
        double invoices = 0, taxable = 0;
        for (const SaleModel& s : *expected) {
            invoices += s.finalTotal.value_or(0);
            taxable += s.taxData ? s.taxData->totalTaxableAmount.value_or(0) : 0;
        }
        // Guards the footer check: with a sum of 0 a footer that added up nothing would pass as
        // well.
        QVERIFY(taxable > 0);
        // The footer writes two decimals, so the sums are formatted the same way, for example 1500
        // as "1500.00".
        QCOMPARE(grid->footerText(QStringLiteral("invoiceAmount")), QString::number(invoices, 'f', 2));
        QCOMPARE(grid->footerText(QStringLiteral("taxableAmount")), QString::number(taxable, 'f', 2));
        save(window, QStringLiteral("gstr1_1366x768"));

        // A column filter on one invoice: its totals alone.
        const SaleModel& one = expected->first();
        // The footer must follow the rows left visible, so with one invoice shown its total is
        // that invoice's own amount.
        grid->setFilter(QStringLiteral("invoiceNo"), one.invoiceNo.value_or(QString()), GridFilterType::equals);
        QTRY_COMPARE(grid->shown()->rowCount(), 1);
        QCOMPARE(grid->footerText(QStringLiteral("invoiceAmount")),
                 QString::number(one.finalTotal.value_or(0), 'f', 2));

        // The workbook of what is shown: titles, the row, "Total:" under the columns the footer totals.
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("excelButton")), Qt::LeftButton);
        // The opener is called once the workbook is there, so the recorded path is what the test
        // waits for before reading the file.
        QTRY_COMPARE(opened.size(), 1);
        QVERIFY2(QFileInfo(opened.first()).fileName().endsWith(QStringLiteral("GSTR 1 Report.xlsx")),
                 qPrintable(opened.first()));
        ExcelJsPeer peer;
        // A missing reader fails the test instead of skipping it, so a run without exceljs cannot
        // look like a pass.
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        const QJsonArray rows = peer.firstSheetRows(opened.first());
        QVERIFY2(!rows.isEmpty(), qPrintable(peer.error));
        // Row 0 holds the titles and row 1 the single filtered invoice. Cell indices count from 0:
        // the party name is cell 1 and the invoice number cell 3.
        QCOMPARE(rows.at(0).toArray().at(1).toObject().value("value").toString(), QStringLiteral("Party Name"));
        QCOMPARE(rows.at(1).toArray().at(3).toObject().value("value").toString(), one.invoiceNo.value_or(QString()));
        const QJsonArray total = rows.last().toArray();
        QCOMPARE(total.at(0).toObject().value("value").toString(), QStringLiteral("Total:"));
        // The total row has the same column positions as the titles, so an amount is found under
        // its own column. With one row in the sheet, each total equals that row's value.
        QCOMPARE(total.at(8).toObject().value("value").toDouble(), one.taxData->totalTaxableAmount.value_or(0));
        QCOMPARE(total.at(13).toObject().value("value").toDouble(),
                 one.finalTotal.value_or(0));  // "Invoice Amount", as its footer

        // The small layout: the filter icon and the export sheet.
        grid->setFilter(QStringLiteral("invoiceNo"), QString());
        checkSmallGrid(window, QStringLiteral("Gstr1ReportSmallScreenView"), int(expected->size()),
                       QStringLiteral("gstr1_700x900"));
        if (QTest::currentTestFailed()) return;
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("reportExport")), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("exportToExcel")));
        QVERIFY(test::shown<QWidget>(window, QStringLiteral("exportToPdf")));
        save(window, QStringLiteral("gstr1_export_sheet_700x900"));
        // The export sheet is closed by going back once; the report itself is left by the second
        // call, after the window is large again.
        nav->back();
        QTRY_VERIFY(!test::shown<QWidget>(window, QStringLiteral("exportToExcel")));
        window->resize(1366, 768);
        nav->back();
        setExportFileOpener(nullptr);
        qunsetenv("KEMORA_EXPORT_DIR");
    }

    // The sales ledger from the "Tax Reports" tile: the demo's sales of a period with their codes
    // and "Goods"; "Reset" loads again with empty dates; both layouts' titles.
    void salesLedgerOfTheDemosSales() {
        SignedInProgram s(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = s.window;
        Navigator* nav = s.nav;

        SalesTaxReportController* c = nullptr;
        openReport(window, nav, QStringLiteral("Tax"), QStringLiteral("/sales-tax-report"), c);
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(!c->isLoading.value());
        // The large layout says "Sales Ledger Report" and the small one, checked at the end, "Sale
        // Ledger Report", so each title also tells which layout is on screen.
        QTRY_COMPARE(test::shownText<QLabel>(window, QStringLiteral("reportTitle")),
                     QStringLiteral("Sales Ledger Report"));
        filterDemoPeriod(window, c);
        if (QTest::currentTestFailed()) return;
        const auto expected = demoDocuments(QStringLiteral("Sales"));
        QVERIFY(expected && !expected->isEmpty());
        DataGrid* grid = nullptr;
        QTRY_VERIFY((grid = test::shown<DataGrid>(window)) != nullptr);
        // The row count is polled because the filter helper returns as soon as the panel has
        // closed, possibly before the new rows have arrived.
        QTRY_COMPARE(grid->shown()->rowCount(), int(expected->size()));
        // The snapshot gives the text of a cell by column key, as the grid displays it, so the
        // test does not depend on column positions.
        const GridSnapshot shown = grid->snapshot();
        const GridSnapshotColumn* hsn = shown.column(QStringLiteral("hsn"));
        const GridSnapshotColumn* type = shown.column(QStringLiteral("type"));
        QVERIFY(hsn && type);
        QCOMPARE(shown.displayText(shown.rows.first(), *hsn), SalesTaxReportController::hsnCodes(expected->first()));
        // Without this, the comparison above would also pass if both the grid and the helper gave
        // an empty text.
        QVERIFY(!shown.displayText(shown.rows.first(), *hsn).isEmpty());
        QCOMPARE(shown.displayText(shown.rows.first(), *type), QStringLiteral("Goods"));
        // Added up from the service's answer, not from the grid's rows, so a row lost on the way
        // to the grid would show in the footer.
        double finals = 0;
        for (const SaleModel& s : *expected) finals += s.finalTotal.value_or(0);
        QCOMPARE(grid->footerText(QStringLiteral("finalAmount")), QString::number(finals, 'f', 2));
        // The discount column has no total of its own; its footer cell must stay empty and not
        // show "0.00".
        QCOMPARE(grid->footerText(QStringLiteral("discount")), QString());
        save(window, QStringLiteral("sales_ledger_1366x768"));

        // Reset: empty dates, loaded at once.
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("filterButton")), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("periodPicker")));
        QTest::mouseClick(test::shown<ResetButton>(window), Qt::LeftButton);
        QTRY_VERIFY(!test::shown<QWidget>(window, QStringLiteral("periodPicker")));
        // The empty date and the end of loading are asked for together: the date proves that the
        // reset took place, the other that its load is over.
        QTRY_VERIFY(!c->isLoading.value() && c->fromDateController.text().isEmpty());

        window->resize(700, 900);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("SalesTaxReportSmallScreenView")));
        QTRY_COMPARE(test::shownText<QLabel>(window, QStringLiteral("reportTitle")),
                     QStringLiteral("Sale Ledger Report"));
        // The small title in the plain app-bar style.
        QCOMPARE(test::shown<QLabel>(window, QStringLiteral("reportTitle"))->font().weight(), QFont::Medium);
        // The reset removed the period, so the number of rows is no longer that of the December
        // answer. The test asks only that there are some.
        QTRY_VERIFY((grid = test::shown<DataGrid>(window)) != nullptr && grid->shown()->rowCount() > 0);
        save(window, QStringLiteral("sales_ledger_700x900"));
        window->resize(1366, 768);
        nav->back();
    }

    // GSTR-2 by its name: the filter box closed on opening, a period of the demo's documents and
    // "Filter" in it give one row per counted line; the small layout's sheet holds the exports and
    // the fields; GSTR-3B shows the same under its own title.
    void gstr2AndGstr3bOfTheDemosDocuments() {
        SignedInProgram s(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = s.window;
        Navigator* nav = s.nav;

        // Opened by route and not from a tile, so openReport() does not apply and the controller
        // is fetched here once the page is current.
        auto open = nav->pushNamed(QStringLiteral("/gstr2-report"));
        Q_UNUSED(open);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/gstr2-report"));
        auto* c = Registry::instance().find<Gstr2ReportController>();
        QVERIFY(c);
        QTRY_VERIFY(!c->isLoading.value());
        CustomFilterBox* box = nullptr;
        QTRY_VERIFY((box = test::shown<CustomFilterBox>(window, QStringLiteral("reportFilterBox"))) != nullptr);
        QVERIFY(!box->isOpen());
        // The large layout of this report keeps its fields in the filter box, so it has no filter
        // button. The small layout does have one and uses it for its sheet.
        QVERIFY(!test::shown<QWidget>(window, QStringLiteral("filterButton")));
        QTest::mouseClick(box->header(), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("applyFilterButton")));
        c->setPeriod(QStringLiteral("01-12-2026"), QStringLiteral("16-12-2026"));
        QTRY_COMPARE(test::shownText<QLabel>(window, QStringLiteral("periodLine")),
                     QStringLiteral("(01-12-2026 to 16-12-2026)"));
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("applyFilterButton")), Qt::LeftButton);
        // Waiting for loading alone could succeed before the new request has begun; the list
        // having rows is the second half of the condition.
        QTRY_VERIFY(!c->isLoading.value() && !c->hsnSummaryList.isEmpty());
        // This report covers documents of all kinds, so "All" is asked for here where the sales
        // reports ask for "Sales".
        const auto all = demoDocuments(QStringLiteral("All"));
        QVERIFY(all);
        // The documents are turned into one row per counted line, so the expected count is that of
        // lines: a document with three such lines would give three rows.
        const QList<HsnSummaryModel> lines = hsn_summary_model::hsnLineRows(*all);
        QVERIFY(!lines.isEmpty());
        DataGrid* grid = nullptr;
        QTRY_VERIFY((grid = test::shown<DataGrid>(window)) != nullptr);
        QTRY_COMPARE(grid->shown()->rowCount(), int(lines.size()));
        double tax = 0;
        for (const HsnSummaryModel& l : lines) tax += l.totalTaxAmount;
        // Makes sure there is tax to add up, otherwise the footer could match with "0.00" on both
        // sides.
        QVERIFY(tax > 0);
        QCOMPARE(grid->footerText(QStringLiteral("totalTaxAmount")), QString::number(tax, 'f', 2));
        save(window, QStringLiteral("gstr2_1366x768"));

        checkSmallGrid(window, QStringLiteral("Gstr2ReportSmallScreenView"), int(lines.size()),
                       QStringLiteral("gstr2_700x900"));
        if (QTest::currentTestFailed()) return;
        // The small title stands in the middle of its bar.
        QVERIFY(test::shown<QLabel>(window, QStringLiteral("reportTitle"))->alignment() & Qt::AlignHCenter);
        // In the small layout this button opens one sheet holding both the exports and the filter
        // fields, which is why both are looked for next.
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("filterButton")), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("searchButton")));
        QVERIFY(test::shown<QWidget>(window, QStringLiteral("exportToExcel")) &&
                test::shown<QWidget>(window, QStringLiteral("periodPicker")));
        save(window, QStringLiteral("gstr2_sheet_700x900"));
        // Searches again with the period that is already set, so the sheet closes and the same
        // documents are loaded.
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("searchButton")), Qt::LeftButton);
        QTRY_VERIFY(!test::shown<QWidget>(window, QStringLiteral("searchButton")));
        QTRY_VERIFY(!c->isLoading.value());
        window->resize(1366, 768);
        nav->back();
        // GSTR-2 and GSTR-3B use the same widget names, such as "reportTitle" and
        // "reportFilterBox". Waiting until the first page is left keeps the lookups below from
        // finding its widgets.
        QTRY_VERIFY(nav->currentName() != QStringLiteral("/gstr2-report"));

        auto open3b = nav->pushNamed(QStringLiteral("/gstr3b-report"));
        Q_UNUSED(open3b);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/gstr3b-report"));
        QTRY_VERIFY(test::shown<QLabel>(window, QStringLiteral("reportTitle")));
        QCOMPARE(test::shown<QLabel>(window, QStringLiteral("reportTitle"))->text(), QStringLiteral("GSTR 3B Report"));
        auto* c3b = Registry::instance().find<Gstr3bReportController>();
        QVERIFY(c3b);
        QTRY_VERIFY(!c3b->isLoading.value());
        // `box` still points into the GSTR-2 page that was left, so it is looked up again before
        // use.
        QTRY_VERIFY((box = test::shown<CustomFilterBox>(window, QStringLiteral("reportFilterBox"))) != nullptr);
        // The header is clicked only while the box is closed, as the fields inside must be visible
        // for the next step.
        if (!box->isOpen()) QTest::mouseClick(box->header(), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("applyFilterButton")));
        c3b->setPeriod(QStringLiteral("01-12-2026"), QStringLiteral("16-12-2026"));
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("applyFilterButton")), Qt::LeftButton);
        // The count is compared with the lines worked out for GSTR-2: with the same period both
        // reports must list the same rows.
        QTRY_VERIFY(!c3b->isLoading.value() && c3b->hsnSummaryList.size() == lines.size());
        QTRY_VERIFY((grid = test::shown<DataGrid>(window)) != nullptr);
        QTRY_COMPARE(grid->shown()->rowCount(), int(lines.size()));
        save(window, QStringLiteral("gstr3b_1366x768"));

        checkSmallGrid(window, QStringLiteral("Gstr3bReportSmallScreenView"), int(lines.size()),
                       QStringLiteral("gstr3b_700x900"));
        if (QTest::currentTestFailed()) return;
        QCOMPARE(test::shown<QLabel>(window, QStringLiteral("reportTitle"))->text(), QStringLiteral("GSTR 3B Report"));
        window->resize(1366, 768);
        nav->back();
    }

    // The HSN-wise report from the "Tax Reports" tile: one row per counted line of the demo's sales
    // of a period; the voucher column counts lines and sales, and keeps counting all of them under
    // a column filter while the sums follow it; both layouts.
    void hsnWiseOfTheDemosSales() {
        SignedInProgram s(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = s.window;
        Navigator* nav = s.nav;

        HsnWiseReportController* c = nullptr;
        openReport(window, nav, QStringLiteral("Tax"), QStringLiteral("/hsn-wise-report"), c);
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(!c->isLoading.value());
        QTRY_COMPARE(test::shownText<QLabel>(window, QStringLiteral("reportTitle")),
                     QStringLiteral("HSN Wise Sales Report"));
        filterDemoPeriod(window, c);
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(!c->isLoading.value() && !c->hsnSummaryList.isEmpty());
        const auto sales = demoDocuments(QStringLiteral("Sales"));
        QVERIFY(sales);
        const QList<HsnSummaryModel> lines = hsn_summary_model::hsnLineRows(*sales);
        // More than one line is needed, since the filter on a single voucher below has to make the
        // grid shorter.
        QVERIFY(lines.size() > 1);
        DataGrid* grid = nullptr;
        QTRY_VERIFY((grid = test::shown<DataGrid>(window)) != nullptr);
        QTRY_COMPARE(grid->shown()->rowCount(), int(lines.size()));
        // Lines come first, then sales: 5 lines from 3 sales read "5 / 3 Sales".
        const QString counts = QStringLiteral("%1 / %2 Sales").arg(lines.size()).arg(sales->size());
        QCOMPARE(grid->footerText(QStringLiteral("voucherNo")), counts);
        save(window, QStringLiteral("hsn_wise_1366x768"));
        grid->setFilter(QStringLiteral("voucherNo"), lines.first().voucherNo, GridFilterType::equals);
        // Asks for fewer rows and not for exactly one, because a voucher with several lines keeps
        // all of them under the filter.
        QTRY_VERIFY(grid->shown()->rowCount() < int(lines.size()));
        QCOMPARE(grid->footerText(QStringLiteral("voucherNo")), counts);
        // Only the lines of the filtered voucher are added, as the tax footer follows the filter
        // while the voucher count above it does not.
        double tax = 0;
        for (const HsnSummaryModel& l : lines)
            if (l.voucherNo == lines.first().voucherNo) tax += l.totalTaxAmount;
        QCOMPARE(grid->footerText(QStringLiteral("totalTaxAmount")), QString::number(tax, 'f', 2));
        // Removes the filter again, because the small layout is checked against the full number of
        // lines.
        grid->setFilter(QStringLiteral("voucherNo"), QString());

        checkSmallGrid(window, QStringLiteral("HsnWiseReportSmallScreenView"), int(lines.size()),
                       QStringLiteral("hsn_wise_700x900"));
        if (QTest::currentTestFailed()) return;
        QTRY_COMPARE(test::shownText<QLabel>(window, QStringLiteral("reportTitle")), QStringLiteral("Hsn Wise Report"));
        window->resize(1366, 768);
        nav->back();
    }

    // The HSN summary from the "Tax Reports" tile: one row per code and rate of the demo's sales of
    // a period; on a small window "Export to Excel" writes "Hsn Wise Report.csv".
    void hsnSummaryOfTheDemosSales() {
        QTemporaryDir downloads;
        // Sends the export into a temporary folder, which is declared before the program and so
        // outlasts it. The variable is set before signing in, so it is in place for the whole run.
        qputenv("KEMORA_DOWNLOAD_DIR", downloads.path().toUtf8());
        SignedInProgram s(m_standin.base());
        if (QTest::currentTestFailed()) return;
        QWidget* window = s.window;
        Navigator* nav = s.nav;

        HsnWiseSummarySalesReportController* c = nullptr;
        openReport(window, nav, QStringLiteral("Tax"), QStringLiteral("/hsn-wise-summary-sales-report"), c);
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(!c->isLoading.value());
        filterDemoPeriod(window, c);
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(!c->isLoading.value() && !c->hsnSummaryList.isEmpty());
        const auto sales = demoDocuments(QStringLiteral("Sales"));
        QVERIFY(sales);
        // Lines with the same code and rate are merged into one row here, so the expected count
        // can be smaller than the number of lines the HSN-wise report shows.
        const QList<HsnSummaryModel> rows = hsn_summary_model::hsnSummaryRows(*sales);
        DataGrid* grid = nullptr;
        QTRY_VERIFY((grid = test::shown<DataGrid>(window)) != nullptr);
        QTRY_COMPARE(grid->shown()->rowCount(), int(rows.size()));
        double finals = 0;
        for (const HsnSummaryModel& r : rows) finals += r.finalAmount;
        // Ensures the footer comparison is made with a real amount and not with 0.
        QVERIFY(finals > 0);
        QCOMPARE(grid->footerText(QStringLiteral("finalAmount")), QString::number(finals, 'f', 2));
        save(window, QStringLiteral("hsn_summary_1366x768"));

        checkSmallGrid(window, QStringLiteral("HsnWiseSummarySalesReportSmallScreenView"), int(rows.size()),
                       QStringLiteral("hsn_summary_700x900"));
        if (QTest::currentTestFailed()) return;
        // The window is still at 700 x 900 after the grid check; the export sheet opened here
        // belongs to that small layout.
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("reportExport")), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(window, QStringLiteral("exportToExcel")));
        QTest::mouseClick(test::shown<QWidget>(window, QStringLiteral("exportToExcel")), Qt::LeftButton);
        // This export goes to the download folder under a fixed name, so the test waits for the
        // file to exist and needs no file opener as the workbook test did.
        const QString csv = downloads.filePath(QStringLiteral("Hsn Wise Report.csv"));
        QTRY_VERIFY(QFileInfo::exists(csv));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Lines end in a carriage return and a line feed, and the empty piece after the last one
        // is dropped. One heading line comes on top of the rows, so 4 rows make 5 lines; a total
        // line would break the count.
        QCOMPARE(QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(),
                 qsizetype(rows.size() + 1));
        window->resize(1366, 768);
        nav->back();
        qunsetenv("KEMORA_DOWNLOAD_DIR");
    }
};

KEMORA_TEST_MAIN(TestStatementScreens)

}  // namespace tst_statement_screens

#include "tst_statement_screens.moc"
