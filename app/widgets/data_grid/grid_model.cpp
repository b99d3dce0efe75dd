/*
 * Holds a grid's rows in one table model and keeps a second one, filtered, sorted or paged, in
 * step with it. Edits enter through the first, which changes `m_rows` between Qt's begin and end
 * calls. attach() takes those signals to the second, which renumbers `m_order` and `m_position`
 * and sends signals of its own. Reads run the other way: a shown row is turned into a held row and
 * the first model is asked for the cell. A long list can also be built over several timer turns in
 * buildStep(), and still reaches the views in a single setRows() reset.
 */
#include "app/widgets/data_grid/grid_model.h"

#include "app/platform/release_off_window.h"

#include <QTimer>
#include <algorithm>

namespace kemora {

// ---- GridModel ------------------------------------------------------------------------------

GridModel::GridModel(QList<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)) {}

// The held rows stay as they are. Cells belong to columns by position, so a caller that adds or
// reorders columns has to give matching rows too; data() reads a cell missing at the end of a row
// as an empty QVariant.
void GridModel::setColumns(QList<GridColumn> columns) {
    beginResetModel();
    m_columns = std::move(columns);
    endResetModel();
}

void GridModel::setRows(QList<GridRow> rows) {
    stopBuildingRows();  // the latest rows win over a build still under way
    beginResetModel();
    QList<GridRow> old = std::exchange(m_rows, std::move(rows));
    // Marked stale before endResetModel(), because a slot on modelReset may already call
    // rowOfId(). The row edits below keep the same order.
    invalidateIds();
    endResetModel();
    // Thousands of rows (going from "All" back to a page) are freed off the window thread.
    if (old.size() > kReleaseOffWindowFrom) releaseOffWindow(std::move(old));
}

// Takes over the step but leaves `m_pending` alone. reload() calls dropBuild(), and through it
// stopBuildingRows(), first, so no rows of an earlier build are waiting when the new step starts.
void GridModel::buildRowsInSteps(RowStep step) {
    m_step = std::move(step);
    if (!m_stepTimer) {
        // A zero timer: the loop handles what is waiting (paints, input) between two slices.
        m_stepTimer = new QTimer(this);
        // Single shot, so that a build goes on only where buildStep() starts the timer again;
        // nothing has to stop it once the rows are in.
        m_stepTimer->setSingleShot(true);
        m_stepTimer->setInterval(0);
        connect(m_stepTimer, &QTimer::timeout, this, &GridModel::buildStep);
    }
    m_stepTimer->start();
}

// May run from inside a view's pending work, in the middle of buildStep(). Emptying `m_pending` is
// what tells buildStep() that the build was dropped under it.
void GridModel::stopBuildingRows() {
    m_step = nullptr;
    if (m_stepTimer) m_stepTimer->stop();
    if (m_pending) {
        QList<GridRow> dropped = std::move(*m_pending);
        m_pending.reset();
        if (dropped.size() > kReleaseOffWindowFrom) releaseOffWindow(std::move(dropped));
    }
}

void GridModel::addPendingRowsWork(QObject* owner, PendingRowsWork work) {
    m_pendingWork.push_back({owner, std::move(work)});
}

// Each turn does one of two things: ask the step for more rows, or, once they are all there, give
// the views' work a slice. With one work needing three turns and another needing one, the first
// turn calls both, the second and third call only the first, and the third also shows the rows.
void GridModel::buildStep() {
    if (!m_step) return;
    if (!m_pending) {
        std::optional<QList<GridRow>> rows = m_step();
        if (!rows) {
            m_stepTimer->start();
            return;
        }
        m_pending = std::move(*rows);
        for (PendingWork& w : m_pendingWork) {
            w.done = false;
            w.fresh = true;
        }
    }
    // The views' work over the rows to come, a slice a turn (the turn that hands the rows over built none).
    bool done = true;
    for (PendingWork& w : m_pendingWork) {
        if (!w.owner || w.done) continue;
        // `fresh` is handed over and cleared in one go, so a work sees true on its first call for
        // these rows and false afterwards, and knows when to throw away sums kept from an earlier
        // list.
        w.done = w.work(*m_pending, std::exchange(w.fresh, false));
        done = done && w.done;
        if (!m_pending) return;  // the work dropped the build (a new list came meanwhile)
    }
    // Works whose owner is gone are only skipped in the loop and erased here, since erasing inside
    // it would invalidate the iteration.
    std::erase_if(m_pendingWork, [](const PendingWork& w) { return !w.owner; });
    if (!done) {
        m_stepTimer->start();
        return;
    }
    // The rows are moved out and `m_pending` emptied before setRows(), which begins with
    // stopBuildingRows() and would otherwise drop the very rows about to be shown.
    QList<GridRow> rows = std::move(*m_pending);
    m_pending.reset();
    m_step = nullptr;
    m_showingPrepared = true;
    setRows(std::move(rows));
    m_showingPrepared = false;
    Q_EMIT rowsBuilt();
}

// The map is filled on the first look-up after a change, so a burst of row edits costs one pass
// rather than one per edit. When two rows share an id, the later one is found, because insert()
// overwrites.
int GridModel::rowOfId(const QString& id) const {
    if (!m_idsValid) {
        m_ids.clear();
        m_ids.reserve(m_rows.size());
        for (int r = 0; r < m_rows.size(); ++r) m_ids.insert(m_rows[r].id, r);
        m_idsValid = true;
    }
    return m_ids.value(id, -1);
}

void GridModel::setCheckable(bool on) {
    if (m_checkable == on) return;
    beginResetModel();
    m_checkable = on;
    if (!on) m_checked.clear();
    endResetModel();
}

// Ticks are kept by id, not by row, so they survive a new list or a move. An id that no held row
// has can be ticked as well: rowOfId() then gives -1 and only checkedChanged() goes out.
void GridModel::setChecked(const QString& id, bool on) {
    if (on == m_checked.contains(id)) return;
    if (on)
        m_checked.insert(id);
    else
        m_checked.remove(id);
    const int r = rowOfId(id);
    const int c = checkColumn();
    if (r >= 0 && c >= 0) Q_EMIT dataChanged(index(r, c), index(r, c), {Qt::CheckStateRole});
    Q_EMIT checkedChanged();
}

// Walks the rows rather than the set, which gives the ids in held order and leaves out ticked ids
// that have no row at present.
QStringList GridModel::checkedIds() const {
    QStringList out;
    for (const GridRow& r : m_rows)
        if (m_checked.contains(r.id)) out.append(r.id);
    return out;
}

// Gives -1 while check boxes are off, which no valid index has as its column, so data(), setData()
// and flags() need no test of `m_checkable` themselves.
int GridModel::checkColumn() const {
    if (!m_checkable) return -1;
    for (int i = 0; i < m_columns.size(); ++i)
        if (!m_columns[i].hidden) return i;
    return -1;
}

void GridModel::insertRowsAt(int first, QList<GridRow> rows) {
    if (rows.isEmpty()) return;
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    for (qsizetype i = 0; i < rows.size(); ++i) m_rows.insert(first + i, std::move(rows[i]));
    invalidateIds();
    endInsertRows();
}

void GridModel::removeRowsAt(int first, int count) {
    if (count <= 0) return;
    beginRemoveRows({}, first, first + count - 1);
    m_rows.remove(first, count);
    invalidateIds();
    endRemoveRows();
}

void GridModel::moveRowTo(int from, int to) {
    // beginMoveRows() refuses a move that goes nowhere, and endMoveRows() must not follow a
    // refused one.
    if (from == to) return;
    // Qt names the row before which the moved row lands, counted before the move.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    // QList::move() takes the final place, unlike the signal: moving row 2 to 5 announces
    // destination 6 but passes 5 here. Moving row 5 to 2 uses 2 for both.
    m_rows.move(from, to);
    invalidateIds();
    endMoveRows();
}

void GridModel::replaceRow(int row, GridRow value) {
    // Compared before the assignment, which overwrites the old id. With the same id at the same
    // row the id map still holds and need not be built again.
    const bool sameId = m_rows[row].id == value.id;
    m_rows[row] = std::move(value);
    if (!sameId) invalidateIds();
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_columns.size()) return {};
    const GridRow& row = m_rows[index.row()];
    const GridColumn& col = m_columns[index.column()];
    const QVariant& value = index.column() < row.cells.size() ? row.cells[index.column()] : QVariant();
    switch (role) {
        case Qt::DisplayRole:
            return cellDisplayText(col, value, row);
        case ShownTextRole:
            return cellShownText(col, value, row);
        case RawRole:
        case Qt::EditRole:
            return value;
        case Qt::TextAlignmentRole:
            return int(col.alignment);
        case Qt::CheckStateRole:
            if (index.column() == checkColumn()) return m_checked.contains(row.id) ? Qt::Checked : Qt::Unchecked;
            return {};
        default:
            return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != checkColumn()) return false;
    // Anything other than Qt::Checked, a partial tick included, clears the box. The return value
    // is true even when the tick was already as asked.
    setChecked(m_rows[index.row()].id, value.toInt() == Qt::Checked);
    return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size()) return {};
    if (role == Qt::DisplayRole) return m_columns[section].title;
    if (role == Qt::TextAlignmentRole) return int(m_columns[section].titleAlignment);
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == checkColumn()) f |= Qt::ItemIsUserCheckable;
    return f;
}

// ---- GridProxyModel -------------------------------------------------------------------------
//
// Without a filter or sort the proxy is the model: every signal is passed on in step (the view sees
// the "about to" half before the model changes). With one, it keeps `m_order` (shown → held) sorted
// by shownBefore() and `m_position` (held → shown); a source change is applied after the fact,
// and the indices are brought in line with the model before any signal of the proxy goes out, so
// a view reading rows in between reads the right ones.

GridProxyModel::GridProxyModel(GridModel* source, QObject* parent) : QAbstractTableModel(parent) {
    attach(source);
    rebuild();
}

// Does not disconnect an earlier source: it runs once from the constructor and after that only
// when the source is destroyed, which ends its connections anyway.
void GridProxyModel::attach(GridModel* source) {
    m_source = source;
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(source, &QAbstractItemModel::modelReset, this, [this] {
        rebuild();
        endResetModel();
    });
    connect(source, &QAbstractItemModel::dataChanged, this, &GridProxyModel::sourceDataChanged);
    // A paged view takes every insert, removal and move as one reset of its page.
    connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this, [this](const QModelIndex&, int first, int last) {
        if (paged())
            beginResetModel();
        else if (!m_active)
            beginInsertRows({}, first, last);
    });
    connect(source, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        if (paged()) return resetPage();
        sourceRowsInserted(first, last);
    });
    connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int last) {
        if (paged()) return beginResetModel();
        sourceRowsAboutToBeRemoved(first, last);
    });
    connect(source, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        if (paged()) return resetPage();
        sourceRowsRemoved(first, last);
    });
    connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int dest) {
                if (paged())
                    beginResetModel();
                else if (!m_active)
                    beginMoveRows({}, first, last, {}, dest);
            });
    connect(source, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int first, int, const QModelIndex&, int dest) {
                if (paged()) return resetPage();
                // Turns Qt's destination back into the row's final place, the reverse of
                // moveRowTo(): first 2 with destination 6 gives 5.
                sourceRowsMoved(first, dest > first ? dest - 1 : dest);
            });
    // A model that goes first (its owner deleted it before the grid) leaves an empty one behind
    // rather than a dangling pointer.
    connect(source, &QObject::destroyed, this, [this] {
        // By the time destroyed() is emitted the GridModel part of the source is gone, so its
        // columns can't be asked for; the copy in `m_columns` is used. The new model is a child of
        // the proxy and goes with it.
        attach(new GridModel(m_columns, this));
        m_order = {};
        m_position = {};
        m_active = false;
        // The old order is cleared before this call, so a view that reads rows on
        // modelAboutToBeReset finds the empty model and not held rows that no longer exist.
        beginResetModel();
        rebuild();
        endResetModel();
    });
}

const QList<GridColumn>& GridProxyModel::columns() const {
    return m_columns;
}

void GridProxyModel::setView(QList<GridFilter> filters, std::optional<GridSort> sort) {
    beginResetModel();
    m_filters = std::move(filters);
    m_sort = std::move(sort);
    rebuild();
    endResetModel();
}

void GridProxyModel::setPage(int first, int size) {
    beginResetModel();
    // While active, `m_order` covers the whole filtered list and not just the page, so turning a
    // page needs no sorting. A plain list has no order until its first page, and a size of 0 goes
    // through rebuild() because it may make the view inactive again.
    const bool ordered = m_active;
    m_pageFirst = size > 0 ? std::max(0, first) : 0;
    m_pageSize = std::max(0, size);
    // Another page of rows already filtered and sorted is only another window on them.
    if (ordered && paged())
        m_idsValid = false;
    else
        rebuild();
    endResetModel();
}

// Only closes a reset: the caller must have called beginResetModel(), either in the "about to"
// handlers of attach() or just before, as sourceRowChanged() does.
void GridProxyModel::resetPage() {
    rebuild();
    endResetModel();
}

// Works out everything derived from the source, filter, sort and page. It sends no signal, so
// outside the constructor it has to run inside a reset.
void GridProxyModel::rebuild() {
    m_idsValid = false;
    m_columns = m_source->columns();
    const QList<GridColumn>& cols = m_columns;
    m_test.emplace(cols, m_filters);
    m_sortColumn = m_sort && m_sort->direction != SortDirection::none ? columnIndex(cols, m_sort->key) : -1;
    m_active = paged() || m_sortColumn >= 0 || !m_test->isEmpty();
    if (!m_active) {
        m_order = {};
        m_position = {};
        return;
    }
    m_order = filterAndSort(cols, m_source->heldRows(), m_filters, m_sort);
    rebuildPositions();
}

// Inverts `m_order`, with -1 for rows the filter leaves out: five held rows shown as {4, 0, 2}
// give {1, -1, 2, -1, 0}. Sized by the source's present row count, so the held numbers in
// `m_order` must already match it.
void GridProxyModel::rebuildPositions() {
    m_idsValid = false;
    m_position.assign(size_t(m_source->rowCount()), -1);
    for (size_t i = 0; i < m_order.size(); ++i) m_position[size_t(m_order[i])] = int(i);
}

bool GridProxyModel::shownBefore(int a, int b) const {
    if (m_sortColumn >= 0) {
        const QVariantList& ca = m_source->heldRow(a).cells;
        const QVariantList& cb = m_source->heldRow(b).cells;
        static const QVariant none;
        const int c =
            compareCells(m_source->columns()[m_sortColumn].kind, m_sortColumn < ca.size() ? ca[m_sortColumn] : none,
                         m_sortColumn < cb.size() ? cb[m_sortColumn] : none);
        if (c != 0) return m_sort->direction == SortDirection::descending ? c > 0 : c < 0;
    }
    // Breaking ties by held row means two different rows never compare equal, so every row has
    // exactly one place. Descending turns only the cell comparison round: rows 2 and 7 with equal
    // cells keep 2 first in both directions.
    return a < b;
}

// A binary search, so `m_order` must be sorted under shownBefore() and `held` taken out of it
// first. The result counts places without that row.
int GridProxyModel::placeOf(int held) const {
    const auto at =
        std::partition_point(m_order.begin(), m_order.end(), [&](int other) { return shownBefore(other, held); });
    return int(at - m_order.begin());
}

int GridProxyModel::shownCount() const {
    if (!m_active) return m_source->rowCount();
    const int all = int(m_order.size());
    // The last page may be short and a page past the end is empty: with 25 rows and a size of 10,
    // first 20 shows 5 rows and first 30 shows none.
    return paged() ? std::clamp(all - m_pageFirst, 0, m_pageSize) : all;
}

QList<GridRow> GridProxyModel::shownRows() const {
    QList<GridRow> out;
    const int n = shownCount();
    out.reserve(n);
    for (int r = 0; r < n; ++r) out.append(shownRow(r));
    return out;
}

int GridProxyModel::rowOfId(const QString& id) const {
    if (!m_active) return m_source->rowOfId(id);
    if (!m_idsValid) {
        m_ids.clear();
        m_ids.reserve(qsizetype(shownCount()));
        for (int r = 0; r < shownCount(); ++r) m_ids.insert(shownRow(r).id, r);
        m_idsValid = true;
    }
    return m_ids.value(id, -1);
}

void GridProxyModel::sourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                       const QList<int>& roles) {
    if (!m_active) {
        Q_EMIT dataChanged(index(topLeft.row(), topLeft.column()), index(bottomRight.row(), bottomRight.column()),
                           roles);
        return;
    }
    // A check box does not touch the cells the filter and sort read.
    const bool cellsUnchanged =
        !roles.isEmpty() && std::all_of(roles.begin(), roles.end(), [](int r) { return r == Qt::CheckStateRole; });
    // Neighbouring held rows may be shown far apart or not at all, so an active view answers row
    // by row instead of passing the range on.
    for (int held = topLeft.row(); held <= bottomRight.row(); ++held) {
        if (!cellsUnchanged) {
            sourceRowChanged(held);
            continue;
        }
        const int p = shownOf(held);
        if (p >= 0) Q_EMIT dataChanged(index(p, topLeft.column()), index(p, bottomRight.column()), roles);
    }
}

// Compares whether the row was shown (`p`) with whether the filter keeps it now (`keep`). The four
// outcomes are: still hidden, enters, leaves, or stays and perhaps moves.
void GridProxyModel::sourceRowChanged(int held) {
    const bool keep = m_test->isEmpty() || (*m_test)(m_source->heldRow(held));
    const int p = m_position[size_t(held)];
    if (paged()) {
        const int n = int(m_order.size());
        const bool inPlace = keep && p >= 0 && (p == 0 || shownBefore(m_order[size_t(p - 1)], held)) &&
                             (p == n - 1 || shownBefore(held, m_order[size_t(p + 1)]));
        if (!inPlace) {
            beginResetModel();
            resetPage();
        } else if (const int at = shownOf(held); at >= 0) {
            Q_EMIT dataChanged(index(at, 0), index(at, columnCount() - 1));
        }
        return;
    }
    if (p < 0) {
        if (!keep) return;
        const int at = placeOf(held);
        beginInsertRows({}, at, at);
        m_order.insert(m_order.begin() + at, held);
        rebuildPositions();
        endInsertRows();
        return;
    }
    if (!keep) {
        beginRemoveRows({}, p, p);
        m_order.erase(m_order.begin() + p);
        rebuildPositions();
        endRemoveRows();
        return;
    }
    const int n = int(m_order.size());
    // The other rows are still in order among themselves, so comparing with the two neighbours is
    // enough to tell whether this one has to move.
    const bool inPlace = (p == 0 || shownBefore(m_order[size_t(p - 1)], held)) &&
                         (p == n - 1 || shownBefore(held, m_order[size_t(p + 1)]));
    int now = p;
    if (!inPlace) {
        m_order.erase(m_order.begin() + p);
        now = placeOf(held);
        // Put back at its old place, since views must see the old order when beginMoveRows()
        // announces the move. `now` was counted with the row taken out, so a move from 1 to 3 has
        // 4 as Qt's destination.
        m_order.insert(m_order.begin() + p, held);
        if (now != p) {
            beginMoveRows({}, p, p, {}, now > p ? now + 1 : now);
            m_order.erase(m_order.begin() + p);
            m_order.insert(m_order.begin() + now, held);
            rebuildPositions();
            endMoveRows();
        }
    }
    // Sent after a move too, with the new row number: a move only tells views that the row changed
    // place, not that its cells did.
    Q_EMIT dataChanged(index(now, 0), index(now, columnCount() - 1));
}

void GridProxyModel::sourceRowsInserted(int first, int last) {
    m_idsValid = false;
    if (!m_active) {
        // Closes the beginInsertRows() made by the "about to" handler in attach(); the inactive
        // branches for removals and moves pair up in the same way.
        endInsertRows();
        return;
    }
    const int count = last - first + 1;
    // Old rows at or after the insertion moved down in the source: with two rows inserted at 3,
    // held row 5 becomes 7. This must come before any cell is read through `m_order`, or the
    // comparisons would look at the wrong records.
    for (int& held : m_order)
        if (held >= first) held += count;
    rebuildPositions();
    QList<int> kept;
    for (int held = first; held <= last; ++held)
        if (m_test->isEmpty() || (*m_test)(m_source->heldRow(held))) kept.append(held);
    // Nothing new passes the filter, so the shown rows are the same and no signal is due, though
    // their held numbers had to change.
    if (kept.isEmpty()) return;
    if (m_sortColumn < 0) {
        // Held order: the new rows stand together.
        const int at = placeOf(kept.first());
        beginInsertRows({}, at, at + int(kept.size()) - 1);
        m_order.insert(m_order.begin() + at, kept.begin(), kept.end());
        rebuildPositions();
        endInsertRows();
        return;
    }
    // In sort order, each new row's place among the rows shown before; rows that share a place go in
    // as one block, the last block first so that the places of the others still hold.
    std::stable_sort(kept.begin(), kept.end(), [this](int a, int b) { return shownBefore(a, b); });
    QList<int> places;
    places.reserve(kept.size());
    for (int held : kept) places.append(placeOf(held));
    qsizetype end = kept.size();
    while (end > 0) {
        qsizetype begin = end - 1;
        while (begin > 0 && places[begin - 1] == places[end - 1]) --begin;
        // With places {1, 1, 4}, the row for 4 goes in first, then the two for 1 together as rows
        // 1 and 2. Starting from the front would have pushed place 4 down to 6.
        const int at = places[end - 1];
        beginInsertRows({}, at, at + int(end - begin) - 1);
        m_order.insert(m_order.begin() + at, kept.begin() + begin, kept.begin() + end);
        endInsertRows();
        end = begin;
    }
    rebuildPositions();
}

void GridProxyModel::sourceRowsAboutToBeRemoved(int first, int last) {
    if (!m_active) {
        beginRemoveRows({}, first, last);
        return;
    }
    // The model still holds the rows: take the shown ones out now, a run of neighbours at a time.
    std::vector<int> shown;
    for (int held = first; held <= last; ++held)
        if (const int p = m_position[size_t(held)]; p >= 0) shown.push_back(p);
    // Highest place first, so taking out one run doesn't shift those still to come: {7, 6, 3}
    // removes rows 6 to 7, then row 3.
    std::sort(shown.begin(), shown.end(), std::greater<>());
    size_t i = 0;
    while (i < shown.size()) {
        size_t j = i;
        while (j + 1 < shown.size() && shown[j + 1] == shown[j] - 1) ++j;
        const int low = shown[j], high = shown[i];
        beginRemoveRows({}, low, high);
        m_order.erase(m_order.begin() + low, m_order.begin() + high + 1);
        endRemoveRows();
        i = j + 1;
    }
    rebuildPositions();
}

void GridProxyModel::sourceRowsRemoved(int first, int last) {
    m_idsValid = false;
    if (!m_active) {
        endRemoveRows();
        return;
    }
    const int count = last - first + 1;
    // The removed rows have already left `m_order`, so only those behind the gap need a new
    // number: after removing 2 to 3, held row 5 becomes 3.
    for (int& held : m_order)
        if (held > last) held -= count;
    rebuildPositions();
}

void GridProxyModel::sourceRowsMoved(int from, int to) {
    m_idsValid = false;
    if (!m_active) {
        endMoveRows();
        return;
    }
    // Renumber first (every shown row still shows the same record), then put the moved row in place:
    // the rows it passed keep their order among themselves.
    for (int& held : m_order) {
        // Moving held row 1 to 3 turns 1 into 3, 2 into 1 and 3 into 2; rows outside that range
        // keep their numbers.
        if (held == from)
            held = to;
        else if (from < to && held > from && held <= to)
            --held;
        else if (to < from && held >= to && held < from)
            ++held;
    }
    rebuildPositions();
    const int p = m_position[size_t(to)];
    // A hidden row moved: the renumbering was all there was to do.
    if (p < 0) return;
    m_order.erase(m_order.begin() + p);
    // Held order decides unsorted views and ties, so the row may need another place although no
    // cell changed.
    const int now = placeOf(to);
    m_order.insert(m_order.begin() + p, to);
    if (now == p) return;
    beginMoveRows({}, p, p, {}, now > p ? now + 1 : now);
    m_order.erase(m_order.begin() + p);
    m_order.insert(m_order.begin() + now, to);
    rebuildPositions();
    endMoveRows();
}

// Indexes carry only row and column, and the bounds are those of the shown page, so sourceRow() is
// not asked for a place beyond `m_order`.
QModelIndex GridProxyModel::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || column < 0 || row >= shownCount() || column >= columnCount()) return {};
    return createIndex(row, column);
}

int GridProxyModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shownCount();
}

int GridProxyModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_source->columnCount();
}

QModelIndex GridProxyModel::mapToSource(const QModelIndex& proxyIndex) const {
    if (!proxyIndex.isValid() || proxyIndex.model() != this) return {};
    return m_source->index(sourceRow(proxyIndex.row()), proxyIndex.column());
}

QModelIndex GridProxyModel::mapFromSource(const QModelIndex& sourceIndex) const {
    if (!sourceIndex.isValid()) return {};
    const int p = shownOf(sourceIndex.row());
    return p < 0 ? QModelIndex() : index(p, sourceIndex.column());
}

QVariant GridProxyModel::data(const QModelIndex& index, int role) const {
    // Checked against the shown rows first, because sourceRow() reads `m_order` without a bounds
    // check. A column out of range gets an invalid index from the source, and so an empty value.
    if (!index.isValid() || index.row() >= shownCount()) return {};
    return m_source->data(m_source->index(sourceRow(index.row()), index.column()), role);
}

bool GridProxyModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    return index.isValid() && m_source->setData(mapToSource(index), value, role);
}

Qt::ItemFlags GridProxyModel::flags(const QModelIndex& index) const {
    return index.isValid() ? m_source->flags(mapToSource(index)) : Qt::NoItemFlags;
}

QVariant GridProxyModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Columns are the model's, whatever rows are shown (none, under a filter that keeps none).
    return orientation == Qt::Horizontal ? m_source->headerData(section, orientation, role) : QVariant();
}

}  // namespace kemora
