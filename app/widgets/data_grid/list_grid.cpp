#include "app/widgets/data_grid/list_grid.h"

#include "app/widgets/auth_widgets.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace kemora {

namespace {

// The empty place of the grid to come: the page's own ground, and word of its first paint.
class GridStandIn : public QWidget {
public:
    explicit GridStandIn(std::function<void()> painted) : m_painted(std::move(painted)) {
        setObjectName(QStringLiteral("gridStandIn"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (m_painted) std::exchange(m_painted, nullptr)();
    }

private:
    std::function<void()> m_painted;
};

}  // namespace

ListGrid::ListGrid(ListGridState& state, ListGridOptions options, QWidget* parent)
    : QWidget(parent), m_state(state), m_options(std::move(options)) {
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_rows = m_options.rows;
    if (!m_rows && m_options.variant != ListGridVariant::localPaging) {
        auto* rows = new RecordTableModel<GridRow>(
            m_state.tableColumns, [](const GridRow& r) { return r; }, this);
        rows->bind(m_state.tableRows);
        m_rows = rows;
    }
    m_state.tableLoading.subscribe(this, [this] { rebuild(); });
    rebuild();
}

void ListGrid::rebuild() {
    // Back in turns: the loading card stays until the kept grid's cells in view are laid out, and the
    // grid shows in a turn after the answer's (the new rows): each of them is pause enough.
    if (m_options.returnInTurns && !m_state.tableLoading() && m_kept && m_content && m_content != m_kept &&
        !m_keptReady) {
        prepareKept();
        return;
    }
    if (m_keptTurn) m_keptTurn->stop();
    m_keptReady = false;
    // The filter box being typed in, to be given back its focus in the next grid (after the loading card).
    if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        box && m_content && m_content->isAncestorOf(box) && box->property("filterColumn").isValid()) {
        m_typingIn = box->property("filterColumn").toInt();
        m_cursor = box->cursorPosition();
    } else if (m_grid) {
        m_typingIn = -1;
    }
    // The old content may hold the very widget whose signal brought us here (a page-size choice
    // sets tableLoading inside the drop-down's own signal): take it out of sight now and delete it
    // once control is back in the event loop.
    // The grid's turn keeps the stand-in up until the grid built behind it shows.
    const bool behindStandIn = m_options.buildInTurns && m_gridTurn && !m_kept && !m_state.tableLoading() &&
                               m_content && m_content == m_standIn;
    if (QWidget* old = m_content; old && old != m_kept && !behindStandIn) retireFromLayout(m_layout, old);
    if (!behindStandIn) {
        // A stand-in still up over a grid built behind it (a load started before the grid showed).
        if (QWidget* standIn = m_standIn; standIn && standIn != m_content) retireFromLayout(m_layout, standIn);
        m_standIn = nullptr;
        m_unshown = nullptr;
    }
    m_content = nullptr;
    m_grid = nullptr;
    m_state.attachGrid(nullptr, {});
    if (m_state.tableLoading()) {
        if (m_kept) m_kept->hide();
        if (m_options.spinnerWhileLoading) {
            auto* spinner = new Spinner(36, 3);
            spinner->setObjectName(QStringLiteral("gridLoadingSpinner"));
            m_content = spinner;
        } else {
            m_content = new CustomLoading;
        }
        m_layout->addWidget(m_content, 1, Qt::AlignCenter);
        return;
    }
    if (m_options.buildInTurns && !m_gridTurn) {
        standIn();
        return;
    }
    if (m_kept) {
        // The same grid over the same model comes back: its filter boxes, titles, sort and column
        // sizes are as the user left them, and building them again for every page would stall the
        // window (a grid's filter row is dozens of widgets).
        m_kept->show();
        m_grid = m_kept;
        m_content = m_kept;
        m_state.attachGrid(m_kept, [grid = m_kept.data()] { return grid->snapshot(); });
        restoreTyping(m_kept);
        return;
    }
    DataGridOptions opts = m_options.grid;
    opts.filterRow = true;
    if (!m_options.buildInTurns) opts.filterBoxesPerTurn = 0;
    opts.selfView = m_options.variant == ListGridVariant::allRows;
    DataGrid* grid = nullptr;
    if (m_options.variant == ListGridVariant::localPaging && !m_rows) {
        grid = new DataGrid(m_state.tableColumns, opts);
    } else {
        // The columns may have been set after this frame was made.
        if (!m_options.rows) m_rows->setColumns(m_state.tableColumns);
        grid = new DataGrid(m_rows, opts);
    }
    m_grid = grid;
    m_content = grid;
    if (behindStandIn) {
        grid->hide();
        m_unshown = grid;
        // On a timer, not a queued call: queued, the grid's show, layout and first paint ran in the
        // same pass of the loop as its build, one pause of the two.
        QTimer::singleShot(1, Qt::PreciseTimer, this, [this] { showBuilt(); });
    }
    m_layout->addWidget(grid, 1);
    m_state.attachGrid(grid, [grid] { return grid->snapshot(); });
    switch (m_options.variant) {
        case ListGridVariant::localPaging: {
            auto* show = new CustomText(QStringLiteral("Show:"));
            auto* size = new CustomDropDownList(QString(), dropDownItems(pageSizeChoices()),
                                                [this](const QString& v, FocusNode*) { m_state.choosePageSize(v); },
                                                {.initialvalue = m_state.pageSizeText(), .vPadding = 4});
            size->setObjectName(QStringLiteral("pageSize"));
            size->setFixedWidth(100);
            grid->addFooterWidget(show);
            grid->addFooterWidget(size);
            if (m_rows) {
                // Pages of the screen's model. "All" took the number of rows held when it was chosen, and
                // keeps it after later loads; a state that cannot count its rows takes those shown now.
                const bool countNow = m_state.pageSizeText() == QLatin1String("All") && !m_state.heldRowCount;
                grid->setLocalPaging(countNow ? std::max(1, m_rows->rowCount()) : m_state.pageSize());
                break;
            }
            ListGridState* state = &m_state;
            grid->setLazyFetch([state](GridPageRequest request) { return state->fetch(std::move(request)); });
            break;
        }
        case ListGridVariant::serverPaging:
            grid->setFilters(m_filters);
            if (m_sort) grid->setSort(m_sort->key, m_sort->direction);
            restoreTyping(grid);
            connect(grid, &DataGrid::stateChanged, this, [this, grid] {
                m_filters = grid->filters();
                m_sort = grid->sort();
                if (m_options.onServerStateChanged) m_options.onServerStateChanged(m_filters, m_sort);
            });
            break;
        case ListGridVariant::allRows:
            break;
    }
    // A grid over the frame's own model (server-paged, all rows) is kept for the next load; a
    // locally paged one takes its page count and fetch from the state as it is, so it is built anew.
    if (m_options.variant != ListGridVariant::localPaging) m_kept = grid;
    if (m_options.buildInTurns) {
        connect(grid, &DataGrid::filterRowBuilt, this, [this, grid] {
            if (grid == m_grid) Q_EMIT built();
        });
    }
    Q_EMIT gridBuilt(grid);
    if (m_options.buildInTurns && !grid->isFilterRowBuilding()) Q_EMIT built();
}

void ListGrid::standIn() {
    // The grid's turn comes after the stand-in has been painted, so the page around it shows first;
    // a stand-in out of sight is never painted: its grid comes in the next turn. A load started
    // meanwhile takes the stand-in's place, and this one's turn never comes.
    QPointer<ListGrid> self(this);
    auto turn = [self](QWidget* from) {
        if (!self || !from || self->m_standIn != from || self->m_content != from || self->m_gridTurn) return;
        self->m_gridTurn = true;
        self->rebuild();
    };
    // On a timer, not a queued call: the window's own paint may come inside a pass of queued events,
    // and the grid's turn must come after the loop has turned (input handled) since.
    auto* holder = new GridStandIn([self, turn] {
        QWidget* from = self ? self->m_standIn.data() : nullptr;
        QTimer::singleShot(1, Qt::PreciseTimer, self, [turn, from] { turn(from); });
    });
    m_standIn = holder;
    m_content = holder;
    m_layout->addWidget(holder, 1);
    QTimer::singleShot(0, holder, [turn, holder] {
        if (!holder->isVisible()) turn(holder);
    });
}

void ListGrid::showBuilt() {
    DataGrid* grid = m_unshown;
    m_unshown = nullptr;
    // A load started meanwhile has taken the stand-in's place (and hidden the grid).
    if (!grid || grid != m_content) return;
    retireFromLayout(m_layout, m_standIn);
    m_standIn = nullptr;
    grid->show();
    // Laid out now, so the paint that follows is the grid's first paint alone.
    m_layout->activate();
}

void ListGrid::prepareKept() {
    if (!m_keptTurn) {
        // A zero timer, not a queued call: the loop handles what is waiting (input, paints) between turns.
        m_keptTurn = new QTimer(this);
        m_keptTurn->setSingleShot(true);
        m_keptTurn->setInterval(0);
        connect(m_keptTurn, &QTimer::timeout, this, [this] {
            if (m_state.tableLoading() || !m_kept) return;
            if (m_keptReady) return rebuild();
            // The new rows may still be on their way in turns of their own: their cells are the ones to lay out.
            if (m_kept->model()->isBuildingRows()) return m_keptTurn->start();
            constexpr qint64 kSliceNs = 2'000'000;
            m_keptReady = m_kept->prepareShownCells(QDeadlineTimer(kSliceNs / 1'000'000, Qt::PreciseTimer));
            m_keptTurn->start();
        });
    }
    m_keptReady = false;
    m_keptTurn->start();
}

bool ListGrid::isBuilding() const {
    if (m_keptTurn && m_keptTurn->isActive()) return true;
    if (!m_options.buildInTurns) return false;
    if (!m_gridTurn || m_unshown) return true;
    return m_grid && m_grid->isFilterRowBuilding();
}

void ListGrid::restoreTyping(DataGrid* grid) {
    if (m_typingIn < 0) return;
    // The box may be one of those still to come in a grid built in turns.
    if (QLineEdit* box = grid->filterBox(m_typingIn)) {
        box->setFocus();
        box->setCursorPosition(m_cursor);
    }
    m_typingIn = -1;
}

void addListTable(QVBoxLayout* column, ListGrid* list, QWidget* owner, QPointer<DataGrid>& grid,
                  const Rx<bool>& loading, const std::function<QWidget*()>& pager) {
    auto attach = [&grid](DataGrid* g) { grid = g; };
    QObject::connect(list, &ListGrid::gridBuilt, owner, attach);
    attach(list->grid());
    column->addWidget(list, 1);
    auto* veil = new LoadingOverlay(loading, list);
    // The rows of a load may come in turns after it has ended (a page after thousands): the veil
    // stays over the rows before them until they are shown.
    QPointer<ListGrid> frame(list);
    veil->holdWhile([frame] { return frame && frame->grid() && frame->grid()->model()->isBuildingRows(); });
    const auto watch = [veil](DataGrid* g) {
        if (g) QObject::connect(g->model(), &GridModel::rowsBuilt, veil, &LoadingOverlay::follow, Qt::UniqueConnection);
    };
    QObject::connect(list, &ListGrid::gridBuilt, veil, watch);
    watch(list->grid());
    column->addWidget(pager());
}

}  // namespace kemora
