/*
 * Supplies the cost centre side of the same paged list, with the parent category as an extra
 * column. The base class calls fetch, applyDocs and rows in that order, so the rows are built from
 * the page just stored.
 */
#include "app/modules/cost_centre_list/controllers/cost_centre_list_controller.h"

#include "app/data/api/services/cost_centre_services.h"
#include "app/modules/cost_categories/controllers/cost_categories_controller.h"

#include <QJsonArray>

namespace kemora {

QList<GridColumn> costCentreColumns() {
    QList<GridColumn> out = costCategoryColumns();
    GridColumn category;
    category.key = QStringLiteral("category");
    category.title = QStringLiteral("Category");
    category.width = {200, false};
    // Five columns come in, so this inserts at index 4: category lands between description and
    // action.
    out.insert(out.size() - 1, category);
    return out;
}

QCoro::Task<std::optional<PaginationModel>> CostCentreListController::fetch(QueryParams query) {
    co_return co_await CostCentreServices::getCostCenters(std::move(query));
}

void CostCentreListController::applyDocs(const QJsonArray& docs) {
    QList<CostCentreModel> list;
    for (const QJsonValue& d : docs) list.append(CostCentreModel::fromJson(d.toObject()));
    costCentres.assign(list);
}

QList<GridRow> CostCentreListController::rows() const {
    QList<GridRow> out;
    for (qsizetype i = 0; i < costCentres.size(); ++i) {
        const CostCentreModel& c = costCentres.at(i);
        const QString id = c.id.value_or(QString());
        // Both the parent and its name may be absent, so both are tested before reading; either
        // gap shows "N/A".
        const QString category = c.parentCategory && c.parentCategory->name ? *c.parentCategory->name : QStringLiteral("N/A");
        out.append(makeRow(grid.tableColumns, id,
                           {{QStringLiteral("id"), id},
                            {QStringLiteral("sn"), int(i + 1)},
                            {QStringLiteral("name"), c.name.value_or(QString())},
                            {QStringLiteral("description"), c.description.value_or(QString())},
                            {QStringLiteral("category"), category},
                            {QStringLiteral("action"), QString()}}));
    }
    return out;
}

// Swaps in the saved record where the ids match, then rebuilds the rows, so the grid shows the
// change without a request. Without an id nothing is replaced.
void CostCentreListController::replaceRecord(const CostCentreModel& saved) {
    for (qsizetype i = 0; i < costCentres.size(); ++i)
        if (saved.id && costCentres.at(i).id == saved.id) costCentres.replace(i, saved);
    grid.tableRows.assign(rows());
}

}  // namespace kemora
