#include "app/widgets/data_grid/grid_model.h"

namespace kemora {

GridModel::GridModel(QList<GridColumn> columns, QObject* parent) : QAbstractTableModel(parent), m_columns(std::move(columns)) {}

void GridModel::setColumns(QList<GridColumn> columns) {
    beginResetModel();
    m_columns = std::move(columns);
    rebuildView();
    endResetModel();
}

void GridModel::setRows(QList<GridRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    rebuildView();
    endResetModel();
}

void GridModel::setView(QList<GridFilter> filters, std::optional<GridSort> sort) {
    beginResetModel();
    m_filters = std::move(filters);
    m_sort = std::move(sort);
    rebuildView();
    endResetModel();
}

void GridModel::resetView() {
    beginResetModel();
    rebuildView();
    endResetModel();
}

void GridModel::rebuildView() {
    invalidateIds();
    const bool sorted = m_sort && m_sort->direction != SortDirection::none;
    m_viewActive = sorted || !GridRowTest(m_columns, m_filters).isEmpty();
    m_order = m_viewActive ? filterAndSort(m_columns, m_rows, m_filters, m_sort) : std::vector<int>{};
}

QList<GridRow> GridModel::shownRows() const {
    QList<GridRow> out;
    const int n = shownCount();
    out.reserve(n);
    for (int r = 0; r < n; ++r) out.append(shownRow(r));
    return out;
}

int GridModel::rowOfId(const QString& id) const {
    if (!m_idsValid) {
        m_ids.clear();
        const int n = shownCount();
        m_ids.reserve(n);
        for (int r = 0; r < n; ++r) m_ids.insert(shownRow(r).id, r);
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

QStringList GridModel::checkedIds() const {
    QStringList out;
    for (const GridRow& r : m_rows)
        if (m_checked.contains(r.id)) out.append(r.id);
    return out;
}

int GridModel::checkColumn() const {
    if (!m_checkable) return -1;
    for (int i = 0; i < m_columns.size(); ++i)
        if (!m_columns[i].hidden) return i;
    return -1;
}

void GridModel::insertRowsAt(int first, QList<GridRow> rows) {
    if (rows.isEmpty()) return;
    if (m_viewActive) {
        for (qsizetype i = 0; i < rows.size(); ++i) m_rows.insert(first + i, rows[i]);
        resetView();
        return;
    }
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    for (qsizetype i = 0; i < rows.size(); ++i) m_rows.insert(first + i, std::move(rows[i]));
    invalidateIds();
    endInsertRows();
}

void GridModel::removeRowsAt(int first, int count) {
    if (count <= 0) return;
    if (m_viewActive) {
        m_rows.remove(first, count);
        resetView();
        return;
    }
    beginRemoveRows({}, first, first + count - 1);
    m_rows.remove(first, count);
    invalidateIds();
    endRemoveRows();
}

void GridModel::moveRowTo(int from, int to) {
    if (from == to) return;
    if (m_viewActive) {
        m_rows.move(from, to);
        resetView();
        return;
    }
    // Qt names the row before which the moved row lands, counted before the move.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    m_rows.move(from, to);
    invalidateIds();
    endMoveRows();
}

void GridModel::replaceRow(int row, GridRow value) {
    if (m_viewActive) {
        m_rows[row] = std::move(value);
        resetView();
        return;
    }
    const bool sameId = m_rows[row].id == value.id;
    m_rows[row] = std::move(value);
    if (!sameId) invalidateIds();
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownCount(); }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= shownCount() || index.column() >= m_columns.size()) return {};
    const GridRow& row = shownRow(index.row());
    const GridColumn& col = m_columns[index.column()];
    const QVariant& value = index.column() < row.cells.size() ? row.cells[index.column()] : QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return cellDisplayText(col, value, row);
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
    setChecked(shownRow(index.row()).id, value.toInt() == Qt::Checked);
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

}  // namespace kemora
