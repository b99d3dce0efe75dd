/*
 * Sets up the shared cost list for cost centres by passing it texts, actions and a grid model. New
 * and edit both start openForm, which waits for the pushed form, puts an edited record back into
 * the controller and then reloads if asked. The model is bound to costCentres, the same list that
 * replaceRecord changes. The callbacks that use the controller hold it weakly, since they can run
 * after it is gone.
 */
#include "app/modules/statements/cost_centre_list/views/cost_centre_list_view.h"

#include "app/modules/statements/cost_centre_list/controllers/cost_centre_list_controller.h"
#include "app/modules/statements/kit/views/cost_master_views.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/data_grid/grid_model.h"

#include <QJsonObject>

namespace kemora::cost_centre_list {

namespace {

// Owns copies of its arguments, because it resumes only after the form has closed. With an empty
// id no record is looked up and the form is opened with edit false.
QCoro::Task<> openForm(QPointer<CostCentreListController> c, QString id, bool reloadAfter) {
    Navigator* nav = Navigator::instance();
    if (!nav || !c) co_return;
    QVariant record;
    for (const CostCentreModel& m : c->costCentres.value())
        if (!id.isEmpty() && m.id.value_or(QString()) == id) record = m.toJson();
    const bool edit = record.isValid();
    const NavResult result = co_await nav->pushNamed(QStringLiteral("/add-cost-centre"),
                                                     QVariantList{QStringLiteral("/add-cost-centre"), edit, record});
    if (!c) co_return;
    // Applied before any reload, so the list shows the saved values without waiting for the
    // server.
    if (edit && result && result->isValid()) c->replaceRecord(CostCentreModel::fromJson(result->toJsonObject()));
    if (!reloadAfter) co_return;
    // An edit asks for the current page and limit again, which keeps the user on the page of that
    // record. A new centre goes through getCostCentre instead.
    if (edit)
        c->getData(c->pageNo(), c->limit());
    else
        co_await c->getCostCentre();
}

}  // namespace

QWidget* costCentreListView() {
    QPointer<CostCentreListController> c(Registry::instance().find<CostCentreListController>());
    return statements_kit::costListView(
        c, {.title = QStringLiteral("Cost Centre"),
            .newLabel = QStringLiteral("New Cost Centre"),
            .onNew = [c] { fire(openForm(c, {}, true)); },
            .onEdit = [c](const QString& id, bool reload) { fire(openForm(c, id, reload)); },
            .onCategories =
                [] {
                    if (Navigator* nav = Navigator::instance())
                        fire(nav->pushNamed(QStringLiteral("/cost-categories")));
                },
            .cardLines =
                [c](const QString& id) {
                    QList<QPair<QString, QString>> out;
                    if (!c) return out;
                    for (const CostCentreModel& m : c->costCentres.value()) {
                        if (m.id.value_or(QString()) != id) continue;
                        // The category line is added even when there is no category, with an empty
                        // value; the description line appears only when it has text.
                        out.append({QStringLiteral("Category:"),
                                    m.parentCategory ? m.parentCategory->name.value_or(QString()) : QString()});
                        if (!m.description.value_or(QString()).isEmpty())
                            out.append({QStringLiteral("Description:"), *m.description});
                    }
                    return out;
                },
            .rows = [c](QObject* parent) -> GridModel* {
                // The row index starts at 0 while rowOf counts from 1, hence the added one.
                auto* rows = new RecordTableModel<CostCentreModel>(
                    c->grid.tableColumns,
                    [c](const CostCentreModel& r, qsizetype i) { return c ? c->rowOf(r, int(i) + 1) : GridRow(); },
                    parent);
                rows->bind(c->costCentres);
                return rows;
            }});
}

}  // namespace kemora::cost_centre_list
