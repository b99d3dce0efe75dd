#include "app/widgets/data_grid/data_grid.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/timing.h"
#include "app/widgets/banded_scroll_bar.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/grid_parts.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/form_pieces.h"
#include "app/widgets/widget_style.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace kemora {

DataGrid::DataGrid(QList<GridColumn> columns, DataGridOptions options, QWidget* parent)
    : QWidget(parent),
      m_columns(std::move(columns)),
      m_options(std::move(options)),
      m_style(getPlutoTableStyle(m_options.style)) {
    build(new GridModel(m_columns, this));
}

DataGrid::DataGrid(GridModel* model, DataGridOptions options, QWidget* parent)
    : QWidget(parent),
      m_columns(model->columns()),
      m_options(std::move(options)),
      m_style(getPlutoTableStyle(m_options.style)) {
    build(model);
}

void DataGrid::build(GridModel* model) {
    if (m_options.checkable) model->setCheckable(true);
    // The proxy keeps the model (and a stand-in should the owner's go first): model() asks it.
    m_proxy = new GridProxyModel(model, this);
    for (const GridColumn& c : m_columns) m_hidden.append(c.hidden);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(0);
    QItemSelectionModel* selection = nullptr;
    for (int p = 0; p < 3; ++p) {
        auto* view = new QTableView(this);
        if (p == endPane) {
            // The one bar shown runs the height of the grid: drawn in bands and by the application's
            // style (the view's sheet sets its ground and ink only), so a repaint of the list neither
            // waits on the raster engine's pool nor goes through the sheet's style for it.
            auto* bar = new BandedScrollBar(Qt::Vertical);
            bar->setDrawnByApplicationStyle(true);
            view->setVerticalScrollBar(bar);
        }
        auto* header = new GridHeader(&m_style, view);
        view->setHorizontalHeader(header);
        view->setFrameShape(QFrame::NoFrame);
        view->verticalHeader()->hide();
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->verticalHeader()->setDefaultSectionSize(m_style.options.rowHeight);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(p == endPane ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        view->setWordWrap(false);
        // The cells keep their one-pixel gap for the lines, which the delegate draws cell by cell:
        // the view's own lines run the height of the pane, and the raster engine hands each such
        // line to its thread pool, a wake-up per slice, which made most of a repaint of the grid.
        view->setShowGrid(true);
        view->setGridStyle(Qt::NoPen);
        view->setIconSize(QSize(m_style.iconSize, m_style.iconSize));
        // The sheets are set before the model: a sheet set later makes the header size and lay out
        // its titles again for the change of style (the filter row's, at its first box, most of all).
        view->setStyleSheet(
            QStringLiteral("QTableView { gridline-color: %1; background: %2; color: %3; border: none; }")
                .arg(m_style.border.name(QColor::HexArgb), m_style.background.name(), m_style.text.name()));
        if (m_options.filterRow) header->prepareFilterSheet();
        QPalette pal = view->palette();
        pal.setColor(QPalette::Base, m_style.background);
        pal.setColor(QPalette::Text, m_style.text);
        pal.setColor(QPalette::Highlight, m_style.selected);
        pal.setColor(QPalette::HighlightedText, m_style.text);
        view->setPalette(pal);
        view->setModel(m_proxy);
        if (!selection)
            selection = view->selectionModel();
        else
            view->setSelectionModel(selection);
        view->setItemDelegate(new GridDelegate(this, view));
        view->setContextMenuPolicy(Qt::NoContextMenu);
        header->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(header, &QWidget::customContextMenuRequested, this,
                [this, p](const QPoint& pos) { showHeaderMenu(Pane(p), pos); });
        connect(header, &GridHeader::titleClicked, this, [this](int logical) { cycleSort(m_columns[logical].key); });
        connect(header, &GridHeader::filterEdited, this, [this](int logical, GridFilterType type, const QString& text) {
            putBoxFilter(m_columns[logical].key, type, text);
            viewChanged(true);
        });
        connect(header, &QHeaderView::sectionResized, this, [this, p](int logical, int, int size) {
            // Hiding a section reports a width of 0, and each column has one pane of its own.
            if (m_applying || size <= 0 || paneOf(logical) != p) return;
            m_userWidth.insert(m_columns[logical].key, size);
            fitPanes();
            Q_EMIT stateChanged();
        });
        connect(header, &QHeaderView::sectionMoved, this, [this] { Q_EMIT stateChanged(); });
        connect(view, &QAbstractItemView::clicked, this, [this, view](const QModelIndex& index) {
            // A click that toggled the row's tick box (the delegate says so) is no tap on the row:
            // a tick would otherwise also open the record.
            if (!index.isValid() || view->property(GridDelegate::kTickClick).toBool()) return;
            Q_EMIT rowTapped(index.row());
            if (m_options.onRowTap) m_options.onRowTap(m_proxy->shownRow(index.row()));
        });
        connect(header, &GridHeader::editorsMade, this, [this] {
            if (!isFilterRowBuilding()) Q_EMIT filterRowBuilt();
        });
        header->setEditorsPerTurn(m_options.filterBoxesPerTurn);
        view->installEventFilter(this);
        m_views[p] = view;
        m_footers[p] = new GridFooterStrip(this, header, this);
        // The footer's cells stand under their columns: a sideways scroll moves them too.
        connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, m_footers[p], qOverload<>(&QWidget::update));
        grid->addWidget(view, 0, p);
        grid->addWidget(m_footers[p], 1, p);
    }
    // The rows scroll together; only the end pane shows the vertical bar.
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            if (a != b)
                connect(m_views[a]->verticalScrollBar(), &QScrollBar::valueChanged, m_views[b]->verticalScrollBar(),
                        &QScrollBar::setValue);
    // The middle pane scrolls sideways through a bar under all panes.
    m_hbar = new QScrollBar(Qt::Horizontal, this);
    QScrollBar* inner = m_views[middlePane]->horizontalScrollBar();
    connect(inner, &QScrollBar::rangeChanged, this, [this](int min, int max) {
        m_hbar->setRange(min, max);
        m_hbar->setPageStep(m_views[middlePane]->horizontalScrollBar()->pageStep());
        m_hbar->setVisible(max > min);
    });
    connect(inner, &QScrollBar::valueChanged, m_hbar, &QScrollBar::setValue);
    connect(m_hbar, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);
    m_hbar->hide();
    grid->addWidget(m_hbar, 2, 0, 1, 3);
    grid->setColumnStretch(middlePane, 1);
    grid->setRowStretch(0, 1);

    m_bottom = new QWidget(this);
    m_bottomRow = new QHBoxLayout(m_bottom);
    m_bottomRow->setContentsMargins(8, 0, 8, 0);
    m_bottomRow->setSpacing(8);
    m_bottom->hide();
    grid->addWidget(m_bottom, 3, 0, 1, 3);

    connect(model, &GridModel::checkedChanged, this, [this] { updateFooters(); });
    // Footer sums are over the shown rows.
    connect(m_proxy, &QAbstractItemModel::modelReset, this, [this] { updateFooters(); });
    connect(m_proxy, &QAbstractItemModel::rowsInserted, this, [this] { updateFooters(); });
    connect(m_proxy, &QAbstractItemModel::rowsRemoved, this, [this] { updateFooters(); });
    connect(m_proxy, &QAbstractItemModel::dataChanged, this, [this] { updateFooters(); });
    // What the short values need follows the shown rows; a changed row can only widen a column.
    const auto rowsChanged = [this] {
        m_valueNeedsKnown = false;
        applyWidths();
    };
    connect(m_proxy, &QAbstractItemModel::modelReset, this, [this] {
        // The laid-out texts were of the rows before; rows gone through the pending-rows work had the
        // texts of their cells in view laid out ahead.
        const bool prepared = this->model()->showsPreparedRows() && !m_proxy->isViewActive();
        for (QTableView* v : m_views) static_cast<GridDelegate*>(v->itemDelegate())->renewCellTexts(prepared);
        m_valueNeedsKnown = false;
        adoptPreparedRows();
        applyWidths();
        // The views lay themselves out after a reset at their next paint, and what that layout asks
        // for (the rows and the bar again) is then a second repaint a turn later: laid out now, the
        // reset is one repaint.
        for (QTableView* v : m_views)
            if (v->isVisible()) v->doItemsLayout();
    });
    model->addPendingRowsWork(this,
                              [this](const QList<GridRow>& rows, bool fresh) { return prepareRows(rows, fresh); });
    connect(m_proxy, &QAbstractItemModel::layoutChanged, this, rowsChanged);
    connect(m_proxy, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(m_proxy, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    connect(m_proxy, &QAbstractItemModel::dataChanged, this,
            [this, rowsChanged](const QModelIndex& from, const QModelIndex& to) {
                if (!m_valueNeedsKnown) return;
                bool wider = false;
                for (int c = from.column(); c <= to.column() && c < m_valueNeeds.size(); ++c) {
                    if (m_valueNeeds[c] < 0) continue;
                    const int need = valueNeed(c, from.row(), to.row() + 1);
                    if (need < 0) m_valueNeedsKnown = false;  // a text with a space: the column is free text now
                    wider = wider || need > m_valueNeeds[c];
                }
                if (wider || !m_valueNeedsKnown) rowsChanged();
            });

    // Each pane's columns are placed before its filter row turns on: a box is made for the columns
    // the pane shows, not for all of them (each box and the row's first sheet are most of a grid's build).
    placeColumns();
    setFilterRowVisible(m_options.filterRow);
    updateFooters();
    auto* esc = new QAction(this);
    esc->setShortcut(Qt::Key_Escape);
    esc->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QAction::triggered, this, [this] {
        if (m_options.onEscape) m_options.onEscape();
    });
    addAction(esc);
}

DataGrid::~DataGrid() {
    // The children go after this body, and what they say while going must not reach the half-destroyed
    // grid: the proxy would answer the end of the grid's own model with a reset, and the middle pane's
    // bar reports its range as it goes.
    m_views[middlePane]->horizontalScrollBar()->disconnect(this);
    m_proxy->disconnect(this);
    delete m_proxy;
}

GridHeader* DataGrid::header(Pane pane) const {
    return static_cast<GridHeader*>(m_views[pane]->horizontalHeader());
}

DataGrid::Pane DataGrid::paneOf(int column) const {
    switch (m_columns[column].frozen) {
        case GridFrozen::start:
            return startPane;
        case GridFrozen::end:
            return endPane;
        case GridFrozen::none:
            break;
    }
    return middlePane;
}

void DataGrid::placeColumns() {
    m_applying = true;
    for (int p = 0; p < 3; ++p)
        for (int c = 0; c < m_columns.size(); ++c) m_views[p]->setColumnHidden(c, m_hidden[c] || paneOf(c) != p);
    m_applying = false;
    QSet<int> unfilterable;
    for (int c = 0; c < m_columns.size(); ++c)
        if (!m_columns[c].columnMenu || !m_columns[c].filterItem) unfilterable.insert(c);
    for (int p = 0; p < 3; ++p) {
        header(Pane(p))->setUnfilterable(unfilterable);
        // A column without its menu (a row-menu column) keeps its place too.
        QSet<int> fixed;
        for (int c = 0; c < m_columns.size(); ++c)
            if (!m_columns[c].columnMenu) fixed.insert(c);
        header(Pane(p))->setFixedSections(std::move(fixed));
    }
    applyWidths();
}

void DataGrid::applyWidths() {
    const QList<double> widths = plannedWidths(valueNeeds());
    m_applying = true;
    for (int c = 0; c < m_columns.size(); ++c)
        if (!m_hidden[c]) m_views[paneOf(c)]->setColumnWidth(c, int(widths[c]));
    m_applying = false;
    fitPanes();
}

QList<double> DataGrid::plannedWidths(const QList<int>& need) const {
    const double windowWidth = window() ? window()->width() : width();
    // The end pane always carries the vertical bar's room (see fitPanes).
    const double available = std::max(0, width() - 2 - m_views[endPane]->verticalScrollBar()->sizeHint().width());
    QList<double> widths(m_columns.size(), 0);
    QList<double> least(m_columns.size(), 0);
    QList<int> scaled;  // the columns the user has not sized
    double fixed = 0, scalable = 0;
    for (int c = 0; c < m_columns.size(); ++c) {
        if (m_hidden[c]) continue;
        const GridColumn& col = m_columns[c];
        if (m_userWidth.contains(col.key)) {
            widths[c] = m_userWidth[col.key];
            fixed += widths[c];
        } else {
            least[c] = col.minWidth.pixels(windowWidth);
            widths[c] = std::max(col.width.pixels(windowWidth), least[c]);
            scalable += widths[c];
            scaled.append(c);
        }
    }
    if (m_style.options.isScaleMode && scalable > 0) {
        // Scale mode fills the grid's own width both ways: the shares are of the window, and the pane a
        // grid gets depends on what sits beside it. A column shrinks no lower than its least width; past
        // that the middle pane scrolls.
        const double room = available - fixed;
        if (scalable < room) {
            for (int c : scaled) widths[c] *= room / scalable;
        } else if (scalable > room) {
            QList<int> free = scaled;
            double atLeast = 0;  // the width of the columns held at their least
            for (bool held = true; held && !free.isEmpty();) {
                held = false;
                double freeWidth = 0;
                for (int c : free) freeWidth += widths[c];
                if (freeWidth <= 0) break;  // nothing left to shrink
                const double factor = std::max(0.0, room - atLeast) / freeWidth;
                for (auto it = free.begin(); it != free.end();) {
                    if (widths[*it] * factor < least[*it]) {
                        widths[*it] = least[*it];
                        atLeast += least[*it];
                        it = free.erase(it);
                        held = true;
                    } else {
                        ++it;
                    }
                }
                if (!held)
                    for (int c : free) widths[c] *= factor;
            }
        }
    }
    // A short value cut to "02-11-2…" says nothing, while free text still reads when cut: a column of
    // short values widens to what they need, taking the width first from the columns of free text
    // (down to their least), then from the short columns' room beyond their need. What is still
    // missing makes the middle pane scroll sideways. A grid whose values fit keeps its widths.
    double missing = 0;
    for (int c : scaled)
        if (need[c] > widths[c]) {
            missing += need[c] - widths[c];
            widths[c] = need[c];
        }
    if (missing > 0 && m_style.options.isScaleMode) {
        const auto giveDownTo = [&](const std::function<double(int)>& floorOf) {
            double spare = 0;
            for (int c : scaled) spare += std::max(0.0, widths[c] - floorOf(c));
            if (spare <= 0) return;
            const double take = std::min(missing, spare);
            for (int c : scaled) widths[c] -= std::max(0.0, widths[c] - floorOf(c)) * take / spare;
            missing -= take;
        };
        giveDownTo([&](int c) { return need[c] < 0 ? least[c] : widths[c]; });
        if (missing > 0)
            giveDownTo([&](int c) { return need[c] < 0 ? widths[c] : std::max<double>(need[c], least[c]); });
    }
    return widths;
}

const QList<int>& DataGrid::valueNeeds() {
    if (m_valueNeedsKnown && m_valueNeeds.size() == m_columns.size()) return m_valueNeeds;
    // The first rows stand for the rest: a long list is not measured whole at every load.
    const int rows = std::min(m_proxy->rowCount(), kMeasuredRows);
    m_valueNeeds = QList<int>(m_columns.size(), -1);
    for (int c = 0; c < m_columns.size(); ++c) m_valueNeeds[c] = valueNeed(c, 0, rows);
    m_valueNeedsKnown = true;
    return m_valueNeeds;
}

int DataGrid::valueNeed(int column, int fromRow, int toRow) const {
    // A painted cell draws what it likes where it likes: its need is not its text's.
    if (m_columns[column].painter) return -1;
    const QFontMetrics metrics(m_style.cellFont, m_views[middlePane]->viewport());
    int widest = 0;
    for (int r = std::max(0, fromRow); r < std::min(toRow, m_proxy->rowCount()); ++r)
        if (!measureValue(column, m_proxy->index(r, column).data(Qt::DisplayRole).toString(), metrics, widest))
            return -1;
    return needOf(column, widest);
}

bool DataGrid::measureValue(int column, const QString& text, const QFontMetrics& metrics, int& widest) const {
    if (text.isEmpty()) return true;
    const GridColumn& col = m_columns[column];
    // Longer than a code or a status word, it is free text however it is written.
    constexpr int shortestFreeText = 25;
    const bool shortKind = col.kind == GridColumnKind::date || col.kind == GridColumnKind::number;
    if (!shortKind && (text.size() >= shortestFreeText ||
                       std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isSpace(); })))
        return false;
    widest = std::max(widest, metrics.horizontalAdvance(text));
    return true;
}

int DataGrid::needOf(int column, int widest) const {
    if (widest == 0) return 0;
    // The delegate's padding both sides, the cell's one-pixel gap for its line, a pixel that keeps
    // the elision from rounding a whole text off, and the box of a checked grid's first column.
    const int box = column == model()->checkColumn() ? 24 : 0;
    return widest + 2 * m_style.cellPadding + 2 + box;
}

bool DataGrid::prepareRows(const QList<GridRow>& rows, bool fresh) {
    PreparedRows& p = m_prepared;
    if (fresh) {
        p = {};
        // Only a grid that shows the held rows as they are (no filter, sort or page of its own) shows
        // these rows in this order.
        if (m_proxy->isViewActive() || model()->columns().size() != m_columns.size()) return true;
        p.font = m_style.cellFont;
        p.widest = QList<int>(m_columns.size(), 0);
        p.totals = QList<double>(m_columns.size(), 0.0);
        for (int c = 0; c < m_columns.size(); ++c) {
            const GridFooter f = m_columns[c].footer;
            if ((f == GridFooter::sum || f == GridFooter::countTrue || f == GridFooter::countYes) &&
                columnIndex(m_columns, m_columns[c].key) == c)
                p.summed.append(c);
        }
    } else if (p.widest.isEmpty()) {
        return true;
    }
    QDeadlineTimer deadline(Qt::PreciseTimer);
    deadline.setPreciseRemainingTime(0, kPrepareSliceNs, Qt::PreciseTimer);
    if (p.complete) return prepareCellTexts(rows, false, deadline);
    const qsizetype measured = std::min<qsizetype>(rows.size(), kMeasuredRows);
    const qsizetype measures = measured * m_columns.size();
    const qsizetype units = measures + rows.size();
    const QFontMetrics metrics(p.font, m_views[middlePane]->viewport());
    const QList<GridColumn>& shownColumns = model()->columns();
    QElapsedTimer slice;
    slice.start();
    while (p.unit < units) {
        const qsizetype unit = p.unit++;
        if (unit < measures) {
            const int c = int(unit / measured);
            int& widest = p.widest[c];
            if (m_columns[c].painter) widest = -1;
            if (widest >= 0) {
                // The text the grid's model gives for the cell (GridModel::data).
                const GridRow& row = rows[unit % measured];
                const QVariant value = c < row.cells.size() ? row.cells[c] : QVariant();
                if (!measureValue(c, cellDisplayText(shownColumns[c], value, row), metrics, widest)) widest = -1;
            }
        } else {
            const GridRow& row = rows[unit - measures];
            for (int c : std::as_const(p.summed)) addToFooter(c, row, p.totals[c]);
        }
        if ((unit & 31) == 31 && p.unit < units && slice.nsecsElapsed() >= kPrepareSliceNs) return false;
    }
    p.complete = true;
    // The widths the reset will give these rows (as adoptPreparedRows takes their needs), then, in
    // what is left of the slice, the texts of the cells each pane will show at them.
    QList<int> needs(m_columns.size(), -1);
    for (int c = 0; c < m_columns.size(); ++c) needs[c] = p.widest[c] < 0 ? -1 : needOf(c, p.widest[c]);
    const QList<double> widths = plannedWidths(needs);
    p.widths = QList<int>(m_columns.size(), 0);
    for (int c = 0; c < m_columns.size(); ++c) p.widths[c] = m_hidden[c] ? 0 : int(widths[c]);
    return prepareCellTexts(rows, true, deadline);
}

bool DataGrid::prepareCellTexts(const QList<GridRow>& rows, bool fresh, const QDeadlineTimer& deadline) const {
    for (QTableView* v : m_views)
        if (!static_cast<GridDelegate*>(v->itemDelegate())->prepareCellsOf(rows, m_prepared.widths, fresh, deadline))
            return false;
    return true;
}

bool DataGrid::adoptPreparedRows() {
    const PreparedRows p = std::exchange(m_prepared, {});
    if (!p.complete || !model()->showsPreparedRows() || m_proxy->isViewActive() || p.font != m_style.cellFont ||
        p.widest.size() != m_columns.size())
        return false;
    m_valueNeeds = QList<int>(m_columns.size(), -1);
    for (int c = 0; c < m_columns.size(); ++c) m_valueNeeds[c] = p.widest[c] < 0 ? -1 : needOf(c, p.widest[c]);
    m_valueNeedsKnown = true;
    for (int c : p.summed) m_footerSums.insert(m_columns[c].key, footerTotalText(c, p.totals[c]));
    return true;
}

void DataGrid::fitPanes() {
    int endWidth = 0;
    for (Pane p : {endPane, startPane}) {
        int w = 0;
        for (int c = 0; c < m_columns.size(); ++c)
            if (!m_views[p]->isColumnHidden(c)) w += m_views[p]->columnWidth(c);
        if (p == endPane && w > 0) w += m_views[p]->verticalScrollBar()->sizeHint().width();
        const bool any = w > 0;
        if (p == endPane && !any) {
            // Without end columns the end pane only carries the vertical bar.
            w = m_views[p]->verticalScrollBar()->sizeHint().width();
        }
        if (p == endPane) endWidth = w;
        if (p == startPane && m_options.frozenGiveWay) {
            // Narrower than its columns, the start pane leaves the middle its sliver and scrolls its
            // own columns sideways with a bar of its own.
            const int room = std::max(0, width() - 2 - endWidth - kMiddleSliver);
            const bool cut = any && w > room && isVisible();
            if (cut) w = room;
            m_views[p]->setHorizontalScrollBarPolicy(cut ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            if (!cut) m_views[p]->horizontalScrollBar()->setValue(0);
        }
        m_views[p]->setFixedWidth(std::max(0, w));
        m_footers[p]->setFixedWidth(std::max(0, w));
        m_views[p]->setVisible(any || p == endPane);
        m_footers[p]->setVisible(showFooter() && (any || p == endPane));
    }
}

QSize DataGrid::minimumSizeHint() const {
    const QSize laidOut = QWidget::minimumSizeHint();
    int least = 2 + m_views[endPane]->verticalScrollBar()->sizeHint().width() + kMiddleSliver;
    // A least width in shares of the window gives way as the window narrows: it holds nothing here,
    // or the window could never become narrower than it is.
    for (int c = 0; c < m_columns.size(); ++c) {
        if (m_hidden[c] || paneOf(c) == middlePane) continue;
        if (m_options.frozenGiveWay && paneOf(c) == startPane) continue;
        const GridColumn& col = m_columns[c];
        if (m_userWidth.contains(col.key))
            least += int(m_userWidth[col.key]);
        else if (!col.minWidth.percent)
            least += int(col.minWidth.value);
    }
    return {std::min(laidOut.width(), least), laidOut.height()};
}

void DataGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyWidths();
    if (m_pageVeil && m_pageVeil->isVisible()) showPageVeil(true);
}

void DataGrid::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    applyWidths();
}

void DataGrid::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect r = rect();
    const double radius = m_style.options.borderRadius;
    const QRectF outline = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(outline, radius, radius);
    if (m_style.background.alpha() != 255) {
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(path, m_style.background);
        p.setPen(m_style.border);
        p.drawPath(path);
        return;
    }
    // Inside the rounded border's band the antialiased path covers every pixel whole and leaves the
    // ground's own colour: there a plain fill draws the same pixels, and the path (its fill and its
    // border) is drawn over the band alone. The grid's ground is painted under every repaint of its
    // panes, and the path over the whole of it was a good part of such a repaint.
    const int band = int(std::ceil(radius)) + 2;
    const QRect across = r.adjusted(band, 2, -band, -2), down = r.adjusted(2, band, -2, -band);
    // The repaint's region is the ground between the panes and their parts, often of hundreds of
    // rectangles: it is never cut or joined here (that was most of a repaint after a long page);
    // the painter keeps every fill to it.
    const QRect dirty = event->region().boundingRect();
    for (const QRect& part : {across, down})
        if (const QRect shown = part & dirty; !shown.isEmpty()) p.fillRect(shown, m_style.background);
    if (across.contains(dirty) || down.contains(dirty)) return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(m_style.border);
    // The band in pieces, each drawn in few enough spans that Qt's raster engine keeps it on this
    // thread: from 96 spans in one go it hands the pieces to its pool and waits for them, and an
    // antialiased border is a span a pixel. Each corner is the corner of a small rounded rectangle
    // of the same radius laid over it (its arc the same curve, its edges running on past the corner);
    // a grid too small for that has the whole path, kept to the corner.
    // On a grid shorter or narrower than two bands the corners meet, each pixel in one of them.
    const int top = std::min(band, (r.height() + 1) / 2), bottom = std::min(band, r.height() - top);
    const int left = std::min(band, (r.width() + 1) / 2), right = std::min(band, r.width() - left);
    const qreal reach = 3 * band;
    const bool small = r.width() <= 4 * band || r.height() <= 4 * band;
    const struct {
        QRect area;
        QRectF over;
    } corners[] = {
        {QRect(r.left(), r.top(), left, top), QRectF(outline.left(), outline.top(), reach, reach)},
        {QRect(r.right() + 1 - right, r.top(), right, top),
         QRectF(outline.right() - reach, outline.top(), reach, reach)},
        {QRect(r.left(), r.bottom() + 1 - bottom, left, bottom),
         QRectF(outline.left(), outline.bottom() - reach, reach, reach)},
        {QRect(r.right() + 1 - right, r.bottom() + 1 - bottom, right, bottom),
         QRectF(outline.right() - reach, outline.bottom() - reach, reach, reach)},
    };
    for (const auto& corner : corners) {
        if (!corner.area.intersects(dirty)) continue;
        p.setClipRect(corner.area);
        QPainterPath local;
        if (!small) local.addRoundedRect(corner.over, radius, radius);
        p.fillPath(small ? path : local, m_style.background);
        p.drawPath(small ? path : local);
    }
    // Between the corners each side of the path is one straight edge: a piece of it is drawn as the
    // edge of a rectangle that reaches past the piece on every other side, the same pixels.
    const qreal dpr = std::max<qreal>(1.0, devicePixelRatioF());
    const auto edgePieces = [&](const QRect& strip, bool vertical, int step, const QRectF& reach) {
        if (!strip.isValid() || !strip.intersects(dirty)) return;
        const int from = vertical ? std::max(strip.top(), dirty.top()) : std::max(strip.left(), dirty.left());
        const int to = vertical ? std::min(strip.bottom(), dirty.bottom()) : std::min(strip.right(), dirty.right());
        for (int at = from; at <= to; at += step) {
            const int length = std::min(step, to + 1 - at);
            const QRect piece = vertical ? QRect(strip.left(), at, strip.width(), length)
                                         : QRect(at, strip.top(), length, strip.height());
            QRectF box = reach;
            if (vertical)
                box.setCoords(reach.left(), at - 2, reach.right(), at + length + 2);
            else
                box.setCoords(at - 2, reach.top(), at + length + 2, reach.bottom());
            QPainterPath edge;
            edge.addRect(box);
            p.setClipRect(piece);
            p.fillPath(edge, m_style.background);
            p.drawPath(edge);
        }
    };
    // Each pixel of a piece's two rows or columns is a span or two of the ground's and the border's.
    const int step = std::max(1, int(40 / dpr));
    const qreal deep = 8;
    const int tall = r.height() - top - bottom, wide = r.width() - left - right;
    edgePieces(QRect(r.left(), r.top() + top, 2, tall), true, step, QRectF(outline.left(), 0, deep, 0));
    edgePieces(QRect(r.right() - 1, r.top() + top, 2, tall), true, step, QRectF(outline.right() - deep, 0, deep, 0));
    edgePieces(QRect(r.left() + left, r.top(), wide, 2), false, step, QRectF(0, outline.top(), 0, deep));
    edgePieces(QRect(r.left() + left, r.bottom() - 1, wide, 2), false, step,
               QRectF(0, outline.bottom() - deep, 0, deep));
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event) {
    Q_UNUSED(watched);
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (m_options.onEscape) m_options.onEscape();
        return true;
    }
    return false;
}

GridModel* DataGrid::model() const {
    return m_proxy->gridModel();
}

bool DataGrid::prepareShownCells(const QDeadlineTimer& deadline) const {
    for (QTableView* v : m_views)
        if (!static_cast<GridDelegate*>(v->itemDelegate())->prepareShownCells(deadline)) return false;
    return true;
}

void DataGrid::setRows(QList<GridRow> rows) {
    model()->setRows(std::move(rows));
}

void DataGrid::setLazyFetch(GridFetch fetch) {
    m_fetch = std::move(fetch);
    ensurePager();
    requestPage(1);
}

void DataGrid::setLocalPaging(int pageSize) {
    const bool first = m_localPageSize == 0;
    m_localPageSize = std::max(1, pageSize);
    ensurePager();
    if (first) {
        // A new list, or a row that entered, left or moved, lays the page out again: the figures
        // follow, and a page that no longer exists gives way to the last one.
        connect(m_proxy, &QAbstractItemModel::modelReset, this, [this] {
            const int total = pageCount(m_proxy->filteredCount(), m_localPageSize);
            if (m_page > std::max(1, total)) {
                QMetaObject::invokeMethod(
                    this, [this] { showLocalPage(m_page); }, Qt::QueuedConnection);
                return;
            }
            m_totalPages = total;
            // The paging control and footers follow once control is back in the event loop: the
            // reset may come from a model going with its screen, while the grid's widgets go too.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_pager) m_pager->setPages(m_page, m_totalPages);
                    updateFooters();
                },
                Qt::QueuedConnection);
        });
    }
    m_proxy->setView(filters(), m_sort);
    localPageAfterWait(1, true);
}

void DataGrid::localPageAfterWait(int page, bool queued) {
    if (m_options.localPageWait <= 0) return showLocalPage(page);
    if (m_fetching) {
        if (queued) m_pendingLocalPage = page;
        return;
    }
    m_fetching = true;
    if (m_spinner) m_spinner->show();
    showPageVeil(true);
    QTimer::singleShot(timing::scaled(m_options.localPageWait), this, [this, page] {
        m_fetching = false;
        if (m_spinner) m_spinner->hide();
        showPageVeil(false);
        showLocalPage(page);
        if (m_pendingLocalPage) {
            const int next = *m_pendingLocalPage;
            m_pendingLocalPage.reset();
            localPageAfterWait(next, true);
        }
    });
}

void DataGrid::showPageVeil(bool on) {
    if (!on) {
        if (m_pageVeil) m_pageVeil->hide();
        return;
    }
    if (!m_pageVeil) {
        m_pageVeil = new QWidget(this);
        m_pageVeil->setObjectName(QStringLiteral("gridPageVeil"));
        m_pageVeil->setAttribute(Qt::WA_StyledBackground);
        m_pageVeil->setStyleSheet(QStringLiteral("#gridPageVeil { background: %1; }")
                                      .arg(withOpacity(ThemeHelper::primaryColor(), 0.06).name(QColor::HexArgb)));
        auto* middle = new QGridLayout(m_pageVeil);
        auto* ring = new Spinner(32, 3, m_pageVeil);
        ring->setColor(ThemeHelper::primaryColor());
        middle->addWidget(ring, 0, 0, Qt::AlignCenter);
    }
    QRect rows;
    for (QTableView* v : m_views)
        if (v && v->isVisible()) rows = rows.united(v->geometry());
    m_pageVeil->setGeometry(rows.isValid() ? rows : rect());
    m_pageVeil->show();
    m_pageVeil->raise();
}

void DataGrid::showLocalPage(int page) {
    const int total = pageCount(m_proxy->filteredCount(), m_localPageSize);
    m_page = std::clamp(page, 1, std::max(1, total));
    m_totalPages = total;
    m_proxy->setPage((m_page - 1) * m_localPageSize, m_localPageSize);
    for (QTableView* v : m_views) v->scrollToTop();
    if (m_pager) m_pager->setPages(m_page, m_totalPages);
    updateFooters();
    Q_EMIT pageLoaded(m_page);
}

void DataGrid::ensurePager() {
    if (!m_pager) {
        m_pager = new LazyPagination([this](int page) { requestPage(page); }, m_bottom);
        m_spinner = new Spinner(18, 2, m_bottom);
        m_spinner->setColor(ThemeHelper::primaryColor());
        m_spinner->hide();
        m_bottomRow->insertWidget(0, m_pager, 1);
        m_bottomRow->insertWidget(1, m_spinner);
        m_bottom->setFixedHeight(50);
        m_bottom->show();
    }
}

void DataGrid::addFooterWidget(QWidget* widget) {
    m_bottomRow->addWidget(widget);
    m_bottom->setFixedHeight(50);
    m_bottom->show();
}

void DataGrid::requestPage(int page) {
    if (m_localPageSize > 0) return localPageAfterWait(page, false);
    if (!m_fetch) return;
    GridPageRequest request{std::max(1, page), m_sort, filters()};
    if (m_fetching) {
        m_pending = std::move(request);
        return;
    }
    runFetch(std::move(request));
}

QCoro::Task<> DataGrid::runFetch(GridPageRequest request) {
    QPointer<DataGrid> self(this);
    m_fetching = true;
    if (m_spinner) m_spinner->show();
    const GridFetch fetch = m_fetch;
    GridPage page = co_await fetch(request);
    if (!self) co_return;
    m_page = request.page;
    m_totalPages = page.totalPages;
    model()->setRows(std::move(page.rows));
    for (QTableView* v : m_views) v->scrollToTop();
    if (m_pager) m_pager->setPages(m_page, m_totalPages);
    m_fetching = false;
    if (m_spinner) m_spinner->hide();
    Q_EMIT pageLoaded(m_page);
    if (m_pending) {
        GridPageRequest next = std::move(*m_pending);
        m_pending.reset();
        runFetch(std::move(next));
    }
}

void DataGrid::viewChanged(bool filterChange) {
    if (m_localPageSize > 0) {
        m_proxy->setView(filters(), m_sort);
        localPageAfterWait(1, true);
    } else if (m_fetch)
        requestPage(1);
    else if (m_options.selfView)
        m_proxy->setView(filters(), m_sort);
    if (filterChange)
        Q_EMIT filterChanged();
    else
        Q_EMIT sortChanged();
    Q_EMIT stateChanged();
}

void DataGrid::setColumnHidden(const QString& key, bool hidden) {
    const int c = columnIndex(m_columns, key);
    if (c < 0 || m_hidden[c] == hidden) return;
    m_hidden[c] = hidden;
    m_columns[c].hidden = hidden;
    placeColumns();
    updateFooters();
    Q_EMIT stateChanged();
}

bool DataGrid::isColumnHidden(const QString& key) const {
    const int c = columnIndex(m_columns, key);
    return c < 0 || m_hidden[c];
}

void DataGrid::moveColumn(const QString& key, int visualIndex) {
    const int c = columnIndex(m_columns, key);
    if (c < 0) return;
    QHeaderView* h = m_views[paneOf(c)]->horizontalHeader();
    h->moveSection(h->visualIndex(c), std::clamp(visualIndex, 0, h->count() - 1));
}

QStringList DataGrid::displayOrder(bool withHidden) const {
    QStringList out;
    for (const auto& c : snapshot().columns)
        if (withHidden || !c.hidden) out.append(c.column.key);
    return out;
}

int DataGrid::columnWidth(const QString& key) const {
    const int c = columnIndex(m_columns, key);
    return c < 0 || m_hidden[c] ? 0 : m_views[paneOf(c)]->columnWidth(c);
}

void DataGrid::setFilterRowVisible(bool on) {
    m_filterRow = on;
    for (int p = 0; p < 3; ++p) header(Pane(p))->setFilterRowVisible(on);
}

bool DataGrid::isFilterRowBuilding() const {
    return std::any_of(m_views.begin(), m_views.end(),
                       [](QTableView* v) { return static_cast<GridHeader*>(v->horizontalHeader())->editorsPending(); });
}

QLineEdit* DataGrid::filterBox(int column) {
    if (column < 0 || column >= m_columns.size()) return nullptr;
    GridHeader* h = header(paneOf(column));
    QLineEdit* box = h->filterEditor(column);
    h->updateEditors();
    return box;
}

void DataGrid::setFilter(const QString& key, const QString& value, GridFilterType type) {
    const int c = columnIndex(m_columns, key);
    if (c < 0) return;
    GridHeader* h = header(paneOf(c));
    const QSignalBlocker block(h);
    h->setFilterType(c, type);
    h->setFilterText(c, value);
    putBoxFilter(key, type, value);
    viewChanged(true);
}

void DataGrid::putBoxFilter(const QString& key, GridFilterType type, const QString& text) {
    auto it = std::find_if(m_filterList.begin(), m_filterList.end(),
                           [&key](const GridFilter& f) { return f.columnKey == key; });
    if (text.isEmpty()) {
        if (it != m_filterList.end()) m_filterList.erase(it);
    } else if (it != m_filterList.end())
        *it = GridFilter{key, type, text};
    else
        m_filterList.append(GridFilter{key, type, text});
}

void DataGrid::setFilters(const QList<GridFilter>& filters) {
    QList<GridFilter> kept;
    for (const GridFilter& f : filters)
        if (!f.value.isEmpty() && (f.columnKey == allColumnsKey() || columnIndex(m_columns, f.columnKey) >= 0))
            kept.append(f);
    if (kept == m_filterList) return;
    m_filterList = std::move(kept);
    showFiltersInBoxes();
    viewChanged(true);
}

void DataGrid::showFiltersInBoxes() {
    for (int c = 0; c < m_columns.size(); ++c) {
        const QString& key = m_columns[c].key;
        const auto it = std::find_if(m_filterList.cbegin(), m_filterList.cend(),
                                     [&key](const GridFilter& f) { return f.columnKey == key; });
        GridHeader* h = header(paneOf(c));
        // Boxes still to be made get their text when made; only a filter makes one now.
        if (it == m_filterList.cend() && !h->hasFilterEditor(c)) continue;
        const QSignalBlocker block(h);
        h->setFilterType(c, it == m_filterList.cend() ? GridFilterType::contains : it->type);
        h->setFilterText(c, it == m_filterList.cend() ? QString() : it->value);
    }
}

void DataGrid::setColumnFrozen(const QString& key, GridFrozen frozen) {
    const int c = columnIndex(m_columns, key);
    if (c < 0 || m_columns[c].frozen == frozen) return;
    m_columns[c].frozen = frozen;
    placeColumns();
    showFiltersInBoxes();
    for (int p = 0; p < 3; ++p) {
        header(Pane(p))->setSortShown(m_sort ? columnIndex(m_columns, m_sort->key) : -1,
                                      m_sort ? m_sort->direction : SortDirection::none);
        header(Pane(p))->updateEditors();
    }
    updateFooters();
    Q_EMIT stateChanged();
}

GridFrozen DataGrid::columnFrozen(const QString& key) const {
    const int c = columnIndex(m_columns, key);
    return c < 0 ? GridFrozen::none : m_columns[c].frozen;
}

void DataGrid::autoFitColumn(const QString& key) {
    const int c = columnIndex(m_columns, key);
    if (c < 0 || m_hidden[c]) return;
    const Pane p = paneOf(c);
    // The widest text among the rows shown (the view's own measure is not public on a table).
    const QFontMetrics metrics(m_style.cellFont);
    int widest = 0;
    for (int r = 0; r < m_proxy->rowCount(); ++r)
        widest = std::max(widest, metrics.horizontalAdvance(shownText(r, key)));
    const int pad = 2 * m_style.cellPadding + 4;
    const int width = std::max(widest + pad, header(p)->sectionSizeHint(c));
    m_userWidth.insert(key, std::max(width, 40));
    applyWidths();
    Q_EMIT stateChanged();
}

void DataGrid::setSort(const QString& key, SortDirection direction) {
    const int c = columnIndex(m_columns, key);
    if (c < 0 || !m_columns[c].enableSorting) return;
    m_sort = direction == SortDirection::none ? std::nullopt : std::optional<GridSort>(GridSort{key, direction});
    for (int p = 0; p < 3; ++p) header(Pane(p))->setSortShown(m_sort ? c : -1, direction);
    viewChanged(false);
}

void DataGrid::cycleSort(const QString& key) {
    SortDirection next = SortDirection::ascending;
    if (m_sort && m_sort->key == key)
        next = m_sort->direction == SortDirection::ascending ? SortDirection::descending : SortDirection::none;
    setSort(key, next);
}

bool DataGrid::showFooter() const {
    if (m_options.footerShown)
        return m_options.footerShown() || (model()->isCheckable() && !model()->checkedIds().isEmpty());
    for (const GridColumn& c : m_columns)
        if (c.footer != GridFooter::none) return true;
    return model()->isCheckable() && !model()->checkedIds().isEmpty();
}

QString DataGrid::shownText(int shownRow, const QString& key) const {
    const int column = columnIndex(model()->columns(), key);
    if (column < 0 || shownRow < 0 || shownRow >= m_proxy->rowCount()) return {};
    return m_proxy->index(shownRow, column).data(GridModel::ShownTextRole).toString();
}

QString DataGrid::footerText(const QString& key) const {
    const int c = columnIndex(m_columns, key);
    if (c < 0) return {};
    const GridColumn& col = m_columns[c];
    if (col.footer == GridFooter::text) return col.footerTextOf ? col.footerTextOf() : col.footerText;
    if (col.footer == GridFooter::none) return {};
    // Sums and counts walk every shown row: once per change of the rows (updateFooters), not per paint.
    if (const auto known = m_footerSums.constFind(key); known != m_footerSums.cend()) return *known;
    const QString text = footerSum(c);
    m_footerSums.insert(key, text);
    return text;
}

QString DataGrid::footerSum(int c) const {
    const GridColumn& col = m_columns[c];
    if (col.footer == GridFooter::checkedCount) {
        qsizetype checked = 0;
        for (int r = 0; r < m_proxy->shownCount(); ++r) checked += model()->isChecked(m_proxy->shownRow(r).id) ? 1 : 0;
        return col.footerText + QLocale(QLocale::English).toString(checked);
    }
    double total = 0;
    for (int r = 0; r < m_proxy->shownCount(); ++r) addToFooter(c, m_proxy->shownRow(r), total);
    return footerTotalText(c, total);
}

void DataGrid::addToFooter(int c, const GridRow& row, double& total) const {
    const GridColumn& col = m_columns[c];
    const QVariantList& cells = row.cells;
    if (col.footer == GridFooter::countYes) {
        total += c < cells.size() && cells[c].toString() == u"Yes" ? 1 : 0;
        return;
    }
    if (c >= cells.size() || (col.countsInTotal && !col.countsInTotal(row))) return;
    if (col.footer == GridFooter::countTrue)
        total += cells[c].toString() == u"true" ? 1 : 0;
    else
        total += cellNumber(cells[c]);
}

QString DataGrid::footerTotalText(int c, double total) const {
    const GridColumn& col = m_columns[c];
    if (col.footer == GridFooter::countYes) return QString::number(qsizetype(total));
    return QString::number(total, 'f', col.footerDecimals);
}

void DataGrid::updateFooters() {
    m_footerSums.clear();
    fitPanes();
    const bool show = showFooter();
    m_footers[middlePane]->setVisible(show);
    for (auto* f : m_footers) f->update();
}

void DataGrid::showHeaderMenu(Pane pane, const QPoint& pos) {
    const int at = m_views[pane]->horizontalHeader()->logicalIndexAt(pos);
    if (at >= 0 && !m_columns[at].columnMenu) return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("columnMenu"));
    if (at >= 0) {
        const QString key = m_columns[at].key;
        if (m_columns[at].frozen == GridFrozen::none) {
            connect(menu.addAction(QStringLiteral("Freeze to start")), &QAction::triggered, this,
                    [this, key] { setColumnFrozen(key, GridFrozen::start); });
            connect(menu.addAction(QStringLiteral("Freeze to end")), &QAction::triggered, this,
                    [this, key] { setColumnFrozen(key, GridFrozen::end); });
        } else
            connect(menu.addAction(QStringLiteral("Unfreeze")), &QAction::triggered, this,
                    [this, key] { setColumnFrozen(key, GridFrozen::none); });
        menu.addSeparator();
        connect(menu.addAction(QStringLiteral("Auto fit")), &QAction::triggered, this,
                [this, key] { autoFitColumn(key); });
        connect(menu.addAction(QStringLiteral("Hide column")), &QAction::triggered, this,
                [this, key] { setColumnHidden(key, true); });
    }
    QMenu* chooser = at >= 0 ? menu.addMenu(QStringLiteral("Set columns")) : &menu;
    chooser->setObjectName(QStringLiteral("columnChooser"));
    for (int c = 0; c < m_columns.size(); ++c) {
        // The record's id is the grid's own key, never a column to show.
        if (m_columns[c].key == QLatin1String("id") && m_columns[c].hidden) continue;
        QAction* a = chooser->addAction(m_columns[c].title.isEmpty() ? m_columns[c].key : m_columns[c].title);
        a->setCheckable(true);
        a->setChecked(!m_hidden[c]);
        const QString key = m_columns[c].key;
        connect(a, &QAction::toggled, this, [this, key](bool shown) { setColumnHidden(key, !shown); });
    }
    if (at >= 0 && m_columns[at].filterItem) {
        menu.addSeparator();
        const QString key = m_columns[at].key;
        connect(menu.addAction(QStringLiteral("Set filter")), &QAction::triggered, this,
                [this, key] { openFilterSheet(key); });
        QAction* reset = menu.addAction(QStringLiteral("Reset filter"));
        reset->setEnabled(!m_filterList.isEmpty());
        connect(reset, &QAction::triggered, this, [this] { setFilters({}); });
    }
    menu.exec(m_views[pane]->horizontalHeader()->mapToGlobal(pos));
}

QDialog* DataGrid::openFilterSheet(const QString& columnKey) {
    auto* sheet = new QDialog(this);
    sheet->setObjectName(QStringLiteral("filterSheet"));
    sheet->setWindowTitle(QStringLiteral("Filter"));
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setMinimumWidth(560);
    auto* outer = new QVBoxLayout(sheet);
    auto* title = new QLabel(QStringLiteral("Filter"), sheet);
    title->setFont(appFont(15, 600));
    outer->addWidget(title);
    auto* rowsBox = new QWidget(sheet);
    auto* rows = new QVBoxLayout(rowsBox);
    rows->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(rowsBox);

    // The columns a filter may be set on: "All columns" first, then those whose menu offers a filter.
    QList<std::pair<QString, QString>> choices{{allColumnsKey(), QStringLiteral("All columns")}};
    for (const GridColumn& c : m_columns)
        if (c.columnMenu && c.filterItem && !(c.key == QLatin1String("id") && c.hidden))
            choices.append({c.key, c.title.isEmpty() ? c.key : c.title});

    QPointer<DataGrid> grid(this);
    auto apply = [grid, rowsBox] {
        if (!grid) return;
        QList<GridFilter> out;
        for (QWidget* row :
             rowsBox->findChildren<QWidget*>(QStringLiteral("filterSheetRow"), Qt::FindDirectChildrenOnly)) {
            auto* column = row->findChild<QComboBox*>(QStringLiteral("filterColumn"));
            auto* kind = row->findChild<QComboBox*>(QStringLiteral("filterKind"));
            auto* value = row->findChild<QLineEdit*>(QStringLiteral("filterValue"));
            out.append(GridFilter{column->currentData().toString(), GridFilterType(kind->currentData().toInt()),
                                  value->text()});
        }
        grid->setFilters(out);
    };
    auto addRow = [rowsBox, rows, choices, apply](const GridFilter& f) {
        auto* row = new QWidget(rowsBox);
        row->setObjectName(QStringLiteral("filterSheetRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* column = new QComboBox(row);
        column->setObjectName(QStringLiteral("filterColumn"));
        for (const auto& [key, title] : choices) column->addItem(title, key);
        column->setCurrentIndex(std::max(0, column->findData(f.columnKey)));
        auto* kind = new QComboBox(row);
        kind->setObjectName(QStringLiteral("filterKind"));
        for (GridFilterType t : allFilterTypes())
            kind->addItem(t == GridFilterType::contains ? QStringLiteral("Contains") : filterTypeTitle(t), int(t));
        kind->setCurrentIndex(std::max(0, kind->findData(int(f.type))));
        auto* value = new QLineEdit(f.value, row);
        value->setObjectName(QStringLiteral("filterValue"));
        value->setPlaceholderText(QStringLiteral("Value"));
        auto* remove = new IconPushButton(IconKind::remove, QStringLiteral("Remove filter"), 18, std::nullopt, row);
        remove->setObjectName(QStringLiteral("filterRemove"));
        line->addWidget(column, 2);
        line->addWidget(kind, 2);
        line->addWidget(value, 3);
        line->addWidget(remove);
        rows->addWidget(row);
        row->show();
        QObject::connect(column, &QComboBox::currentIndexChanged, row, apply);
        QObject::connect(kind, &QComboBox::currentIndexChanged, row, apply);
        QObject::connect(value, &QLineEdit::textChanged, row, apply);
        QObject::connect(remove, &QPushButton::clicked, row, [row, apply] {
            row->setParent(nullptr);
            row->deleteLater();
            apply();
        });
        value->setFocus();
    };
    // A new row filters the column the sheet was opened for, or all columns.
    const GridFilter blank{columnKey.isEmpty() ? allColumnsKey() : columnKey, GridFilterType::contains, {}};
    for (const GridFilter& f : std::as_const(m_filterList)) addRow(f);
    const bool hasOwn = std::any_of(m_filterList.cbegin(), m_filterList.cend(),
                                    [&columnKey](const GridFilter& f) { return f.columnKey == columnKey; });
    if (m_filterList.isEmpty() || (!columnKey.isEmpty() && !hasOwn)) addRow(blank);

    auto* foot = new QHBoxLayout;
    auto* add = new IconPushButton(IconKind::add, QStringLiteral("Add filter"), 20, std::nullopt, sheet);
    add->setObjectName(QStringLiteral("filterAdd"));
    connect(add, &QPushButton::clicked, sheet, [addRow, blank] { addRow(blank); });
    auto* clear = new QPushButton(QStringLiteral("Reset filter"), sheet);
    clear->setObjectName(QStringLiteral("filterReset"));
    connect(clear, &QPushButton::clicked, sheet, [grid, sheet] {
        if (grid) grid->setFilters({});
        sheet->close();
    });
    auto* close = new QPushButton(QStringLiteral("Close"), sheet);
    close->setObjectName(QStringLiteral("filterClose"));
    connect(close, &QPushButton::clicked, sheet, &QDialog::close);
    foot->addWidget(add);
    foot->addStretch(1);
    foot->addWidget(clear);
    foot->addWidget(close);
    outer->addLayout(foot);
    sheet->open();
    return sheet;
}

GridSnapshot DataGrid::snapshot() const {
    struct Placed {
        int pane, visual, column;
    };
    QList<Placed> placed;
    for (int c = 0; c < m_columns.size(); ++c) {
        const int p = paneOf(c);
        placed.append({p, m_views[p]->horizontalHeader()->visualIndex(c), c});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.pane != b.pane ? a.pane < b.pane : a.visual < b.visual;
    });
    GridSnapshot s;
    for (const Placed& p : placed) {
        GridColumn col = m_columns[p.column];
        col.hidden = m_hidden[p.column];
        s.columns.append(
            {col, p.column, col.hidden ? 0.0 : double(m_views[p.pane]->columnWidth(p.column)), col.hidden});
    }
    s.rows = m_proxy->shownRows();
    s.showFooter = showFooter();
    s.filters = filters();
    s.sort = m_sort;
    return s;
}

void DataGrid::watchCellTaps(QObject* filter) const {
    for (QTableView* v : m_views)
        if (v) v->viewport()->installEventFilter(filter);
}

std::optional<GridCellTap> cellTapIn(QObject* watched, QEvent* event, const QList<GridColumn>& columns,
                                     QLatin1String columnKey) {
    if (event->type() != QEvent::MouseButtonRelease) return std::nullopt;
    auto* viewport = qobject_cast<QWidget*>(watched);
    auto* view = viewport ? qobject_cast<QTableView*>(viewport->parentWidget()) : nullptr;
    if (!view) return std::nullopt;
    const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
    const QModelIndex index = view->indexAt(pos);
    if (!index.isValid() || index.column() >= columns.size()) return std::nullopt;
    if (!columnKey.isEmpty() && columns[index.column()].key != columnKey) return std::nullopt;
    return GridCellTap{view, index, pos};
}

void popupRowMenu(QWidget* owner, const GridCellTap& tap, const QStringList& labels,
                  const std::function<void(const QString&)>& run) {
    auto* menu = new QMenu(owner);
    menu->setObjectName(QStringLiteral("rowMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const QString& label : labels) menu->addAction(label, owner, [run, label] { run(label); });
    menu->popup(tap.view->viewport()->mapToGlobal(tap.view->visualRect(tap.index).bottomLeft()));
}

}  // namespace kemora
