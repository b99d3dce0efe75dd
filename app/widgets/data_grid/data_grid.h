// The data grid of every list and report screen, on QTableView and GridModel.
//
// Columns can be moved, resized and hidden by the user; frozen columns stand in panes of their own
// at the start or the end and stay in view while the middle scrolls sideways. Under the titles an
// optional filter row holds a box per column (default "contains", case-insensitive, on the shown
// text); a title's right-click menu freezes, auto-fits and hides its column, chooses the columns
// shown, and opens the filter sheet, where several filters may be set on one column or on all
// columns at once. A title click cycles the sort none → ascending → descending. Rows are chosen with
// one tap, optionally checked with a box. Footers show fixed texts or the sums of the shown rows.
//
// The grid shows a GridModel through a GridProxyModel of its own (the filter and sort). Rows come
// from a model the owner keeps (a RecordTableModel bound to a controller's RxList: loads are one
// reset, row notices stay row updates), or from the grid's own model: setRows() with the grid
// filtering and sorting them itself (all rows at once), setLazyFetch() (the grid asks for page 1,
// 2, … and holds exactly the page it shows), setLocalPaging() over the owner's model (the proxy
// shows one page of the filtered, sorted rows), or setRows() with selfView off, where the owner
// reloads on stateChanged (server paging).
#pragma once

#include "app/platform/grid/grid_snapshot.h"
#include "app/widgets/data_grid/grid_style.h"

#include <QCoro/QCoroTask>
#include <QModelIndex>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QDeadlineTimer;
class QDialog;
class QTableView;
class QScrollBar;
class QHBoxLayout;
class QLineEdit;

namespace kemora {

class GridModel;
class GridProxyModel;
class GridHeader;
class GridFooterStrip;
class LazyPagination;
class Spinner;

struct DataGridOptions {
    GridStyleOptions style;
    bool filterRow = false;
    bool checkable = false;
    bool selfView = true;  // the grid filters and sorts the rows it was given
    std::function<void()> onEscape;
    std::function<void(const GridRow&)> onRowTap;
    std::function<bool(const GridRow&)> tinted;  // rows drawn on the tint colour
    // When set, whether the footer row shows (checked rows show it all the same); else it shows
    // whenever a column has a footer.
    std::function<bool()> footerShown;
    // The filter row's boxes made this many a turn, each few after the row has painted the last
    // (0: all with the grid); a screen that opens in turns keeps each of them short.
    int filterBoxesPerTurn = 0;
    // Local paging only: a page (the first, a page chosen, the first again after a sort or filter)
    // is shown this many milliseconds after it is asked for, under the loading mark and a veil with a
    // turning ring over the rows ("gridPageVeil"); a page asked for meanwhile is ignored, a sort or
    // filter change shows its first page after it. 0: at once.
    int localPageWait = 0;
    // Frozen start columns give way as the grid narrows: their least widths hold no least width of
    // the grid (a screen can still reach its small layout by narrowing the window) and, narrower
    // than its columns, the start pane leaves the middle a sliver and scrolls its columns sideways.
    bool frozenGiveWay = false;
};

using GridFetch = std::function<QCoro::Task<GridPage>(GridPageRequest)>;

class DataGrid : public QWidget {
    Q_OBJECT
public:
    enum Pane { startPane, middlePane, endPane };

    // A grid with a model of its own, for setRows() and setLazyFetch().
    DataGrid(QList<GridColumn> columns, DataGridOptions options = {}, QWidget* parent = nullptr);
    // A grid over the owner's model (its columns), which must outlive the grid.
    explicit DataGrid(GridModel* model, DataGridOptions options = {}, QWidget* parent = nullptr);
    ~DataGrid() override;

    // The rows held, in the order given.
    GridModel* model() const;
    // Lays out the texts of the cells the panes show at their present size and scroll, until
    // `deadline` (a slice of a turn); true once every one is. The next paint then only draws them.
    bool prepareShownCells(const QDeadlineTimer& deadline) const;
    // The rows shown, after the filter and sort: what the views, footers and snapshot read.
    GridProxyModel* shown() const { return m_proxy; }
    const GridStyle& style() const { return m_style; }
    QTableView* view(Pane pane) const { return m_views[pane]; }
    GridHeader* header(Pane pane) const;
    QScrollBar* sideScrollBar() const { return m_hbar; }
    // Sends the mouse events on every pane's cells to `filter` (a row menu's owner: see cellTapIn).
    void watchCellTaps(QObject* filter) const;

    // Rows held and shown (all-rows and server-paged grids), into the grid's model.
    void setRows(QList<GridRow> rows);

    // Local lazy paging: fetches page 1 now, again after every sort or filter change; one request
    // at a time (a request made meanwhile waits and the latest one runs next).
    void setLazyFetch(GridFetch fetch);
    // Local paging of the rows held (the owner's model): the filter and sort over all of them, and
    // pages of `pageSize` of the rows they keep, shown through the proxy. A changed row stays a row
    // update of the page; a new list keeps the page when it still exists.
    void setLocalPaging(int pageSize);
    int currentPage() const { return m_page; }
    int totalPages() const { return m_totalPages; }
    bool isFetching() const { return m_fetching; }
    void requestPage(int page);
    LazyPagination* pagination() const { return m_pager; }
    // Widgets shown right of the paging control (the page-size choice).
    void addFooterWidget(QWidget* widget);

    // Columns.
    void setColumnHidden(const QString& key, bool hidden);
    bool isColumnHidden(const QString& key) const;
    // Moves a column to `visualIndex` within its pane.
    void moveColumn(const QString& key, int visualIndex);
    QStringList displayOrder(bool withHidden = false) const;
    int columnWidth(const QString& key) const;

    // Filter row, filters and sort.
    void setFilterRowVisible(bool on);
    bool isFilterRowVisible() const { return m_filterRow; }
    // Boxes of the filter row still to be made (filterBoxesPerTurn).
    bool isFilterRowBuilding() const;
    // The column's filter box, made now if it was still to come.
    QLineEdit* filterBox(int column);
    void setFilter(const QString& key, const QString& value, GridFilterType type = GridFilterType::contains);
    // Every filter at once, in entry order: several on one column, or on all columns (allColumnsKey());
    // a column's box shows its first one. Filters with an empty value are dropped.
    void setFilters(const QList<GridFilter>& filters);
    QList<GridFilter> filters() const { return m_filterList; }
    // The filter sheet of the header menu's "Set filter": one row per filter (column or "All
    // columns", kind, value), rows added and removed, each change applied at once.
    QDialog* openFilterSheet(const QString& columnKey = {});
    // Columns moved into the start or end pane, or back into the middle.
    void setColumnFrozen(const QString& key, GridFrozen frozen);
    GridFrozen columnFrozen(const QString& key) const;
    // The column sized to its title and the texts of the rows shown.
    void autoFitColumn(const QString& key);
    void setSort(const QString& key, SortDirection direction);
    std::optional<GridSort> sort() const { return m_sort; }
    // The next step of the sort cycle for a tap on the column's title.
    void cycleSort(const QString& key);

    bool rowTinted(const GridRow& row) const { return m_options.tinted && m_options.tinted(row); }
    bool showFooter() const;
    // The footer's visibility and texts again (after what footerShown reads has changed).
    void refreshFooters() { updateFooters(); }
    QString footerText(const QString& key) const;
    // The text the cell of the shown row and column key shows on the screen (the painted text of a
    // painted column); empty for a row or key the grid does not show.
    QString shownText(int shownRow, const QString& key) const;
    GridSnapshot snapshot() const;
    // The frozen panes at their columns' least widths in pixels and a sliver of the middle: what
    // the grid shrinks to on a resize. The panes' current (scaled) widths would hold the window at the size
    // it had, most of all while the grid's page is hidden under another and gets no resize.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void sortChanged();
    void filterChanged();
    void stateChanged();  // a sort, filter, move, resize or hide
    void rowTapped(int row);
    void pageLoaded(int page);
    void filterRowBuilt();  // the last box of a filter row made a few a turn

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // How many of the first shown rows stand for the rest in the short values' widths, and the time a
    // slice of the work over a long list's rows to come may take.
    static constexpr int kMeasuredRows = 500;
    static constexpr int kMiddleSliver = 80;  // enough of the middle pane to show that it scrolls
    static constexpr qint64 kPrepareSliceNs = 2'000'000;

    void build(GridModel* model);
    Pane paneOf(int column) const;
    void placeColumns();
    void applyWidths();
    // The width in pixels each column's short values need to show whole (a date, a number, a status
    // word), -1 for a column of free text or a painted one, which gives up width first; worked out
    // again when the shown rows change.
    const QList<int>& valueNeeds();
    int valueNeed(int column, int fromRow, int toRow) const;
    // One shown value of `column` taken into its widest short value; false once it proves free text.
    bool measureValue(int column, const QString& text, const QFontMetrics& metrics, int& widest) const;
    // The need of a column from its widest short value.
    int needOf(int column, int widest) const;
    // What a long list's reset would work out over its rows in one turn (the short values' widths,
    // the footer sums) worked out beforehand over the rows to come, a slice a turn
    // (GridModel::addPendingRowsWork), and taken at the reset that shows those very rows.
    bool prepareRows(const QList<GridRow>& rows, bool fresh);
    bool adoptPreparedRows();
    // The columns' widths for values needing `need` (by column, -1 free text), as applyWidths sets them.
    QList<double> plannedWidths(const QList<int>& need) const;
    bool prepareCellTexts(const QList<GridRow>& rows, bool fresh, const QDeadlineTimer& deadline) const;
    void fitPanes();
    void viewChanged(bool filterChange);
    void showHeaderMenu(Pane pane, const QPoint& pos);
    QCoro::Task<> runFetch(GridPageRequest request);
    void ensurePager();
    // The veil over the rows while a local page waits: shown or hidden, laid over the panes.
    void showPageVeil(bool on);
    void showLocalPage(int page);
    // The local page after the options' wait (at once without one); `queued`: after the one on its way.
    void localPageAfterWait(int page, bool queued);
    // The rows shown, hidden columns or checks changed: the footers are worked out and drawn again.
    void updateFooters();
    QString footerSum(int column) const;
    // A row taken into a sum or count footer's total, and the footer's text of that total.
    void addToFooter(int column, const GridRow& row, double& total) const;
    QString footerTotalText(int column, double total) const;

    QList<GridColumn> m_columns;
    DataGridOptions m_options;
    GridStyle m_style;
    GridProxyModel* m_proxy = nullptr;
    std::array<QTableView*, 3> m_views{};
    std::array<GridFooterStrip*, 3> m_footers{};
    QScrollBar* m_hbar = nullptr;
    QWidget* m_bottom = nullptr;
    QHBoxLayout* m_bottomRow = nullptr;
    LazyPagination* m_pager = nullptr;
    Spinner* m_spinner = nullptr;
    QWidget* m_pageVeil = nullptr;  // over the rows while a local page waits (localPageWait)
    QList<bool> m_hidden;
    QHash<QString, int> m_userWidth;
    QList<int> m_valueNeeds;
    bool m_valueNeedsKnown = false;
    QList<GridFilter> m_filterList;  // in entry order; a column's box edits its first one
    // The boxes' texts and kinds again from m_filterList (no filterEdited comes back).
    void showFiltersInBoxes();
    // A column box's filter into m_filterList: its first filter replaced, one added, or, for an empty
    // text, its first removed.
    void putBoxFilter(const QString& key, GridFilterType type, const QString& text);
    std::optional<GridSort> m_sort;
    bool m_filterRow = false;
    bool m_applying = false;
    GridFetch m_fetch;
    bool m_fetching = false;
    std::optional<GridPageRequest> m_pending;
    std::optional<int> m_pendingLocalPage;
    int m_page = 1;
    int m_totalPages = 0;
    int m_localPageSize = 0;                       // local paging of the held rows, when above 0
    mutable QHash<QString, QString> m_footerSums;  // footer texts of sums and counts, by column key
    struct PreparedRows {
        bool complete = false;
        QFont font;
        qsizetype unit = 0;    // the next piece of work: a value measured, then a row summed
        QList<int> widest;     // by column: the widest short value so far, -1 free text or painted
        QList<int> summed;     // the columns of sum and count footers
        QList<double> totals;  // by column
        QList<int> widths;     // by column: what the reset will give them
    };
    PreparedRows m_prepared;
};

// A mouse release on a cell of a pane watched through watchCellTaps, in the column of `columnKey`
// (any column when empty): the pane's view, the cell and the point in the viewport.
struct GridCellTap {
    QTableView* view;
    QModelIndex index;
    QPoint pos;
};
std::optional<GridCellTap> cellTapIn(QObject* watched, QEvent* event, const QList<GridColumn>& columns,
                                     QLatin1String columnKey = {});
// The row menu ("rowMenu") of `tap`, under its cell: an action a label, each running `run(label)`
// while `owner` lives; the menu goes once closed.
void popupRowMenu(QWidget* owner, const GridCellTap& tap, const QStringList& labels,
                  const std::function<void(const QString&)>& run);

}  // namespace kemora
