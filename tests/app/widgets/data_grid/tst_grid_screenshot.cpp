// A list grid with frozen columns, the filter row, footers and the pager, grabbed at 1366 × 768 and
// at a small size; the parts stand inside the window without overlapping. The PNGs are kept under
// build/<preset>/screenshots/ for a look.
#include "app/platform/grid/list_grid_state.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "tests/app/widgets/data_grid/grid_fixture.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>
#include <cstdlib>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_grid_screenshot {

using namespace kemora;

class TestGridScreenshot : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gridFitsTheWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("file");
        QTest::newRow("1366x768") << QSize(1366, 768) << "data_grid_1366x768.png";
        QTest::newRow("600x800") << QSize(600, 800) << "data_grid_600x800.png";
    }
    void gridFitsTheWindow() {
        QFETCH(QSize, size);
        QFETCH(QString, file);
        QWidget window;
        window.setAutoFillBackground(true);
        auto* l = new QVBoxLayout(&window);
        l->setContentsMargins(15, 15, 15, 15);
        l->setSpacing(0);
        auto* grid = new DataGrid(test::salesColumns(), {.filterRow = true, .checkable = true});
        grid->setRows(test::salesRows(40));
        l->addWidget(grid, 1);
        auto* pager = new PaginationWidgetV2(
            {.from = 1, .to = 25, .totalDocs = 480, .pageNo = 0, .limit = "25", .totalPages = 20}, [](int, int) {},
            true);
        l->addWidget(pager);
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        grid->setFilter("status", "a");
        grid->model()->setChecked("s1", true);
        grid->view(DataGrid::middlePane)->selectRow(2);
        QCoreApplication::processEvents();

        const QImage shot = window.grab().toImage();
        QVERIFY(shot.save(QDir(test::screenshotDir()).filePath(file)));

        auto rectOf = [&window](QWidget* w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
        QVERIFY(window.rect().contains(rectOf(grid)));
        QVERIFY(window.rect().contains(rectOf(pager)));
        QVERIFY(!rectOf(grid).intersects(rectOf(pager)));
        // The frozen panes are side by side with the middle one, which keeps room to show rows.
        const QRect start = rectOf(grid->view(DataGrid::startPane)), middle = rectOf(grid->view(DataGrid::middlePane)),
                    end = rectOf(grid->view(DataGrid::endPane));
        QVERIFY(start.right() < middle.left());
        QVERIFY(middle.right() < end.left());
        QVERIFY(middle.width() > 150);
        QVERIFY(grid->view(DataGrid::middlePane)->rowViewportPosition(0) >= 0);
        QVERIFY(grid->showFooter());
        QCOMPARE(grid->sideScrollBar()->isVisible(), size.width() < 1366);
    }

    // The list frame over a list's model, filtered and sorted, after one row changed in the list:
    // the changed row stands at its new place and the footer sums the rows shown.
    void listGridAfterARowUpdate_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("file");
        QTest::newRow("1366x768") << QSize(1366, 768) << "list_grid_1366x768.png";
        QTest::newRow("600x800") << QSize(600, 800) << "list_grid_600x800.png";
    }
    void listGridAfterARowUpdate() {
        QFETCH(QSize, size);
        QFETCH(QString, file);
        ListGridState state;
        state.tableColumns = test::salesColumns();
        state.tableRows.assign(test::salesRows(30));
        QWidget window;
        window.setAutoFillBackground(true);
        auto* l = new QVBoxLayout(&window);
        l->setContentsMargins(15, 15, 15, 15);
        auto* list = new ListGrid(state, {.variant = ListGridVariant::allRows});
        l->addWidget(list, 1);
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DataGrid* grid = list->grid();
        grid->setFilter("status", "paid");
        grid->setSort("amount", SortDirection::descending);
        QCoreApplication::processEvents();
        GridRow changed = state.tableRows.at(3);  // a paid row
        changed.cells[columnIndex(state.tableColumns, "amount")] = 9999.5;
        state.tableRows.replace(3, changed);
        QCoreApplication::processEvents();
        QCOMPARE(grid->shown()->shownRow(0).id, changed.id);
        QCOMPARE(grid->footerText("amount"), QString::number(grid->snapshot().sum("amount"), 'f', 2));
        QCOMPARE(grid->snapshot().rows.size(), 10);

        const QImage shot = window.grab().toImage();
        QVERIFY(shot.save(QDir(test::screenshotDir()).filePath(file)));
        QTableView* middle = grid->view(DataGrid::middlePane);
        QVERIFY(middle->rowViewportPosition(0) >= 0);
        QVERIFY(window.rect().contains(QRect(grid->mapTo(&window, QPoint(0, 0)), grid->size())));
    }

    // The lines between cells, read off the grabbed panes: one pixel in the border colour at the
    // right of every shown column and under every row, cells clear of them, and nothing below the
    // last row when the rows end short of the pane.
    void gridLinesStandBetweenCells_data() {
        QTest::addColumn<int>("rows");
        QTest::newRow("rows end short of the pane") << 4;
        QTest::newRow("rows fill the pane") << 60;
    }
    void gridLinesStandBetweenCells() {
        QFETCH(int, rows);
        QWidget window;
        auto* l = new QVBoxLayout(&window);
        auto* grid = new DataGrid(test::salesColumns());
        grid->setRows(test::salesRows(rows));
        l->addWidget(grid);
        window.resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        // The border colour over the cells' background, as the lines are drawn over it.
        const QColor over = grid->style().border, under = grid->style().background;
        const double a = over.alphaF();
        const auto blended = [&](double o, double u) { return o * a + u * (1 - a); };
        const QColor line =
            QColor::fromRgbF(float(blended(over.redF(), under.redF())), float(blended(over.greenF(), under.greenF())),
                             float(blended(over.blueF(), under.blueF())));
        const auto near = [](QColor x, QColor y) {
            return std::abs(x.red() - y.red()) <= 2 && std::abs(x.green() - y.green()) <= 2 &&
                   std::abs(x.blue() - y.blue()) <= 2;
        };
        int checked = 0;
        for (DataGrid::Pane pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
            QTableView* view = grid->view(pane);
            const QImage shot = view->viewport()->grab().toImage();
            const int lastRow = view->rowAt(shot.height() - 1) < 0 ? rows - 1 : view->rowAt(shot.height() - 1);
            const int rowsEnd = view->rowViewportPosition(lastRow) + view->rowHeight(lastRow);
            for (int c = 0; c < view->model()->columnCount(); ++c) {
                if (view->isColumnHidden(c)) continue;
                const int x = view->columnViewportPosition(c) + view->columnWidth(c) - 1;
                if (x < 0 || x >= shot.width()) continue;
                for (int r = 0; r <= lastRow; ++r) {
                    const int top = view->rowViewportPosition(r), bottom = top + view->rowHeight(r) - 1;
                    if (bottom >= shot.height()) break;
                    const QString where = QStringLiteral("pane %1, column %2, row %3").arg(pane).arg(c).arg(r);
                    QVERIFY2(near(shot.pixelColor(x, top + 2), line),
                             qPrintable(where + QStringLiteral(": right line")));
                    QVERIFY2(near(shot.pixelColor(x - 3, bottom), line),
                             qPrintable(where + QStringLiteral(": bottom line")));
                    QVERIFY2(!near(shot.pixelColor(x - 3, bottom - 1), line),
                             qPrintable(where + QStringLiteral(": inside the cell")));
                    ++checked;
                }
                if (rowsEnd + 4 < shot.height()) QVERIFY(!near(shot.pixelColor(x, rowsEnd + 4), line));
            }
            if (rowsEnd + 4 < shot.height()) QVERIFY(!near(shot.pixelColor(2, rowsEnd), line));
        }
        QVERIFY(checked >= rows);
    }

    // The one shown vertical bar of a grid, drawn under its view's style sheet, shows what a plain
    // scroll bar in its place shows.
    void shownBarAsAPlainBarDrawsIt_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("at");  // of the way down
        QTest::newRow("at the top") << 200 << 0.0;
        QTest::newRow("in the middle") << 200 << 0.5;
        QTest::newRow("at the end") << 200 << 1.0;
        QTest::newRow("a short list") << 14 << 0.0;
    }
    void shownBarAsAPlainBarDrawsIt() {
        QFETCH(int, rows);
        QFETCH(double, at);
        QWidget window;
        auto* l = new QVBoxLayout(&window);
        auto* grid = new DataGrid(test::salesColumns(), {.filterRow = true});
        grid->setRows(test::salesRows(rows));
        l->addWidget(grid);
        window.resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QScrollBar* bar = grid->view(DataGrid::endPane)->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        bar->setValue(int(std::lround(at * bar->maximum())));
        QVERIFY(bar->height() > 96);
        QScrollBar plain(Qt::Vertical, grid->view(DataGrid::endPane));
        plain.setRange(bar->minimum(), bar->maximum());
        plain.setPageStep(bar->pageStep());
        plain.setSingleStep(bar->singleStep());
        plain.setValue(bar->value());
        plain.resize(bar->size());
        QCOMPARE(plain.style(), bar->style());
        const QImage a = plain.grab().toImage();
        QCOMPARE(bar->grab().toImage(), a);
    }
};

KEMORA_TEST_MAIN(TestGridScreenshot)
}  // namespace tst_grid_screenshot
#include "tst_grid_screenshot.moc"
