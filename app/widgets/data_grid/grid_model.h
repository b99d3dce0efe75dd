// The table models of every data grid: typed rows under typed columns.
//
// GridModel holds the rows in the order they were given (a whole new list is one reset; a row
// inserted, removed, moved or replaced is that row's signal). GridProxyModel stands between it and
// the view and applies the grid's filter and sort: it keeps row updates as row updates (a changed
// row stays one dataChanged, or a move, insert or remove when it changes place or enters or leaves
// the filter), so a grid with a filter or sort never resets for a single row. data() is O(1) on
// both: a shown row maps to a held row through one vector.
#pragma once

#include "app/platform/grid/grid_snapshot.h"
#include "app/platform/release_off_window.h"
#include "app/platform/rx.h"

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <functional>
#include <optional>
#include <vector>

class QTimer;

namespace kemora {

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The raw value of a cell (DisplayRole gives the column's text).
    static constexpr int RawRole = Qt::UserRole + 1;
    // What the cell shows on the screen (`cellShownText`): the painted text of a painted column.
    static constexpr int ShownTextRole = Qt::UserRole + 2;

    explicit GridModel(QList<GridColumn> columns = {}, QObject* parent = nullptr);

    const QList<GridColumn>& columns() const { return m_columns; }
    void setColumns(QList<GridColumn> columns);

    // Replaces every row in one reset.
    void setRows(QList<GridRow> rows);
    const QList<GridRow>& heldRows() const { return m_rows; }
    const GridRow& heldRow(int row) const { return m_rows[row]; }
    // The held row with that id, or -1.
    int rowOfId(const QString& id) const;

    // Row check boxes, drawn in the first column that is not hidden.
    void setCheckable(bool on);
    bool isCheckable() const { return m_checkable; }
    void setChecked(const QString& id, bool on);
    bool isChecked(const QString& id) const { return m_checked.contains(id); }
    QStringList checkedIds() const;
    int checkColumn() const;

    // Row-level edits, each told as that row's signal.
    void insertRowsAt(int first, QList<GridRow> rows);
    void removeRowsAt(int first, int count);
    void moveRowTo(int from, int to);
    void replaceRow(int row, GridRow value);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Whether the rows of a new list are still being built a slice at a time (the rows held are
    // the ones before it until then).
    bool isBuildingRows() const { return bool(m_step); }

    // Work a view does over a new list's rows before they are shown, when they were built a slice at
    // a time: what the reset would otherwise work out over thousands of rows in one turn (column
    // widths, footer sums). Called once per turn with the rows to come (`fresh` on its first call for
    // them) until it says it is done, or `owner` is gone; the reset that shows them follows.
    using PendingRowsWork = std::function<bool(const QList<GridRow>& rows, bool fresh)>;
    void addPendingRowsWork(QObject* owner, PendingRowsWork work);
    // True only inside the reset that shows rows every pending-rows work has gone through.
    bool showsPreparedRows() const { return m_showingPrepared; }

Q_SIGNALS:
    void checkedChanged();
    // The rows built a slice at a time are in, after the reset that shows them.
    void rowsBuilt();

protected:
    // One slice of a build: the rows once every one is built, else nothing (call again).
    using RowStep = std::function<std::optional<QList<GridRow>>()>;
    // Calls `step` once per turn of the event loop until it gives the rows, which then replace the
    // held ones in one reset. Another build, or stopBuildingRows(), drops it.
    void buildRowsInSteps(RowStep step);
    void stopBuildingRows();

private:
    void invalidateIds() { m_idsValid = false; }
    void buildStep();

    RowStep m_step;
    QTimer* m_stepTimer = nullptr;
    struct PendingWork {
        QPointer<QObject> owner;
        PendingRowsWork work;
        bool done = false;
        bool fresh = true;
    };
    std::vector<PendingWork> m_pendingWork;
    std::optional<QList<GridRow>> m_pending;  // built, going through the pending-rows work
    bool m_showingPrepared = false;

    QList<GridColumn> m_columns;
    QList<GridRow> m_rows;
    bool m_checkable = false;
    QSet<QString> m_checked;
    mutable QHash<QString, int> m_ids;  // id → held row
    mutable bool m_idsValid = false;
};

// The rows of a GridModel as a grid shows them: those its filter keeps, in the order of its sort
// (ties in held order). Without a filter or sort it passes the model through unchanged. A table
// model of its own rather than a QAbstractProxyModel: that base adds header notices of its own on
// row changes, which a flat grid has no use for.
class GridProxyModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridProxyModel(GridModel* source, QObject* parent = nullptr);

    // The model shown (an empty one of the proxy's own once the given model was deleted).
    GridModel* gridModel() const { return m_source; }
    const QList<GridColumn>& columns() const;

    // The filter and sort applied to the held rows (one reset).
    void setView(QList<GridFilter> filters, std::optional<GridSort> sort);
    bool isViewActive() const { return m_active; }

    // Local paging: only `size` rows of the filtered, sorted rows are shown, from `first` on (one
    // reset); a size of 0 shows them all. A changed row that keeps its place stays one row update;
    // a row that enters, leaves or moves, and any insert, removal or move, lays the page out again
    // (one reset), since every later row of the page may change.
    void setPage(int first, int size);
    int pageFirst() const { return m_pageFirst; }
    // The rows the filter keeps, on every page.
    int filteredCount() const { return m_active ? int(m_order.size()) : m_source->rowCount(); }

    // Shown rows: what the grid draws, in order.
    int shownCount() const;
    const GridRow& shownRow(int row) const { return m_source->heldRow(sourceRow(row)); }
    QList<GridRow> shownRows() const;
    // The shown row with that id, or -1.
    int rowOfId(const QString& id) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const;

private:
    bool paged() const { return m_pageSize > 0; }
    int sourceRow(int shown) const { return m_active ? m_order[size_t(shown + m_pageFirst)] : shown; }
    // The shown row of a held row, or -1 (filtered out, or on another page).
    int shownOf(int held) const {
        if (!m_active) return held;
        const int p = m_position[size_t(held)];
        return p < m_pageFirst || p >= m_pageFirst + shownCount() ? -1 : p - m_pageFirst;
    }
    // A paged view laid out again after a change of the held rows.
    void resetPage();
    // Shown before `b` (both held rows): by the sort, ties and unsorted views in held order.
    bool shownBefore(int a, int b) const;
    // Where held row `held` belongs among the shown rows (it is not among them).
    int placeOf(int held) const;
    void attach(GridModel* source);
    void rebuild();
    void rebuildPositions();

    void sourceAboutToReset();
    void sourceReset();
    void sourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    void sourceRowsInserted(int first, int last);
    void sourceRowsAboutToBeRemoved(int first, int last);
    void sourceRowsRemoved(int first, int last);
    void sourceRowsMoved(int from, int to);
    void sourceRowChanged(int held);

    GridModel* m_source = nullptr;
    QList<GridColumn> m_columns;  // the model's, kept for a stand-in if the model goes first
    QList<GridFilter> m_filters;
    std::optional<GridSort> m_sort;
    std::optional<GridRowTest> m_test;
    int m_sortColumn = -1;
    bool m_active = false;  // always on while paged
    int m_pageFirst = 0;
    int m_pageSize = 0;
    std::vector<int> m_order;     // shown row → held row, while active
    std::vector<int> m_position;  // held row → shown row or -1, while active
    mutable QHash<QString, int> m_ids;
    mutable bool m_idsValid = false;
};

// A grid model over one record family: a row per record, built by `buildRow`, loaded in one reset
// when bound and kept in step with the list's row-level notices (inserts, removals, moves and
// replacements touch only those rows). A row that shows its place in the list (a serial number)
// is built by a `NumberedRowBuilder`, given the record's index; an insert, removal or move then
// numbers the list again in one reset, since every later row's number changes.
template <class T>
class RecordTableModel : public GridModel {
public:
    using RowBuilder = std::function<GridRow(const T&)>;
    using NumberedRowBuilder = std::function<GridRow(const T&, qsizetype index)>;

    // From how many records a new list's rows are built in slices, and the time a slice may take.
    static constexpr qsizetype kStepFrom = 2000;
    static constexpr qint64 kSliceNs = 2'000'000;

    RecordTableModel(QList<GridColumn> columns, RowBuilder buildRow, QObject* parent = nullptr)
        : GridModel(std::move(columns), parent),
          m_build([b = std::move(buildRow)](const T& item, qsizetype) { return b(item); }) {}
    RecordTableModel(QList<GridColumn> columns, NumberedRowBuilder buildRow, QObject* parent = nullptr)
        : GridModel(std::move(columns), parent), m_build(std::move(buildRow)), m_numbered(true) {}

    void bind(const RxList<T>& list) {
        if (m_bound) QObject::disconnect(m_bound, nullptr, this, nullptr);
        m_list = &list;
        m_bound = list.notifier();
        reload();
        // While a new list's rows are being built, the rows held are not the list's: a row notice
        // then builds them again from the list as it is.
        connect(m_bound, &RxNotifier::reset, this, [this] { reload(); });
        connect(m_bound, &RxNotifier::inserted, this, [this](qsizetype first, qsizetype count) {
            if (m_numbered || isBuildingRows()) return reload();
            QList<GridRow> rows;
            for (qsizetype i = first; i < first + count; ++i) rows.append(m_build(m_list->at(i), i));
            insertRowsAt(int(first), std::move(rows));
        });
        connect(m_bound, &RxNotifier::removed, this, [this](qsizetype first, qsizetype count) {
            if (m_numbered || isBuildingRows()) return reload();
            removeRowsAt(int(first), int(count));
        });
        connect(m_bound, &RxNotifier::moved, this, [this](qsizetype from, qsizetype to) {
            if (m_numbered || isBuildingRows()) return reload();
            moveRowTo(int(from), int(to));
        });
        connect(m_bound, &RxNotifier::replaced, this, [this](qsizetype i) {
            if (isBuildingRows()) return reload();
            replaceRow(int(i), m_build(m_list->at(i), i));
        });
        // The list may go before this model (a controller removed at sign-out): show nothing then.
        connect(m_bound, &QObject::destroyed, this, [this] {
            m_bound = nullptr;
            m_list = nullptr;
            dropBuild();
            setRows({});
        });
    }

    // A new list of kStepFrom records or more has its rows built a slice of about `sliceNs` per turn
    // of the event loop, and shown in one reset once all are built: a page of thousands ("All")
    // never holds the window for the whole of it. A short list after such a long one goes the same
    // way (its rows built in one slice, the views' work over them, the reset in a turn of its own),
    // so that the answer's turn, the reset and the repaint are each a pause of their own. Other
    // lists are built at once, as before.
    void buildLargeListsInSteps(qint64 sliceNs = kSliceNs) { m_sliceNs = sliceNs; }

private:
    void reload() {
        dropBuild();
        if (m_sliceNs >= 0 && (m_list->size() >= kStepFrom || rowCount() >= kStepFrom)) {
            m_building = m_list->value();  // shared with the list, whatever it is given meanwhile
            m_built.reserve(m_building.size());
            buildRowsInSteps([this]() -> std::optional<QList<GridRow>> {
                QElapsedTimer slice;
                slice.start();
                bool built = false;
                while (m_built.size() < m_building.size()) {
                    const qsizetype i = m_built.size();
                    m_built.append(m_build(m_building.at(i), i));
                    built = true;
                    if ((i & 31) == 31 && slice.nsecsElapsed() >= m_sliceNs) return std::nullopt;
                }
                // The rows go in a turn of their own: the reset and the repaint after it are pause enough.
                if (built) return std::nullopt;
                m_building = {};
                return std::exchange(m_built, {});
            });
            return;
        }
        QList<GridRow> rows;
        rows.reserve(m_list->size());
        for (qsizetype i = 0; i < m_list->size(); ++i) rows.append(m_build(m_list->at(i), i));
        setRows(std::move(rows));
    }
    // A build given up: what it held may be the last of thousands of records or rows.
    void dropBuild() {
        stopBuildingRows();
        if (m_building.size() >= kReleaseOffWindowFrom) releaseOffWindow(std::exchange(m_building, {}));
        if (m_built.size() >= kReleaseOffWindowFrom) releaseOffWindow(std::exchange(m_built, {}));
        m_building = {};
        m_built = {};
    }

    NumberedRowBuilder m_build;
    bool m_numbered = false;
    qint64 m_sliceNs = -1;  // below 0: every list built at once
    const RxList<T>* m_list = nullptr;
    const RxNotifier* m_bound = nullptr;
    QList<T> m_building;     // the list whose rows are being built
    QList<GridRow> m_built;  // its rows built so far
};

// The list path's first step: a model bound to `list` whose rows are `row(columns, record, index)`
// (index from 0, the record's place in the list), owned by `parent`.
template <class T, class Row>
RecordTableModel<T>* recordRows(const QList<GridColumn>& columns, const RxList<T>& list, Row row,
                                QObject* parent = nullptr) {
    auto* rows = new RecordTableModel<T>(
        columns, typename RecordTableModel<T>::NumberedRowBuilder([columns, row](const T& record, qsizetype index) {
            return row(columns, record, index);
        }),
        parent);
    rows->bind(list);
    return rows;
}

}  // namespace kemora
