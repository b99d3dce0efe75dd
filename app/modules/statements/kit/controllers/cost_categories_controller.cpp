/*
 * Supplies the cost category side of the shared server-paged list: its columns, the fetch of one
 * page and the grid rows. The base class sets the columns on init, awaits fetch() and runs the
 * returned function only when the answer is still wanted, which is when costCategories changes.
 * Rows are then built from that list, and a saved record can be swapped in without another
 * request.
 */
#include "app/modules/statements/kit/controllers/cost_categories_controller.h"

#include "app/data/api/services/cost_centre_services.h"
#include "app/data/api/services/page_in_background.h"

#include <QJsonArray>
#include <QPointer>

namespace kemora {

// The keys must match those rowOf fills. A width's flag tells a percentage from a fixed size: the
// serial number takes 10 percent, the name a fixed 250.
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
    action.columnMenu = false;  // no menu, filter field or dragging for the row menu's column
    return {id, sn, name, description, action};
}

// Does not touch costCategories itself: an answer overtaken by a newer request is dropped by the
// base, and its records must not reach the list.
QCoro::Task<std::optional<CostMasterList::Loaded>> CostCategoriesController::fetch(QueryParams query) {
    QPointer<CostCategoriesController> self(this);
    std::optional<RecordPage<CostCategoryModel>> page =
        co_await CostCentreServices::getCostCategories(std::move(query));
    if (!page) co_return std::nullopt;
    // The records are moved into the function, so they outlive the page they came in; the QPointer
    // covers a controller deleted before it runs.
    co_return Loaded{std::move(page->fields), [self, docs = std::move(page->page.docs)] {
                         if (self) self->costCategories.assign(docs);
                     }};
}

GridRow CostCategoriesController::rowOf(const CostCategoryModel& c, int position) const {
    const QString id = c.id.value_or(QString());
    return makeRow(grid.tableColumns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), position},
                    {QStringLiteral("name"), c.name.value_or(QString())},
                    {QStringLiteral("description"), c.description.value_or(QString())},
                    {QStringLiteral("action"), QString()}});
}

QList<GridRow> CostCategoriesController::rows() const {
    QList<GridRow> out;
    // Numbering follows the place in the loaded page, so the first row of each page is 1.
    for (qsizetype i = 0; i < costCategories.size(); ++i) out.append(rowOf(costCategories.at(i), int(i) + 1));
    return out;
}

// The check on saved.id is needed because two empty optionals compare equal: without it, a saved
// record with no id would overwrite every listed record that has none. A record not on this page
// changes nothing and is not added.
void CostCategoriesController::replaceRecord(const CostCategoryModel& saved) {
    for (qsizetype i = 0; i < costCategories.size(); ++i)
        if (saved.id && costCategories.at(i).id == saved.id) costCategories.replace(i, saved);
}

}  // namespace kemora
