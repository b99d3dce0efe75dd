// The table model of every data grid: typed rows under typed columns, loaded in one reset.
//
// The model holds rows and the order it shows them in. A grid that filters and sorts its own rows
// (all rows at once) sets a view; a paged grid loads exactly the page it shows. data() is O(1):
// a shown row maps to a held row through one vector. Rows are found by id through a hash built at
// the first look-up after a change.
#pragma once

#include "app/platform/grid/grid_snapshot.h"
#include "app/platform/rx.h"

#include <QAbstractTableModel>
#include <QSet>
#include <vector>

namespace kemora {

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The raw value of a cell (DisplayRole gives the column's text).
    static constexpr int RawRole = Qt::UserRole + 1;

    explicit GridModel(QList<GridColumn> columns = {}, QObject* parent = nullptr);

    const QList<GridColumn>& columns() const { return m_columns; }
    void setColumns(QList<GridColumn> columns);

    // Replaces every row in one reset; the view (filter and sort) is applied again.
    void setRows(QList<GridRow> rows);
    const QList<GridRow>& heldRows() const { return m_rows; }

    // The filter and sort this model applies to its held rows (all-rows grids).
    void setView(QList<GridFilter> filters, std::optional<GridSort> sort);

    // Shown rows: what the grid draws, in order.
    int shownCount() const { return int(m_order.empty() && !m_viewActive ? m_rows.size() : qsizetype(m_order.size())); }
    const GridRow& shownRow(int row) const { return m_rows[sourceRow(row)]; }
    QList<GridRow> shownRows() const;
    // The shown row with that id, or -1.
    int rowOfId(const QString& id) const;

    // Row check boxes, drawn in the first column that is not hidden.
    void setCheckable(bool on);
    bool isCheckable() const { return m_checkable; }
    void setChecked(const QString& id, bool on);
    bool isChecked(const QString& id) const { return m_checked.contains(id); }
    QStringList checkedIds() const;
    int checkColumn() const;

    // Row-level edits (the grid shows held rows in held order, or the view is applied again).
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

Q_SIGNALS:
    void checkedChanged();

private:
    int sourceRow(int shown) const { return m_viewActive ? m_order[size_t(shown)] : shown; }
    void rebuildView();
    void resetView();  // the edited rows through the view again, in one reset
    void invalidateIds() { m_idsValid = false; }

    QList<GridColumn> m_columns;
    QList<GridRow> m_rows;
    std::vector<int> m_order;  // used while a view is active
    bool m_viewActive = false;
    QList<GridFilter> m_filters;
    std::optional<GridSort> m_sort;
    bool m_checkable = false;
    QSet<QString> m_checked;
    mutable QHash<QString, int> m_ids;  // id → shown row
    mutable bool m_idsValid = false;
};

// A grid model over one record family: a row per record, built by `buildRow`, loaded in one reset
// when bound and kept in step with the list's row-level notices (inserts, removals, moves and
// replacements touch only those rows).
template <class T>
class RecordTableModel : public GridModel {
public:
    using RowBuilder = std::function<GridRow(const T&)>;

    RecordTableModel(QList<GridColumn> columns, RowBuilder buildRow, QObject* parent = nullptr)
        : GridModel(std::move(columns), parent), m_build(std::move(buildRow)) {}

    void bind(const RxList<T>& list) {
        if (m_bound) QObject::disconnect(m_bound, nullptr, this, nullptr);
        m_list = &list;
        m_bound = list.notifier();
        reload();
        connect(m_bound, &RxNotifier::reset, this, [this] { reload(); });
        connect(m_bound, &RxNotifier::inserted, this, [this](qsizetype first, qsizetype count) {
            QList<GridRow> rows;
            for (qsizetype i = first; i < first + count; ++i) rows.append(m_build(m_list->at(i)));
            insertRowsAt(int(first), std::move(rows));
        });
        connect(m_bound, &RxNotifier::removed, this, [this](qsizetype first, qsizetype count) { removeRowsAt(int(first), int(count)); });
        connect(m_bound, &RxNotifier::moved, this, [this](qsizetype from, qsizetype to) { moveRowTo(int(from), int(to)); });
        connect(m_bound, &RxNotifier::replaced, this, [this](qsizetype i) { replaceRow(int(i), m_build(m_list->at(i))); });
    }

private:
    void reload() {
        QList<GridRow> rows;
        rows.reserve(m_list->size());
        for (const T& item : *m_list) rows.append(m_build(item));
        setRows(std::move(rows));
    }

    RowBuilder m_build;
    const RxList<T>* m_list = nullptr;
    const RxNotifier* m_bound = nullptr;
};

}  // namespace kemora
