/*
 * Supplies the cost category side of a paged list: its columns, the source of its pages and the
 * way records become grid rows. The base class drives it, calling fetch, then applyDocs to store
 * the answer, then rows to rebuild the grid from what was stored. replaceRecord changes a stored
 * record without another request.
 */
#include "app/modules/cost_categories/controllers/cost_categories_controller.h"

#include "app/data/api/services/cost_centre_services.h"

#include <QJsonArray>

namespace kemora {

// "action" must stay last: costCentreColumns reuses this list and inserts its own column just
// before the final one.
QList<GridColumn> costCategoryColumns() {
    GridColumn id;
    id.key = QStringLiteral("id");
    id.title = QStringLiteral("ID");
    id.hidden = true;
    id.frozen = GridFrozen::start;
    id.width = id.minWidth = {0, false};
    GridColumn sn;
    sn.key = QStringLiteral("sn");
    sn.title = QStringLiteral("S/n");
    sn.kind = GridColumnKind::number;
    sn.format = QStringLiteral("#,###");
    sn.frozen = GridFrozen::start;
    sn.width = sn.minWidth = {10, true};
    sn.alignment = sn.titleAlignment = Qt::AlignCenter;
    GridColumn name;
    name.key = QStringLiteral("name");
    name.title = QStringLiteral("Name");
    name.frozen = GridFrozen::start;
    name.width = name.minWidth = {250, false};
    GridColumn description;
    description.key = QStringLiteral("description");
    description.title = QStringLiteral("Description");
    description.width = {200, false};
    GridColumn action;
    action.key = QStringLiteral("action");
    action.title = QStringLiteral("•••");
    action.width = {110, false};
    action.minWidth = {100, false};
    action.alignment = action.titleAlignment = Qt::AlignCenter;
    action.enableSorting = false;
    return {id, sn, name, description, action};
}

QCoro::Task<std::optional<PaginationModel>> CostCategoriesController::fetch(QueryParams query) {
    co_return co_await CostCentreServices::getCostCategories(std::move(query));
}

// Replaces the stored list with the new page rather than adding to it.
void CostCategoriesController::applyDocs(const QJsonArray& docs) {
    QList<CostCategoryModel> list;
    for (const QJsonValue& d : docs) list.append(CostCategoryModel::fromJson(d.toObject()));
    costCategories.assign(list);
}

QList<GridRow> CostCategoriesController::rows() const {
    QList<GridRow> out;
    for (qsizetype i = 0; i < costCategories.size(); ++i) {
        const CostCategoryModel& c = costCategories.at(i);
        const QString id = c.id.value_or(QString());
        out.append(makeRow(grid.tableColumns, id,
                           {{QStringLiteral("id"), id},
                            {QStringLiteral("sn"), int(i + 1)},
                            {QStringLiteral("name"), c.name.value_or(QString())},
                            {QStringLiteral("description"), c.description.value_or(QString())},
                            {QStringLiteral("action"), QString()}}));
    }
    return out;
}

// Matches by id, so a saved record without one, or one not on this page, changes nothing in the
// list. The grid rows are separate copies and are therefore rebuilt afterwards.
void CostCategoriesController::replaceRecord(const CostCategoryModel& saved) {
    for (qsizetype i = 0; i < costCategories.size(); ++i)
        if (saved.id && costCategories.at(i).id == saved.id) costCategories.replace(i, saved);
    grid.tableRows.assign(rows());
}

}  // namespace kemora
