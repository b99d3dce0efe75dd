// Row-level notices of RxList reach a bound RecordTableModel as inserts, removals, moves and
// dataChanged of that row only; the model tester watches every step.
#include "app/platform/rx.h"
#include "app/widgets/data_grid/grid_model.h"
#include "tests/support/test_main.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_rx_list {
using namespace kemora;

namespace {

struct Item {
    QString id;
    double amount = 0;
};

QList<GridColumn> itemColumns() {
    GridColumn id{.key = QStringLiteral("id"), .title = QStringLiteral("ID")};
    GridColumn amount{.key = QStringLiteral("amount"), .title = QStringLiteral("Amount"), .kind = GridColumnKind::number};
    return {id, amount};
}

GridRow itemRow(const Item& i) { return GridRow{i.id, {i.id, i.amount}}; }

QStringList shownIds(const GridModel& m) {
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r) out << m.shownRow(r).id;
    return out;
}

}  // namespace

class TestRxListNotices : public QObject {
    Q_OBJECT
    RxList<Item> list;
    std::unique_ptr<RecordTableModel<Item>> model;
    std::unique_ptr<QAbstractItemModelTester> tester;

private Q_SLOTS:
    void init() {
        list.assign({{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}, {QStringLiteral("c"), 3}});
        model = std::make_unique<RecordTableModel<Item>>(itemColumns(), itemRow);
        tester = std::make_unique<QAbstractItemModelTester>(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        model->bind(list);
        QCOMPARE(shownIds(*model), (QStringList{"a", "b", "c"}));
    }
    void cleanup() {
        tester.reset();
        model.reset();
    }

    void insertReachesTheModelAsOneRowInsert() {
        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(list.notifier(), &RxNotifier::changed);
        list.insert(1, {QStringLiteral("x"), 9});
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted[0][1].toInt(), 1);
        QCOMPARE(inserted[0][2].toInt(), 1);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(changed.size(), 1);  // views that only redraw still hear of it once
        QCOMPARE(shownIds(*model), (QStringList{"a", "x", "b", "c"}));
        QCOMPARE(model->rowOfId(QStringLiteral("c")), 3);
        list.append({QStringLiteral("y"), 5});
        QCOMPARE(inserted.size(), 2);
        QCOMPARE(inserted[1][1].toInt(), 4);
        list.appendAll({{QStringLiteral("p"), 1}, {QStringLiteral("q"), 2}});
        QCOMPARE(inserted.size(), 3);
        QCOMPARE(inserted[2][1].toInt(), 5);
        QCOMPARE(inserted[2][2].toInt(), 6);
        QCOMPARE(model->rowOfId(QStringLiteral("q")), 6);
    }

    void removalReachesTheModelAsOneRowRemoval() {
        QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        list.removeAt(0);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed[0][1].toInt(), 0);
        QCOMPARE(removed[0][2].toInt(), 0);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(shownIds(*model), (QStringList{"b", "c"}));
        QCOMPARE(model->rowOfId(QStringLiteral("a")), -1);
        QCOMPARE(model->rowOfId(QStringLiteral("c")), 1);
    }

    void replaceChangesThatRowOnly() {
        QSignalSpy changedRows(model.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        list.replace(1, {QStringLiteral("b"), 20});
        QCOMPARE(changedRows.size(), 1);
        const auto from = changedRows[0][0].value<QModelIndex>(), to = changedRows[0][1].value<QModelIndex>();
        QCOMPARE(from.row(), 1);
        QCOMPARE(to.row(), 1);
        QCOMPARE(from.column(), 0);
        QCOMPARE(to.column(), 1);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(model->data(model->index(1, 1)).toString(), QStringLiteral("20"));
    }

    void moveReachesTheModelAsOneRowMove_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("down") << 0 << 2 << QStringList{"b", "c", "a"};
        QTest::newRow("up") << 2 << 0 << QStringList{"c", "a", "b"};
        QTest::newRow("next") << 0 << 1 << QStringList{"b", "a", "c"};
    }
    void moveReachesTheModelAsOneRowMove() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, expected);
        QSignalSpy moved(model.get(), &QAbstractItemModel::rowsMoved);
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        list.move(from, to);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(shownIds(*model), expected);
        QCOMPARE(model->rowOfId(expected.last()), 2);
    }

    void wholeListChangesResetOnce() {
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        list.assign({{QStringLiteral("z"), 1}});
        QCOMPARE(reset.size(), 1);
        QCOMPARE(shownIds(*model), QStringList{"z"});
        list.update([](QList<Item>& items) { items.append({QStringLiteral("w"), 2}); });
        QCOMPARE(reset.size(), 2);
        QCOMPARE(shownIds(*model), (QStringList{"z", "w"}));
        list.clear();
        QCOMPARE(reset.size(), 3);
        QCOMPARE(model->rowCount(), 0);
    }

    void sortedModelFollowsEditsThroughItsView() {
        model->setView({}, GridSort{QStringLiteral("amount"), SortDirection::descending});
        QCOMPARE(shownIds(*model), (QStringList{"c", "b", "a"}));
        list.insert(0, {QStringLiteral("top"), 100});
        QCOMPARE(shownIds(*model), (QStringList{"top", "c", "b", "a"}));
        list.replace(3, {QStringLiteral("c"), -1});
        QCOMPARE(shownIds(*model), (QStringList{"top", "b", "a", "c"}));
    }
};

KEMORA_TEST_MAIN(TestRxListNotices)
}  // namespace tst_rx_list
#include "tst_rx_list.moc"
