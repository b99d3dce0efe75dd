// The reports menu in the program's own window, signed in against the stand-in service (started here
// as its own process): reached from the side menu's "Reports", its eight groups and their tiles on a
// wide window, every tile opening its report by route name and the way back returning to the group
// left; the expandable sections on a narrow window; and the switch between the two layouts at 768.
// PNGs at 1366 x 768 and 700 x 900.
#include "tests/support/auth_fixture.h"
#include "tests/support/print_fixtures.h"
#include "tests/support/sign_in_window.h"

#include "app/data/api/services/reports_services.h"
#include "app/modules/reports/dsep_report/controllers/dsep_report_controller.h"
#include "app/modules/reports/dsr/controllers/dsr_controller.h"
#include "app/modules/reports/purchase_report/controllers/purchase_report_controller.h"
#include "app/modules/reports/reports_landing_page/controllers/reports_landing_page_controller.h"
#include "app/modules/reports/reports_landing_page/views/reports_landing_page_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/printing/thermal_printer_manager.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/my_app.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/pdf_preview_common.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/app/platform/escpos/escpos_decoder.h"
#include "tests/support/coro.h"
#include "tests/support/settled_grab.h"
#include "tests/support/side_menu_tap.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace tst_reports_menu {

using namespace kemora;
using namespace kemora::test;

namespace {

// findChildren searches the whole subtree by exact object name, whatever the visibility, so the
// filter drops buttons whose page or layout is hidden. The order is that of the object tree, not
// of the screen. The list is a snapshot of raw pointers, which is why callers ask again after a
// page or layout change.
QList<QAbstractButton*> shownButtons(QWidget* root, const QString& name) {
    QList<QAbstractButton*> out;
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>(name))
        if (b->isVisible()) out << b;
    return out;
}

// The visible tiles, in the order they are laid out (row by row).
QStringList shownTiles(QWidget* root) {
    // A tile's object name is "reportTile" followed by its route, so the prefix gathers the tiles
    // of whatever groups are open at the moment.
    QList<QAbstractButton*> tiles;
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->objectName().startsWith(QLatin1String("reportTile"))) tiles << b;
    // Positions are mapped to root because tiles may sit under different parents, whose own
    // coordinates can't be compared. Equal y means the same row and x then decides: (200, 10)
    // comes before (0, 60), and (0, 10) before (200, 10). A difference of one pixel in y already
    // counts as another row.
    std::sort(tiles.begin(), tiles.end(), [root](QAbstractButton* a, QAbstractButton* b) {
        const QPoint pa = a->mapTo(root, QPoint()), pb = b->mapTo(root, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QStringList out;
    // The captions are returned rather than the object names, so the result compares directly with
    // the lists of expectedMenu().
    for (QAbstractButton* b : tiles) out << b->text();
    return out;
}

// Presses and releases at the widget's centre, e.g. (60, 20) on a 120 x 40 button. Callers that
// need the effect wait for it themselves with a QTRY macro.
void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

// The size is part of the file name, so one name can be saved at two widths without overwriting:
// "dsr" gives reports_menu_dsr_1366x768.png and reports_menu_dsr_700x900.png.
void save(QWidget* w, const QString& name) {
    const QString file = screenshotDir() + QStringLiteral("/reports_menu_") + name + QLatin1Char('_') +
                         QString::number(w->width()) + QLatin1Char('x') + QString::number(w->height()) +
                         QStringLiteral(".png");
    // A picture that can't be written fails the test with its path as the message. As in the other
    // helpers, the macro returns from this function and not from the test that called it.
    QVERIFY2(grabSettled(w).save(file), qPrintable(file));
}

// The program's window at 1366 × 768, signed in through it against the stand-in.
void showSignedIn(MyApp& app, AuthFixture& f) {
    showAndSignIn(app.window(), app.navigator(), f.state);
}

// The side menu's "Reports", then the tile of `route` ("reportTile<route>"), on `group` when given;
// waits for the route to open.
void openReportTile(QWidget* window, Navigator* nav, const QString& route, const QString& group = {}) {
    // The QVERIFY and QTRY macros leave this helper on failure but not its caller, so callers
    // follow it with QTest::currentTestFailed() where the next steps need the opened page.
    QVERIFY(test::tapSideMenu(QStringLiteral("/reports-landing-page")));
    if (!group.isEmpty()) {
        // The group captions are waited for first because the menu page may not be on screen yet
        // when the side menu's click returns.
        QTRY_VERIFY(!shownButtons(window, QStringLiteral("reportGroup")).isEmpty());
        // A group name that matches no caption clicks nothing, and the failure then shows in the
        // wait for the tile below. Without a group the tile must already be visible on the group
        // the menu is showing.
        for (QAbstractButton* b : shownButtons(window, QStringLiteral("reportGroup")))
            if (b->text() == group) click(b);
    }
    QTRY_VERIFY(!shownButtons(window, QStringLiteral("reportTile") + route).isEmpty());
    // The button is looked up again after the wait, so the click goes to the tile that exists now
    // and not to one from an earlier poll.
    click(shownButtons(window, QStringLiteral("reportTile") + route).first());
    QTRY_COMPARE(nav->currentName(), route);
}

// The menu as a user reads it: group, then its tiles' captions, in order.
const QList<QPair<QString, QStringList>>& expectedMenu() {
    // Built once on the first call and kept for the life of the process, so the returned reference
    // stays valid. The captions are compared letter for letter and the order counts: the tests use
    // positions as group indexes, e.g. 3 for "Accounts Reports" and 7 for "Other Reports". A
    // caption changed in the controller must be changed here too.
    static const QList<QPair<QString, QStringList>> menu{
        {"Sales Reports", {"Daily Sales", "Product Sales", "Sales Profit V2"}},
        {"Purchase Reports", {"Product Purchase", "Daily Purchase"}},
        {"Stock Reports", {"Stock", "Stock Summary", "Stock Movement"}},
        {"Accounts Reports", {"DSEP Report", "Day Book", "P & L V2", "Balance Sheet", "Trial Balance"}},
        {"Expense Reports", {"Expense"}},
        {"Tax Reports", {"HSN Wise Sales", "HSN Summary Sales", "Sales Legder"}},
        {"GST Reports", {"GSTR 1"}},
        {"Other Reports", {"Product", "Day Registers", "Total Payable", "Total Receivable", "Activity Log"}},
    };
    return menu;
}

}  // namespace

class TestReportsMenu : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }

    // Runs after every test function and every data row. The registry outlives the tests, so a
    // controller left there would carry its selectedIndex into the next one, where a tile opened
    // without naming its group is looked for on the group shown at first.
    void cleanup() { Registry::instance().remove<ReportsLandingPageController>(true); }

    // The menu's groups and routes as the controller holds them: eight groups, every route unique.
    void groups() {
        // A controller made on its own, outside the registry and with no window, so this test
        // checks the data alone.
        ReportsLandingPageController c;
        // The sizes are compared first because QCOMPARE leaves the test on a mismatch; the loop
        // can then use the same index in both lists without running past the end of either.
        QCOMPARE(c.reportsList.size(), expectedMenu().size());
        QSet<QString> routes;
        for (int i = 0; i < c.reportsList.size(); ++i) {
            QCOMPARE(c.reportsList.at(i).title, expectedMenu().at(i).first);
            QStringList names;
            for (const ReportEntry& e : c.reportsList.at(i).reports) {
                names << e.name;
                // The leading slash matters beyond style: the route is the name the navigator
                // reports and also the tail of the tile's object name, as in "reportTile/dsr".
                QVERIFY2(e.routes.startsWith(QLatin1Char('/')), qPrintable(e.routes));
                routes.insert(e.routes);
            }
            QCOMPARE(names, expectedMenu().at(i).second);
        }
        // The set drops duplicates, so the count proves that the routes are unique: 3 + 2 + 3 + 5
        // + 1 + 3 + 1 + 5 tiles make 23, and two tiles sharing a route would give 22.
        QCOMPARE(routes.size(), 23);
        QCOMPARE(c.selectedIndex.value(), 0);
    }

    // The layout follows the width the page is given: 767 the sections, 768 the group bar.
    void layoutSwitch_data() {
        // The two rows stand on either side of the switch, the last narrow width and the first
        // wide one, so a limit moved by a single pixel fails one of them.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("large");
        QTest::newRow("767") << 767 << false;
        QTest::newRow("768") << 768 << true;
    }
    void layoutSwitch() {
        QFETCH(int, width);
        QFETCH(bool, large);
        QWidget host;
        // The host owns the view and is on the stack, so both go away at the end of the row.
        auto* view = new reports_landing_page::ReportsLandingPageView(&host);
        host.resize(width, 600);
        // The host has no layout, so resizing it doesn't resize the view. The view gets its width
        // directly, and that is the width under test.
        view->resize(width, 600);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Waited for, since the layout may be built only after the view is shown and has its size.
        QTRY_VERIFY(host.findChild<QWidget*>(large ? "ReportsLargeScreenView" : "ReportsMobileView"));
        // findChild also finds hidden widgets, so this demands that the other layout doesn't exist
        // at all, which is stricter than not being visible.
        QVERIFY(!host.findChild<QWidget*>(large ? "ReportsMobileView" : "ReportsLargeScreenView"));
        // Captions of the group bar and headers of the sections have different object names, so
        // the two counts tell the layouts apart: 8 and 0 when wide, 0 and 8 when narrow.
        QCOMPARE(shownButtons(&host, QStringLiteral("reportGroup")).size(), large ? 8 : 0);
        QCOMPARE(shownButtons(&host, QStringLiteral("reportSection")).size(), large ? 0 : 8);
    }

    void menuEndToEnd() {
        // Locals are destroyed in reverse order, so the fixture declared first outlives the
        // program and its window.
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        showSignedIn(app, f);
        Navigator* nav = app.navigator();
        // A failed check inside showSignedIn returns only from that helper, so without this line
        // the test would go on with a window that isn't signed in.
        if (QTest::currentTestFailed()) return;

        // The side menu's "Reports" shows the menu in the shell, on its first group.
        QVERIFY(test::tapSideMenu(QStringLiteral("/reports-landing-page")));
        QTRY_VERIFY(!shownButtons(window, QStringLiteral("reportGroup")).isEmpty());
        // The same controller the page works with, taken from the registry. The pointer is used
        // through the whole test, so the controller must stay registered while reports are opened
        // and closed on top of the menu.
        auto* c = Registry::instance().find<ReportsLandingPageController>();
        QVERIFY(c);
        QCOMPARE(shownButtons(window, QStringLiteral("reportGroup")).size(), 8);
        QTRY_COMPARE(shownTiles(window), expectedMenu().at(0).second);
        save(window, QStringLiteral("sales"));

        // Each group's caption shows its tiles; each tile opens its report by name, and the way back
        // returns to the menu on the same group.
        for (int group = 0; group < c->reportsList.size(); ++group) {
            // The caption is fetched anew on each round instead of from a list kept outside the
            // loop, because the way back from a report may have rebuilt the menu page.
            click(shownButtons(window, QStringLiteral("reportGroup")).at(group));
            // The controller's index, the tiles and the checked caption are checked separately, so
            // a click that changes the state but not the screen, or the reverse, is caught.
            QTRY_COMPARE(c->selectedIndex.value(), group);
            QTRY_COMPARE(shownTiles(window), expectedMenu().at(group).second);
            QVERIFY(shownButtons(window, QStringLiteral("reportGroup")).at(group)->isChecked());
            if (group == 3) save(window, QStringLiteral("accounts"));
            for (const ReportEntry& entry : c->reportsList.at(group).reports) {
                QAbstractButton* tile = nullptr;
                // Waited for and looked up for every report, since the previous round left the
                // menu and came back to it, and an older tile pointer could be stale.
                QTRY_VERIFY(!(shownButtons(window, QStringLiteral("reportTile") + entry.routes)).isEmpty());
                tile = shownButtons(window, QStringLiteral("reportTile") + entry.routes).first();
                click(tile);
                QTRY_COMPARE(nav->currentName(), entry.routes);
                QTRY_VERIFY(nav->currentWidget() && nav->currentWidget()->isVisible());
                if (entry.routes == QLatin1String("/day-book")) save(window, QStringLiteral("day_book_opened"));
                QVERIFY(nav->goBack());
                // After the way back only the shell's route is left on the stack. Checking it for
                // each report shows that none leaves a page behind for the next round.
                QTRY_COMPARE(nav->names(), QStringList{QStringLiteral("/layout")});
                // Opening a report must not reset the group: coming back from "/day-book", for
                // instance, still finds index 3 and the five accounts tiles.
                QTRY_COMPARE(c->selectedIndex.value(), group);
                QTRY_COMPARE(shownTiles(window), expectedMenu().at(group).second);
            }
        }

        // A narrow window: the sections, collapsed at first; two may be open at once, and a tile
        // there opens its report too.
        window->resize(700, 900);
        // The window is resized while the menu is open, so this waits for the page to exchange its
        // group bar for the sections in place.
        QTRY_COMPARE(shownButtons(window, QStringLiteral("reportSection")).size(), 8);
        // The tiles of a collapsed section don't count as visible, so the list is empty although
        // the eight section headers are shown.
        QCOMPARE(shownTiles(window), QStringList());
        save(window, QStringLiteral("sections"));
        // The headers are taken once and used for both clicks, so opening the first section must
        // not replace the header buttons.
        QList<QAbstractButton*> sections = shownButtons(window, QStringLiteral("reportSection"));
        click(sections.at(3));
        click(sections.at(7));
        // Sections 3 and 7 hold five tiles each, and shownTiles reads from top to bottom, so ten
        // captions are expected with the accounts first. If opening one section closed the other,
        // only the last five would be left.
        QTRY_COMPARE(shownTiles(window), expectedMenu().at(3).second + expectedMenu().at(7).second);
        save(window, QStringLiteral("sections_open"));
        // value(0) gives a null pointer for an empty list, which the next check reports as a
        // failure, where first() would not allow an empty list.
        QAbstractButton* payable = shownButtons(window, QStringLiteral("reportTile/total-payable")).value(0);
        QVERIFY(payable);
        // A tile scrolled out of sight still counts as visible to Qt. The walk up the parents
        // finds the nearest scroll area, brings the tile into view and stops there, so outer
        // scroll areas aren't moved.
        for (QWidget* w = payable->parentWidget(); w; w = w->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
                scroll->ensureWidgetVisible(payable);
                break;
            }
        click(payable);
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/total-payable"));
        QVERIFY(nav->goBack());
        QTRY_COMPARE(nav->names(), QStringList{QStringLiteral("/layout")});
    }

    // The daily sales report from its tile: the filter panel's period and "Filter" load the kept
    // sales of the stand-in; the bill rows are the sales, and the page's final figure is the sales
    // less the returns.
    void dailySalesEndToEnd() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        showSignedIn(app, f);
        if (QTest::currentTestFailed()) return;
        QWidget* window = app.window();
        Navigator* nav = app.navigator();
        openReportTile(window, nav, QStringLiteral("/dsr"));
        if (QTest::currentTestFailed()) return;
        auto* c = Registry::instance().find<DsrController>();
        QVERIFY(c);
        QTRY_VERIFY(!shownButtons(window, QStringLiteral("filterButton")).isEmpty());
        QCOMPARE(c->salesList.size(), 0);  // opening loads nothing
        // The filter panel becomes the navigator's current widget while it is open. Keeping the
        // page's pointer lets the test see the panel open, when the current widget differs from
        // it, and close, when it is the page again.
        QWidget* page = nav->currentWidget();
        click(shownButtons(window, QStringLiteral("filterButton")).first());
        QTRY_VERIFY(nav->currentWidget() != page);
        QWidget* panel = nav->currentWidget();
        // The dates are set on the controller's fields, day first, without typing into the panel.
        // The period line below then shows that the panel follows the controller.
        c->fromDateController.setText(QStringLiteral("01-12-2026"));
        c->toDateController.setText(QStringLiteral("18-12-2026"));
        QTRY_COMPARE(panel->findChild<QLabel*>("periodLine")->text(), QString("(01-12-2026 to 18-12-2026)"));
        auto* apply = panel->findChild<FilterButton*>();
        QVERIFY(apply);
        QTest::mouseClick(apply, Qt::LeftButton);
        QTRY_COMPARE(nav->currentWidget(), page);
        // Both conditions are needed: isLoading is also false before the request has started, so
        // the list must have filled as well. On a timeout the message gives the loading flag, the
        // number of documents and the toasts, which is where an error from the service would show.
        QTRY_VERIFY2_WITH_TIMEOUT(!c->isLoading.value() && !c->salesList.isEmpty(),
                                  qPrintable(QStringLiteral("loading %1, %2 documents, toasts: %3")
                                                 .arg(c->isLoading.value())
                                                 .arg(c->salesList.size())
                                                 .arg(f.toasts.messages().join(QStringLiteral(" | ")))),
                                  10000);
        QCOMPARE(c->bills.size(), c->sales().size());
        // The grid shows the bills.
        QTRY_VERIFY([&] {
            // The grid shows at most 25 rows at a time, so 40 sales would give 25 rows and 12
            // sales 12. The lambda is called inside the macro, so every poll searches the grids
            // afresh.
            for (DataGrid* g : window->findChildren<DataGrid*>())
                if (g->isVisible() && g->shown()->rowCount() == qMin<qsizetype>(25, c->sales().size())) return true;
            return false;
        }());
        QVERIFY(!c->itemWiseReports.value().isEmpty());
        QLabel* final = nullptr;
        // The label is assigned inside the condition, so each poll looks for it again, and it is
        // known to exist and to be visible when the macro ends.
        QTRY_VERIFY((final = window->findChild<QLabel*>("finalTotal")) && final->isVisible());
        // Two decimals, so 1234.5 must read "1234.50". The expected figure comes from the
        // controller's totals: this checks what the page displays, not how the totals are added
        // up.
        QCOMPARE(final->text(), QString::number(c->totals().finalValue(), 'f', 2));
        // The wide page's summaries, in order: the period's caption, sales, returns, final, then the
        // payments (the dues last, as "DUE") beside the items.
        const auto shownTexts = [window] {
            QStringList out;
            for (QLabel* l : window->findChildren<QLabel*>())
                if (l->isVisible()) out << l->text();
            return out;
        };
        // A snapshot of the wide page's labels. It has to be taken again after the resize below,
        // because it would keep describing the old layout.
        QStringList texts = shownTexts();
        // contains() on a string list compares whole labels, so "Final" isn't satisfied by a
        // longer text that merely includes the word.
        for (const char* text : {"Sales Return", "Final", "Payment Wise (Sales)", "Item Wise (Summery)",
                                 "Total Quantity", "Total Amount (SR)", "Total Sale Returns", "Account", "DUE"})
            QVERIFY2(texts.contains(QLatin1String(text)), text);
        // text() returns the label's source as it was set, so the expected string includes the
        // bold markup that a user doesn't see.
        QCOMPARE(window->findChild<QLabel*>("dsrPeriod")->text(),
                 QStringLiteral("<b>Total </b>(01-12-2026 - 18-12-2026)"));
        QCOMPARE(window->findChild<QLabel*>("dueAmount")->text(), QString::number(c->totals().totalDueValue, 'f', 2));
        save(window, QStringLiteral("dsr"));  // waits for the page to settle
        // The floating button: down to the end while above half of the page, then back to the top.
        {
            auto* area = window->findChild<QScrollArea*>("dsrScroll");
            auto* fab = window->findChild<QToolButton*>("scrollEndButton");
            QVERIFY(area && fab && fab->isVisible());
            // Without something to scroll, the top and the end would both be 0 and the checks
            // below would pass without the button doing anything.
            QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);
            QCOMPARE(fab->arrowType(), Qt::DownArrow);
            click(fab);
            QTRY_COMPARE(area->verticalScrollBar()->value(), area->verticalScrollBar()->maximum());
            // The arrow is waited for because it follows the scroll position, which changes as a
            // result of the click.
            QTRY_COMPARE(fab->arrowType(), Qt::UpArrow);
            click(fab);
            QTRY_COMPARE(area->verticalScrollBar()->value(), 0);
            // The controller's flag must have gone back with the position, otherwise the next
            // press would again be taken as the one that leads up.
            QVERIFY(c->isScrolledPastHalf.value() == false);
        }
        window->resize(700, 900);
        // The layout is exchanged after the resize, so both the existence and the visibility of
        // the narrow page are polled; the first test guards the second against a null pointer.
        QTRY_VERIFY(window->findChild<QWidget*>("DsrMobileView") &&
                    window->findChild<QWidget*>("DsrMobileView")->isVisible());
        // The narrow page: totals first as label lists (no quantity), the bills last under their caption.
        QTRY_VERIFY(shownTexts().contains(QStringLiteral("Bill Wise (Detailed)")));
        texts = shownTexts();
        for (const char* text : {"Sales Return", "Final", "Payment Wise (Summery)", "Item Wise (Summery)", "DUE"})
            QVERIFY2(texts.contains(QLatin1String(text)), text);
        QVERIFY(!texts.contains(QStringLiteral("Total Quantity")));
        // On the narrow bar the print button gives way to an options button. The helper
        // openOptions in the next test chooses its path by the same two object names.
        QVERIFY(!shownButtons(window, QStringLiteral("optionsButton")).isEmpty());
        QVERIFY(shownButtons(window, QStringLiteral("printPdfButton")).isEmpty());
        // The narrow grid's own columns, the invoice number beside the row number, and the same bills.
        QCOMPARE(c->grid.tableColumns.size(), 9);
        QCOMPARE(c->grid.tableColumns.at(1).key, QString("invoiceNo"));
        // Row 0, column 1 must show the first sale's invoice number, or an empty text if it has
        // none. This tells the narrow grid from one with other columns but the same number of
        // rows.
        QTRY_VERIFY([&] {
            for (DataGrid* g : window->findChildren<DataGrid*>())
                if (g->isVisible() && g->shown()->rowCount() == qMin<qsizetype>(25, c->sales().size()) &&
                    g->shown()->index(0, 1).data().toString() == c->sales().first().invoiceNo.value_or(QString()))
                    return true;
            return false;
        }());
        save(window, QStringLiteral("dsr"));
        QVERIFY(nav->goBack());
        QTRY_COMPARE(nav->names(), QStringList{QStringLiteral("/layout")});
    }

    // The two prints from the report's bar, in the program's window against the stand-in: "Print 80MM"
    // sends the roll to the report printer (one line a sale); "Print PDF" opens the options, all
    // fifteen ticked at size "7"; a change survives "Cancel"; "Print" shows the A4 document.
    void dailySalesPrints() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        showSignedIn(app, f);
        if (QTest::currentTestFailed()) return;
        QWidget* window = app.window();
        Navigator* nav = app.navigator();
        // A network receipt printer for reports on loopback.
        test::LoopbackPrinter office;
        // The printer manager is shared by the whole process, so it is reset before this test sets
        // it up and again by the guard at the end.
        printing::ThermalPrinterManager& printers = printing::ThermalPrinterManager::instance();
        printers.reset();
        const quint16 port = office.port();
        printers.setNetworkPortResolver([port](const QString&) { return port; });
        // The guard also runs when a check leaves the test early, so later tests don't inherit a
        // resolver for a port that is no longer served. It is declared after the printer and
        // therefore runs before the printer is destroyed.
        auto restore = qScopeGuard([&printers] {
            printers.reset();
            printers.setNetworkPortResolver({});
        });
        auto* session = Registry::instance().find<UserstateController>();
        QVERIFY(session);
        // assign replaces the whole list, so the loopback printer is the only one a print can
        // choose.
        session->printers.assign({test::printer(QStringLiteral("Office"), QStringLiteral("network"),
                                                QStringLiteral("R"), 0, QStringLiteral("127.0.0.1"))});
        // The settings are taken as a copy, changed and set back as a whole; changing the copy
        // alone would not reach the session. emplace() starts from a fresh printer section, so
        // what was in it before is dropped.
        SettingsModel settings = session->settingsModel.value();
        settings.printer.emplace().isPosPrinterActive = true;
        session->settingsModel.set(settings);

        openReportTile(window, nav, QStringLiteral("/dsr"));
        if (QTest::currentTestFailed()) return;
        auto* c = Registry::instance().find<DsrController>();
        QVERIFY(c);
        QWidget* page = nav->currentWidget();
        QTRY_VERIFY(!shownButtons(window, QStringLiteral("filterButton")).isEmpty());
        click(shownButtons(window, QStringLiteral("filterButton")).first());
        QTRY_VERIFY(nav->currentWidget() != page);
        // The panel's fields: customer, staff, added by, the period, locations, categories, accounts.
        for (const char* field : {"filterCustomer", "filterStaff", "filterAddedBy", "locationsButton",
                                  "categoriesButton", "accountsButton"})
            QTRY_VERIFY2(nav->currentWidget()->findChild<QWidget*>(QString::fromLatin1(field)), field);
        save(window, QStringLiteral("dsr_filter"));
        c->fromDateController.setText(QStringLiteral("01-12-2026"));
        c->toDateController.setText(QStringLiteral("18-12-2026"));
        QTest::mouseClick(nav->currentWidget()->findChild<FilterButton*>(), Qt::LeftButton);
        QTRY_COMPARE(nav->currentWidget(), page);
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.value() && !c->salesList.isEmpty(), 10000);

        click(shownButtons(window, QStringLiteral("print80Button")).first());
        // The bytes arrive over a socket in pieces. Waiting for this sequence keeps the decoder
        // from being given a job that has only partly arrived.
        QTRY_VERIFY_WITH_TIMEOUT(office.received.contains(QByteArray::fromHex("1d5630")), 10000);
        const escpos_test::Printout printed = escpos_test::decode(office.received);
        QVERIFY2(printed.errors.isEmpty(), qPrintable(printed.errors.join(" | ")));
        QStringList lines;
        for (const escpos_test::PrintedLine& l : printed.lines) lines << l.text();
        QVERIFY(lines.contains(QStringLiteral("SALES REPORT")));
        // The whole line has to match, and the count comes from the controller, so the roll must
        // cover the same sales as the page.
        QVERIFY2(lines.contains(QStringLiteral("Total Sales: ") + QString::number(c->sales().size())),
                 qPrintable(lines.join('\n')));
        // Counts the lines that contain each sale's invoice number and expects one for each sale,
        // e.g. 12 for 12 sales. This needs every sale to have a number, and no number to be part
        // of another: "A-1" would also be found in the line of "A-10". The emptiness test comes
        // first, so the optional is dereferenced only when it holds a value.
        qsizetype saleRows = 0;
        for (const SaleModel& s : c->sales())
            for (const QString& l : lines)
                if (!s.invoiceNo.value_or(QString()).isEmpty() && l.contains(*s.invoiceNo)) ++saleRows;
        QCOMPARE(saleRows, c->sales().size());

        // The grid to PDF opens the shared export dialog.
        click(shownButtons(window, QStringLiteral("pdfButton")).first());
        QWidget* exportDialog = nullptr;
        QTRY_VERIFY((exportDialog = window->findChild<QWidget*>("pdfExportDialog")) && exportDialog->isVisible());
        for (QAbstractButton* b : exportDialog->findChildren<QAbstractButton*>())
            if (b->text() == QLatin1String("Cancel")) {
                // The loop stops right after the click, since closing the dialog may destroy the
                // buttons still in the list.
                b->click();
                break;
            }
        QTRY_COMPARE(nav->currentWidget(), page);

        // "Print PDF": a button of the wide bar; on narrow windows an option of the bar's sheet.
        const auto openOptions = [&]() -> QWidget* {
            // The helper returns a null pointer on failure because the QVERIFY macros contain a
            // plain return and can't be used in a function that returns a value. The caller checks
            // the result.
            if (!shownButtons(window, QStringLiteral("printPdfButton")).isEmpty()) {
                click(shownButtons(window, QStringLiteral("printPdfButton")).first());
            } else {
                if (shownButtons(window, QStringLiteral("optionsButton")).isEmpty()) return nullptr;
                click(shownButtons(window, QStringLiteral("optionsButton")).first());
                QAbstractButton* entry = nullptr;
                // The sheet's entries appear after the click, so they are searched on every poll
                // until one has the right caption.
                if (!QTest::qWaitFor([&] {
                        for (QAbstractButton* b : shownButtons(window, QStringLiteral("sheetEntry")))
                            if (b->text() == QLatin1String("Print PDF")) entry = b;
                        return entry != nullptr;
                    }))
                    return nullptr;
                click(entry);
            }
            QWidget* panel = nullptr;
            const bool shown = QTest::qWaitFor(
                [&] { return (panel = window->findChild<QWidget*>("printOptionsView")) && panel->isVisible(); }, 5000);
            // panel may hold a widget that was found but never became visible, so it is returned
            // only when the wait succeeded.
            return shown ? panel : nullptr;
        };
        QWidget* panel = openOptions();
        QVERIFY(panel);
        QList<QCheckBox*> boxes = panel->findChildren<QCheckBox*>();
        QCOMPARE(boxes.size(), 15);
        for (QCheckBox* b : boxes) QVERIFY2(b->isChecked(), qPrintable(b->text()));
        auto* size = panel->findChild<QLineEdit*>();
        QVERIFY(size);
        QCOMPARE(size->text(), QStringLiteral("7"));
        // Letters are dropped from the size.
        QTest::keyClicks(size, QStringLiteral("x"));
        QCOMPARE(size->text(), QStringLiteral("7"));
        panel->findChild<QCheckBox*>("printOption Customer")->click();
        // Unticking a box changes the controller's list at once, before "Print" is pressed. That
        // is why the change is still there after "Cancel".
        QVERIFY(!c->selectedTableHeaders.value().contains(QStringLiteral("Customer")));
        save(window, QStringLiteral("dsr_print_options"));
        QAbstractButton* cancel = nullptr;
        for (QAbstractButton* b : panel->findChildren<QAbstractButton*>())
            if (b->text() == QLatin1String("Cancel")) cancel = b;
        QVERIFY(cancel);
        cancel->click();
        QTRY_COMPARE(nav->currentWidget(), page);
        // The old panel must be gone first. Otherwise openOptions could find the closing one under
        // the same name and return a pointer to a widget about to be deleted.
        QTRY_VERIFY(!window->findChild<QWidget*>("printOptionsView"));
        panel = openOptions();
        QVERIFY(panel);
        // This is a new panel, so the unticked box shows that it is filled from the controller's
        // list and not from defaults.
        QVERIFY(!panel->findChild<QCheckBox*>("printOption Customer")->isChecked());
        QCOMPARE(panel->findChildren<QCheckBox*>().size(), 15);
        QAbstractButton* print = nullptr;
        for (QAbstractButton* b : panel->findChildren<QAbstractButton*>())
            if (b->text() == QLatin1String("Print")) print = b;
        QVERIFY(print);
        print->click();
        PdfPreviewCommon* preview = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (preview = window->findChild<PdfPreviewCommon*>("dsrA4Preview")) && preview->isVisible(), 10000);
        QCOMPARE(preview->documentName(), QStringLiteral("#Sales Report"));
        QVERIFY([&] {
            for (const QLabel* l : preview->findChildren<QLabel*>())
                if (l->isVisible() && l->text() == QStringLiteral("#Sales Report")) return true;
            return false;
        }());
        // A document can have pages before one of them is drawn, so both counts are waited for;
        // otherwise the picture saved next could show an empty preview.
        QTRY_VERIFY_WITH_TIMEOUT(preview->pageCount() >= 1 && preview->renderedPages() >= 1, 10000);
        save(window, QStringLiteral("dsr_a4_preview"));
        QVERIFY(nav->goBack());
        QTRY_COMPARE(nav->currentWidget(), page);
        // The narrow window: the same buttons, and the options panel across the whole width.
        window->resize(700, 900);
        QTRY_VERIFY(window->findChild<QWidget*>("DsrMobileView") &&
                    window->findChild<QWidget*>("DsrMobileView")->isVisible());
        panel = openOptions();
        QVERIFY(panel);
        // At a window width of 700, a panel of at least 600 can't be a narrow side panel; the
        // margin leaves room for borders.
        QTRY_VERIFY(panel->width() >= 600);
        save(window, QStringLiteral("dsr_print_options"));
        for (QAbstractButton* b : panel->findChildren<QAbstractButton*>())
            if (b->text() == QLatin1String("Cancel")) b->click();
        QTRY_COMPARE(nav->currentWidget(), page);
    }

    // The purchase report and the DSEP report from their tiles, against the stand-in's kept documents:
    // the purchase report loaded at opening with today's purchases, then filtered to the demo's month, its three tabs;
    // below 768 the notice; the DSEP report loaded at opening with today's figures, then the demo's month through its
    // filter.
    void purchaseAndDsepEndToEnd() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        showSignedIn(app, f);
        if (QTest::currentTestFailed()) return;
        QWidget* window = app.window();
        Navigator* nav = app.navigator();
        // Opened on a day the demo bought something (the test clock set to it), the page shows that
        // day's purchases as the server has them, before any "Filter".
        QList<PurchaseModel> dayBought;
        {
            // The service is asked directly, once the sign-in is done, to learn on which day the
            // demo has purchases. await runs the coroutine to its end, and an empty optional or
            // list is caught by the check below before first() is used.
            const std::optional<QList<PurchaseModel>> month =
                test::await(ReportsServices::getPurchaseReports(QueryParams()
                                                                    .add("limit", "")
                                                                    .add("from", "01-12-2026")
                                                                    .add("to", "31-12-2026")
                                                                    .add("location", "l-kochi")));
            QVERIFY(month && !month->isEmpty() && month->first().purchaseDate);
            // The day is taken in local time, here and in the loop. A purchase at 20:00 UTC
            // belongs to the next day in a zone five hours ahead, so comparing UTC dates could
            // pick other documents than the day meant.
            const QDate day = month->first().purchaseDate->toLocalTime().date();
            for (const PurchaseModel& p : *month)
                if (p.purchaseDate && p.purchaseDate->toLocalTime().date() == day) dayBought << p;
            // The override is set before the report is opened because the page takes its first
            // period from the clock. Noon keeps the moment well inside the day.
            timing::setNowOverride([day] { return QDateTime(day, QTime(12, 0)); });
        }
        openReportTile(window, nav, QStringLiteral("/purchase-report"), QStringLiteral("Purchase Reports"));
        // Removed as soon as the report is open. No check stands between the two calls, so the
        // override is lifted even when opening the tile failed.
        timing::setNowOverride(nullptr);
        auto* c = Registry::instance().find<PurchaseReportController>();
        QVERIFY(c);
        QWidget* page = nav->currentWidget();
        QTRY_VERIFY(!shownButtons(window, QStringLiteral("filterButton")).isEmpty());
        // dayBought holds at least the purchase that gave the day, so an empty list before the
        // load can't satisfy this by accident.
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.value() && c->purchaseList.size() == dayBought.size(), 10000);
        click(shownButtons(window, QStringLiteral("filterButton")).first());
        QTRY_VERIFY(nav->currentWidget() != page);
        c->fromDateController.setText(QStringLiteral("01-12-2026"));
        c->toDateController.setText(QStringLiteral("31-12-2026"));
        QTest::mouseClick(nav->currentWidget()->findChild<FilterButton*>(), Qt::LeftButton);
        QTRY_COMPARE(nav->currentWidget(), page);
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.value() && !c->purchaseList.isEmpty(), 10000);
        QVERIFY(!c->purchaseReturns().isEmpty());
        // Payment Wise names the accounts that paid, not the suppliers they paid; Item Wise takes the
        // demo's lines at what was paid (118 and 59 a unit with tax), not at their selling prices.
        {
            QStringList suppliers;
            // The supplier is dereferenced without a test, so every document in the demo's month
            // must have one.
            for (const PurchaseModel& p : c->purchaseList.value()) suppliers << p.supplier->name.value_or(QString());
            QStringList accounts;
            for (const dsr::AccountAmount& a : c->accountWiseReports.value()) accounts << a.account;
            QVERIFY2(accounts.contains(QStringLiteral("Cash")), qPrintable(accounts.join(", ")));
            for (const QString& a : accounts) QVERIFY2(!suppliers.contains(a), qPrintable(a));
            // Amount per unit by SKU, e.g. 1180 for 10 units gives 118. Lines without a positive
            // quantity are skipped, which also avoids dividing by zero. A SKU that isn't in the
            // report reads as 0 from value() and fails the comparison.
            QHash<QString, double> perUnit;
            for (const dsr::ItemSummary& i : c->itemWiseReports.value())
                if (i.qty > 0) perUnit.insert(i.sku, i.amount / i.qty);
            QCOMPARE(perUnit.value(QStringLiteral("SKU-1001")), 118.0);
            QCOMPARE(perUnit.value(QStringLiteral("SKU-1002")), 59.0);
        }
        QLabel* final = nullptr;
        QTRY_VERIFY((final = window->findChild<QLabel*>("purchaseFinal")) && final->isVisible());
        QCOMPARE(final->text(), QString::number(c->totals().finalValue(), 'f', 2));
        save(window, QStringLiteral("purchase_summary"));
        auto* segments = window->findChild<SegmentedControlWithActions*>("purchaseSegments");
        QVERIFY(segments);
        // Segments count from 0, with the summary first, so 1 is the vouchers and 2 the items. The
        // click goes to the segment's own rectangle, since the control is a single widget.
        QTest::mouseClick(segments, Qt::LeftButton, {}, segments->segmentRect(1).center());
        QTRY_VERIFY([&] {
            for (DataGrid* g : window->findChildren<DataGrid*>())
                if (g->isVisible() && g->shown()->rowCount() == qMin<qsizetype>(25, c->purchaseList.size()))
                    return true;
            return false;
        }());
        save(window, QStringLiteral("purchase_vouchers"));
        // The control is looked up again because switching the tab may have rebuilt that part of
        // the page.
        segments = window->findChild<SegmentedControlWithActions*>("purchaseSegments");
        QTest::mouseClick(segments, Qt::LeftButton, {}, segments->segmentRect(2).center());
        QTRY_COMPARE(c->selectedSegment.value(), 2);
        QTRY_VERIFY(!c->itemLines.isEmpty());
        // The table can exist before its grid does, so the conditions run from the outside in and
        // each guards the next from a null pointer.
        QTRY_VERIFY(window->findChild<ListGrid*>("ItemwiseTable") &&
                    window->findChild<ListGrid*>("ItemwiseTable")->grid() &&
                    window->findChild<ListGrid*>("ItemwiseTable")->grid()->shown()->rowCount() ==
                        qMin<qsizetype>(25, c->itemLines.size()));
        save(window, QStringLiteral("purchase_items"));
        // "Print PDF": the shared options with the purchase report's words, then the A4 preview.
        click(shownButtons(window, QStringLiteral("printPdfButton")).first());
        QWidget* options = nullptr;
        QTRY_VERIFY((options = window->findChild<QWidget*>("printOptionsView")) && options->isVisible());
        QVERIFY(options->findChild<QCheckBox*>("printOption Supplier"));
        QVERIFY(options->findChild<QCheckBox*>("printOption Purchase Return Table"));
        QCOMPARE(options->findChildren<QCheckBox*>().size(), 15);
        for (QAbstractButton* b : options->findChildren<QAbstractButton*>())
            if (b->text() == QLatin1String("Print")) b->click();
        PdfPreviewCommon* preview = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (preview = window->findChild<PdfPreviewCommon*>("purchaseA4Preview")) && preview->isVisible(), 10000);
        QCOMPARE(preview->documentName(), QStringLiteral("#Purchase Report"));
        QTRY_VERIFY_WITH_TIMEOUT(preview->pageCount() >= 1, 10000);
        QVERIFY(nav->goBack());
        QTRY_COMPARE(nav->currentWidget(), page);
        // The filter's supplier narrows the report to that supplier's documents; "Reset" drops it and
        // brings the period's documents back.
        {
            // Taken before the supplier is chosen, as the measure for both steps: the filtered
            // list must be shorter, and after "Reset" the list must have exactly this length
            // again.
            const qsizetype everyDocument = c->purchaseList.size();
            click(shownButtons(window, QStringLiteral("filterButton")).first());
            QTRY_VERIFY(nav->currentWidget() != page);
            QWidget* panel = nav->currentWidget();
            for (const char* field : {"filterSupplier", "periodLine", "filterAddedBy", "categoriesButton",
                                      "accountsButton", "locationsButton"})
                QTRY_VERIFY2(panel->findChild<QWidget*>(QString::fromLatin1(field)), field);
            save(window, QStringLiteral("purchase_filter"));
            // The object name may belong to a container around the picker or to the picker itself.
            // The search covers descendants only, so the second attempt tries the named widget.
            auto* supplier = panel->findChild<QWidget*>("filterSupplier")->findChild<PickerCore*>();
            if (!supplier) supplier = qobject_cast<PickerCore*>(panel->findChild<QWidget*>("filterSupplier"));
            QVERIFY(supplier);
            supplier->lineEdit()->setFocus();
            QTest::keyClicks(supplier->lineEdit(), QStringLiteral("Cochin"));
            // The options come from a search that runs after typing, so both the end of loading
            // and at least one result are needed before choose(0) takes the first.
            QTRY_VERIFY_WITH_TIMEOUT(!supplier->isLoading() && supplier->optionCount() > 0, 10000);
            supplier->choose(0);
            QTRY_COMPARE(c->selectedSupplier.value().id.value_or(QString()), QStringLiteral("ac-cochin"));
            QTest::mouseClick(panel->findChild<FilterButton*>(), Qt::LeftButton);
            QTRY_COMPARE(nav->currentWidget(), page);
            // Strictly fewer documents, so the month must also contain purchases from other
            // suppliers. The loop then checks that what is left belongs to the chosen one.
            QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.value() && c->purchaseList.size() < everyDocument, 10000);
            for (const PurchaseModel& p : c->purchaseList.value())
                QCOMPARE(p.supplier->id.value_or(QString()), QStringLiteral("ac-cochin"));
            click(shownButtons(window, QStringLiteral("filterButton")).first());
            QTRY_VERIFY(nav->currentWidget() != page);
            QAbstractButton* reset = nav->currentWidget()->findChild<ResetButton*>();
            QVERIFY(reset);
            QTest::mouseClick(reset, Qt::LeftButton);
            QTRY_COMPARE(nav->currentWidget(), page);
            QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.value() && c->purchaseList.size() == everyDocument, 10000);
            // The chosen supplier and the text in its field are kept separately, so "Reset" has to
            // clear both; a leftover name would suggest a filter that no longer applies.
            QVERIFY(!c->selectedSupplier.value().id.has_value() && c->supplierController.text.value().isEmpty());
        }
        window->resize(700, 900);
        QTRY_VERIFY(window->findChild<QWidget*>("PurchaseReportpSmallscreenView") &&
                    window->findChild<QWidget*>("PurchaseReportpSmallscreenView")->isVisible());
        save(window, QStringLiteral("purchase_notice"));
        // The window is widened again before going back, because the next openReportTile clicks a
        // group caption, and the narrow menu has sections instead of captions.
        window->resize(1366, 768);
        QVERIFY(nav->goBack());

        openReportTile(window, nav, QStringLiteral("/dsep-report"), QStringLiteral("Accounts Reports"));
        auto* d = Registry::instance().find<DsepReportController>();
        QVERIFY(d);
        // The four primary lines are there before the filter is touched, which shows that this
        // report loads when it is opened.
        QTRY_VERIFY_WITH_TIMEOUT(!d->isLoading.value() && d->primaryLines.size() == 4, 10000);
        QTRY_VERIFY(window->findChild<DataGrid*>() && window->findChild<ListGrid*>("PrimaryTableWidget") &&
                    window->findChild<ListGrid*>("PrimaryTableWidget")->grid() &&
                    window->findChild<ListGrid*>("PrimaryTableWidget")->grid()->shown()->rowCount() == 4);
        // page still pointed to the purchase report, so it is set to the new page before it is
        // used to detect the filter panel opening and closing.
        page = nav->currentWidget();
        click(shownButtons(window, QStringLiteral("filterButton")).first());
        QTRY_VERIFY(nav->currentWidget() != page);
        d->fromDateController.setText(QStringLiteral("01-12-2026"));
        d->toDateController.setText(QStringLiteral("31-12-2026"));
        // The panel's period line follows the dates as they are set.
        QTRY_COMPARE(nav->currentWidget()->findChild<QLabel*>("periodLine")->text(),
                     QString("(01-12-2026 to 31-12-2026)"));
        save(window, QStringLiteral("dsep_filter"));
        QTest::mouseClick(nav->currentWidget()->findChild<FilterButton*>(), Qt::LeftButton);
        QTRY_COMPARE(nav->currentWidget(), page);
        // The payment accounts must be filled before their table is looked for, as the table is
        // expected to show this data.
        QTRY_VERIFY_WITH_TIMEOUT(!d->isLoading.value() && !d->reportData.value().paymentAccounts.isEmpty(), 10000);
        QTRY_VERIFY(window->findChild<QWidget*>("paymentAccountsTable") &&
                    window->findChild<QWidget*>("paymentAccountsTable")->isVisible());
        save(window, QStringLiteral("dsep"));
        window->resize(700, 900);
        QTRY_VERIFY(window->findChild<QWidget*>("DsepReportMobileView") &&
                    window->findChild<QWidget*>("DsepReportMobileView")->isVisible());
        // The wide and the narrow layout use the same object name for this table, so it is looked
        // up again after the resize instead of reusing a pointer.
        QTRY_VERIFY(window->findChild<QWidget*>("paymentAccountsTable") &&
                    window->findChild<QWidget*>("paymentAccountsTable")->isVisible());
        save(window, QStringLiteral("dsep"));
        QVERIFY(nav->goBack());
        QTRY_COMPARE(nav->names(), QStringList{QStringLiteral("/layout")});
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its meta-object code has to be included at
// the end through the .moc file; without it the program would not link.
KEMORA_TEST_MAIN(TestReportsMenu)
}  // namespace tst_reports_menu
#include "tst_reports_menu.moc"
