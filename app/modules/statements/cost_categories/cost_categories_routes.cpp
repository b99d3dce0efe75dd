// The cost categories: a page above the shell, its controller bound with the route. "New" and a
// row's "Edit" open the form; what it saves replaces the list's record, and the list reloads.
#include "app/modules/statements/cost_categories/bindings/cost_categories_binding.h"
#include "app/modules/statements/kit/controllers/cost_categories_controller.h"
#include "app/modules/statements/kit/views/cost_master_views.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/data_grid/grid_model.h"

#include <QJsonObject>

namespace kemora::cost_categories {

namespace {

// An empty id asks for a new record; an id found in the list sends that record along as JSON. The
// parameters are taken by value because the coroutine is suspended while the form is open and must
// own what it uses afterwards.
QCoro::Task<> openForm(QPointer<CostCategoriesController> c, QString id, bool reloadAfter) {
    Navigator* nav = Navigator::instance();
    if (!nav || !c) co_return;
    QVariant record;
    for (const CostCategoryModel& m : c->costCategories.value())
        if (!id.isEmpty() && m.id.value_or(QString()) == id) record = m.toJson();
    // The record stays invalid unless the loop found a match, so its validity doubles as the edit
    // flag passed to the form.
    const bool edit = record.isValid();
    const NavResult result = co_await nav->pushNamed(QStringLiteral("/add-cost-category"),
                                                     QVariantList{QStringLiteral("/add-cost-category"), edit, record});
    // The controller may have been destroyed while the form was open, so the weak pointer is
    // tested again after the wait.
    if (!c) co_return;
    // Only an edit has a row to replace. A new category has none yet and reaches the list through
    // the reload.
    if (edit && result && result->isValid()) c->replaceRecord(CostCategoryModel::fromJson(result->toJsonObject()));
    if (reloadAfter) co_await c->getCostCentre();
}

}  // namespace

void registerRoutes(ScreenRoutes& routes) {
    // The binding has to run before the page is built, because the page's first step is to find
    // the controller it registers.
    routes.addPage(QStringLiteral("/cost-categories"),
                   {.bind = &CostCategoriesBinding::dependencies,
                    .page = [] {
                        QPointer<CostCategoriesController> c(Registry::instance().find<CostCategoriesController>());
                        return statements_kit::costListView(c, {.title = QStringLiteral("Cost Categories"),
                                                .newLabel = QStringLiteral("New Category"),
                                                .onNew = [c] { fire(openForm(c, {}, true)); },
                                                .onEdit = [c](const QString& id, bool reload) { fire(openForm(c, id, reload)); },
                                                .cardLines = [c](const QString& id) {
                                                    // Gives no lines when the controller is gone or the
                                                    // description is missing or empty, so a card never
                                                    // shows a bare label.
                                                    QList<QPair<QString, QString>> out;
                                                    if (!c) return out;
                                                    for (const CostCategoryModel& m : c->costCategories.value())
                                                        if (m.id.value_or(QString()) == id && !m.description.value_or(QString()).isEmpty())
                                                            out.append({QStringLiteral("Description:"), *m.description});
                                                    return out;
                                                },
                                .rows = [c](QObject* parent) -> GridModel* {
                                    // The model counts rows from 0 and rowOf expects positions
                                    // from 1, so index 0 is shown as number 1.
                                    auto* rows = new RecordTableModel<CostCategoryModel>(
                                        c->grid.tableColumns, [c](const CostCategoryModel& r, qsizetype i) { return c ? c->rowOf(r, int(i) + 1) : GridRow(); }, parent);
                                    rows->bind(c->costCategories);
                                    return rows;
                                }});
                    }});
}

}  // namespace kemora::cost_categories
