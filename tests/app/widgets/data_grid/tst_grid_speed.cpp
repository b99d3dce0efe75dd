// Loading 100,000 rows of 10 columns into the grid model and sorting them by a number column costs at
// most 1.5 times, by a text column at most twice, sorting the same keys in a std::vector with
// std::sort, measured in the same run (the best of
// several rounds each, so a busy machine does not decide the result). data() answers in O(1). One row
// changed under a text sort costs a small part of sorting again, and resets nothing.
#include "app/widgets/data_grid/grid_model.h"
#include "tests/support/bench.h"
#include "tests/support/test_main.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <algorithm>
#include <random>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_grid_speed {
using namespace kemora;

namespace {

constexpr int kRows = 100000;
// Texts of mixed case, so that a text sort has to fold case.
const char* const kNames[] = {"apple", "Banana", "cherry", "Date", "ELDER", "fig", "Grape", "honeydew"};

QList<GridColumn> tenColumns() {
    QList<GridColumn> c;
    for (int i = 0; i < 10; ++i)
        c.append(GridColumn{.key = QStringLiteral("c%1").arg(i),
                            .title = QStringLiteral("C%1").arg(i),
                            .kind = i % 2 ? GridColumnKind::number : GridColumnKind::text});
    return c;
}

QList<GridRow> bigRows(std::mt19937& rng) {
    std::uniform_real_distribution<double> money(0, 1e6);
    QList<GridRow> rows;
    rows.reserve(kRows);
    for (int r = 0; r < kRows; ++r) {
        GridRow row{QString::number(r), {}};
        row.cells.reserve(10);
        for (int c = 0; c < 10; ++c)
            row.cells.append(c % 2 ? QVariant(money(rng))
                                   : QVariant(QStringLiteral("%1 Item %2").arg(kNames[(r * 7 + c) % 8]).arg(r % 977)));
        rows.append(std::move(row));
    }
    return rows;
}

}  // namespace

class TestGridSpeed : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Sorting by a number column and by a text column (case-insensitive, the grid's order).
    void loadAndSortAgainstAPlainSort_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("measure");
        QTest::addColumn<double>("bound");
        QTest::newRow("number") << 3 << "grid 100,000 x 10, load + sort by a number column, against std::sort" << 1.5;
        QTest::newRow("text") << 4 << "grid 100,000 x 10, load + sort by a text column, against std::sort" << 2.0;
    }
    void loadAndSortAgainstAPlainSort() {
        QFETCH(int, column);
        QFETCH(QString, measure);
        QFETCH(double, bound);
        const bool text = column % 2 == 0;
        std::mt19937 rng(7);
        qint64 bestGrid = std::numeric_limits<qint64>::max(), bestPlain = std::numeric_limits<qint64>::max();
        for (int round = 0; round < test::benchRounds(5); ++round) {
            QList<GridRow> rows = bigRows(rng);
            std::vector<double> numbers;
            std::vector<QString> texts;
            numbers.reserve(kRows);
            texts.reserve(kRows);
            for (const GridRow& r : rows) {
                if (text)
                    texts.push_back(r.cells[column].toString());
                else
                    numbers.push_back(r.cells[column].toDouble());
            }

            QElapsedTimer plain;
            plain.start();
            if (text)
                std::sort(texts.begin(), texts.end());
            else
                std::sort(numbers.begin(), numbers.end());
            bestPlain = std::min(bestPlain, plain.nsecsElapsed());

            GridModel held(tenColumns());
            GridProxyModel model(&held);
            QElapsedTimer t;
            t.start();
            held.setRows(std::move(rows));
            model.setView({}, GridSort{QStringLiteral("c%1").arg(column), SortDirection::ascending});
            bestGrid = std::min(bestGrid, t.nsecsElapsed());

            QCOMPARE(model.rowCount(), kRows);
            const QVariant first = model.data(model.index(0, column), GridModel::RawRole);
            const QVariant last = model.data(model.index(kRows - 1, column), GridModel::RawRole);
            if (text) {  // the grid ignores case; the plain sort does not
                const auto caseless = [](const QString& a, const QString& b) {
                    return a.compare(b, Qt::CaseInsensitive) < 0;
                };
                const auto [low, high] = std::minmax_element(texts.begin(), texts.end(), caseless);
                QCOMPARE(first.toString().compare(*low, Qt::CaseInsensitive), 0);
                QCOMPARE(last.toString().compare(*high, Qt::CaseInsensitive), 0);
            } else {
                QCOMPARE(first.toDouble(), numbers.front());
                QCOMPARE(last.toDouble(), numbers.back());
            }
        }
        const double ratio = double(bestGrid) / double(std::max<qint64>(1, bestPlain));
        qInfo("load+sort %.2f ms, plain sort %.2f ms, ratio %.2f", bestGrid / 1e6, bestPlain / 1e6, ratio);
        KEMORA_BENCH_ROW(qPrintable(measure), ratio, bound, "x");
    }

    void oneRowChangedUnderATextSort() {
        std::mt19937 rng(5);
        GridModel held(tenColumns());
        GridProxyModel view(&held);
        held.setRows(bigRows(rng));
        const GridSort sort{QStringLiteral("c4"), SortDirection::ascending};
        qint64 bestFull = std::numeric_limits<qint64>::max(), bestRow = std::numeric_limits<qint64>::max();
        QElapsedTimer t;
        for (int round = 0; round < test::benchRounds(3); ++round) {
            t.start();
            view.setView({}, sort);
            bestFull = std::min(bestFull, t.nsecsElapsed());
        }
        QSignalSpy resets(&view, &QAbstractItemModel::modelReset);
        QSignalSpy moves(&view, &QAbstractItemModel::rowsMoved);
        for (int round = 0; round < 20; ++round) {
            const int at = round * 4999;
            GridRow row = held.heldRow(at);
            row.cells[4] = QStringLiteral("%1 changed %2").arg(kNames[(round * 3) % 8]).arg(round);
            t.start();
            held.replaceRow(at, std::move(row));
            bestRow = std::min(bestRow, t.nsecsElapsed());
        }
        QCOMPARE(resets.size(), 0);
        QVERIFY(moves.size() > 0);
        // The rows stand where a fresh sort puts them.
        GridProxyModel fresh(&held);
        fresh.setView({}, sort);
        for (int r = 0; r < kRows; ++r)
            if (view.shownRow(r).id != fresh.shownRow(r).id) QFAIL(qPrintable(QStringLiteral("row %1 differs").arg(r)));
        const double ratio = double(bestRow) / double(std::max<qint64>(1, bestFull));
        qInfo("one row %.3f ms, sorting again %.2f ms, ratio %.4f", bestRow / 1e6, bestFull / 1e6, ratio);
        KEMORA_BENCH_ROW("grid 100,000 x 10 sorted by a text column, one row changed, against sorting again", ratio,
                         0.05, "x");
    }

    void dataIsConstantTime() {
        std::mt19937 rng(3);
        GridModel held(tenColumns());
        GridProxyModel model(&held);
        held.setRows(bigRows(rng));
        model.setView({}, GridSort{QStringLiteral("c1"), SortDirection::descending});
        // Reading rows near the start and near the end costs the same (no search per call).
        auto readRange = [&model](int first) {
            QElapsedTimer t;
            t.start();
            for (int i = 0; i < 20000; ++i) model.data(model.index(first + i % 1000, 1 + i % 9));
            return t.nsecsElapsed();
        };
        qint64 early = std::numeric_limits<qint64>::max(), late = std::numeric_limits<qint64>::max();
        for (int round = 0; round < 5; ++round) {
            early = std::min(early, readRange(0));
            late = std::min(late, readRange(kRows - 1000));
        }
        QVERIFY2(late < early * 3 && early < late * 3, qPrintable(QStringLiteral("%1 vs %2").arg(early).arg(late)));
        QCOMPARE(model.rowOfId(model.shownRow(kRows - 1).id), kRows - 1);
    }
};

KEMORA_TEST_MAIN(TestGridSpeed)
}  // namespace tst_grid_speed
#include "tst_grid_speed.moc"
