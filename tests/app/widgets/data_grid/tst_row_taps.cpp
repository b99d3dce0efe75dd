// The taps on the buttons painted in a list's rows, through RowTaps in a real window: each kind of
// button maps to its row and button, a tap elsewhere reaches the row's own tap, and the rows the
// taps land on follow a new list and a removed row, as does the grid a load builds anew.
#include "app/platform/grid/list_grid_state.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/row_taps.h"
#include "tests/support/test_main.h"

#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_row_taps {
using namespace kemora;

namespace {

QList<GridColumn> columns() {
    return {GridColumn{.key = QStringLiteral("name"), .title = QStringLiteral("Name"), .width = {200}},
            GridColumn{.key = QStringLiteral("edit"), .title = QStringLiteral("Edit"), .width = {90}},
            GridColumn{.key = QStringLiteral("action"), .title = QStringLiteral("Action"), .width = {180}}};
}

QList<GridRow> rows(const QStringList& ids) {
    QList<GridRow> out;
    for (const QString& id : ids)
        out.append(makeRow(columns(), id, {{QStringLiteral("name"), QVariant(QStringLiteral("Name ") + id)}}));
    return out;
}

// A click at `share` of the width of the cell of shown row `row` and column `key`.
void tapCell(DataGrid* grid, int row, const QString& key, double share) {
    const int column = columnIndex(grid->model()->columns(), key);
    for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
        QTableView* view = grid->view(pane);
        if (!view || view->isColumnHidden(column)) continue;
        const QRect cell = view->visualRect(view->model()->index(row, column));
        if (cell.isEmpty()) continue;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + int(cell.width() * share), cell.center().y()));
        return;
    }
    QFAIL("cell not shown");
}

// A list of rows a, b, c, d on screen, its row taps recorded.
struct Fixture {
    ListGridState state;
    QWidget window;
    ListGrid* list = nullptr;
    QObject* owner = new QObject;
    QStringList taps;     // "key:slot:row" for each tap taken
    QStringList rowTaps;  // the rows whose own tap followed
    Fixture() {
        state.tableColumns = columns();
        state.tableRows.assign(rows({"a", "b", "c", "d"}));
        auto* l = new QVBoxLayout(&window);
        list = new ListGrid(state, {.variant = ListGridVariant::allRows,
                                    .grid = {.onRowTap = [this](const GridRow& r) { rowTaps << r.id; }}});
        l->addWidget(list);
        new RowTaps(
            list, owner, [this] { return state.tableColumns; }, {QStringLiteral("edit"), QStringLiteral("action")},
            [this](const RowTap& tap) {
                taps << QStringLiteral("%1:%2:%3")
                            .arg(tap.key)
                            .arg(tap.key == u"action" ? tap.slot(3) : 0)
                            .arg(tap.row.id);
                return true;
            });
        window.resize(700, 400);
        window.show();
    }
    ~Fixture() { delete owner; }
};

}  // namespace

class TestRowTaps : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tapMapsToRowAndButton_data() {
        QTest::addColumn<QString>("change");  // what happens to the rows before the tap
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("share");
        QTest::addColumn<QString>("taken");   // the tap recorded, empty when it passed on
        QTest::addColumn<QString>("rowTap");  // the row whose own tap followed, if any
        QTest::newRow("edit button") << "" << 1 << "edit" << 0.5 << "edit:0:b"
                                     << "";
        QTest::newRow("first of three") << "" << 2 << "action" << 0.1 << "action:0:c"
                                        << "";
        QTest::newRow("second of three") << "" << 2 << "action" << 0.5 << "action:1:c"
                                         << "";
        QTest::newRow("third of three") << "" << 0 << "action" << 0.95 << "action:2:a"
                                        << "";
        QTest::newRow("a cell without buttons") << "" << 3 << "name" << 0.5 << ""
                                                << "d";
        QTest::newRow("after the rows were reset") << "reset" << 1 << "edit" << 0.5 << "edit:0:y"
                                                   << "";
        QTest::newRow("a row removed") << "remove" << 1 << "action" << 0.5 << "action:1:c"
                                       << "";
        QTest::newRow("the owner gone") << "owner" << 1 << "edit" << 0.5 << ""
                                        << "b";
    }
    void tapMapsToRowAndButton() {
        QFETCH(QString, change);
        QFETCH(int, row);
        QFETCH(QString, key);
        QFETCH(double, share);
        QFETCH(QString, taken);
        QFETCH(QString, rowTap);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        if (change == u"reset") f.state.tableRows.assign(rows({"x", "y"}));
        if (change == u"remove") f.state.tableRows.removeAt(1);
        if (change == u"owner") {
            delete f.owner;
            f.owner = nullptr;
        }
        QCoreApplication::processEvents();
        tapCell(f.list->grid(), row, key, share);
        QCOMPARE(f.taps, taken.isEmpty() ? QStringList() : QStringList{taken});
        QCOMPARE(f.rowTaps, rowTap.isEmpty() ? QStringList() : QStringList{rowTap});
    }

    // A locally paged list builds a new grid for each load: its taps reach the same watcher.
    void followsTheGridALoadBuilds() {
        ListGridState state;
        state.tableColumns = columns();
        state.tableRows.assign(rows({"a", "b"}));
        QWidget window;
        auto* l = new QVBoxLayout(&window);
        auto* list = new ListGrid(state, {.variant = ListGridVariant::localPaging});
        l->addWidget(list);
        QStringList taps;
        auto* watcher = new RowTaps(
            list, nullptr, [&state] { return state.tableColumns; }, {QStringLiteral("edit")},
            [&taps](const RowTap& tap) {
                taps << tap.row.id;
                return true;
            });
        window.resize(700, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPointer<DataGrid> first = list->grid();
        QVERIFY(first);
        QTRY_COMPARE(first->shown()->rowCount(), 2);
        state.tableRows.assign(rows({"p", "q", "r"}));
        state.tableLoading = true;
        state.tableLoading = false;
        QTRY_VERIFY(list->grid() && list->grid() != first.data());
        QCOMPARE(watcher->grid(), list->grid());
        QTRY_COMPARE(list->grid()->shown()->rowCount(), 3);
        tapCell(list->grid(), 2, QStringLiteral("edit"), 0.5);
        QCOMPARE(taps, QStringList{QStringLiteral("r")});
    }
};

KEMORA_TEST_MAIN(TestRowTaps)
}  // namespace tst_row_taps
#include "tst_row_taps.moc"
