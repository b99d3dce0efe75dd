/*
 * Describes the bills-of-materials list to the shared recordListView: which records it shows, how
 * one becomes a row or a card, and what the page's buttons do. Row and card actions carry a
 * record's id and look the record up when they run, so they work on the list as it is at that
 * moment. The form and the details page are opened as routes, and the form gets a callback that
 * reloads the list.
 */
#include "app/modules/manufacturing/kit/views/bom_view.h"

#include "app/modules/manufacturing/kit/controllers/bom_controller.h"
#include "app/modules/manufacturing/kit/views/record_list_view.h"
#include "app/modules/manufacturing/kit/widgets/manufacturing_list.h"

#include <QPointer>

namespace kemora::manufacturing_kit {

namespace {

ListPage bomPage(BomController* controller) {
    // The page's callbacks can outlive the controller, so they hold a guarded pointer; refresh and
    // export then do nothing.
    QPointer<BomController> c(controller);
    return {.title = QStringLiteral("Bill Of Materials"),
            .newTitle = QStringLiteral("New BOM"),
            .objectName = QStringLiteral("Bom"),
            .refresh =
                [c] {
                    if (c) fire(c->getData());
                },
            .onNew = [c] { openBomForm(c, QString()); },
            .exportPdf =
                [c] {
                    if (c) exportListPdf(QStringLiteral("Bill Of Materials"), c->exportSnapshot());
                },
            .exportExcel =
                [c] {
                    if (c) exportListExcel(QStringLiteral("Bill Of Materials"), c->exportSnapshot());
                },
            .openRow = [c](const QString& id) { openBomDetails(c, id); },
            .rowMenu = [c](const QString& id) -> QList<RowAction> {
                // The id is captured by value because the reference given to rowMenu need not last
                // until an entry is chosen.
                return {{QStringLiteral("View"), [c, id] { openBomDetails(c, id); }},
                        {QStringLiteral("Edit"), [c, id] { openBomForm(c, id); }}};
            }};
}

// The card shows the narration and amount, which the grid has no columns for. Its buttons keep the
// id, not `b`, since a reload may replace the record while the card is still there. A bill without
// a product shows an empty value.
QWidget* bomCard(BomController* controller, const BillOfMaterialModel& b) {
    QPointer<BomController> c(controller);
    const QString id = b.id.value_or(QString());
    return recordCard({{QStringLiteral("Name: "), b.name.value_or(QString())},
                       {QStringLiteral("Id No: "), b.uId.value_or(QString())},
                       {QStringLiteral("Product: "), b.outProduct ? b.outProduct->name.value_or(QString()) : QString()},
                       {QStringLiteral("Quantity: "), twoPlaces(b.outQty)},
                       {QStringLiteral("Narration: "), b.narration.value_or(QString())},
                       {QStringLiteral("Amount: "), twoPlaces(b.totalCost)}},
                      {{QStringLiteral("View"), [c, id] { openBomDetails(c, id); }},
                       {QStringLiteral("Edit"), [c, id] { openBomForm(c, id); }}},
                      QStringLiteral("bomCard"));
}

}  // namespace

// An empty id means a new bill and skips the lookup. An id that is not in the loaded list passes
// no record, though the id itself still goes to openRecordForm.
void openBomForm(BomController* controller, const QString& id) {
    QPointer<BomController> c(controller);
    const RouteCallback reload = [c] {
        if (c) fire(c->getData());
    };
    openRecordForm(QStringLiteral("/add-bom"), id, id.isEmpty() || !c ? nullptr : c->bom(id), reload);
}

void openBomDetails(BomController* controller, const QString& id) {
    const BillOfMaterialModel* record = controller ? controller->bom(id) : nullptr;
    // The record is copied into the route's arguments, so the details page does not depend on the
    // list, which a reload may replace. An id that is not found opens nothing.
    if (record) pushRoute(QStringLiteral("/bom-details"), {QVariant::fromValue(*record)});
}

// Everything particular to bills goes in here as member and function pointers; bomRow, also used
// by the export, keeps grid and exported rows alike.
QWidget* bomView(BomController* controller) {
    return recordListView<BomController, BillOfMaterialModel>(controller, {.records = &BomController::boms,
                                                                           .row = &bomRow,
                                                                           .page = &bomPage,
                                                                           .card = &bomCard,
                                                                           .objectName = QStringLiteral("BomView"),
                                                                           .cardsName = QStringLiteral("bomCards"),
                                                                           .pagerName = QStringLiteral("bomPager")});
}

}  // namespace kemora::manufacturing_kit
