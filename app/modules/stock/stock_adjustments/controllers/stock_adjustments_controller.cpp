/*
 * Loads one location's physical stock vouchers page by page and hands opening and deleting to the
 * shared document actions. The constructor fixes the location and ties the grid's loading mark to
 * isLoading; onInit then sets the columns and asks for the first page. A delete goes from
 * deleteHandler through the question to deleteNow, which comes back to getData for the page in
 * view.
 */
#include "app/modules/stock/stock_adjustments/controllers/stock_adjustments_controller.h"

#include "app/data/api/services/inventory_services.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/stock/kit/controllers/stock_voucher_list.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

QList<GridColumn> stockAdjustmentColumns() {
    GridColumn amount = percentColumn("amount", "Amount", GridColumnKind::number, 10);
    amount.format = QStringLiteral("#,###.##");
    amount.titleAlignment = Qt::AlignCenter;
    return stockVoucherColumns({}, amount);
}

// The voucher's id becomes the row's id, which the action cell later hands to openForm or
// deleteHandler. Only a missing narration reads "N/A"; an empty one stays empty. A missing total
// stays an invalid QVariant, apart from a stored 0.
GridRow stockAdjustmentRow(const QList<GridColumn>& columns, const PhysicalStockVoucher& v, int position) {
    const QString id = v.id.value_or(QString());
    return makeRow(
        columns, id,
        {{QStringLiteral("id"), id},
         {QStringLiteral("sn"), position},
         {QStringLiteral("date"), v.date ? v.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString()},
         {QStringLiteral("voucherNo"), v.voucherNo.value_or(QString())},
         {QStringLiteral("narration"), v.narration ? *v.narration : QStringLiteral("N/A")},
         {QStringLiteral("amount"), v.finalTotal ? QVariant(*v.finalTotal) : QVariant()},
         {QStringLiteral("action"), QString()}});
}

StockAdjustmentsController::StockAdjustmentsController(QObject* parent) : Controller(parent) {
    if (const SessionState* s = SessionState::current())
        locationId = s->selectedLocation.value().id.value_or(QString());
    isLoading.subscribe(this, [this] { grid.tableLoading.set(isLoading.value()); });
    // Set by hand so the grid shows as loading from construction on, before onInit asks for
    // anything.
    grid.tableLoading.set(true);
}

void StockAdjustmentsController::onInit() {
    getTableHead();
    fire(getData(0, 25));
}

void StockAdjustmentsController::getTableHead() {
    grid.tableColumns = stockAdjustmentColumns();
}

// Pages count from 0, and the service takes the size first and the page last. The load counter is
// handed over with the list, so both belong to this controller alone.
QCoro::Task<> StockAdjustmentsController::getData(int page, int size) {
    co_await loadStockVoucherPage(this, &StockAdjustmentsController::vouchers, &StockAdjustmentsController::m_load,
                                  [this, page, size] {
                                      return InventoryServices::getStockAdjustmentVouchers(
                                          QString::number(size), locationId, QString::number(page));
                                  });
}

void StockAdjustmentsController::openForm(const QString& id) {
    if (id.isEmpty())
        documents_kit::document_actions::openRoute(kFormRoute, QVariantList{kFormRoute, false});
    else
        documents_kit::document_actions::openRoute(kFormRoute, QVariantList{kFormRoute, true, id});
}

void StockAdjustmentsController::deleteHandler(const QString& id) {
    if (id.isEmpty() || !documents_kit::document_actions::confirm) return;
    // The number is only for the question's text; it stays empty when the voucher is not among the
    // loaded ones.
    QString number;
    for (const PhysicalStockVoucher& v : vouchers)
        if (v.id.value_or(QString()) == id) number = v.voucherNo.value_or(QString());
    documents_kit::document_actions::askToRemove(
        this, QStringLiteral("Are You Sure Want To Delete? #") + number, [this, id] { return deleteNow(id); }, true);
}

// The id is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the first wait.
QCoro::Task<bool> StockAdjustmentsController::deleteNow(QString id) {
    QPointer<StockAdjustmentsController> self(this);
    const bool deleted = co_await InventoryServices::deleteStockAdjustmentVoucher(id);
    // The page is asked again once the server took the delete, so the row goes.
    if (deleted && self) co_await self->getData(self->pageNo(), self->limit());
    co_return deleted;
}

}  // namespace kemora
