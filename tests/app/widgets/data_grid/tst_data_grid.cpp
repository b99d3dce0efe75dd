// The data grid in a real window: hidden and frozen columns, user moves and hides followed by the
// snapshot, sorting by tapping titles, the filter row, footers and check boxes, lazy paging with
// one request at a time, the theme read when the grid is built, the Escape hook, and a filter that
// matches nothing showing and exporting nothing.
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"
#include "app/platform/timing.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/grid_parts.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/placeholders.h"
#include "tests/app/widgets/data_grid/grid_fixture.h"
#include "tests/support/coro.h"
#include "tests/support/settled_paint.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoro/QCoroTimer>
#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_data_grid {
using namespace kemora;

namespace {

QStringList shownIds(const GridProxyModel* m) {
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r) out << m->shownRow(r).id;
    return out;
}

// Taps the title of a column (its centre, in the title row).
void tapTitle(DataGrid& grid, const QString& key) {
    const int c = columnIndex(grid.model()->columns(), key);
    for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
        GridHeader* h = grid.header(pane);
        if (h->isSectionHidden(c) || !h->isVisible()) continue;
        const QPoint at(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, 20);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
        return;
    }
    QFAIL("column not shown");
}

// `back`, settled, shows pixel for pixel what `fresh` (just shown) shows.
void showsWhatFreshShows(QWidget& back, QWidget& fresh) {
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QVERIFY(test::queuedEventsHandled());
    const QImage got = back.grab().toImage(), want = fresh.grab().toImage();
    QCOMPARE(got.size(), want.size());
    QVERIFY(got == want);
}

// A fetch over fixed rows that records each request and answers after a short wait.
struct RecordingFetch {
    QList<GridColumn> columns;
    QList<GridRow> rows;
    int pageSize = 10;
    QList<GridPageRequest> requests;
    int running = 0;
    int maxRunning = 0;
    GridFetch fn() {
        return [this](GridPageRequest r) -> QCoro::Task<GridPage> {
            requests.append(r);
            maxRunning = std::max(maxRunning, ++running);
            QTimer t;
            t.setSingleShot(true);
            t.start(30);
            co_await t;
            --running;
            co_return localPage(columns, rows, r, pageSize);
        };
    }
};

// Right-clicks the title of a column and, once its menu is up, reads the menu's entries (a submenu's
// title stands for it) and triggers the one titled `choose` (none: the menu is closed).
QStringList headerMenu(DataGrid& grid, const QString& key, const QString& choose = {}) {
    const int c = columnIndex(grid.model()->columns(), key);
    QStringList entries;
    bool opened = false;
    for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
        GridHeader* h = grid.header(pane);
        if (h->isSectionHidden(c) || !h->isVisible()) continue;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            opened = true;
            QAction* chosen = nullptr;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator()) continue;
                entries << a->text();
                if (a->text() == choose) chosen = a;
            }
            menu->close();
            if (chosen) chosen->trigger();
        });
        Q_EMIT h->customContextMenuRequested(QPoint(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, 20));
        // A column without its menu opens none: the single shot found no popup and did nothing.
        QCoreApplication::processEvents();
        return opened ? entries : QStringList{};
    }
    return {};
}

}  // namespace

class TestDataGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void modelPassesTheTester() {
        GridModel model(test::salesColumns());
        GridProxyModel shown(&model);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QAbstractItemModelTester shownTester(&shown, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.setCheckable(true);
        model.setRows(test::salesRows(30));
        shown.setView({{"customer", GridFilterType::contains, "ravi"}}, GridSort{"amount", SortDirection::descending});
        QCOMPARE(shown.rowCount(), 5);
        model.setChecked(shown.shownRow(0).id, true);
        QCOMPARE(
            shown.data(shown.index(0, shown.columnCount() > 0 ? model.checkColumn() : 0), Qt::CheckStateRole).toInt(),
            int(Qt::Checked));
        model.insertRowsAt(0, test::salesRows(1));
        shown.setView({}, std::nullopt);
        model.removeRowsAt(0, 2);
        model.replaceRow(0, test::salesRows(1).first());
        QCOMPARE(shown.data(shown.index(0, 5)).toString(), QStringLiteral("1"));
    }

    void hiddenAndFrozenColumns() {
        DataGrid grid(test::salesColumns());
        grid.setRows(test::salesRows(40));
        grid.resize(700, 500);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QVERIFY(grid.isColumnHidden("id"));
        QVERIFY(!grid.displayOrder().contains("id"));
        QCOMPARE(grid.displayOrder().first(), QStringLiteral("sn"));
        QCOMPARE(grid.displayOrder().last(), QStringLiteral("action"));
        // Scrolled to the far side, the frozen start and end columns stay where they were.
        QTableView* start = grid.view(DataGrid::startPane);
        QTableView* end = grid.view(DataGrid::endPane);
        const QPoint startBefore = start->mapTo(&grid, QPoint(start->columnViewportPosition(0), 0));
        const QPoint endBefore = end->mapTo(&grid, QPoint(end->columnViewportPosition(9), 0));
        QVERIFY(grid.sideScrollBar()->isVisible());
        grid.sideScrollBar()->setValue(grid.sideScrollBar()->maximum());
        QVERIFY(grid.sideScrollBar()->maximum() > 0);
        QCOMPARE(grid.view(DataGrid::middlePane)->horizontalScrollBar()->value(), grid.sideScrollBar()->maximum());
        QCOMPARE(start->mapTo(&grid, QPoint(start->columnViewportPosition(0), 0)), startBefore);
        QCOMPARE(end->mapTo(&grid, QPoint(end->columnViewportPosition(9), 0)), endBefore);
        QVERIFY(startBefore.x() < 5);
        QVERIFY(endBefore.x() + grid.columnWidth("action") <= grid.width());
        // The middle pane's first column has scrolled out of sight.
        QTableView* middle = grid.view(DataGrid::middlePane);
        QVERIFY(middle->columnViewportPosition(2) < 0);
        // Rows scroll together in every pane.
        middle->verticalScrollBar()->setValue(200);
        QCOMPARE(start->verticalScrollBar()->value(), 200);
    }

    void userMoveAndHideFollowTheSnapshot() {
        DataGrid grid(test::salesColumns());
        grid.setRows(test::salesRows(5));
        grid.resize(1200, 400);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy state(&grid, &DataGrid::stateChanged);
        grid.moveColumn("amount", 2);  // before the customer column (the hidden id holds visual index 1)
        grid.setColumnHidden("status", true);
        QVERIFY(state.size() >= 2);
        const QStringList order{"sn", "amount", "customer", "date", "invoice", "qty", "location", "action"};
        QCOMPARE(grid.displayOrder(), order);
        const GridSnapshot s = grid.snapshot();
        QStringList keys;
        for (const auto& c : s.visibleColumns()) keys << c.column.key;
        // The snapshot is what exports read: the row actions are left out of it.
        QStringList exported = order;
        exported.removeAll(QStringLiteral("action"));
        QCOMPARE(keys, exported);
        QVERIFY(s.column("status")->hidden);
        QVERIFY(s.column("id")->hidden);
        QCOMPARE(s.column("amount")->width, double(grid.columnWidth("amount")));
        QVERIFY(s.column("amount")->width > 0);
        QCOMPARE(s.displayText(s.rows[0], *s.column("amount")), QStringLiteral("100"));
        // Showing it again puts it back where it stood.
        grid.setColumnHidden("status", false);
        QCOMPARE(grid.displayOrder().indexOf("status"), grid.displayOrder().indexOf("qty") + 1);
    }

    void titleTapsCycleATypeAwareSort() {
        DataGrid grid(test::salesColumns());
        QList<GridRow> rows = test::salesRows(3);
        rows[0].cells[6] = 9.0;
        rows[1].cells[6] = 100.0;
        rows[2].cells[6] = 10.0;
        grid.setRows(rows);
        grid.resize(1200, 400);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy sorted(&grid, &DataGrid::sortChanged);
        tapTitle(grid, "amount");
        QCOMPARE(grid.sort()->direction, SortDirection::ascending);
        QCOMPARE(shownIds(grid.shown()), (QStringList{"s0", "s2", "s1"}));  // 9 < 10 < 100, not as text
        tapTitle(grid, "amount");
        QCOMPARE(grid.sort()->direction, SortDirection::descending);
        QCOMPARE(shownIds(grid.shown()), (QStringList{"s1", "s2", "s0"}));
        tapTitle(grid, "amount");
        QVERIFY(!grid.sort());
        QCOMPARE(shownIds(grid.shown()), (QStringList{"s0", "s1", "s2"}));
        QCOMPARE(sorted.size(), 3);
    }

    void filterRowFooterAndCheckBoxes() {
        QList<GridColumn> cols = test::salesColumns();
        cols[2].footer = GridFooter::none;
        cols[5].footer = GridFooter::none;
        cols[6].footer = GridFooter::sum;
        QList<GridColumn> noFooter = cols;
        noFooter[6].footer = GridFooter::none;
        QStringList tapped;
        DataGrid grid(noFooter,
                      {.filterRow = true, .checkable = true, .onRowTap = [&](const GridRow& r) { tapped << r.id; }});
        grid.setRows(test::salesRows(12));
        grid.resize(1200, 600);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QVERIFY(!grid.showFooter());
        // Typing in the filter row filters on the shown text, without regard to case.
        auto* editor = grid.header(DataGrid::middlePane)->filterEditor(2);
        QVERIFY(editor->isVisible());
        editor->setText(QStringLiteral("ANITHA"));
        QCOMPARE(grid.shown()->rowCount(), 2);
        QCOMPARE(grid.filters(), (QList<GridFilter>{{"customer", GridFilterType::contains, "ANITHA"}}));
        // Checking a row switches the footer on.
        QTableView* first = grid.view(DataGrid::startPane);
        const QRect cell = first->visualRect(grid.shown()->index(0, 0));
        QTest::mouseClick(first->viewport(), Qt::LeftButton, {}, GridDelegate::checkRect(cell, 10).center());
        QCOMPARE(grid.model()->checkedIds(), QStringList{"s1"});
        QVERIFY(grid.showFooter());
        QVERIFY(grid.snapshot().showFooter);
        // The tick is no tap on the row (which opens its record); the rest of the row is, and the
        // next tick is again none.
        QCOMPARE(tapped, QStringList{});
        QTest::mouseClick(first->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 4, cell.center().y()));
        QCOMPARE(tapped, QStringList{"s1"});
        QCOMPARE(grid.model()->checkedIds(), QStringList{"s1"});
        QTest::mouseClick(first->viewport(), Qt::LeftButton, {}, GridDelegate::checkRect(cell, 10).center());
        QCOMPARE(grid.model()->checkedIds(), QStringList{});
        QCOMPARE(tapped, QStringList{"s1"});

        DataGrid sums(cols, {.filterRow = true});
        sums.setRows(test::salesRows(12));
        QVERIFY(sums.showFooter());
        const double all = sums.snapshot().sum("amount");
        QCOMPARE(sums.footerText("amount"), QString::number(all, 'f', 2));
        sums.setFilter("customer", "anitha");
        const GridSnapshot s = sums.snapshot();
        QCOMPARE(s.rows.size(), 2);
        QCOMPARE(sums.footerText("amount"), QString::number(s.sum("amount"), 'f', 2));
        QVERIFY(s.sum("amount") < all);
        // A filter that matches nothing shows nothing and hands nothing to an export.
        sums.setFilter("customer", "nobody");
        QCOMPARE(sums.shown()->rowCount(), 0);
        QVERIFY(sums.snapshot().rows.isEmpty());
        QCOMPARE(sums.footerText("amount"), QStringLiteral("0.00"));
    }

    // A column may go without its header menu (and so its filter field) or without its filter field
    // alone; a column of flags may count the rows reading "true".
    void columnSwitchesAndCountFooter() {
        QList<GridColumn> cols = test::salesColumns();
        const int status = columnIndex(cols, "status"), location = columnIndex(cols, "location"),
                  invoice = columnIndex(cols, "invoice");
        cols[status].columnMenu = false;
        cols[location].filterItem = false;
        cols[invoice].footer = GridFooter::countTrue;
        QList<GridRow> rows = test::salesRows(5);
        for (int r = 0; r < rows.size(); ++r)
            rows[r].cells[invoice] = r % 2 == 0 ? QStringLiteral("true") : QStringLiteral("false");
        DataGrid grid(cols, {.filterRow = true});
        grid.setRows(rows);
        grid.resize(1600, 500);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        GridHeader* h = grid.header(DataGrid::middlePane);
        QVERIFY(h->filterEditor(invoice)->isVisible());
        QVERIFY(!h->filterEditor(status)->isVisible());
        QVERIFY(!h->filterEditor(location)->isVisible());
        QCOMPARE(grid.footerText("invoice"), QStringLiteral("3.00"));
        grid.setFilter("customer", "ravi");
        QCOMPARE(grid.footerText("invoice"), QStringLiteral("1.00"));

        // A right click on a title opens the column menu unless the column has none; the menu offers
        // every column but the hidden record id.
        QStringList offered;
        auto menuOpensOn = [&](int logical) {
            bool seen = false;
            QTimer closer;
            closer.setInterval(0);
            QObject::connect(&closer, &QTimer::timeout, [&] {
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    seen = true;
                    offered.clear();
                    // The column ticks stand in the menu's "Set columns".
                    for (const QAction* a : popup->actions())
                        if (a->text() == QLatin1String("Set columns") && a->menu())
                            for (const QAction* tick : a->menu()->actions()) offered << tick->text();
                    popup->close();
                }
            });
            closer.start();
            const QPoint at(h->sectionViewportPosition(logical) + h->sectionSize(logical) / 2, 10);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, h->viewport()->mapToGlobal(at));
            QApplication::sendEvent(h->viewport(), &event);
            closer.stop();
            return seen;
        };
        QVERIFY(menuOpensOn(invoice));
        QVERIFY(cols[columnIndex(cols, "id")].hidden);
        QCOMPARE(offered.size(), cols.size() - 1);
        QVERIFY(!offered.contains(QStringLiteral("ID")));
        QVERIFY(offered.contains(cols[invoice].title));
        QVERIFY(!menuOpensOn(status));
        // A column without its menu keeps its place: its title does not drag.
        const int statusAt = h->visualIndex(status);
        const QPoint from(h->sectionViewportPosition(status) + h->sectionSize(status) / 2, 10);
        const QPoint to(h->sectionViewportPosition(invoice) + h->sectionSize(invoice) / 2, 10);
        QTest::mousePress(h->viewport(), Qt::LeftButton, {}, from);
        QVERIFY(!h->sectionsMovable());
        QTest::mouseMove(h->viewport(), to);
        QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, to);
        QCOMPARE(h->visualIndex(status), statusAt);
        // Any other title still drags.
        QTest::mousePress(h->viewport(), Qt::LeftButton, {}, to);
        QVERIFY(h->sectionsMovable());
        QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, to);
    }

    void lazyPagingAsksOneAtATime() {
        RecordingFetch fetch{test::salesColumns(), test::salesRows(35)};
        DataGrid grid(fetch.columns, {.filterRow = true, .selfView = false});
        grid.resize(1200, 600);
        grid.show();
        grid.setLazyFetch(fetch.fn());
        QCOMPARE(fetch.requests.size(), 1);
        QCOMPARE(fetch.requests[0].page, 1);
        QVERIFY(test::waitUntil([&] { return !grid.isFetching(); }));
        QCOMPARE(grid.totalPages(), 4);
        QCOMPARE(grid.shown()->rowCount(), 10);
        grid.requestPage(3);
        grid.requestPage(4);  // while page 3 is under way: waits, and replaces nothing already sent
        QCOMPARE(fetch.requests.size(), 2);
        QVERIFY(test::waitUntil([&] { return !grid.isFetching() && fetch.requests.size() == 3; }));
        QCOMPARE(fetch.maxRunning, 1);
        QCOMPARE(grid.currentPage(), 4);
        QCOMPARE(grid.shown()->rowCount(), 5);
        // A sort or a filter change starts again at page 1, with the sort and filter in the request.
        grid.setSort("amount", SortDirection::descending);
        QVERIFY(test::waitUntil([&] { return !grid.isFetching(); }));
        QCOMPARE(fetch.requests.last().page, 1);
        QCOMPARE(fetch.requests.last().sort->key, QStringLiteral("amount"));
        QCOMPARE(grid.currentPage(), 1);
        grid.setFilter("status", "paid");
        QVERIFY(test::waitUntil([&] { return !grid.isFetching(); }));
        QCOMPARE(fetch.requests.last().page, 1);
        QCOMPARE(fetch.requests.last().filters.size(), 1);
        QCOMPARE(grid.totalPages(), 2);  // 12 paid rows at 10 a page
        // The grid holds exactly the page it shows, and so does its snapshot.
        QCOMPARE(grid.snapshot().rows.size(), 10);
        QCOMPARE(fetch.maxRunning, 1);
    }

    void listGridPagesThroughTheController() {
        timing::setScale(0.02);
        ListGridState state;
        state.tableColumns = test::salesColumns();
        state.tableRows.assign(test::salesRows(60));
        ListGrid list(state);
        list.resize(1200, 700);
        list.show();
        QVERIFY(list.grid());
        QVERIFY(test::waitUntil([&] { return list.grid()->shown()->rowCount() == 25; }));
        QCOMPARE(list.grid()->totalPages(), 3);
        QVERIFY(list.grid()->isFilterRowVisible());
        QCOMPARE(state.gridState().rows.size(), 25);
        QCOMPARE(state.filteredRows.size(), 60);
        test::await(state.choosePageSize(QStringLiteral("All")));
        QVERIFY(test::waitUntil([&] { return list.grid() && list.grid()->shown()->rowCount() == 60; }));
        QCOMPARE(list.grid()->totalPages(), 1);
        // "All" over no rows: one empty page size of 1, no pages, nothing shown.
        state.tableRows.clear();
        test::await(state.choosePageSize(QStringLiteral("All")));
        QCOMPARE(state.pageSize(), 1);
        QVERIFY(test::waitUntil(
            [&] { return list.grid() && !list.grid()->isFetching() && list.grid()->shown()->rowCount() == 0; }));
        QCOMPARE(list.grid()->totalPages(), 0);
        timing::setScale(1);
    }

    // The filter row over the three panes: one shown box under each shown column that takes a filter
    // (none under the others, none twice), each drawn in the grid's border colour by the row's sheet.
    // The header menu of a column: freezing, auto fit, hiding, choosing columns, setting and
    // resetting filters; a column without its menu opens none, one without its filter item offers
    // no filter entries, a frozen one offers to unfreeze.
    void headerMenuEntries_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("entries");
        const QStringList all{"Freeze to start", "Freeze to end", "Auto fit",    "Hide column",
                              "Set columns",     "Set filter",    "Reset filter"};
        QTest::newRow("plain column") << "customer" << all;
        QTest::newRow("frozen column") << "sn" << QStringList{"Unfreeze",    "Auto fit",   "Hide column",
                                                              "Set columns", "Set filter", "Reset filter"};
        QTest::newRow("no filter item") << "location" << all.mid(0, 5);
        QTest::newRow("no column menu") << "status" << QStringList{};
    }
    void headerMenuEntries() {
        QFETCH(QString, key);
        QFETCH(QStringList, entries);
        QList<GridColumn> cols = test::salesColumns();
        cols[columnIndex(cols, "status")].columnMenu = false;
        cols[columnIndex(cols, "location")].filterItem = false;
        DataGrid grid(cols, {.filterRow = true});
        grid.setRows(test::salesRows(5));
        grid.resize(1600, 500);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QCOMPARE(headerMenu(grid, key), entries);
    }

    // The header menu's entries do what they say in a real window: a column frozen moves into the
    // start pane and back, auto fit sizes it to its texts, hide takes it away.
    void headerMenuFreezesFitsAndHides() {
        DataGrid grid(test::salesColumns(), {.filterRow = true});
        grid.setRows(test::salesRows(8));
        grid.resize(1400, 500);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const int invoice = columnIndex(grid.model()->columns(), "invoice");
        QSignalSpy state(&grid, &DataGrid::stateChanged);
        headerMenu(grid, "invoice", "Freeze to start");
        QCOMPARE(grid.columnFrozen("invoice"), GridFrozen::start);
        QVERIFY(!grid.view(DataGrid::startPane)->isColumnHidden(invoice));
        QVERIFY(grid.view(DataGrid::middlePane)->isColumnHidden(invoice));
        QVERIFY(!state.isEmpty());
        headerMenu(grid, "invoice", "Unfreeze");
        QCOMPARE(grid.columnFrozen("invoice"), GridFrozen::none);
        QVERIFY(!grid.view(DataGrid::middlePane)->isColumnHidden(invoice));
        QVERIFY(grid.view(DataGrid::startPane)->isColumnHidden(invoice));

        // Auto fit: every text of the column shows whole, with little to spare.
        grid.setColumnHidden("customer", false);
        const int before = grid.columnWidth("invoice");
        headerMenu(grid, "invoice", "Auto fit");
        const QFontMetrics metrics(grid.style().cellFont);
        int widest = 0;
        for (int r = 0; r < grid.shown()->rowCount(); ++r)
            widest = std::max(widest, metrics.horizontalAdvance(grid.shownText(r, "invoice")));
        QVERIFY(grid.columnWidth("invoice") >= widest);
        QVERIFY2(grid.columnWidth("invoice") < before, qPrintable(QString::number(grid.columnWidth("invoice"))));

        headerMenu(grid, "invoice", "Hide column");
        QVERIFY(grid.isColumnHidden("invoice"));
        QVERIFY(!grid.displayOrder().contains("invoice"));
    }

    // "Set filter" opens the filter sheet on its column: rows of column (or "All columns"), kind and
    // value, applied as they are typed; two filters on one column are alternatives, a filter on all
    // columns must match as well; the column's box shows its first filter; "Reset filter" clears all.
    void filterSheetSetsSeveralFilters() {
        DataGrid grid(test::salesColumns(), {.filterRow = true});
        grid.setRows(test::salesRows(12));
        grid.resize(1400, 500);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy changed(&grid, &DataGrid::filterChanged);
        headerMenu(grid, "customer", "Set filter");
        QPointer<QDialog> sheet;
        QTRY_VERIFY((sheet = grid.findChild<QDialog*>(QStringLiteral("filterSheet"))) && sheet->isVisible());
        auto rows = [&] { return sheet->findChildren<QWidget*>(QStringLiteral("filterSheetRow")); };
        QCOMPARE(rows().size(), 1);
        auto* column = rows().at(0)->findChild<QComboBox*>(QStringLiteral("filterColumn"));
        QCOMPARE(column->currentData().toString(), QStringLiteral("customer"));
        QCOMPARE(column->itemText(0), QStringLiteral("All columns"));
        QStringList kinds;
        auto* kind = rows().at(0)->findChild<QComboBox*>(QStringLiteral("filterKind"));
        for (int i = 0; i < kind->count(); ++i) kinds << kind->itemText(i);
        QCOMPARE(kinds, (QStringList{"Contains", "Equals", "Starts with", "Ends with", "Greater than",
                                     "Greater than or equal to", "Less than", "Less than or equal to"}));
        QTest::keyClicks(rows().at(0)->findChild<QLineEdit*>(QStringLiteral("filterValue")), "anitha");
        QCOMPARE(grid.shown()->rowCount(), 2);
        QVERIFY(!changed.isEmpty());

        QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("filterAdd")), Qt::LeftButton);
        QCOMPARE(rows().size(), 2);
        QTest::keyClicks(rows().at(1)->findChild<QLineEdit*>(QStringLiteral("filterValue")), "meera");
        QCOMPARE(grid.shown()->rowCount(), 4);

        QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("filterAdd")), Qt::LeftButton);
        rows().at(2)->findChild<QComboBox*>(QStringLiteral("filterColumn"))->setCurrentIndex(0);
        QTest::keyClicks(rows().at(2)->findChild<QLineEdit*>(QStringLiteral("filterValue")), "inv-1001");
        QCOMPARE(grid.filters(), (QList<GridFilter>{{"customer", GridFilterType::contains, "anitha"},
                                                    {"customer", GridFilterType::contains, "meera"},
                                                    {allColumnsKey(), GridFilterType::contains, "inv-1001"}}));
        QCOMPARE(shownIds(grid.shown()), QStringList{"s1"});
        // The rows added lay out at their next layout request: handled now, before the grab.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        sheet->adjustSize();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(sheet->grab().save(QDir(test::screenshotDir()).filePath("grid_filter_sheet.png")));
        const int customer = columnIndex(grid.model()->columns(), "customer");
        QCOMPARE(grid.header(DataGrid::middlePane)->filterEditor(customer)->text(), QStringLiteral("anitha"));

        // A row removed drops its filter.
        QTest::mouseClick(rows().at(0)->findChild<QPushButton*>(QStringLiteral("filterRemove")), Qt::LeftButton);
        QCOMPARE(grid.filters().size(), 2);
        QCOMPARE(grid.header(DataGrid::middlePane)->filterEditor(customer)->text(), QStringLiteral("meera"));

        QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("filterReset")), Qt::LeftButton);
        QTRY_VERIFY(!sheet);
        QVERIFY(grid.filters().isEmpty());
        QCOMPARE(grid.shown()->rowCount(), 12);
        QVERIFY(grid.header(DataGrid::middlePane)->filterEditor(customer)->text().isEmpty());
    }

    void filterRowHasOneBoxPerColumn() {
        QList<GridColumn> cols = test::salesColumns();
        const int status = columnIndex(cols, "status"), location = columnIndex(cols, "location");
        cols[status].columnMenu = false;
        cols[location].filterItem = false;
        DataGrid grid(cols, {.filterRow = true});
        grid.setRows(test::salesRows(5));
        grid.resize(1600, 500);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QMap<int, int> shownBoxes;
        QList<QLineEdit*> boxes;
        QTRY_VERIFY(!(boxes = test::shownAll<QLineEdit>(&grid)).isEmpty());
        for (QLineEdit* box : std::as_const(boxes)) {
            QCOMPARE(box->objectName(), QStringLiteral("gridFilter"));
            ++shownBoxes[box->property("filterColumn").toInt()];
        }
        for (int c = 0; c < cols.size(); ++c) {
            const bool filtered = !cols[c].hidden && c != status && c != location;
            QVERIFY2(shownBoxes.value(c) == (filtered ? 1 : 0),
                     qPrintable(cols[c].key + QLatin1Char(' ') + QString::number(shownBoxes.value(c))));
        }
        // No pane makes boxes for the columns it does not show.
        QCOMPARE(grid.findChildren<QLineEdit*>(QStringLiteral("gridFilter")).size(), boxes.size());
        QLineEdit* box = boxes.constFirst();
        const QImage picture = box->grab().toImage();
        const QColor edge = picture.pixelColor(0, picture.height() / 2);
        // The border colour laid over the box's own ground.
        const QColor border = grid.style().border, ground = grid.style().background;
        const double a = border.alphaF();
        const auto over = [a](int top, int under) { return int(top * a + under * (1 - a) + 0.5); };
        const QColor expected(over(border.red(), ground.red()), over(border.green(), ground.green()),
                              over(border.blue(), ground.blue()));
        QVERIFY2(std::abs(edge.red() - expected.red()) < 16 && std::abs(edge.green() - expected.green()) < 16 &&
                     std::abs(edge.blue() - expected.blue()) < 16,
                 qPrintable(edge.name() + QLatin1Char(' ') + expected.name()));
        QVERIFY(edge != grid.style().background);
    }

    // A filter row made a few boxes a turn is made whole, however its turns come. Each turn's boxes
    // came after the title row's paint, and a box placed under a column scrolled out of sight
    // repaints nothing: a row that waited for its own next paint stopped with boxes still to come.
    void filterRowInTurnsIsMadeWhole_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("shownFirst");  // else made out of sight, then shown
        QTest::addColumn<bool>("resized");     // a turn's boxes made by a resize, not a paint
        QTest::newRow("every column in sight") << 1600 << true << false;
        QTest::newRow("columns out of sight") << 420 << true << false;
        QTest::newRow("made out of sight, then shown") << 420 << false << false;
        QTest::newRow("shown, then resized") << 420 << true << true;
    }
    void filterRowInTurnsIsMadeWhole() {
        QFETCH(int, width);
        QFETCH(bool, shownFirst);
        QFETCH(bool, resized);
        const QList<GridColumn> cols = test::salesColumns();
        QWidget window;
        window.resize(width, 500);
        auto* column = new QVBoxLayout(&window);
        if (shownFirst) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        auto* grid = new DataGrid(cols, {.filterRow = true, .filterBoxesPerTurn = 2});
        QSignalSpy built(grid, &DataGrid::filterRowBuilt);
        grid->setRows(test::salesRows(5));
        column->addWidget(grid);
        if (!shownFirst) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        if (resized) window.resize(width + 60, 480);
        QTRY_VERIFY_WITH_TIMEOUT(!grid->isFilterRowBuilding(), 5000);
        QCOMPARE(built.count(), 1);
        int boxes = 0, filterable = 0;
        for (const GridColumn& c : cols) filterable += c.hidden ? 0 : 1;
        for (QLineEdit* box : grid->findChildren<QLineEdit*>(QStringLiteral("gridFilter")))
            boxes += box->isVisibleTo(grid) ? 1 : 0;
        QCOMPARE(boxes, filterable);
    }

    // A load shows the loading card; when it ends, a frame over its own model (server-paged, all
    // rows) shows the same grid again, with the filter typed, the sort chosen and the box typed in
    // as the user left them, and builds no grid (no gridBuilt); a locally paged one builds anew.
    void listGridKeepsItsGridAcrossLoads_data() {
        QTest::addColumn<ListGridVariant>("variant");
        QTest::addColumn<bool>("kept");
        QTest::newRow("server-paged") << ListGridVariant::serverPaging << true;
        QTest::newRow("all rows") << ListGridVariant::allRows << true;
        QTest::newRow("locally paged") << ListGridVariant::localPaging << false;
    }
    void listGridKeepsItsGridAcrossLoads() {
        QFETCH(ListGridVariant, variant);
        QFETCH(bool, kept);
        ListGridState state;
        state.tableColumns = test::salesColumns();
        state.tableRows.assign(test::salesRows(40));
        ListGrid list(state, {.variant = variant});
        QSignalSpy built(&list, &ListGrid::gridBuilt);
        list.resize(1200, 600);
        list.show();
        QVERIFY(QTest::qWaitForWindowActive(&list));
        QPointer<DataGrid> grid = list.grid();
        QVERIFY(grid);
        QLineEdit* box = nullptr;
        for (auto* b : grid->findChildren<QLineEdit*>(QStringLiteral("gridFilter")))
            if (b->isVisible() && !box) box = b;
        QVERIFY(box);
        const int column = box->property("filterColumn").toInt();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("ra"));
        box->setCursorPosition(1);

        state.tableLoading.set(true);
        QVERIFY(!list.grid());
        QVERIFY(test::waitUntil([&] { return !test::shownAll<CustomLoading>(&list).isEmpty(); }));
        state.tableRows.assign(test::salesRows(30));
        state.tableLoading.set(false);
        QVERIFY(test::queuedEventsHandled());
        QVERIFY(list.grid());
        QVERIFY(list.grid()->isVisible());
        QVERIFY(test::shownAll<CustomLoading>(&list).isEmpty());
        QCOMPARE(list.grid() == grid.data(), kept);
        QCOMPARE(built.size(), kept ? 0 : 1);
        if (!kept) return;
        // The filter box typed in has its focus and cursor back.
        auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(focused);
        QVERIFY(list.grid()->isAncestorOf(focused));
        QCOMPARE(focused->property("filterColumn").toInt(), column);
        QCOMPARE(focused->cursorPosition(), 1);
        QCOMPARE(focused->text(), QStringLiteral("ra"));
    }

    // Cells draw their texts from copies laid out once: each shows what the painter's own drawText
    // of its elided text in the cell's rectangle shows, pixel for pixel, whatever the alignment,
    // length, script or emptiness of the text.
    void cellTextsDrawnAsDrawTextDrawsThem_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        const int left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter,
                  centre = Qt::AlignCenter;
        const QString longText = QStringLiteral("Bharat Agencies and Sons Wholesale Distributors of Kerala");
        for (const auto& [name, a] : {std::pair{"left", left}, std::pair{"right", right}, std::pair{"centre", centre},
                                      std::pair{"top left", int(Qt::AlignLeft | Qt::AlignTop)}}) {
            QTest::addRow("short, %s", name) << QStringLiteral("Ravi Kumar") << a;
            QTest::addRow("elided, %s", name) << longText << a;
            QTest::addRow("number, %s", name) << QStringLiteral("1,23,456.75") << a;
            QTest::addRow("trailing spaces, %s", name) << QStringLiteral("Paid  ") << a;
        }
        QTest::addRow("Arabic then Latin") << QStringLiteral("مرحبا Kochi 12") << left;
        QTest::addRow("Latin then Arabic") << QStringLiteral("Kochi مرحبا 12") << left;
        QTest::addRow("Arabic, trailing spaces, right") << QStringLiteral("مرحبا  ") << right;
        QTest::addRow("Malayalam") << QStringLiteral("കൊച്ചി മാർട്ട്") << left;
        QTest::addRow("empty") << QString() << left;
        QTest::addRow("two lines") << QStringLiteral("first line\nsecond") << left;
    }
    void cellTextsDrawnAsDrawTextDrawsThem() {
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QList<GridColumn> columns{
            GridColumn{.key = QStringLiteral("name"), .title = QStringLiteral("Name"), .width = {150}},
            GridColumn{.key = QStringLiteral("other"),
                       .title = QStringLiteral("Other"),
                       .width = {90},
                       .alignment = Qt::Alignment(alignment)}};
        columns[0].alignment = Qt::Alignment(alignment);
        DataGrid grid(columns);
        QList<GridRow> rows;
        for (int i = 0; i < 4; ++i)
            rows.append(makeRow(columns, QString::number(i), {{"name", text}, {"other", text}}));
        grid.setRows(rows);
        grid.resize(600, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QTableView* view = grid.view(DataGrid::middlePane);
        QVERIFY(test::queuedEventsHandled());
        const QImage shot = view->viewport()->grab().toImage();
        const GridStyle& s = grid.style();
        for (int c = 0; c < 2; ++c) {
            const QRect cell = view->visualRect(view->model()->index(1, c));
            const QRect content = cell.adjusted(s.cellPadding, 0, -s.cellPadding, 0);
            // The same cell as drawText draws it, on the cell's ground, over the grid's own pixels.
            QImage expected = shot.copy();
            QPainter p(&expected);
            p.setLayoutDirection(view->viewport()->layoutDirection());  // as the view's own painter
            p.setClipRect(content);
            p.fillRect(content, s.background);
            p.setFont(s.cellFont);
            p.setPen(s.text);
            p.drawText(content, alignment, p.fontMetrics().elidedText(text, Qt::ElideRight, content.width()));
            p.end();
            QCOMPARE(shot.copy(cell), expected.copy(cell));
        }
    }

    // A list that comes back in turns (thousands of rows, then a page again) shows that page exactly
    // as a list built fresh with it: the same widths, texts, footers and filter row; it comes back
    // in a turn after the load's end, the loading card until then.
    void listGridBackInTurnsShowsWhatAFreshOneShows() {
        const auto build = [](ListGridState& state, QWidget& window) {
            auto* l = new QVBoxLayout(&window);
            l->setContentsMargins(0, 0, 0, 0);
            auto* list = new ListGrid(state, {.variant = ListGridVariant::serverPaging, .returnInTurns = true});
            l->addWidget(list);
            window.resize(1200, 640);
            window.show();
            return list;
        };
        ListGridState backState;
        backState.tableColumns = test::salesColumns();
        backState.tableRows.assign(test::salesRows(25));
        QWidget back;
        ListGrid* list = build(backState, back);
        QVERIFY(QTest::qWaitForWindowExposed(&back));
        for (const int rows : {3000, 25}) {
            backState.tableLoading.set(true);
            QVERIFY(test::waitUntil([&] { return !test::shownAll<CustomLoading>(list).isEmpty(); }));
            backState.tableRows.assign(test::salesRows(rows));
            backState.tableLoading.set(false);
            QVERIFY(test::queuedEventsHandled());
            QVERIFY(list->isBuilding());
            QVERIFY(!list->grid());
            QVERIFY(!test::shownAll<CustomLoading>(list).isEmpty());
            QVERIFY(test::waitUntil([&] { return !list->isBuilding(); }));
            QVERIFY(list->grid() && list->grid()->isVisible());
            QVERIFY(test::shownAll<CustomLoading>(list).isEmpty());
            QCOMPARE(list->grid()->model()->rowCount(), rows);
        }
        QVERIFY(test::queuedEventsHandled());

        ListGridState freshState;
        freshState.tableColumns = test::salesColumns();
        freshState.tableRows.assign(test::salesRows(25));
        QWidget fresh;
        build(freshState, fresh);
        showsWhatFreshShows(back, fresh);
    }

    // A short page after thousands of rows, on a list whose grid stays shown while it loads: the
    // answer's turn keeps the rows shown, the page comes by a reset in a turn of its own (its texts
    // laid out ahead), and the grid then shows what a grid built at once with that page shows, at a
    // large and a small size, light and dark.
    void shortPageAfterALongOneShowsWhatAFreshGridShows_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("dark");
        for (const QSize size : {QSize(1366, 768), QSize(700, 900)})
            for (const bool dark : {false, true})
                QTest::addRow("%dx%d %s", size.width(), size.height(), dark ? "dark" : "light") << size << dark;
    }
    void shortPageAfterALongOneShowsWhatAFreshGridShows() {
        QFETCH(QSize, size);
        QFETCH(bool, dark);
        QPalette palette = QApplication::style()->standardPalette();
        if (dark) palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x28));
        QApplication::setPalette(palette);
        const auto restore = qScopeGuard([] { QApplication::setPalette(QApplication::style()->standardPalette()); });
        const QList<GridColumn> columns = test::salesColumns();
        const auto build = [&](ListGridState& state, RxList<GridRow>& list, bool inSteps, QWidget& window) {
            state.tableColumns = columns;
            auto* rows = new RecordTableModel<GridRow>(
                columns, [](const GridRow& r) { return r; }, &window);
            if (inSteps) rows->buildLargeListsInSteps();
            rows->bind(list);
            auto* l = new QVBoxLayout(&window);
            l->setContentsMargins(15, 15, 15, 15);
            auto* frame =
                new ListGrid(state, {.variant = ListGridVariant::serverPaging, .rows = rows, .returnInTurns = true});
            l->addWidget(frame);
            window.resize(size);
            window.show();
            return frame;
        };
        RxList<GridRow> backList;
        backList.assign(test::salesRows(25));
        ListGridState backState;
        QWidget back;
        ListGrid* frame = build(backState, backList, true, back);
        QVERIFY(QTest::qWaitForWindowExposed(&back));
        DataGrid* grid = frame->grid();
        QVERIFY(grid);
        backList.assign(test::salesRows(3000));
        QVERIFY(test::waitUntil([&] { return !grid->model()->isBuildingRows() && grid->model()->rowCount() == 3000; }));
        QVERIFY(test::queuedEventsHandled());
        QSignalSpy resets(grid->model(), &QAbstractItemModel::modelReset);
        backList.assign(test::salesRows(25));
        // The answer's turn: the rows shown stay until the page's own turn.
        QCOMPARE(resets.size(), 0);
        QCOMPARE(grid->model()->rowCount(), 3000);
        QVERIFY(grid->model()->isBuildingRows());
        QVERIFY(test::waitUntil([&] { return !grid->model()->isBuildingRows(); }));
        QCOMPARE(resets.size(), 1);
        QCOMPARE(grid->model()->rowCount(), 25);
        QCOMPARE(frame->grid(), grid);
        QVERIFY(test::queuedEventsHandled());

        RxList<GridRow> freshList;
        freshList.assign(test::salesRows(25));
        ListGridState freshState;
        QWidget fresh;
        build(freshState, freshList, false, fresh);
        showsWhatFreshShows(back, fresh);
    }

    // The grid's ground and rounded border, a plain fill inside the border's band, are the pixels of
    // the antialiased rounded path drawn over the whole: at any size and radius, for the whole grid or
    // a part of it repainted, light and dark.
    void groundIsTheRoundedPathsPixels_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QRegion>("part");    // empty: the whole grid
        QTest::addColumn<bool>("patterned");  // drawn over a ground of many colours, not one
        for (const bool dark : {false, true}) {
            const char* theme = dark ? "dark" : "light";
            QTest::addRow("whole, %s", theme) << QSize(640, 360) << 10.0 << dark << QRegion() << false;
            QTest::addRow("square corners, %s", theme) << QSize(300, 200) << 0.0 << dark << QRegion() << false;
            QTest::addRow("half-pixel radius, %s", theme) << QSize(301, 203) << 7.5 << dark << QRegion() << false;
            QTest::addRow("a pane's rows, %s", theme)
                << QSize(640, 360) << 10.0 << dark << QRegion(1, 91, 400, 220) << false;
            QTest::addRow("across a corner, %s", theme)
                << QSize(640, 360) << 10.0 << dark << QRegion(600, 320, 40, 40) << false;
            QTest::addRow("an edge and the inside, %s", theme)
                << QSize(640, 360) << 12.0 << dark << (QRegion(0, 100, 30, 50) | QRegion(200, 0, 100, 360)) << false;
            // The sizes the list screens give their grids, over a ground that shows every blend.
            QTest::addRow("a large window's list, %s", theme) << QSize(1074, 592) << 10.0 << dark << QRegion() << true;
            QTest::addRow("a small window's list, %s", theme) << QSize(708, 756) << 10.0 << dark << QRegion() << true;
            QTest::addRow("half-pixel radius over colours, %s", theme)
                << QSize(333, 217) << 7.5 << dark << QRegion() << true;
            QTest::addRow("square corners over colours, %s", theme)
                << QSize(297, 141) << 0.0 << dark << QRegion() << true;
            // Short grids under a wide radius, where the border's bands above and below come close.
            QTest::addRow("short under a wide radius, %s", theme)
                << QSize(244, 88) << 20.0 << dark << QRegion() << true;
            QTest::addRow("a pixel shorter, %s", theme) << QSize(244, 87) << 20.0 << dark << QRegion() << true;
            QTest::addRow("parts of every side, %s", theme) << QSize(500, 300) << 10.0 << dark
                                                            << (QRegion(5, 0, 3, 300) | QRegion(0, 7, 500, 5) |
                                                                QRegion(480, 250, 20, 50) | QRegion(100, 290, 300, 10))
                                                            << true;
        }
    }
    void groundIsTheRoundedPathsPixels() {
        QFETCH(QSize, size);
        QFETCH(double, radius);
        QFETCH(bool, dark);
        QFETCH(QRegion, part);
        QFETCH(bool, patterned);
        QPalette palette = QApplication::style()->standardPalette();
        if (dark) palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x28));
        QApplication::setPalette(palette);
        const auto restore = qScopeGuard([] { QApplication::setPalette(QApplication::style()->standardPalette()); });
        DataGrid grid(test::salesColumns(), {.style = {.borderRadius = radius}});
        grid.resize(size);
        const QRegion region = part.isEmpty() ? QRegion(grid.rect()) : part;
        const QColor untouched(0x12, 0x34, 0x56);
        QImage under(size, QImage::Format_ARGB32_Premultiplied);
        under.fill(untouched);
        if (patterned) {
            // Stripes of colours, some of them see-through, under the border and its corners.
            QPainter p(&under);
            for (int i = 0; i * 3 < size.width(); ++i)
                p.fillRect(QRect(i * 3, 0, 3, size.height()),
                           QColor::fromHsv((i * 37) % 360, 200, 80 + (i * 53) % 170, 120 + (i * 29) % 136));
            for (int i = 0; i * 5 < size.height(); ++i)
                p.fillRect(QRect(0, i * 5, size.width(), 2), QColor::fromHsv((i * 71) % 360, 150, 200, 90));
        }
        QImage got = under;
        // The grid alone, not its panes; the part keeps its place (render puts the part's corner at the offset).
        grid.render(&got, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
        QCOMPARE(grid.size(), size);  // not grown to its least size at the render

        QImage want = under;
        {
            QPainter p(&want);
            p.setClipRegion(region);
            p.setRenderHint(QPainter::Antialiasing);
            const GridStyle& style = grid.style();
            QPainterPath path;
            path.addRoundedRect(QRectF(QRect(QPoint(), size)).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
            p.fillPath(path, style.background);
            p.setPen(style.border);
            p.drawPath(path);
        }
        QCOMPARE(got.size(), want.size());
        QVERIFY(got == want);
    }

    // A list opened in turns whose middle pane scrolls sideways: the grid is built behind the
    // stand-in and shown, laid out, in a turn of its own, so its first paint is a paint alone and
    // shows the sideways bar in its place (painted in the same pass as the layout, the bar stood at
    // the grid's top left corner for a frame), and the panes are painted once, not again when the
    // bar takes its place.
    void firstPaintHasTheSidewaysBarInPlace() {
        const QList<GridColumn> columns = test::salesColumns();
        RxList<GridRow> list;
        list.assign(test::salesRows(25));
        ListGridState state;
        state.tableColumns = columns;
        QWidget window;
        auto* rows = new RecordTableModel<GridRow>(
            columns, [](const GridRow& r) { return r; }, &window);
        rows->bind(list);
        auto* l = new QVBoxLayout(&window);
        auto* frame =
            new ListGrid(state, {.variant = ListGridVariant::serverPaging, .rows = rows, .buildInTurns = true});
        l->addWidget(frame);
        struct Painted : QObject {
            QMap<QObject*, int> paints;
            QScrollBar* bar = nullptr;
            QList<QRect> barAt;
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() != QEvent::Paint) return false;
                ++paints[o];
                if (o == bar) barAt << bar->geometry();
                return false;
            }
        } painted;
        DataGrid* grid = nullptr;
        bool builtBehindTheStandIn = false;
        connect(frame, &ListGrid::gridBuilt, this, [&](DataGrid* g) {
            grid = g;
            // Built in its turn, shown in one of its own.
            const QList<QWidget*> standIns = test::shownAll<QWidget>(frame, QStringLiteral("gridStandIn"));
            builtBehindTheStandIn = !g->isVisible() && standIns.size() == 1 && frame->isBuilding();
            for (QScrollBar* b : g->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
                if (b->orientation() == Qt::Horizontal) painted.bar = b;
            for (QWidget* w : {static_cast<QWidget*>(g), g->view(DataGrid::middlePane)->viewport(),
                               static_cast<QWidget*>(painted.bar)})
                if (w) w->installEventFilter(&painted);
        });
        window.resize(700, 640);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(grid && !frame->isBuilding());
        test::SettledPaint settled(&window);
        QVERIFY(settled.wait(5000));
        QVERIFY(builtBehindTheStandIn);
        QVERIFY(test::shownAll<QWidget>(frame, QStringLiteral("gridStandIn")).isEmpty());
        QVERIFY(painted.bar);
        QVERIFY2(painted.bar->isVisible(), "the columns fit: the middle pane does not scroll sideways");
        QVERIFY(!painted.barAt.isEmpty());
        for (const QRect& at : std::as_const(painted.barAt)) QCOMPARE(at, painted.bar->geometry());
        QCOMPARE(painted.paints.value(grid->view(DataGrid::middlePane)->viewport()), 1);
    }

    // A new list on a shown grid is one repaint of its panes: the views' own layout after the reset
    // is done with it, not inside its paint, where its repaint of the panes and bar came a turn later.
    // The titles and filter boxes, the same under the new rows, are not painted again.
    void newRowsRepaintThePanesOnce_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addRow("a page after a page") << 25 << 25;
        QTest::addRow("more rows than fit") << 25 << 400;
        QTest::addRow("a short page after a long one") << 3000 << 25;
    }
    void newRowsRepaintThePanesOnce() {
        QFETCH(int, before);
        QFETCH(int, after);
        const QList<GridColumn> columns = test::salesColumns();
        RxList<GridRow> list;
        list.assign(test::salesRows(before));
        ListGridState state;
        state.tableColumns = columns;
        QWidget window;
        auto* rows = new RecordTableModel<GridRow>(
            columns, [](const GridRow& r) { return r; }, &window);
        rows->buildLargeListsInSteps();
        rows->bind(list);
        auto* l = new QVBoxLayout(&window);
        auto* frame =
            new ListGrid(state, {.variant = ListGridVariant::serverPaging, .rows = rows, .returnInTurns = true});
        l->addWidget(frame);
        window.resize(1200, 640);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DataGrid* grid = frame->grid();
        QVERIFY(grid);
        // A list of rows before this one, so that the header has been through a reset of its own.
        list.assign(test::salesRows(before));
        QVERIFY(test::waitUntil([&] { return !rows->isBuildingRows() && rows->rowCount() == before; }));
        test::SettledPaint settled(&window);
        QVERIFY(settled.wait(5000));

        // What is painted from the new list until the window has settled.
        struct Painted : QObject {
            QMap<QObject*, int> paints;
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() == QEvent::Paint) ++paints[o];
                return false;
            }
        } painted;
        QList<QWidget*> panes{grid->view(DataGrid::startPane)->viewport(), grid->view(DataGrid::middlePane)->viewport(),
                              grid->view(DataGrid::endPane)->verticalScrollBar()};
        QList<QWidget*> titles;
        for (DataGrid::Pane p : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
            titles.append(grid->header(p)->viewport());
            for (QLineEdit* box : grid->header(p)->findChildren<QLineEdit*>()) titles.append(box);
        }
        for (QWidget* w : panes + titles) w->installEventFilter(&painted);
        const auto widths = [&] {
            QList<int> out;
            for (int c = 0; c < columns.size(); ++c)
                out.append(grid->header(DataGrid::middlePane)->sectionSize(c) +
                           grid->header(DataGrid::startPane)->sectionSize(c));
            return out;
        };
        const QList<int> widthsBefore = widths();
        list.assign(test::salesRows(after));
        QVERIFY(test::waitUntil([&] { return !rows->isBuildingRows() && rows->rowCount() == after; }));
        QVERIFY(settled.wait(5000));
        QCOMPARE(widths(), widthsBefore);  // else the titles would have moved
        for (QWidget* w : panes)
            if (w->isVisible())
                QVERIFY2(painted.paints.value(w) <= 1, qPrintable(QStringLiteral("%1 painted %2 times")
                                                                      .arg(w->metaObject()->className())
                                                                      .arg(painted.paints.value(w))));
        QCOMPARE(painted.paints.value(grid->view(DataGrid::middlePane)->viewport()), 1);
        for (QWidget* w : titles)
            QVERIFY2(!painted.paints.value(w),
                     qPrintable(QStringLiteral("%1 %2 painted").arg(w->metaObject()->className(), w->objectName())));
    }

    // New columns under the same number of titles are painted again, as a grid built with them shows
    // them.
    void renamedColumnsShowTheirTitles() {
        QList<GridColumn> columns = test::salesColumns();
        const auto build = [](QWidget& window, GridModel* rows) {
            auto* l = new QVBoxLayout(&window);
            auto* grid = new DataGrid(rows, {.filterRow = true});
            l->addWidget(grid);
            window.resize(1200, 400);
            window.show();
            return grid;
        };
        QWidget window;
        auto* rows = new GridModel(columns, &window);
        rows->setRows(test::salesRows(5));
        DataGrid* grid = build(window, rows);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        rows->setRows(test::salesRows(5));  // a reset under the same titles first
        test::SettledPaint settled(&window);
        QVERIFY(settled.wait(5000));
        QWidget* titles = grid->header(DataGrid::middlePane)->viewport();
        struct Painted : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                paints += e->type() == QEvent::Paint;
                return false;
            }
        } painted;
        titles->installEventFilter(&painted);
        for (GridColumn& c : columns) c.title += QStringLiteral(" (new)");
        rows->setColumns(columns);
        rows->setRows(test::salesRows(5));
        QVERIFY(settled.wait(5000));
        QVERIFY(painted.paints > 0);

        QWidget fresh;
        auto* freshRows = new GridModel(columns, &fresh);
        freshRows->setRows(test::salesRows(5));
        DataGrid* freshGrid = build(fresh, freshRows);
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        QVERIFY(test::queuedEventsHandled());
        const QImage got = grid->header(DataGrid::middlePane)->grab().toImage();
        const QImage want = freshGrid->header(DataGrid::middlePane)->grab().toImage();
        QCOMPARE(got.size(), want.size());
        QVERIFY(got == want);
    }

    // The veil over a list that loads stays up over the rows before until the load's own rows are
    // shown, when they come in turns after the load has ended; rows built while nothing loads never
    // put it up.
    void veilStaysUntilTheLoadsRowsShow() {
        const QList<GridColumn> columns = test::salesColumns();
        ListGridState state;
        state.tableColumns = columns;
        RxList<GridRow> records;
        records.assign(test::salesRows(3000));
        Rx<bool> loading(false);
        QWidget owner;
        auto* rows = new RecordTableModel<GridRow>(
            columns, [](const GridRow& r) { return r; }, &owner);
        rows->buildLargeListsInSteps();
        rows->bind(records);
        auto* column = new QVBoxLayout(&owner);
        auto* frame =
            new ListGrid(state, {.variant = ListGridVariant::serverPaging, .rows = rows, .returnInTurns = true});
        QPointer<DataGrid> grid;
        addListTable(column, frame, &owner, grid, loading, [] { return new QWidget; });
        owner.resize(1200, 640);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        auto* veil = frame->findChild<QWidget*>(QStringLiteral("loadingOverlay"));
        QVERIFY(veil && grid);
        QVERIFY(test::waitUntil([&] { return !rows->isBuildingRows() && rows->rowCount() == 3000; }));
        QVERIFY(!veil->isVisible());

        loading.set(true);
        QVERIFY(veil->isVisible());
        records.assign(test::salesRows(25));
        loading.set(false);
        QVERIFY(rows->isBuildingRows());
        QCOMPARE(rows->rowCount(), 3000);
        QVERIFY(veil->isVisible());
        QVERIFY(test::waitUntil([&] { return !rows->isBuildingRows(); }));
        QCOMPARE(rows->rowCount(), 25);
        QVERIFY(!veil->isVisible());

        records.assign(test::salesRows(2500));
        QVERIFY(rows->isBuildingRows());
        QVERIFY(!veil->isVisible());
        QVERIFY(test::waitUntil([&] { return !rows->isBuildingRows(); }));
        QCOMPARE(rows->rowCount(), 2500);
        QVERIFY(!veil->isVisible());
    }

    // The list path a screen copies: its controller's RxList<T> → RecordTableModel<T> → the list
    // grid. A load is one reset of the same grid; with a filter and sort active a changed row is one
    // dataChanged (and a move when its place changes), a row that leaves the filter one removal;
    // footer totals and the snapshot read the filtered, sorted rows as shown.
    void listGridShowsTheControllersList() {
        struct Sale {
            QString id, customer;
            double amount = 0;
        };
        const QList<GridColumn> columns = test::salesColumns();
        RxList<Sale> sales;  // the controller's
        ListGridState state;
        state.tableColumns = columns;
        RecordTableModel<Sale> rows(columns, [columns](const Sale& s) {
            return makeRow(columns, s.id, {{"id", s.id}, {"customer", s.customer}, {"amount", s.amount}});
        });
        rows.bind(sales);
        ListGrid list(state, {.variant = ListGridVariant::allRows, .rows = &rows});
        list.resize(1200, 500);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QPointer<DataGrid> grid = list.grid();
        QVERIFY(grid);
        QAbstractItemModelTester tester(grid->shown(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy resets(grid->shown(), &QAbstractItemModel::modelReset);
        sales.assign({{"s1", "Ravi", 100}, {"s2", "Anitha", 50}, {"s3", "Ravi Traders", 25}, {"s4", "Meera", 10}});
        QCOMPARE(resets.size(), 1);
        QCOMPARE(list.grid(), grid.data());
        grid->setFilter("customer", "ravi");
        grid->setSort("amount", SortDirection::ascending);
        auto snapshotIds = [&] {
            QStringList out;
            for (const GridRow& r : grid->snapshot().rows) out << r.id;
            return out;
        };
        QCOMPARE(snapshotIds(), (QStringList{"s3", "s1"}));
        QCOMPARE(grid->footerText("amount"), QStringLiteral("125.00"));

        resets.clear();
        QSignalSpy changed(grid->shown(), &QAbstractItemModel::dataChanged);
        QSignalSpy removed(grid->shown(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(grid->shown(), &QAbstractItemModel::rowsMoved);
        sales.replace(0, {"s1", "Ravi", 5});  // still kept, now first by amount
        QCOMPARE(changed.size(), 1);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(snapshotIds(), (QStringList{"s1", "s3"}));
        QCOMPARE(grid->footerText("amount"), QStringLiteral("30.00"));
        sales.replace(2, {"s3", "Zaid", 25});  // leaves the filter
        QCOMPARE(removed.size(), 1);
        QCOMPARE(snapshotIds(), QStringList{"s1"});
        QCOMPARE(grid->footerText("amount"), QStringLiteral("5.00"));
        QCOMPARE(grid->view(DataGrid::middlePane)->model()->rowCount(), 1);
        QCOMPARE(resets.size(), 0);

        // Without a screen model the frame shows the state's tableRows the same way.
        ListGridState plain;
        plain.tableColumns = columns;
        ListGrid other(plain, {.variant = ListGridVariant::allRows});
        DataGrid* g = other.grid();
        QSignalSpy plainResets(g->shown(), &QAbstractItemModel::modelReset);
        plain.tableRows.assign(test::salesRows(12));
        QCOMPARE(plainResets.size(), 1);
        QCOMPARE(other.grid(), g);
        QCOMPARE(g->shown()->rowCount(), 12);
        QCOMPARE(plain.gridState().rows.size(), 12);
    }

    // A long list built a slice at a time has its short values' widths and its footer sums worked
    // out over the rows to come before the reset that shows them: the grid shows the very widths and
    // totals of a grid that works them out at the reset, also when the list changes meanwhile or the
    // grid sorts the rows itself.
    void longListsWidthsAndFootersWorkedOutAhead_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("one long list") << QString();
        QTest::newRow("another long list while the rows are built") << QStringLiteral("long while built");
        QTest::newRow("another long list while the work ahead runs") << QStringLiteral("long while worked");
        QTest::newRow("a short list while the work ahead runs") << QStringLiteral("short while worked");
        QTest::newRow("grid sorting the rows itself") << QStringLiteral("sorted");
    }
    void longListsWidthsAndFootersWorkedOutAhead() {
        QFETCH(QString, change);
        struct Sale {
            QString id, date, status, note;
            double amount = 0;
            bool paid = false;
        };
        const QList<GridColumn> columns{
            GridColumn{
                .key = QStringLiteral("id"), .title = QStringLiteral("Invoice"), .width = {60}, .minWidth = {40}},
            GridColumn{.key = QStringLiteral("date"),
                       .title = QStringLiteral("Date"),
                       .kind = GridColumnKind::date,
                       .width = {50},
                       .minWidth = {40}},
            GridColumn{.key = QStringLiteral("status"),
                       .title = QStringLiteral("Status"),
                       .width = {50},
                       .minWidth = {40},
                       .footer = GridFooter::countYes},
            GridColumn{
                .key = QStringLiteral("note"), .title = QStringLiteral("Note"), .width = {300}, .minWidth = {80}},
            GridColumn{.key = QStringLiteral("amount"),
                       .title = QStringLiteral("Amount"),
                       .kind = GridColumnKind::number,
                       .width = {50},
                       .minWidth = {40},
                       .footer = GridFooter::sum,
                       .countsInTotal = [](const GridRow& r) { return !r.id.endsWith(u'7'); }},
            GridColumn{.key = QStringLiteral("paid"),
                       .title = QStringLiteral("Paid"),
                       .width = {50},
                       .minWidth = {40},
                       .footer = GridFooter::countTrue},
        };
        const auto build = [columns](const Sale& s) {
            return makeRow(columns, s.id,
                           {{"id", s.id},
                            {"date", s.date},
                            {"status", s.status},
                            {"note", s.note},
                            {"amount", s.amount},
                            {"paid", s.paid ? QStringLiteral("true") : QStringLiteral("false")}});
        };
        const auto sales = [](int n, int seed) {
            QList<Sale> out;
            for (int i = 0; i < n; ++i) {
                // The widest short values come late among the measured rows, and wider ones past them.
                const int digits = i == 480 ? 9 : i == 900 ? 14 : 1 + (i * 7 + seed) % 6;
                out.append({QStringLiteral("INV%1").arg(i * (seed + 1)),
                            QStringLiteral("%1-11-2026").arg(1 + (i + seed) % 28),
                            (i + seed) % 3 ? QStringLiteral("Yes") : QStringLiteral("No"),
                            QStringLiteral("note of sale %1").arg(i),
                            QString(digits, QChar(u'1' + (i + seed) % 9)).toDouble() / 100.0 + 0.1 * seed,
                            (i + seed) % 4 == 0});
            }
            return out;
        };
        RxList<Sale> list;
        RecordTableModel<Sale> stepped(columns, build);
        stepped.buildLargeListsInSteps(200'000);
        stepped.bind(list);
        RecordTableModel<Sale> atOnce(columns, build);  // the rows in one go: the reset works them out
        atOnce.bind(list);
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        auto* grid = new DataGrid(&stepped);
        auto* reference = new DataGrid(&atOnce);
        // After the grid's own work over the rows to come: the list changes under it.
        bool changed = false;
        stepped.addPendingRowsWork(&window, [&](const QList<GridRow>&, bool) {
            if (change.endsWith(u"while worked") && !std::exchange(changed, true))
                list.assign(sales(change.startsWith(u"long") ? 2600 : 30, 3));
            return true;
        });
        row->addWidget(grid);
        row->addWidget(reference);
        window.resize(1200, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (change == u"sorted") {
            grid->setSort(QStringLiteral("amount"), SortDirection::descending);
            reference->setSort(QStringLiteral("amount"), SortDirection::descending);
        }
        QSignalSpy resets(grid->shown(), &QAbstractItemModel::modelReset);
        list.assign(sales(3000, 0));
        QVERIFY(stepped.isBuildingRows());
        if (change == u"long while built") {
            // A few turns in, some of the rows built.
            int turns = 0;
            QVERIFY(test::waitUntil([&] { return ++turns > 3 || !stepped.isBuildingRows(); }));
            QVERIFY(stepped.isBuildingRows());
            list.assign(sales(2600, 3));
        }
        QVERIFY(test::waitUntil([&] { return !stepped.isBuildingRows(); }, 20000));
        QCOMPARE(changed, change.endsWith(u"while worked"));
        QCOMPARE(resets.size(), 1);
        QCOMPARE(grid->shown()->rowCount(), reference->shown()->rowCount());
        QCOMPARE(grid->shown()->shownRow(0).id, reference->shown()->shownRow(0).id);
        for (const GridColumn& c : columns) QCOMPARE(grid->columnWidth(c.key), reference->columnWidth(c.key));
        for (const char* key : {"status", "amount", "paid"})
            QCOMPARE(grid->footerText(key), reference->footerText(key));
        // The widest of the first 500 dates and numbers widen their columns beyond what they were given.
        if (change.isEmpty()) QVERIFY(grid->columnWidth(QStringLiteral("amount")) > 50);
    }

    // A screen that deletes its model before the grid leaves the grid showing nothing, not reading
    // freed rows.
    void gridOutlivesItsModel() {
        auto* rows = new GridModel(test::salesColumns());
        rows->setRows(test::salesRows(5));
        DataGrid grid(rows, {.filterRow = true});
        grid.resize(1200, 400);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.setFilter("status", "paid");
        QCOMPARE(grid.shown()->rowCount(), 2);
        QSignalSpy resets(grid.shown(), &QAbstractItemModel::modelReset);
        delete rows;
        QCOMPARE(resets.size(), 1);
        QCOMPARE(grid.shown()->rowCount(), 0);
        QVERIFY(grid.snapshot().rows.isEmpty());
        QCOMPARE(grid.model()->columns().size(), test::salesColumns().size());
        QCOMPARE(grid.footerText("amount"), QStringLiteral("0.00"));
        grid.repaint();
    }

    // The page-size choice rebuilds the grid that holds the drop-down, from inside the drop-down's
    // own signal: the old grid must outlive that signal and go once control is back in the loop.
    void pageSizeChosenInTheDropDown() {
        timing::setScale(0.02);
        ListGridState state;
        state.tableColumns = test::salesColumns();
        state.tableRows.assign(test::salesRows(60));
        ListGrid list(state);
        list.resize(1200, 700);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(test::waitUntil([&] { return list.grid() && list.grid()->shown()->rowCount() == 25; }));
        QPointer<DataGrid> oldGrid = list.grid();
        auto* dropDown = oldGrid->findChild<CustomDropDownList*>(QStringLiteral("pageSize"));
        QVERIFY(dropDown);
        QPointer<QComboBox> combo = dropDown->comboBox();
        test::chooseInPopup(combo, QStringLiteral("100"));
        QVERIFY2(combo, "the drop-down was deleted inside its own signal");
        QVERIFY(state.tableLoading());
        QVERIFY(!oldGrid->isVisible());
        QCOMPARE(state.gridState().rows.size(), 0);  // the retired grid no longer answers for the list
        QTRY_VERIFY(!oldGrid);
        QVERIFY(test::waitUntil(
            [&] { return list.grid() && !list.grid()->isFetching() && list.grid()->shown()->rowCount() == 60; }));
        QCOMPARE(state.pageSize(), 100);
        QCOMPARE(list.grid()->totalPages(), 1);
        auto* newDropDown = list.grid()->findChild<CustomDropDownList*>(QStringLiteral("pageSize"));
        QVERIFY(newDropDown);
        QCOMPARE(newDropDown->value(), QStringLiteral("100"));
        QCOMPARE(list.findChildren<DataGrid*>().size(), 1);
        timing::setScale(1);
    }

    // A page that answers at once rebuilds the pager inside the tapped button's click: the button
    // stays until that click is over.
    void pagerTapAnsweredAtOnce() {
        QList<GridColumn> columns = test::salesColumns();
        QList<GridRow> rows = test::salesRows(35);
        QList<int> asked;
        DataGrid grid(columns, {.filterRow = false, .selfView = false});
        grid.resize(1200, 600);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.setLazyFetch([&](GridPageRequest r) -> QCoro::Task<GridPage> {
            asked.append(r.page);
            co_return localPage(columns, rows, r, 10);
        });
        QCOMPARE(grid.totalPages(), 4);
        auto* pager = grid.findChild<LazyPagination*>();
        QVERIFY(pager);
        QPointer<QAbstractButton> two;
        for (auto* b : pager->findChildren<QAbstractButton*>(QStringLiteral("page")))
            if (b->text() == QStringLiteral("2")) two = b;
        QVERIFY(two);
        QTRY_VERIFY(two->isVisible());
        QTest::mouseClick(two, Qt::LeftButton);
        QCOMPARE(asked, (QList<int>{1, 2}));
        QCOMPARE(grid.currentPage(), 2);
        QVERIFY2(two, "the button was deleted inside its own click");
        QVERIFY(!two->isVisible());
        QTRY_VERIFY(!two);
        QStringList shown;
        for (auto* b : pager->findChildren<QAbstractButton*>(QStringLiteral("page"))) shown << b->text();
        QCOMPARE(shown, (QStringList{"1", "2", "3", "4"}));
    }

    void themeIsReadWhenTheGridIsBuilt() {
        QPalette dark = QApplication::palette();
        dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x28));
        QApplication::setPalette(dark);
        {
            DataGrid grid(test::salesColumns());
            QVERIFY(grid.style().text.lightness() > 200);
            QVERIFY(grid.style().background.lightness() < 128);
        }
        QApplication::setPalette(QApplication::style()->standardPalette());
        DataGrid grid(test::salesColumns());
        QCOMPARE(grid.style().text.rgba(), 0xFF071524u);
        QCOMPARE(grid.style().background, QColor(Qt::white));
    }

    void escapeRunsTheHookAndTapSelectsTheRow() {
        int escapes = 0;
        QString tapped;
        DataGrid grid(test::salesColumns(),
                      {.onEscape = [&] { ++escapes; }, .onRowTap = [&](const GridRow& r) { tapped = r.id; }});
        grid.setRows(test::salesRows(5));
        grid.resize(1200, 400);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QTableView* middle = grid.view(DataGrid::middlePane);
        QTest::mouseClick(middle->viewport(), Qt::LeftButton, {},
                          middle->visualRect(grid.shown()->index(2, 4)).center());
        QCOMPARE(tapped, QStringLiteral("s2"));
        QVERIFY(middle->selectionModel()->isRowSelected(2, {}));
        middle->setFocus();
        QTest::keyClick(middle, Qt::Key_Escape);
        QCOMPARE(escapes, 1);
    }

    // Scale mode fills the grid's own width both ways: wider than the columns, they grow; narrower,
    // they shrink, none below its least width; narrower than all the least widths, the middle pane scrolls.
    void scaleModeFillsTheGridsWidth_data() {
        QTest::addColumn<int>("gridWidth");
        QTest::addColumn<bool>("fits");
        QTest::newRow("wider than the columns") << 1300 << true;
        QTest::newRow("narrower: shrunk to fit") << 760 << true;
        QTest::newRow("narrower than the least widths") << 420 << false;
    }
    void scaleModeFillsTheGridsWidth() {
        QFETCH(int, gridWidth);
        QFETCH(bool, fits);
        QList<GridColumn> columns{
            GridColumn{.key = QStringLiteral("name"), .width = {400}, .minWidth = {120}},
            GridColumn{.key = QStringLiteral("qty"), .width = {150}, .minWidth = {90}},
            GridColumn{.key = QStringLiteral("price"), .width = {150}, .minWidth = {140}},
            GridColumn{.key = QStringLiteral("action"), .width = {200}, .minWidth = {100}},
        };
        DataGrid grid(columns);
        grid.setRows({makeRow(columns, QStringLiteral("r1"), {{"name", QStringLiteral("Masala Tea")}})});
        grid.resize(gridWidth, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QTableView* middle = grid.view(DataGrid::middlePane);
        int total = 0;
        for (const GridColumn& c : columns) {
            const int w = grid.columnWidth(c.key);
            QVERIFY2(w >= int(c.minWidth.value), qPrintable(c.key));
            total += w;
        }
        if (fits) {
            // Filled to within a pixel a column (the widths are whole pixels), nothing off to the side.
            QVERIFY2(total <= middle->viewport()->width() && total >= middle->viewport()->width() - int(columns.size()),
                     qPrintable(QStringLiteral("%1 of %2").arg(total).arg(middle->viewport()->width())));
            QCOMPARE(middle->horizontalScrollBar()->maximum(), 0);
        } else {
            QCOMPARE(total, 120 + 90 + 140 + 100);
            QVERIFY(middle->horizontalScrollBar()->maximum() > 0);
        }
        if (gridWidth == 760) {
            // The column already near its least width is held there; the others give up the rest.
            QCOMPARE(grid.columnWidth(QStringLiteral("price")), 140);
            QVERIFY(grid.columnWidth(QStringLiteral("name")) > 2 * grid.columnWidth(QStringLiteral("qty")));
        }
    }

    // A window holding a grid with frozen columns (a least width in shares of the window among them)
    // shrinks at once, whether the grid's page is on show
    // or hidden under another page (which gets no resize to shrink its panes).
    void frozenPanesLetTheWindowShrink_data() {
        QTest::addColumn<bool>("gridHidden");
        QTest::newRow("grid on show") << false;
        QTest::newRow("grid's page hidden") << true;
    }
    void frozenPanesLetTheWindowShrink() {
        QFETCH(bool, gridHidden);
        QList<GridColumn> columns{
            GridColumn{
                .key = QStringLiteral("date"), .frozen = GridFrozen::start, .width = {20, true}, .minWidth = {90}},
            GridColumn{.key = QStringLiteral("name"), .width = {20, true}, .minWidth = {120}},
            GridColumn{
                .key = QStringLiteral("total"), .frozen = GridFrozen::end, .width = {20, true}, .minWidth = {40, true}},
            GridColumn{
                .key = QStringLiteral("action"), .frozen = GridFrozen::end, .width = {20, true}, .minWidth = {100}},
        };
        QWidget window;
        auto* stack = new QStackedLayout(&window);
        auto* grid = new DataGrid(columns);
        stack->addWidget(grid);
        stack->addWidget(new QWidget);
        window.resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(grid->view(DataGrid::endPane)->width() > 400);  // the frozen panes scaled up with the window
        if (gridHidden) stack->setCurrentIndex(1);
        window.resize(640, 500);
        QTRY_COMPARE(window.size(), QSize(640, 500));
        // On show, the panes follow: the end pane is whole within the narrower grid.
        if (!gridHidden) QTRY_VERIFY(grid->view(DataGrid::endPane)->geometry().right() < grid->width());
    }

    // Frozen start columns with least widths of their own: given way, they hold no least width of the
    // window, and in a grid narrower than they are the start pane leaves the middle its sliver and
    // scrolls them with a bar of its own; kept (the default), their least widths are the grid's.
    void frozenColumnsGiveWay_data() {
        QTest::addColumn<bool>("giveWay");
        QTest::newRow("given way") << true;
        QTest::newRow("kept") << false;
    }
    void frozenColumnsGiveWay() {
        QFETCH(bool, giveWay);
        QList<GridColumn> columns;
        for (const char* key : {"a", "b", "c", "d", "e"})
            columns.append(GridColumn{
                .key = QString::fromLatin1(key), .frozen = GridFrozen::start, .width = {15, true}, .minWidth = {90}});
        columns.append(GridColumn{.key = QStringLiteral("action"), .width = {10, true}, .minWidth = {60}});
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* grid = new DataGrid(columns, {.style = {.isScaleMode = true}, .frozenGiveWay = giveWay});
        layout->addWidget(grid);
        window.resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (!giveWay) {
            QVERIFY(grid->minimumSizeHint().width() >= 5 * 90);
            return;
        }
        QVERIFY(grid->minimumSizeHint().width() < 5 * 90);
        window.resize(360, 500);
        QTRY_COMPARE(window.size(), QSize(360, 500));
        QTableView* start = grid->view(DataGrid::startPane);
        const int endWidth = grid->view(DataGrid::endPane)->width();
        QTRY_VERIFY(start->width() <= grid->width() - endWidth - 80);
        QTRY_VERIFY(start->horizontalScrollBar()->maximum() > 0);  // its columns reachable by scrolling
        QCOMPARE(start->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        // Wide again, the pane holds its columns whole and scrolls no more.
        window.resize(1366, 768);
        QTRY_COMPARE(start->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(start->horizontalScrollBar()->value(), 0);
    }

    // Shares over the window are scaled to the limit, 92 by default (hidden columns count for nothing); shares
    // within it and pixel widths stay as they are.
    void fitPercentWidths_data() {
        QTest::addColumn<QList<double>>("shares");
        QTest::addColumn<QList<bool>>("hidden");
        QTest::addColumn<QList<double>>("expected");
        QTest::newRow("over: scaled to 92")
            << QList<double>{10, 35, 20, 25, 20, 25} << QList<bool>{false, false, false, false, false, false}
            << QList<double>{10 * 92.0 / 135, 35 * 92.0 / 135, 20 * 92.0 / 135,
                             25 * 92.0 / 135, 20 * 92.0 / 135, 25 * 92.0 / 135};
        QTest::newRow("within: kept") << QList<double>{10, 35, 25} << QList<bool>{false, false, false}
                                      << QList<double>{10, 35, 25};
        QTest::newRow("hidden share not counted")
            << QList<double>{60, 30, 40} << QList<bool>{true, false, false} << QList<double>{60, 30, 40};
    }
    void fitPercentWidths() {
        QFETCH(QList<double>, shares);
        QFETCH(QList<bool>, hidden);
        QFETCH(QList<double>, expected);
        QList<GridColumn> columns;
        for (int i = 0; i < shares.size(); ++i)
            columns.append(GridColumn{.key = QString::number(i),
                                      .hidden = hidden.at(i),
                                      .width = {shares.at(i), true},
                                      .minWidth = {shares.at(i), true}});
        columns.append(GridColumn{.key = QStringLiteral("pixels"), .width = {150, false}});
        kemora::fitPercentWidths(columns);
        for (int i = 0; i < expected.size(); ++i) {
            QVERIFY2(qAbs(columns.at(i).width.value - expected.at(i)) < 1e-9, qPrintable(QString::number(i)));
            QVERIFY(qAbs(columns.at(i).minWidth.value - expected.at(i)) < 1e-9);
        }
        QCOMPARE(columns.last().width.value, 150.0);
    }
};

KEMORA_TEST_MAIN(TestDataGrid)
}  // namespace tst_data_grid
#include "tst_data_grid.moc"
