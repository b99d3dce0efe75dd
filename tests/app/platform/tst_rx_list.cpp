// Row-level notices of RxList reach a bound RecordTableModel as inserts, removals, moves and
// dataChanged of that row only, and the grid's proxy keeps them row updates under a filter or a
// sort; the model tester watches every step of both.
#include "app/platform/rx.h"
#include "app/widgets/data_grid/grid_model.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <random>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_rx_list {
using namespace kemora;

namespace {

struct Item {
    QString id;
    double amount = 0;
    QString name = {};
};

QList<GridColumn> itemColumns() {
    GridColumn id{.key = QStringLiteral("id"), .title = QStringLiteral("ID")};
    GridColumn amount{
        .key = QStringLiteral("amount"), .title = QStringLiteral("Amount"), .kind = GridColumnKind::number};
    GridColumn name{.key = QStringLiteral("name"), .title = QStringLiteral("Name")};
    return {id, amount, name};
}

GridRow itemRow(const Item& i) {
    return GridRow{i.id, {i.id, i.amount, i.name}};
}

QStringList shownIds(const GridModel& m) {
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r) out << m.heldRow(r).id;
    return out;
}

QStringList shownIds(const GridProxyModel& m) {
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r) out << m.data(m.index(r, 0)).toString();
    return out;
}

// Every structural signal of a model, counted.
struct ModelSignals {
    explicit ModelSignals(const QAbstractItemModel* m)
        : changed(m, &QAbstractItemModel::dataChanged),
          inserted(m, &QAbstractItemModel::rowsInserted),
          removed(m, &QAbstractItemModel::rowsRemoved),
          moved(m, &QAbstractItemModel::rowsMoved),
          layout(m, &QAbstractItemModel::layoutChanged),
          reset(m, &QAbstractItemModel::modelReset) {}
    QSignalSpy changed, inserted, removed, moved, layout, reset;
};

}  // namespace

class TestRxListNotices : public QObject {
    Q_OBJECT
    RxList<Item> list;
    std::unique_ptr<RecordTableModel<Item>> model;
    std::unique_ptr<QAbstractItemModelTester> tester;

    // 400 random notices (replace, insert, remove, move, append) on `startRows` rows drawn from
    // `seed` (names of mixed case, ties, empty texts), under a view filtered by name and sorted as
    // asked, `paged`: rows 6 to 10 only. `check(proxy, fresh)` runs after every notice, `fresh` a new
    // view of the rows held then; the run stops at its first failure. Gives the proxy's resets.
    template <class Check>
    int noticeRun(unsigned seed, int startRows, const QString& filter, const QString& sortKey, int direction,
                  bool paged, Check check) {
        const QStringList names{"apple", "Apple", "banana", "", "Cherry", "cherry", "date", "Éclair", "BANANA"};
        std::mt19937 rng(seed);
        auto pick = [&rng](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
        int next = 0;
        auto item = [&] {
            return Item{QStringLiteral("n%1").arg(next++), double(pick(5)), names[pick(int(names.size()))]};
        };
        QList<Item> start;
        for (int i = 0; i < startRows; ++i) start.append(item());
        list.assign(start);
        GridProxyModel proxy(model.get());
        QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QList<GridFilter> filters;
        if (!filter.isEmpty()) filters.append({QStringLiteral("name"), GridFilterType::contains, filter});
        std::optional<GridSort> order;
        if (direction) order = GridSort{sortKey, direction == 1 ? SortDirection::ascending : SortDirection::descending};
        proxy.setView(filters, order);
        if (paged) proxy.setPage(5, 5);
        QSignalSpy reset(&proxy, &QAbstractItemModel::modelReset);
        for (int step = 0; step < 400; ++step) {
            const int n = int(list.size());
            switch (n < 3 ? 1 : pick(5)) {
                case 0:
                    list.replace(pick(n), {list.at(pick(n)).id, double(pick(5)), names[pick(int(names.size()))]});
                    break;
                case 1:
                    list.insert(pick(n + 1), item());
                    break;
                case 2:
                    list.removeAt(pick(n));
                    break;
                case 3:
                    list.move(pick(n), pick(n));
                    break;
                case 4:
                    list.appendAll({item(), item(), item()});
                    break;
            }
            GridProxyModel fresh(model.get());
            fresh.setView(filters, order);
            check(proxy, fresh);
            if (QTest::currentTestFailed()) break;
        }
        return int(reset.size());
    }

private Q_SLOTS:
    void init() {
        list.assign({{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}, {QStringLiteral("c"), 3}});
        model = std::make_unique<RecordTableModel<Item>>(itemColumns(), itemRow);
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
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
        QCOMPARE(to.column(), 2);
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

    // A list that goes before the model bound to it (its controller removed) leaves the model empty.
    void listGoingFirstLeavesTheModelEmpty() {
        auto gone = std::make_unique<RxList<Item>>(QList<Item>{{"a", 1, "apple"}});
        RecordTableModel<Item> bound(itemColumns(), itemRow);
        QAbstractItemModelTester boundTester(&bound, QAbstractItemModelTester::FailureReportingMode::Fatal);
        bound.bind(*gone);
        QCOMPARE(bound.rowCount(), 1);
        gone.reset();
        QCOMPARE(bound.rowCount(), 0);
    }

    // The grid's proxy over the bound model, with a filter on the name or a sort on the amount (or
    // both): each list notice reaches the view as the row change it is, never as a reset; a whole
    // new list is one reset.
    void proxyKeepsRowUpdates_data() {
        QTest::addColumn<QString>("filter");  // name contains; empty: none
        QTest::addColumn<int>("sort");        // 0 none, 1 amount ascending, 2 amount descending
        QTest::addColumn<QString>("op");      // replace, insert, appendAll, remove, move, assign
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("to");        // move only
        QTest::addColumn<QString>("name");  // the new item (replace, insert)
        QTest::addColumn<double>("amount");
        QTest::addColumn<QList<int>>("expected");  // dataChanged, inserted, removed, moved, reset
        QTest::addColumn<QStringList>("shown");
        using L = QList<int>;
        // held: a apple 1, b banana 2, c cherry 3, d avocado 4; "an" keeps banana only, "a" all but cherry
        QTest::newRow("filter: row stays in")
            << "a" << 0 << "replace" << 1 << 0 << "banana" << 20.0 << L{1, 0, 0, 0, 0} << QStringList{"a", "b", "d"};
        QTest::newRow("filter: row leaves")
            << "a" << 0 << "replace" << 1 << 0 << "kiwi" << 2.0 << L{0, 0, 1, 0, 0} << QStringList{"a", "d"};
        QTest::newRow("filter: row enters") << "a" << 0 << "replace" << 2 << 0 << "cherimoya" << 3.0 << L{0, 1, 0, 0, 0}
                                            << QStringList{"a", "b", "c", "d"};
        QTest::newRow("filter: hidden row changes")
            << "a" << 0 << "replace" << 2 << 0 << "cherry" << 30.0 << L{0, 0, 0, 0, 0} << QStringList{"a", "b", "d"};
        QTest::newRow("sort: key moves") << "" << 1 << "replace" << 0 << 0 << "apple" << 10.0 << L{1, 0, 0, 1, 0}
                                         << QStringList{"b", "c", "d", "a"};
        QTest::newRow("sort: key stays in place")
            << "" << 1 << "replace" << 1 << 0 << "banana" << 2.5 << L{1, 0, 0, 0, 0} << QStringList{"a", "b", "c", "d"};
        QTest::newRow("sort down + filter: key moves")
            << "a" << 2 << "replace" << 3 << 0 << "avocado" << 0.0 << L{1, 0, 0, 1, 0} << QStringList{"b", "a", "d"};
        QTest::newRow("sort: insert in place") << "" << 2 << "insert" << 0 << 0 << "apricot" << 2.5 << L{0, 1, 0, 0, 0}
                                               << QStringList{"d", "c", "x", "b", "a"};
        QTest::newRow("sort: several rows, a block per place")
            << "" << 1 << "appendAll" << 0 << 0 << "" << 0.0 << L{0, 2, 0, 0, 0}
            << QStringList{"x1", "a", "b", "x3", "x2", "c", "d"};
        QTest::newRow("filter: several rows, one block")
            << "a" << 0 << "appendAll" << 0 << 0 << "" << 0.0 << L{0, 1, 0, 0, 0}
            << QStringList{"a", "b", "d", "x1", "x2", "x3"};
        QTest::newRow("filter: insert filtered out")
            << "an" << 0 << "insert" << 4 << 0 << "fig" << 9.0 << L{0, 0, 0, 0, 0} << QStringList{"b"};
        QTest::newRow("filter: remove a shown row")
            << "a" << 0 << "remove" << 0 << 0 << "" << 0.0 << L{0, 0, 1, 0, 0} << QStringList{"b", "d"};
        QTest::newRow("sort: remove") << "" << 2 << "remove" << 2 << 0 << "" << 0.0 << L{0, 0, 1, 0, 0}
                                      << QStringList{"d", "b", "a"};
        QTest::newRow("filter: move keeps held order")
            << "a" << 0 << "move" << 0 << 3 << "" << 0.0 << L{0, 0, 0, 1, 0} << QStringList{"b", "d", "a"};
        QTest::newRow("sort: move changes nothing shown")
            << "" << 1 << "move" << 0 << 3 << "" << 0.0 << L{0, 0, 0, 0, 0} << QStringList{"a", "b", "c", "d"};
        QTest::newRow("filter + sort: whole list")
            << "a" << 1 << "assign" << 0 << 0 << "" << 0.0 << L{0, 0, 0, 0, 1} << QStringList{"y", "z"};
        QTest::newRow("no view: replace")
            << "" << 0 << "replace" << 1 << 0 << "kiwi" << 2.0 << L{1, 0, 0, 0, 0} << QStringList{"a", "b", "c", "d"};
        QTest::newRow("no view: move") << "" << 0 << "move" << 3 << 0 << "" << 0.0 << L{0, 0, 0, 1, 0}
                                       << QStringList{"d", "a", "b", "c"};
    }
    void proxyKeepsRowUpdates() {
        QFETCH(QString, filter);
        QFETCH(int, sort);
        QFETCH(QString, op);
        QFETCH(int, at);
        QFETCH(int, to);
        QFETCH(QString, name);
        QFETCH(double, amount);
        QFETCH(QList<int>, expected);
        QFETCH(QStringList, shown);
        list.assign({{"a", 1, "apple"}, {"b", 2, "banana"}, {"c", 3, "cherry"}, {"d", 4, "avocado"}});
        GridProxyModel proxy(model.get());
        QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QList<GridFilter> filters;
        if (!filter.isEmpty()) filters.append({QStringLiteral("name"), GridFilterType::contains, filter});
        std::optional<GridSort> order;
        if (sort)
            order =
                GridSort{QStringLiteral("amount"), sort == 1 ? SortDirection::ascending : SortDirection::descending};
        proxy.setView(filters, order);
        ModelSignals seen(&proxy);
        if (op == "replace")
            list.replace(at, {list.at(at).id, amount, name});
        else if (op == "insert")
            list.insert(at, {QStringLiteral("x"), amount, name});
        else if (op == "appendAll")
            list.appendAll({{"x1", 0.5, "fava"}, {"x2", 2.6, "kale"}, {"x3", 2.5, "pea"}});
        else if (op == "remove")
            list.removeAt(at);
        else if (op == "move")
            list.move(at, to);
        else if (op == "assign")
            list.assign({{"z", 2, "pear"}, {"y", 1, "date"}, {"w", 0, "fig"}});
        QCOMPARE(seen.changed.size(), expected[0]);
        QCOMPARE(seen.inserted.size(), expected[1]);
        QCOMPARE(seen.removed.size(), expected[2]);
        QCOMPARE(seen.moved.size() + seen.layout.size(), expected[3]);
        QCOMPARE(seen.reset.size(), expected[4]);
        QCOMPARE(shownIds(proxy), shown);
        // The changed row is told at the place where it now stands.
        if (expected[0] == 1) {
            const int row = seen.changed[0][0].value<QModelIndex>().row();
            QCOMPARE(proxy.shownRow(row).id, list.at(at).id);
            QCOMPARE(seen.changed[0][1].value<QModelIndex>().row(), row);
        }
        // Rows are found by id at the place they are shown.
        for (int r = 0; r < shown.size(); ++r) QCOMPARE(proxy.rowOfId(shown[r]), r);
        // What the proxy shows is what a fresh filter and sort of the held rows shows.
        GridProxyModel fresh(model.get());
        fresh.setView(filters, order);
        QCOMPARE(shownIds(fresh), shown);
    }

    // Long runs of mixed notices under each kind of view (texts of mixed case, ties, empty texts):
    // after every one the proxy shows exactly what a fresh filter and sort of the held rows shows.
    void proxyAgreesWithAFreshViewThroughoutARun_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("sortKey");
        QTest::addColumn<int>("direction");
        QTest::newRow("filter") << "a"
                                << "" << 0;
        QTest::newRow("text up") << ""
                                 << "name" << 1;
        QTest::newRow("text down + filter") << "e"
                                            << "name" << 2;
        QTest::newRow("number down") << ""
                                     << "amount" << 2;
        QTest::newRow("number up + filter") << "an"
                                            << "amount" << 1;
    }
    void proxyAgreesWithAFreshViewThroughoutARun() {
        QFETCH(QString, filter);
        QFETCH(QString, sortKey);
        QFETCH(int, direction);
        const int resets = noticeRun(11, 12, filter, sortKey, direction, false,
                                     [](const GridProxyModel& proxy, const GridProxyModel& fresh) {
                                         QCOMPARE(shownIds(proxy), shownIds(fresh));
                                     });
        if (QTest::currentTestFailed()) return;
        QCOMPARE(resets, 0);
    }

    // The same runs through one page of a paged view (rows 6 to 10 of the filtered, sorted rows):
    // after every notice the page holds what that slice of a fresh view holds.
    void pagedProxyAgreesWithAFreshPageThroughoutARun_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("sortKey");
        QTest::addColumn<int>("direction");
        QTest::newRow("held order") << ""
                                    << "" << 0;
        QTest::newRow("filter") << "a"
                                << "" << 0;
        QTest::newRow("text down + filter") << "e"
                                            << "name" << 2;
        QTest::newRow("number up") << ""
                                   << "amount" << 1;
    }
    void pagedProxyAgreesWithAFreshPageThroughoutARun() {
        QFETCH(QString, filter);
        QFETCH(QString, sortKey);
        QFETCH(int, direction);
        noticeRun(7, 16, filter, sortKey, direction, true,
                  [](const GridProxyModel& proxy, const GridProxyModel& fresh) {
                      QCOMPARE(shownIds(proxy), shownIds(fresh).mid(5, 5));
                      QCOMPARE(proxy.filteredCount(), fresh.shownCount());
                  });
    }

    // A long list's rows are built a slice per turn of the event loop (slices of 32 rows here) and
    // shown in one reset, each row built once and numbered by its place; the rows shown before stay
    // until then.
    void longListBuiltInSlicesShownInOneReset() {
        RecordTableModel<Item> stepped(itemColumns(), numberedRows(), nullptr);
        QAbstractItemModelTester steppedTester(&stepped, QAbstractItemModelTester::FailureReportingMode::Fatal);
        stepped.buildLargeListsInSteps(0);
        stepped.bind(list);
        QCOMPARE(stepped.rowCount(), 3);  // a short list is built at once
        QSignalSpy reset(&stepped, &QAbstractItemModel::modelReset);
        QSignalSpy built(&stepped, &GridModel::rowsBuilt);
        m_built = 0;
        list.assign(items(3 * kStepFrom));
        QVERIFY(stepped.isBuildingRows());
        QCOMPARE(m_built, 0);
        QCOMPARE(shownIds(stepped), (QStringList{"a", "b", "c"}));
        QVERIFY(built.wait());
        QCOMPARE(reset.size(), 1);
        QVERIFY(!stepped.isBuildingRows());
        QCOMPARE(m_built, 3 * kStepFrom);
        QCOMPARE(stepped.rowCount(), 3 * kStepFrom);
        for (int r : {0, 1, 31, 32, 3 * int(kStepFrom) - 1}) {
            QCOMPARE(stepped.heldRow(r).id, QStringLiteral("i%1").arg(r));
            QCOMPARE(stepped.heldRow(r).cells.at(2).toString(), QString::number(r + 1));
        }
    }

    // A change of the list while its rows are being built: the rows shown in the end are the list's
    // as it is then (a short list at once, with no build left running), never the ones of the list
    // given before.
    void listChangedWhileItsRowsAreBuilt_data() {
        QTest::addColumn<QString>("op");
        for (const char* op : {"replace", "insert", "remove", "move", "long list", "short list", "list gone"})
            QTest::newRow(op) << QString::fromLatin1(op);
    }
    void listChangedWhileItsRowsAreBuilt() {
        QFETCH(QString, op);
        auto owned = std::make_unique<RxList<Item>>(items(3));
        RecordTableModel<Item> stepped(itemColumns(), numberedRows(), nullptr);
        QAbstractItemModelTester steppedTester(&stepped, QAbstractItemModelTester::FailureReportingMode::Fatal);
        stepped.buildLargeListsInSteps(0);
        stepped.bind(*owned);
        owned->assign(items(2 * kStepFrom));
        QVERIFY(stepped.isBuildingRows());
        if (op == "replace")
            owned->replace(7, {QStringLiteral("new"), 1});
        else if (op == "insert")
            owned->insert(0, {QStringLiteral("new"), 1});
        else if (op == "remove")
            owned->removeAt(0);
        else if (op == "move")
            owned->move(0, 5);
        else if (op == "long list")
            owned->assign(items(kStepFrom + 5));
        else if (op == "short list")
            owned->assign(items(4));
        else
            owned.reset();
        if (op == "short list" || op == "list gone") QVERIFY(!stepped.isBuildingRows());
        QVERIFY(test::waitUntil([&] { return !stepped.isBuildingRows(); }));
        QStringList expected;
        if (owned)
            for (const Item& i : owned->value()) expected << i.id;
        QCOMPARE(shownIds(stepped), expected);
        for (int r = 0; r < stepped.rowCount(); ++r)
            QCOMPARE(stepped.heldRow(r).cells.at(2).toString(), QString::number(r + 1));
    }

private:
    static constexpr qsizetype kStepFrom = RecordTableModel<Item>::kStepFrom;
    int m_built = 0;
    RecordTableModel<Item>::NumberedRowBuilder numberedRows() {
        return [this](const Item& i, qsizetype index) {
            ++m_built;
            return GridRow{i.id, {i.id, i.amount, QString::number(index + 1)}};
        };
    }
    static QList<Item> items(qsizetype n) {
        QList<Item> out;
        out.reserve(n);
        for (qsizetype i = 0; i < n; ++i) out.append({QStringLiteral("i%1").arg(i), double(i)});
        return out;
    }
};

KEMORA_TEST_MAIN(TestRxListNotices)
}  // namespace tst_rx_list
#include "tst_rx_list.moc"
