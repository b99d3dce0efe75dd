// What every data grid is made of, without any widget: typed columns, rows of values, the filter
// and sort a user sets, and the page requests of the paged lists. The grid widget, the list
// controllers and the exporters all read these, so a filter or a sort means the same everywhere.
#pragma once

#include <QHash>
#include <QList>
#include <QRgb>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

class QPainter;
class QRect;

namespace kemora {

enum class GridColumnKind { text, number, date };
enum class GridFrozen { none, start, end };
// countTrue: the number of rows whose cell reads "true", shown like a sum (3.00). checkedCount: the
// number of checked rows among those shown, after footerText ("Selected : 3"). countYes: the number
// of rows whose cell reads "Yes", without decimals (3).
enum class GridFooter { none, text, sum, countTrue, checkedCount, countYes };
enum class SortDirection { none, ascending, descending };

// A width in pixels, or in per cent of the window width.
struct GridWidth {
    double value = 150;
    bool percent = false;
    double pixels(double windowWidth) const { return percent ? value * windowWidth / 100.0 : value; }
};

struct GridRow;
// The text a column shows for a value (replaces the standard text of its kind).
using GridFormatter = std::function<QString(const QVariant& value, const GridRow& row)>;
// Draws a cell in place of its text; the rectangle is the cell's, padding included.
using GridCellPainter =
    std::function<void(QPainter& painter, const QRect& cell, const QVariant& value, const GridRow& row)>;

struct GridColumn {
    QString key;
    QString title;
    GridColumnKind kind = GridColumnKind::text;
    QString format;  // numbers: "#,###", "#,###.##", "#,###.###"; dates: "dd-MM-yyyy" (the default)
    bool hidden = false;
    GridFrozen frozen = GridFrozen::none;
    GridWidth width{150, false};
    GridWidth minWidth{80, false};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    GridFormatter formatter;
    std::optional<QRgb> textColor;  // the cells' text colour, in place of the grid's
    GridCellPainter painter;
    // The text a painted cell shows when it is not the text the filters and exports read (a status
    // drawn "In-Active" over the value "Inactive"). The column's painter draws `cellShownText`, and
    // the grid tells that same text for the cell (DataGrid::shownText).
    GridFormatter paintedText;
    GridFooter footer = GridFooter::none;
    QString footerText;                     // for GridFooter::text, such as "Total"
    std::function<QString()> footerTextOf;  // for GridFooter::text: a text read at each redraw instead
    bool signedFooter = false;              // a sum below 0 is drawn red instead of green
    std::optional<QRgb> footerColor;        // the footer's own colour (a ledger's balance: green or orange)
    std::function<QRgb()> footerColorOf;    // the same, read at each redraw instead
    // A sum footer's decimals (a stock count shows none).
    int footerDecimals = 2;
    // When set, only the rows it accepts count in the footer's sum and the export's total (the
    // batch rows under their product do not, or they would count twice).
    std::function<bool(const GridRow&)> countsInTotal;
    bool enableSorting = true;
    // The header's right-click menu (choosing and hiding columns) and the filter field of this column;
    // a column without its menu has no filter field either. Sorting by the title stays.
    bool columnMenu = true;
    bool filterItem = true;
};

// One row: its record id and one value per column, in the order the columns were declared.
struct GridRow {
    QString id;
    QVariantList cells;
};

// A column that takes `percent` of the window's width, and never less.
GridColumn percentColumn(const char* key, const char* title, GridColumnKind kind, double percent);
// A list's column: a percent column with its title centred; a number column shows "#,###.##",
// right-aligned.
GridColumn centredPercentColumn(const char* key, const char* title, GridColumnKind kind, double percent);
// A master list's leading columns: the record's id ("id"), hidden and frozen at the start, with or
// without its header menu; and the serial number ("sn", "S/n"), 10 per cent wide, centred.
GridColumn hiddenIdColumn(bool columnMenu = true);
GridColumn serialNumberColumn();
// The index of the column keyed `key`, or -1.
int columnIndex(const QList<GridColumn>& columns, const QString& key);
// Scales the window shares of the shown columns (width and least width) down to `limit` percent in
// all when they add up to more: a grid widens columns but never narrows them, so shares over the
// whole window would push the last columns out of sight.
void fitPercentWidths(QList<GridColumn>& columns, double limit = 92);
// A row of `columns.size()` cells set by key; keys that name no column are ignored.
GridRow makeRow(const QList<GridColumn>& columns, const QString& id, const QList<std::pair<QString, QVariant>>& values);

// "#,###" and its kin: digits grouped by three, at most as many decimals as the pattern has,
// trailing zeros dropped.
QString formatNumberPattern(double value, const QString& pattern);
// The standard text of a value in a column of that kind (no formatter): numbers by the column's
// format, dates "dd-MM-yyyy" (or the column's format); empty for no value.
QString standardCellText(const GridColumn& column, const QVariant& value);
// What the column shows for the value: its formatter when it has one, else the standard text.
QString cellDisplayText(const GridColumn& column, const QVariant& value, const GridRow& row);
// What the cell shows on the screen: the painted text when the column has one, else the display text.
QString cellShownText(const GridColumn& column, const QVariant& value, const GridRow& row);
// The number a cell counts as in sums (0 for no value or text that is not a number).
double cellNumber(const QVariant& value);

// ---- filters ------------------------------------------------------------------------------

enum class GridFilterType {
    contains,
    equals,
    startsWith,
    endsWith,
    greaterThan,
    greaterThanOrEqual,
    lessThan,
    lessThanOrEqual
};

// "Search", "Equals", "Starts with", "Ends with", "Greater than", "Greater than or equal to",
// "Less than", "Less than or equal to".
QString filterTypeTitle(GridFilterType type);
QList<GridFilterType> allFilterTypes();

inline const QString& allColumnsKey() {
    static const QString key = QStringLiteral("all");
    return key;
}

struct GridFilter {
    QString columnKey;  // or allColumnsKey()
    GridFilterType type = GridFilterType::contains;
    QString value;
    bool operator==(const GridFilter&) const = default;
};

// The one filter conversion of the program. Filters on one column are alternatives (any may match),
// filters on different columns all have to match. Text kinds compare the display text without
// regard to case; "greater/less" compare numbers for number columns and dates for date columns.
// An empty filter value matches everything.
class GridRowTest {
public:
    GridRowTest(const QList<GridColumn>& columns, const QList<GridFilter>& filters);
    bool isEmpty() const { return m_groups.empty(); }
    bool operator()(const GridRow& row) const;

private:
    struct Clause {
        int column;  // -1: any column
        GridFilterType type;
        QString text;  // lower-cased
        std::optional<double> number;
    };
    bool matches(const Clause& c, const GridRow& row) const;
    bool matchesCell(const Clause& c, int column, const GridRow& row) const;
    QList<GridColumn> m_columns;
    std::vector<std::vector<Clause>> m_groups;
};

// ---- sorting -------------------------------------------------------------------------------

struct GridSort {
    QString key;
    SortDirection direction = SortDirection::none;
    bool operator==(const GridSort&) const = default;
};

// Three-way comparison of two cells by the column's kind: numbers as numbers, dates as dates,
// texts without regard to case. No value sorts first.
int compareCells(GridColumnKind kind, const QVariant& a, const QVariant& b);

// The positions of the rows that pass the filters, in the order of the sort (stable).
std::vector<int> filterAndSort(const QList<GridColumn>& columns, const QList<GridRow>& rows,
                               const QList<GridFilter>& filters, const std::optional<GridSort>& sort);

// ---- pages ---------------------------------------------------------------------------------

struct GridPageRequest {
    int page = 1;  // counted from 1
    std::optional<GridSort> sort;
    QList<GridFilter> filters;
};

struct GridPage {
    int totalPages = 0;
    QList<GridRow> rows;
};

// Pages needed for `rows` rows; a page size under 1 counts as 1.
int pageCount(qsizetype rows, int pageSize);

// A local page: filter, sort, then the slice of `request.page`. `filtered` receives every row that
// passed, in order.
GridPage localPage(const QList<GridColumn>& columns, const QList<GridRow>& rows, const GridPageRequest& request,
                   int pageSize, QList<GridRow>* filtered = nullptr);

// ---- filter lists of server-paged grids ----------------------------------------------------

// One map per filter: column key → [filter type title, value].
using FilterMaps = QList<QHash<QString, QStringList>>;
FilterMaps filtersAsMaps(const QList<GridFilter>& filters);
// Same length, same keys per position (in any order), same texts in the same order.
bool areListsDeepEqual(const FilterMaps& lhs, const FilterMaps& rhs);

// What new column filters of a server-paged grid ask of its list: filters other than those of the
// last load (`lastLoaded`, each filter type named by `typeTitle`) reload from page 0; the last
// filter removed reloads the page in force. `hadFilter` keeps whether a column filter was in force.
enum class GridReload { none, samePage, firstPage };
GridReload columnFilterReload(const QList<GridFilter>& filters, QString (*typeTitle)(GridFilterType),
                              const FilterMaps& lastLoaded, bool& hadFilter);
// The sort a server-paged list keeps of its grid's: none while no column is sorted.
std::optional<GridSort> sortInForce(const std::optional<GridSort>& sort);

}  // namespace kemora
