// The widget-free grid layer: number texts, the one filter conversion, type-aware comparison,
// local pages (never a division by zero), filter-list equality, server filter tracking (which page a
// column filter reloads, the sort kept) and the snapshot's texts and sums.
#include "app/platform/grid/grid_snapshot.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/timing.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <numeric>

// Runs the grid functions on four fixed rows and on generated lists, and compares mostly row ids,
// which show both which rows came back and in what order. Qt Test calls each private slot in turn,
// once per row of the slot with the same name plus _data, where there is one. The sort tests check
// filterAndSort against a plain stable sort over compareCells, so compareCells decides the order
// and filterAndSort may only reach it by another route. Each test builds its own rows and state;
// only the timing scale outlives a test, and the last one puts it back. The metatype declarations
// let test data columns carry these two types.
Q_DECLARE_METATYPE(kemora::SortDirection)
Q_DECLARE_METATYPE(kemora::FilterMaps)

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_grid_types {
using namespace kemora;

namespace {

// The order matters: tests reach the cells by place, so cells[1] is the amount and cells[2] the
// date. The name column sets no kind and is compared as text.
QList<GridColumn> cols() {
    return {GridColumn{.key = QStringLiteral("name"), .title = QStringLiteral("Name")},
            GridColumn{.key = QStringLiteral("amount"),
                       .title = QStringLiteral("Amount"),
                       .kind = GridColumnKind::number,
                       .format = QStringLiteral("#,###.##")},
            GridColumn{.key = QStringLiteral("date"), .title = QStringLiteral("Date"), .kind = GridColumnKind::date}};
}

// The ids follow the row order, so a result of 1, 2, 3, 4 means nothing was moved. Row 4 has a
// name only, and its amount and date stand for cells without a value in the filter, sort and
// snapshot tests.
QList<GridRow> rows() {
    const auto c = cols();
    return {makeRow(c, "1", {{"name", "Apple Store"}, {"amount", 1200.5}, {"date", QDate(2024, 3, 1)}}),
            makeRow(c, "2", {{"name", "banana hub"}, {"amount", 99}, {"date", QDate(2024, 1, 15)}}),
            makeRow(c, "3", {{"name", "Cherry"}, {"amount", 10}, {"date", QDate(2023, 12, 31)}}),
            makeRow(c, "4", {{"name", "apricot"}})};
}

QStringList ids(const QList<GridRow>& rs) {
    QStringList out;
    for (const auto& r : rs) out << r.id;
    return out;
}

// Turns places into ids. The order must come from the same list that is passed as rs, since its
// numbers are indexes into that list and are not checked here.
QStringList idsOf(const std::vector<int>& order, const QList<GridRow>& rs) {
    QStringList out;
    for (int i : order) out << rs[i].id;
    return out;
}

// One row per cell, its id its place.
QList<GridRow> oneCellRows(const QVariantList& cells) {
    // With the place as id, two cells of equal text remain distinguishable, so a sort that swaps
    // ties is noticed.
    QList<GridRow> rs;
    for (int i = 0; i < cells.size(); ++i) rs.append(GridRow{QString::number(i), {cells[i]}});
    return rs;
}

// The places of the rows in the order a stable sort of their cells (as `kind` compares them) gives.
std::vector<int> stableOrder(GridColumnKind kind, const QList<GridRow>& rs, SortDirection direction) {
    // Sorts places rather than rows, which gives the same kind of result as filterAndSort.
    std::vector<int> order(rs.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = compareCells(kind, rs[a].cells[0], rs[b].cells[0]);
        // Descending turns the comparison round instead of reversing the finished list, so ties
        // keep their first order both ways. Cells 5, 3, 5 give places 0, 2, 1 here; reversing the
        // ascending 1, 0, 2 would give 2, 0, 1.
        return direction == SortDirection::descending ? c > 0 : c < 0;
    });
    return order;
}

}  // namespace

class TestGridTypes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numberTexts_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole grouped") << 1234567.0 << "#,###"
                                       << "1,234,567";
        QTest::newRow("whole rounds") << 1234.6 << "#,###"
                                      << "1,235";
        // The # places after the point are filled only when needed: 1234.5 shows one decimal here,
        // while the 0 places of #,##0.00 further down always show two.
        QTest::newRow("two decimals") << 1234.5 << "#,###.##"
                                      << "1,234.5";
        QTest::newRow("two decimals rounded") << 0.126 << "#,###.##"
                                              << "0.13";
        QTest::newRow("three decimals") << 12.3456 << "#,###.###"
                                        << "12.346";
        QTest::newRow("negative") << -98765.4 << "#,###.##"
                                  << "-98,765.4";
        // Rounded to two decimals this is minus zero; neither the sign nor the empty decimals may
        // be left in the text.
        QTest::newRow("negative rounds to zero") << -0.001 << "#,###.##"
                                                 << "0";
        QTest::newRow("small") << 999.0 << "#,###"
                               << "999";
        QTest::newRow("fixed two decimals") << 1234.0 << "#,##0.00"
                                            << "1,234.00";
        QTest::newRow("fixed two decimals, one set") << 400.5 << "#,##0.00"
                                                     << "400.50";
        QTest::newRow("fixed two decimals rounded") << 0.126 << "#,##0.00"
                                                    << "0.13";
    }
    void numberTexts() {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        // QTEST compares with the column of that name in the current data row, so the name must
        // match the one added in the data slot.
        QTEST(formatNumberPattern(value, pattern), "expected");
    }

    void cellTextsByKindAndFormatter() {
        const auto c = cols();
        const GridRow r = rows()[0];
        QCOMPARE(cellDisplayText(c[1], r.cells[1], r), QStringLiteral("1,200.5"));
        QCOMPARE(cellDisplayText(c[2], r.cells[2], r), QStringLiteral("01-03-2024"));
        // A cell without a value shows as empty text, not as 0, even in a number column.
        QCOMPARE(cellDisplayText(c[1], QVariant(), r), QString());
        GridColumn custom = c[1];
        // A formatter takes the place of the pattern: it is handed the raw value, so 1200.5 comes
        // out without the grouping comma, and the whole row, so it can use the id.
        custom.formatter = [](const QVariant& v, const GridRow& row) -> QString {
            return QStringLiteral("₹") + v.toString() + QLatin1Char('/') + row.id;
        };
        QCOMPARE(cellDisplayText(custom, r.cells[1], r), QStringLiteral("₹1200.5/1"));
    }

    void filterConversion_data() {
        QTest::addColumn<QList<GridFilter>>("filters");
        QTest::addColumn<QStringList>("expected");
        using F = GridFilter;
        using T = GridFilterType;
        // Matches Apple Store and apricot, whichever way the letters are written.
        QTest::newRow("contains, any case") << QList<F>{{"name", T::contains, "AP"}} << QStringList{"1", "4"};
        // The comma exists only in the shown text 1,200.5, so this finds row 1 only if the filter
        // looks at what the user sees and not at the stored number.
        QTest::newRow("contains on shown number text")
            << QList<F>{{"amount", T::contains, "1,200"}} << QStringList{"1"};
        QTest::newRow("equals") << QList<F>{{"name", T::equals, "cherry"}} << QStringList{"3"};
        QTest::newRow("starts with") << QList<F>{{"name", T::startsWith, "b"}} << QStringList{"2"};
        QTest::newRow("ends with") << QList<F>{{"name", T::endsWith, "HUB"}} << QStringList{"2"};
        // Compared as text, 1200.5 would come before 50 and row 1 would be lost.
        QTest::newRow("greater than is numeric") << QList<F>{{"amount", T::greaterThan, "50"}} << QStringList{"1", "2"};
        // Row 4 has no amount and is left out, although a cell without a value sorts below every
        // number in the ascending sort test.
        QTest::newRow("less than or equal") << QList<F>{{"amount", T::lessThanOrEqual, "99"}} << QStringList{"2", "3"};
        // The filter text is written day first, like the shown dates. 31-12-2023 falls before it,
        // and row 4 has no date to compare.
        QTest::newRow("date after") << QList<F>{{"date", T::greaterThanOrEqual, "01-01-2024"}} << QStringList{"1", "2"};
        // Filters on one column widen the result, and the rows come back in their own order, 2
        // then 3, not in the order of the filters.
        QTest::newRow("same column: either")
            << QList<F>{{"name", T::equals, "cherry"}, {"name", T::startsWith, "ban"}} << QStringList{"2", "3"};
        // The name filter alone keeps rows 1, 2 and 4; the amount filter then leaves only row 1,
        // the one above 100.
        QTest::newRow("two columns: both")
            << QList<F>{{"name", T::contains, "a"}, {"amount", T::greaterThan, "100"}} << QStringList{"1"};
        // The key all names no column but searches across them: 2023 occurs only in the date of
        // row 3.
        QTest::newRow("all columns") << QList<F>{{"all", T::contains, "2023"}} << QStringList{"3"};
        // An empty value means no filter yet, so it must not be taken as a search that fails for
        // cells without text.
        QTest::newRow("empty value keeps all")
            << QList<F>{{"name", T::contains, ""}} << QStringList{"1", "2", "3", "4"};
        QTest::newRow("no match keeps none") << QList<F>{{"name", T::contains, "zzz"}} << QStringList{};
    }
    void filterConversion() {
        QFETCH(QList<GridFilter>, filters);
        QFETCH(QStringList, expected);
        const auto rs = rows();
        QCOMPARE(idsOf(filterAndSort(cols(), rs, filters, std::nullopt), rs), expected);
    }

    void typeAwareSort_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<SortDirection>("direction");
        QTest::addColumn<QStringList>("expected");
        // The amounts are 1200.5, 99, 10 and none, so the row without a value leads and the others
        // follow as 10, 99, 1200.5. Descending puts that row last.
        QTest::newRow("numbers ascending, no value first")
            << "amount" << SortDirection::ascending << QStringList{"4", "3", "2", "1"};
        QTest::newRow("numbers descending") << "amount" << SortDirection::descending << QStringList{"1", "2", "3", "4"};
        // With case counted, Cherry would come before apricot and give 1, 3, 4, 2.
        QTest::newRow("text ignores case") << "name" << SortDirection::ascending << QStringList{"1", "4", "2", "3"};
        QTest::newRow("dates") << "date" << SortDirection::ascending << QStringList{"4", "3", "2", "1"};
        // A sort may name a column and still have no direction; the rows then stay as they were.
        QTest::newRow("none keeps order") << "amount" << SortDirection::none << QStringList{"1", "2", "3", "4"};
    }
    void typeAwareSort() {
        QFETCH(QString, key);
        QFETCH(SortDirection, direction);
        QFETCH(QStringList, expected);
        const auto rs = rows();
        QCOMPARE(idsOf(filterAndSort(cols(), rs, {}, GridSort{key, direction}), rs), expected);
        // Numbers stored as text still sort as numbers in a number column.
        QVERIFY(compareCells(GridColumnKind::number, QStringLiteral("10"), QStringLiteral("9")) > 0);
        // The same two texts in a text column go the other way, since the character 1 comes before
        // 9.
        QVERIFY(compareCells(GridColumnKind::text, QStringLiteral("10"), QStringLiteral("9")) < 0);
    }

    // Text columns sort through keys made once per row; the order must be exactly the one that
    // comparing cell by cell gives: case ties broken as written, equal texts in their first order,
    // no value first, letters whose folding is not plain ASCII, and texts with surrogate pairs.
    void textSortMatchesCellComparison_data() {
        QTest::addColumn<QVariantList>("cells");
        const QVariant none;
        // No value, an empty text and a null text all occur, so a difference in how the two
        // sorting routes rank them against each other would show.
        QTest::newRow("case and ties") << QVariantList{
            "b", "B", "a", "A", "ab", "Ab", "aB", "a", none, "", "b", QVariant(QString()), "AB"};
        // Lowering only A to Z would leave É and é apart, and the Greek capital Σ has two small
        // forms, σ and ς.
        QTest::newRow("beyond ASCII") << QVariantList{"Éclair",   "éclair",  "eclair", "Straße", "STRASSE", "strasse",
                                                      "ΣΊΣΥΦΟΣ",  "σίσυφος", "ς",      "σ",      "Σ",       "İstanbul",
                                                      "istanbul", "ǅ",       "ǆ",      "Ǆ",      "ﬀ",       "ff",
                                                      "ſ",        "s",       "K",      "k",      "K"};
        // Turned into text by QVariant, the number 9 equals "9", true equals "True" but for case
        // and the date equals "2024-01-02", so cells of different kinds can tie.
        QTest::newRow("numbers as text and mixed kinds")
            << QVariantList{"10", "9", 9, 10.5, "x", true, "True", QDate(2024, 1, 2), "2024-01-02"};
        // Enough rows that the sort partitions rather than only inserting: texts that share their
        // first four letters and differ after them, texts shorter than that, case variants, equal
        // texts far apart, empty texts, no value, and code units below and above the letters.
        QVariantList many;
        // QChar(0) is a real character in a QString: "ab" has length 2 and "ab" followed by it
        // length 3. A fixed-width sort key padded with zeros would look the same for both, so the
        // order cannot rest on such a key alone.
        const QStringList stems{"abcd",
                                "abc",
                                "ab",
                                "ABCD",
                                "abcde",
                                "AbCdE",
                                "abcd ",
                                "abcd0",
                                "abcD1",
                                "x",
                                "",
                                QString(QChar(0)),
                                QStringLiteral("ab") + QChar(0),
                                "ÀbC",
                                "àbc",
                                "zzzz",
                                "ZZZZz"};
        for (int i = 0; i < 240; ++i) {
            // Leaves seven cells without a value, at places 0, 37 and so on up to 222, far enough
            // apart that the sort has to gather them in their first order.
            if (i % 37 == 0) {
                many.append(QVariant());
                continue;
            }
            // The 17 stems and the step of 7 share no factor, so any 17 places in a row visit each
            // stem once while neighbours differ: places 1, 2 and 3 take stems 7, 14 and 4.
            QString t = stems[(i * 7) % stems.size()];
            // The two changes run on different cycles, so a stem comes back in several forms:
            // place 3 gives "abcde3", place 5 turns "abc" into "ABC".
            if (i % 3 == 0) t += QString::number(i % 11);
            if (i % 5 == 0) t = t.toUpper();
            many.append(t);
        }
        QTest::newRow("many rows") << many;
        // The first two are the small and the capital form of one letter, each stored as two
        // UTF-16 units. Folding unit by unit would not see that they belong together.
        QTest::newRow("surrogate pairs") << QVariantList{QString::fromUcs4(U"\U00010428x"),
                                                         QString::fromUcs4(U"\U00010400x"),
                                                         "x",
                                                         "X",
                                                         QString::fromUcs4(U"\U0001F600"),
                                                         "a"};
    }
    void textSortMatchesCellComparison() {
        QFETCH(QVariantList, cells);
        const QList<GridColumn> columns{GridColumn{.key = QStringLiteral("t"), .title = QStringLiteral("T")}};
        const QList<GridRow> rs = oneCellRows(cells);
        for (const SortDirection direction : {SortDirection::ascending, SortDirection::descending}) {
            // Worked out anew for each direction, because the ties stay in first order both ways
            // and one result is not the other reversed.
            const std::vector<int> expected = stableOrder(GridColumnKind::text, rs, direction);
            QCOMPARE(idsOf(filterAndSort(columns, rs, {}, GridSort{QStringLiteral("t"), direction}), rs),
                     idsOf(expected, rs));
        }
    }

    // Number columns sort plain (key, row) pairs; the order must be the one a stable sort of the
    // cells gives: equal numbers (however written: 5, 5.0, "5", -0 and 0, what is not a number)
    // in their first order, no value first, in both directions.
    void numberSortKeepsTies_data() {
        QTest::addColumn<QVariantList>("cells");
        const QVariant none;
        // NaN is neither less nor greater than any number, so a bare < on the values would give no
        // consistent order; the infinities check that the ends of the range still sort as numbers.
        QTest::newRow("equal numbers written apart") << QVariantList{
            5, 5.0,  "5", 3, none, -0.0, 0.0, 0, "x", std::nan(""), HUGE_VAL, -HUGE_VAL, 3.0, QVariant(QString()),
            5, none, "0"};
        // Enough rows that the sort partitions rather than only inserting, with few distinct values.
        QVariantList many;
        for (int i = 0; i < 600; ++i) {
            if (i % 41 == 0) {
                many.append(QVariant());
                continue;
            }
            const int v = (i * 7) % 5;
            // One value appears as text, double and int in turn: places 6, 1 and 11 hold "2", 2.0
            // and 2. These tie and must come out as places 1, 6, 11 in both directions.
            many.append(i % 3 == 0 ? QVariant(QString::number(v)) : i % 3 == 1 ? QVariant(double(v)) : QVariant(v));
        }
        QTest::newRow("many rows, five values") << many;
    }
    void numberSortKeepsTies() {
        QFETCH(QVariantList, cells);
        const QList<GridColumn> columns{
            GridColumn{.key = QStringLiteral("n"), .title = QStringLiteral("N"), .kind = GridColumnKind::number}};
        const QList<GridRow> rs = oneCellRows(cells);
        for (const SortDirection direction : {SortDirection::ascending, SortDirection::descending}) {
            const std::vector<int> expected = stableOrder(GridColumnKind::number, rs, direction);
            QCOMPARE(idsOf(filterAndSort(columns, rs, {}, GridSort{QStringLiteral("n"), direction}), rs),
                     idsOf(expected, rs));
            // and under a filter, which leaves gaps in the row numbers
            const QList<GridFilter> overOne{{QStringLiteral("n"), GridFilterType::greaterThan, QStringLiteral("1")}};
            // Dropping rows from the fully sorted order leaves the rest in the right order, so
            // this is what sorting only the filtered rows has to give.
            std::vector<int> kept;
            const GridRowTest test(columns, overOne);
            for (int r : expected)
                if (test(rs[r])) kept.push_back(r);
            // Guards the check itself: a filter that kept every row or none would leave no gaps to
            // test.
            QVERIFY(!kept.empty() && kept.size() < expected.size());
            QCOMPARE(idsOf(filterAndSort(columns, rs, overOne, GridSort{QStringLiteral("n"), direction}), rs),
                     idsOf(kept, rs));
        }
    }

    void localPages_data() {
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("totalPages");
        QTest::addColumn<int>("pageRows");
        // No rows means 0 pages, not one empty page, although page 1 is asked for.
        QTest::newRow("0 rows") << 0 << 25 << 1 << 0 << 0;
        QTest::newRow("25 at 25") << 25 << 25 << 1 << 1 << 25;
        // Pages count from 1 and the count rounds up: 26 rows at 25 make two pages, and the second
        // holds the one row left.
        QTest::newRow("26 at 25, page 2") << 26 << 25 << 2 << 2 << 1;
        QTest::newRow("240 at 100") << 240 << 100 << 1 << 3 << 100;
        // Taken as 1, the size gives three pages of one row each, and page 2 holds the second row.
        QTest::newRow("page size 0 counts as 1") << 3 << 0 << 2 << 3 << 1;
        QTest::newRow("0 rows, page size 0") << 0 << 0 << 1 << 0 << 0;
        // Asking too far gives an empty page with the true page count, so the caller can still
        // tell that only page 1 exists.
        QTest::newRow("page past the end") << 10 << 25 << 3 << 1 << 0;
    }
    void localPages() {
        QFETCH(int, rowCount);
        QFETCH(int, pageSize);
        QFETCH(int, page);
        const QList<GridColumn> c{GridColumn{.key = QStringLiteral("n"), .kind = GridColumnKind::number}};
        QList<GridRow> rs;
        for (int i = 0; i < rowCount; ++i) rs.append(GridRow{QString::number(i), {i}});
        QList<GridRow> filtered;
        const GridPage p = localPage(c, rs, GridPageRequest{page, std::nullopt, {}}, pageSize, &filtered);
        QTEST(p.totalPages, "totalPages");
        QTEST(int(p.rows.size()), "pageRows");
        // The list handed in by pointer receives all rows that pass the filters, not just those of
        // the page, even when the page itself is empty.
        QCOMPARE(filtered.size(), rs.size());
    }

    void filteredPagesAndFilteredRows() {
        const auto c = cols();
        QList<GridRow> rs;
        for (int i = 0; i < 120; ++i)
            rs.append(makeRow(c, QString::number(i), {{"name", i % 4 == 0 ? "keep" : "drop"}, {"amount", i}}));
        QList<GridRow> filtered;
        GridPageRequest req{
            2, GridSort{"amount", SortDirection::descending}, {{"name", GridFilterType::equals, "KEEP"}}};
        const GridPage p = localPage(c, rs, req, 25, &filtered);
        QCOMPARE(filtered.size(), 30);
        QCOMPARE(p.totalPages, 2);
        QCOMPARE(p.rows.size(), 5);
        // Every fourth row of 120 is kept, which makes 30 rows and two pages at 25. Descending,
        // page 1 runs from 116 down to 20, so page 2 holds 16, 12, 8, 4 and 0.
        QCOMPARE(p.rows.first().id, QStringLiteral("16"));
    }

    void filterListsCompare_data() {
        QTest::addColumn<FilterMaps>("lhs");
        QTest::addColumn<FilterMaps>("rhs");
        QTest::addColumn<bool>("equal");
        using M = QHash<QString, QStringList>;
        QTest::newRow("both empty") << FilterMaps{} << FilterMaps{} << true;
        QTest::newRow("keys in another order") << FilterMaps{M{{"a", {"Search", "x"}}, {"b", {"Equals", "y"}}}}
                                               << FilterMaps{M{{"b", {"Equals", "y"}}, {"a", {"Search", "x"}}}} << true;
        // The keys of a map have no order, but the texts under a key do: the first is the filter's
        // title and the second its value.
        QTest::newRow("texts in another order")
            << FilterMaps{M{{"a", {"Search", "x"}}}} << FilterMaps{M{{"a", {"x", "Search"}}}} << false;
        QTest::newRow("one more key") << FilterMaps{M{{"a", {"Search", "x"}}, {"b", {"Search", "y"}}}}
                                      << FilterMaps{M{{"a", {"Search", "x"}}}} << false;
        QTest::newRow("lengths differ") << FilterMaps{M{{"a", {"Search", "x"}}}} << FilterMaps{} << false;
    }
    void filterListsCompare() {
        QFETCH(FilterMaps, lhs);
        QFETCH(FilterMaps, rhs);
        QTEST(areListsDeepEqual(lhs, rhs), "equal");
    }

    void serverFiltersReloadOnlyOnChange() {
        ServerGridFilters f;
        const QList<GridFilter> one{{"name", GridFilterType::contains, "ab"}};
        // Asking does not mark the filter as sent; the caller stores in sentFilters what its load
        // sent, and only then does the same filter stop asking for a reload.
        QVERIFY(f.gridChanged(one));  // a new filter: reload from page 0
        f.sentFilters = filtersAsMaps(one);
        QVERIFY(!f.gridChanged(one));  // the same filter as sent: no reload
        QVERIFY(f.gridChanged({}));    // the last filter removed: reload once
        // The test does not touch sentFilters between these two calls, so the first one has to
        // note the removal itself; otherwise an unfiltered grid would go on reloading.
        QVERIFY(!f.gridChanged({}));
        QCOMPARE(filtersAsMaps(one).first().value("name"), (QStringList{"Search", "ab"}));
    }

    void columnFiltersReloadFromTheRightPage() {
        FilterMaps loaded;
        // Passed in and changed by the call: it becomes true when a filter is first seen and false
        // when the last one goes. That is how an empty filter list that was just cleared differs
        // from one that was never filled.
        bool hadFilter = false;
        const QList<GridFilter> one{{"name", GridFilterType::contains, "ab"}};
        // The title function supplies the first text of each entry, so it must be the one used for
        // the maps in loaded, or equal filters would look changed.
        QCOMPARE(columnFilterReload({}, filterTypeTitle, loaded, hadFilter), GridReload::none);  // nothing was filtered
        QCOMPARE(columnFilterReload(one, filterTypeTitle, loaded, hadFilter), GridReload::firstPage);
        QVERIFY(hadFilter);
        loaded = filtersAsMaps(one);  // what the load sent
        QCOMPARE(columnFilterReload(one, filterTypeTitle, loaded, hadFilter), GridReload::none);
        QCOMPARE(columnFilterReload({}, filterTypeTitle, loaded, hadFilter),
                 GridReload::samePage);  // the last filter removed
        QVERIFY(!hadFilter);
        QCOMPARE(columnFilterReload({}, filterTypeTitle, loaded, hadFilter), GridReload::none);
        // The titles are the list's own: the same filter named otherwise differs from what went out.
        hadFilter = true;
        QCOMPARE(columnFilterReload(
                     one, [](GridFilterType) { return QStringLiteral("Contains"); }, loaded, hadFilter),
                 GridReload::firstPage);
    }

    void sortInForceDropsAnUnsortedColumn() {
        QVERIFY(!sortInForce(std::nullopt));
        // A column with direction none counts as no sort at all, so callers need to test only
        // whether a sort is there.
        QVERIFY(!sortInForce(GridSort{"name", SortDirection::none}));
        const GridSort down{"amount", SortDirection::descending};
        QVERIFY(sortInForce(down) == down);
    }

    // A list's centred column: a number column takes the money pattern, right-aligned; any other
    // kind keeps the defaults; both keep their share of the window as width and least width.
    void centredPercentColumns_data() {
        // The kind and the alignment travel as plain ints and are cast back in the test, so they
        // need no metatype of their own.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("alignment");
        QTest::newRow("number") << int(GridColumnKind::number) << QStringLiteral("#,###.##")
                                << int(Qt::AlignRight | Qt::AlignVCenter);
        // Expected values are taken from a default GridColumn, so the test follows the defaults
        // and does not fix their present values.
        QTest::newRow("text") << int(GridColumnKind::text) << GridColumn{}.format << int(GridColumn{}.alignment);
        QTest::newRow("date") << int(GridColumnKind::date) << GridColumn{}.format << int(GridColumn{}.alignment);
    }
    void centredPercentColumns() {
        QFETCH(int, kind);
        const GridColumn c = centredPercentColumn("qty", "Qty ✓", GridColumnKind(kind), 15);
        QCOMPARE(c.key, QStringLiteral("qty"));
        QCOMPARE(c.title, QStringLiteral("Qty ✓"));
        QCOMPARE(int(c.kind), kind);
        QTEST(c.format, "format");
        QTEST(int(c.alignment), "alignment");
        QCOMPARE(int(c.titleAlignment), int(Qt::AlignCenter));
        QVERIFY(c.width.value == 15 && c.width.percent && c.minWidth.value == 15 && c.minWidth.percent);
    }

    void snapshotTextsAndSums() {
        GridSnapshot s = GridSnapshot::fromColumns(cols());
        s.rows = rows();
        QCOMPARE(s.visibleTitles(), (QStringList{"Name", "Amount", "Date"}));
        // 1200.5 + 99 + 10; the row without an amount adds nothing and does not spoil the sum.
        QCOMPARE(s.sum("amount"), 1309.5);
        QCOMPARE(s.displayText(s.rows[1], *s.column("date")), QStringLiteral("15-01-2024"));
        // The missing amount stays an invalid value in the snapshot, so a reader can tell it from
        // a real 0.
        QVERIFY(!s.value(s.rows[3], *s.column("amount")).isValid());
    }

    void listStateFetchAndPageSize() {
        // The scale is not part of the state object, so it is set back to 1 at the end for
        // whatever runs next.
        timing::setScale(0.01);
        ListGridState state;
        state.tableColumns = cols();
        state.tableRows.assign(rows());
        const GridPage p =
            test::await(state.fetch(GridPageRequest{1, std::nullopt, {{"name", GridFilterType::contains, "ap"}}}));
        QCOMPARE(ids(p.rows), (QStringList{"1", "4"}));
        // Fetching also leaves the filtered rows in the state, beside the page it returns.
        QCOMPARE(ids(state.filteredRows), (QStringList{"1", "4"}));
        // "All" takes the rows held now; with none it still asks for one row a page.
        state.tableRows.clear();
        QList<bool> loading;
        // Owner of the subscription. It is declared after the list the callback writes to, so it
        // is destroyed first.
        QObject ctx;
        state.tableLoading.subscribe(&ctx, [&] { loading << state.tableLoading(); });
        test::await(state.choosePageSize(QStringLiteral("All")));
        // The number and its text are kept apart: the size is 1 so that pages can still be
        // counted, while the text goes on saying All.
        QCOMPARE(state.pageSize(), 1);
        QCOMPARE(state.pageSizeText(), QStringLiteral("All"));
        // The flag goes up once and comes down once for a change of size, even with no rows to
        // show.
        QCOMPARE(loading, (QList<bool>{true, false}));
        const GridPage empty = test::await(state.fetch(GridPageRequest{}));
        QCOMPARE(empty.totalPages, 0);
        QVERIFY(empty.rows.isEmpty());
        test::await(state.choosePageSize(QStringLiteral("100")));
        QCOMPARE(state.pageSize(), 100);
        timing::setScale(1);
    }
};

KEMORA_TEST_MAIN(TestGridTypes)
}  // namespace tst_grid_types
#include "tst_grid_types.moc"
