// The list frame of list and report screens: a data grid over a controller's ListGridState, shown
// whenever the state's tableLoading goes off, with the loading card while it is on.
//
//   localPaging  pages of the screen's model (`rows`: filtered and sorted by the grid's proxy,
//                one page shown through it), or, without one, the grid asks the controller's
//                fetch() for page 1, 2, … of tableRows; under it the paging control, "Show:" and
//                the page-size choice.
//   serverPaging the grid shows the rows the controller loaded; sort and filter changes go to
//                onServerStateChanged, which reloads (its pager stands elsewhere on the screen).
//   allRows      the grid shows every row held and filters and sorts them itself; no footer.
//
// The server-paged and all-rows grids show one model for the frame's whole life: a model over the
// state's tableRows, or the screen's own RecordTableModel over its RxList (`rows`). A new list is
// one reset of it and a row notice one row update, with or without a filter or sort; no row is
// copied for a load, and the grid itself is built once: the loading card stands in for it while a
// load runs, and the same grid (its filter boxes, sort and columns as the user left them) comes back.
// gridBuilt is emitted for each grid built, so once for these.
#pragma once

#include "app/platform/grid/list_grid_state.h"
#include "app/widgets/data_grid/data_grid.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QTimer;
class QVBoxLayout;

namespace kemora {

enum class ListGridVariant { localPaging, serverPaging, allRows };

struct ListGridOptions {
    ListGridVariant variant = ListGridVariant::localPaging;
    DataGridOptions grid;
    // The rows to show instead of the state's tableRows (the screen keeps it).
    GridModel* rows = nullptr;
    std::function<void(const QList<GridFilter>& filters, const std::optional<GridSort>& sort)> onServerStateChanged;
    // The screen opens in turns that each paint: an empty stand-in first, the grid in the turn after
    // the stand-in's first paint (at once when it is out of sight), its filter row `filterBoxesPerTurn`
    // boxes a turn. Then as without.
    bool buildInTurns = false;
    // The kept grid comes back after a load in turns: the texts of its cells in view are laid out a
    // slice a turn (DataGrid::prepareShownCells), then it shows in a turn of its own, so neither the
    // answer's turn nor the repaint after it holds the window long (lists of thousands of rows).
    bool returnInTurns = false;
    // While a load runs: a centred progress indicator ("gridLoadingSpinner") instead of the loading card.
    bool spinnerWhileLoading = false;
};

// A server-paged list's sort and filters handed to its controller: the sort only when the one in
// force changed (setting it reloads), the filters every time; nothing once the controller is gone.
template <class Controller>
std::function<void(const QList<GridFilter>&, const std::optional<GridSort>&)> sortAndFiltersTo(QPointer<Controller> c) {
    return [c](const QList<GridFilter>& filters, const std::optional<GridSort>& sort) {
        if (!c) return;
        const std::optional<GridSort> shown = sortInForce(sort);
        if (shown != c->gridSort) c->setGridSort(shown);
        c->setGridFilters(filters);
    };
}

class ListGrid : public QWidget {
    Q_OBJECT
public:
    ListGrid(ListGridState& state, ListGridOptions options = {}, QWidget* parent = nullptr);
    // The live grid (none while loading).
    DataGrid* grid() const { return m_grid; }
    // The first grid still to come, or its filter row still being made (buildInTurns), or the kept
    // grid still to come back after a load (its cells in view being laid out).
    bool isBuilding() const;

Q_SIGNALS:
    void gridBuilt(kemora::DataGrid* grid);
    void built();  // the last turn of a build in turns is over

private:
    void rebuild();
    void standIn();
    // The grid built behind the stand-in takes its place.
    void showBuilt();
    // The kept grid's cells in view laid out a slice a turn after a load, then the grid shown in a
    // turn of its own.
    void prepareKept();
    void restoreTyping(DataGrid* grid);

    ListGridState& m_state;
    ListGridOptions m_options;
    GridModel* m_rows = nullptr;
    QVBoxLayout* m_layout;
    QPointer<QWidget> m_content;
    QPointer<DataGrid> m_grid;
    // The grid kept across loads (server-paged and all-rows frames), hidden while one runs.
    QPointer<DataGrid> m_kept;
    // The filters and sort the server-paged grid's boxes and titles show (what the next reload
    // sends), and the filter box being typed in when a load hid it, to be given back its focus.
    QList<GridFilter> m_filters;
    std::optional<GridSort> m_sort;
    // Building in turns: the stand-in shown until the grid's turn, and whether that turn has come;
    // the grid built in that turn stays hidden behind the stand-in until a turn of its own shows it
    // (its show, polish and layout), so the build, the show and the first paint are pauses of their own.
    QPointer<QWidget> m_standIn;
    bool m_gridTurn = false;
    QPointer<DataGrid> m_unshown;
    int m_typingIn = -1;  // the filter box's column, while a load hides its grid
    QTimer* m_keptTurn = nullptr;
    bool m_keptReady = false;  // the kept grid's cells in view are laid out: it shows in the next turn
    int m_cursor = 0;
};

// A list page's table: `list` filling `column`, each grid it builds kept in `grid` (a member of
// `owner`; its row buttons' taps come through RowTaps), the loading overlay over it while `loading`,
// then the pager `pager` makes under it.
void addListTable(QVBoxLayout* column, ListGrid* list, QWidget* owner, QPointer<DataGrid>& grid,
                  const Rx<bool>& loading, const std::function<QWidget*()>& pager);

}  // namespace kemora
