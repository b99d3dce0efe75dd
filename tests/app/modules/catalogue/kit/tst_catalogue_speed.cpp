// The catalogue's lists at size: a page of 1,000 products reaches the product grid's model as one
// reset (no row-by-row inserts), and a filter plus a sort of 10,000 categories through the category
// grid's page (its model's proxy) stays within 2x of sorting the same keys in a std::vector.
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/widgets/data_grid/grid_model.h"
#include "tests/support/bench.h"
#include "tests/support/best_time.h"
#include "tests/support/test_main.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <vector>

namespace tst_catalogue_speed {

using namespace kemora;

class TestCatalogueSpeed : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aPageOfAThousandProductsIsOneReset() {
        InventryController c;
        const QList<GridColumn> columns = c.grid.tableColumns;
        RecordTableModel<ProductModel> rows(columns,
                                            [columns](const ProductModel& p) { return productGridRow(columns, p); });
        rows.bind(c.productList);
        QList<ProductModel> page;
        for (int i = 0; i < 1000; ++i) {
            ProductModel p;
            p.id = QStringLiteral("p%1").arg(i);
            p.name = QStringLiteral("Item %1").arg(i);
            page.append(p);
        }
        QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
        QSignalSpy inserts(&rows, &QAbstractItemModel::rowsInserted);
        c.productList.assign(page);
        QCOMPARE(resets.size(), 1);
        QCOMPARE(inserts.size(), 0);
        QCOMPARE(rows.rowCount(), 1000);
        c.productList.assign(page.mid(0, 10));  // the next page replaces the rows, again at once
        QCOMPARE(resets.size(), 2);
        QCOMPARE(rows.rowCount(), 10);
    }

    void filterAndSortOfTenThousandCategories() {
        InventryController c;
        QList<CategoryModel> categories;
        const QList<GridColumn> cols = c.categoryGrid.tableColumns;
        for (int i = 0; i < 10000; ++i) {
            CategoryModel cat;
            cat.id = QStringLiteral("c%1").arg(i);
            cat.uId = QStringLiteral("CODE%1").arg((i * 7919) % 10000);
            cat.name = QStringLiteral("Category %1").arg((i * 104729) % 10000);
            if (i % 3) cat.description = QStringLiteral("shelf %1").arg(i % 97);
            categories.append(cat);
        }
        // The screen's path: a model over the controller's categories, one page of its proxy.
        RecordTableModel<CategoryModel> model(
            cols, [cols](const CategoryModel& cat, qsizetype i) { return categoryGridRow(cols, cat, int(i + 1)); });
        model.bind(c.categories);
        c.categories.assign(categories);
        const QList<GridRow>& all = model.heldRows();
        GridProxyModel shown(&model);
        const QList<GridFilter> filters{{QStringLiteral("des"), GridFilterType::contains, QStringLiteral("shelf")}};
        const GridSort sort{QStringLiteral("name"), SortDirection::descending};
        const int nameColumn = columnIndex(cols, QStringLiteral("name"));
        const int desColumn = columnIndex(cols, QStringLiteral("des"));
        const double grid = test::bestOfFiveNs([&] {
            shown.setView(filters, sort);
            shown.setPage(0, 10000);
        });
        // The same filter and sort by hand: the kept rows' keys, folded, in a std::vector.
        std::vector<QString> keys;
        const double plain = test::bestOfFiveNs([&] {
            keys.clear();
            for (const GridRow& r : all)
                if (r.cells[desColumn].toString().contains(QLatin1String("shelf"), Qt::CaseInsensitive))
                    keys.push_back(r.cells[nameColumn].toString().toCaseFolded());
            std::sort(keys.begin(), keys.end(), std::greater<>());
        });
        QCOMPARE(shown.rowCount(), int(keys.size()));
        QCOMPARE(shown.shownRow(0).cells[nameColumn].toString().toCaseFolded(), keys.front());
        KEMORA_BENCH_ROW("10,000 categories filtered and sorted by name, against std::sort of the keys", grid / plain,
                         2.0, "x");
    }
};

KEMORA_TEST_MAIN(TestCatalogueSpeed)
}  // namespace tst_catalogue_speed

#include "tst_catalogue_speed.moc"
