/*
 * Describes the production vouchers list to the shared recordListView and builds its controller
 * with the deletion hooks in place. Grid rows and cards offer the same View, Edit and Delete, made
 * in one function, and each action finds its voucher by id when it runs. Delete only starts the
 * controller's question; the controller itself deletes and reloads. The form reloads the list
 * through a callback handed along with its route.
 */
#include "app/modules/manufacturing/kit/views/production_vouchers_view.h"

#include "app/modules/manufacturing/kit/controllers/production_vouchers_controller.h"
#include "app/modules/manufacturing/kit/views/record_list_view.h"
#include "app/modules/manufacturing/kit/widgets/manufacturing_list.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/confirmation_helper.h"

#include <QPointer>

namespace kemora::manufacturing_kit {

namespace {

// Callers pass a guarded pointer that turns null once the controller is gone, hence the check on
// `c`. The voucher is copied into the route's arguments and so outlasts a reload of the list.
void openDetails(ProductionVouchersController* c, const QString& id) {
    const ProductionVoucherModel* v = c ? c->voucher(id) : nullptr;
    if (v) pushRoute(QStringLiteral("/production-vouchers-details"), {QVariant::fromValue(*v)});
}

// Shared by the row menu and the cards, so an action added here appears in both. Each callback
// owns a copy of the id and a guarded pointer, because it runs after this function has returned.
QList<RowAction> actions(ProductionVouchersController* controller, const QString& id) {
    QPointer<ProductionVouchersController> c(controller);
    return {{QStringLiteral("View"), [c, id] { openDetails(c, id); }},
            {QStringLiteral("Edit"), [c, id] { openVoucherForm(c, id); }},
            {QStringLiteral("Delete"), [c, id] {
                 // This asks first; calling deleteVoucher here would delete without a question.
                 if (c) c->deleteVoucherHandler(id);
             }}};
}

// Refresh and the two exports do nothing once the controller is gone. The exports take
// exportSnapshot at the click, so they follow the grid's filters at that time.
ListPage voucherPage(ProductionVouchersController* controller) {
    QPointer<ProductionVouchersController> c(controller);
    return {.title = QStringLiteral("Production Vouchers"),
            .newTitle = QStringLiteral("New Voucher"),
            .objectName = QStringLiteral("ProductionVouchers"),
            .refresh =
                [c] {
                    if (c) fire(c->getData());
                },
            .onNew = [c] { openVoucherForm(c, QString()); },
            .exportPdf =
                [c] {
                    if (c) exportListPdf(QStringLiteral("Production Vouchers"), c->exportSnapshot());
                },
            .exportExcel =
                [c] {
                    if (c) exportListExcel(QStringLiteral("Production Vouchers"), c->exportSnapshot());
                },
            .openRow = [c](const QString& id) { openDetails(c, id); },
            .rowMenu = [c](const QString& id) { return actions(c, id); }};
}

// The start date is turned into local time before its day is printed: 22:30 UTC on the 1st shows
// as the 2nd in a zone three hours ahead. The " Start Date: " label is passed a second time as the
// last argument, leading space included, so change both together.
QWidget* voucherCard(ProductionVouchersController* c, const ProductionVoucherModel& v) {
    return recordCard({{QStringLiteral("Voucher No: "), v.voucherNo.value_or(QString())},
                       {QStringLiteral(" Start Date: "),
                        v.startDate ? v.startDate->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString()},
                       {QStringLiteral("Narration: "), v.narration.value_or(QString())},
                       {QStringLiteral("Quantity: "), twoPlaces(v.totalQuantityProduced)},
                       {QStringLiteral("Add.Expenses: "), twoPlaces(v.addExpenses)},
                       {QStringLiteral("Amount: "), twoPlaces(v.totalCost)}},
                      actions(c, v.id.value_or(QString())), QStringLiteral("voucherCard"),
                      QStringLiteral(" Start Date: "));
}

}  // namespace

// An empty id opens the form for a new voucher without a lookup. Otherwise the voucher is taken
// from the loaded list, and an id that is not there gives the form no record. The reload callback
// checks the controller again, as the form may close after it is gone.
void openVoucherForm(ProductionVouchersController* controller, const QString& id) {
    QPointer<ProductionVouchersController> c(controller);
    const RouteCallback reload = [c] {
        if (c) fire(c->getData());
    };
    openRecordForm(QStringLiteral("/add-production-voucher"), id, id.isEmpty() || !c ? nullptr : c->voucher(id),
                   reload);
}

// The row function is the one exportSnapshot uses, so a changed row format reaches the grid and
// the export together.
QWidget* productionVouchersView(ProductionVouchersController* controller) {
    return recordListView<ProductionVouchersController, ProductionVoucherModel>(
        controller, {.records = &ProductionVouchersController::vouchers,
                     .row = &productionVoucherRow,
                     .page = &voucherPage,
                     .card = &voucherCard,
                     .objectName = QStringLiteral("ProductionVouchersView"),
                     .cardsName = QStringLiteral("voucherCards"),
                     .pagerName = QStringLiteral("voucherPager")});
}

// The controller comes back without an owner, for the caller to take over. Both hooks are set here
// because deleteVoucherHandler asserts on the first and deleteVoucher on the second; a controller
// made with plain `new` has neither.
ProductionVouchersController* newProductionVouchersController() {
    auto* c = new ProductionVouchersController;
    c->confirm = &ConfirmationHelper::askBeforeDeleting;
    c->closeConfirm = &Navigator::closeTopDialog;
    return c;
}

}  // namespace kemora::manufacturing_kit
