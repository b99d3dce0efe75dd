/*
 * Supplies the cost centre list with its columns, pages and grid rows. fetch returns the page's
 * fields together with a closure that stores the records, so costCentres changes only when the
 * caller runs it. rowOf makes the cells of a single record and rows applies it to the held page,
 * while replaceRecord swaps in a saved record without a new request.
 */
#include "app/modules/statements/cost_centre_list/controllers/cost_centre_list_controller.h"

#include "app/data/api/services/cost_centre_services.h"
#include "app/data/api/services/page_in_background.h"
#include "app/modules/statements/kit/controllers/cost_categories_controller.h"

#include <QJsonArray>
#include <QPointer>

namespace kemora {

QList<GridColumn> costCentreColumns() {
    QList<GridColumn> out = costCategoryColumns();
    GridColumn category;
    category.key = QStringLiteral("category");
    category.title = QStringLiteral("Category");
    category.width = {200, false};
    // Inserted before the last column, which so stays last: with five columns the new one gets
    // index 4. The list must not be empty.
    out.insert(out.size() - 1, category);
    return out;
}

QCoro::Task<std::optional<CostMasterList::Loaded>> CostCentreListController::fetch(QueryParams query) {
    QPointer<CostCentreListController> self(this);
    std::optional<RecordPage<CostCentreModel>> page = co_await CostCentreServices::getCostCenters(std::move(query));
    // A failed request yields nothing, so there is no closure to run and the held records stay.
    if (!page) co_return std::nullopt;
    co_return Loaded{std::move(page->fields), [self, docs = std::move(page->page.docs)] {
                         if (self) self->costCentres.assign(docs);
                     }};
}

GridRow CostCentreListController::rowOf(const CostCentreModel& c, int position) const {
    const QString id = c.id.value_or(QString());
    const QString category =
        c.parentCategory && c.parentCategory->name ? *c.parentCategory->name : QStringLiteral("N/A");
    return makeRow(grid.tableColumns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), position},
                    {QStringLiteral("name"), c.name.value_or(QString())},
                    {QStringLiteral("description"), c.description.value_or(QString())},
                    {QStringLiteral("category"), category},
                    {QStringLiteral("action"), QString()}});
}

QList<GridRow> CostCentreListController::rows() const {
    QList<GridRow> out;
    for (qsizetype i = 0; i < costCentres.size(); ++i) out.append(rowOf(costCentres.at(i), int(i) + 1));
    return out;
}

// A saved record without an id changes nothing; without that test it would match each held record
// that also lacks one.
void CostCentreListController::replaceRecord(const CostCentreModel& saved) {
    for (qsizetype i = 0; i < costCentres.size(); ++i)
        if (saved.id && costCentres.at(i).id == saved.id) costCentres.replace(i, saved);
}

}  // namespace kemora
