#include "app/modules/purchases/purchase_returns/controllers/purchase_returns_controller.h"

#include "app/data/api/services/purchase_services.h"
#include "app/modules/sales/kit/controllers/sale_actions.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace kemora {

QList<GridColumn> purchaseReturnsColumns() {
    using K = GridColumnKind;
    GridColumn id = purchaseListColumn("id", "ID", K::text, 0);
    id.hidden = true;
    id.frozen = GridFrozen::start;
    id.titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    GridColumn sn = purchaseListColumn("sn", "S/n", K::number, 5);
    sn.format = QStringLiteral("#,###");
    sn.alignment = Qt::AlignCenter;
    sn.frozen = GridFrozen::start;
    GridColumn date = purchaseListColumn("date", "Date", K::text, 10);
    date.frozen = GridFrozen::start;
    GridColumn voucher = purchaseListColumn("voucherNo", "Voucher No", K::text, 10);
    voucher.titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    GridColumn action = purchaseListColumn("action", "•••", K::number, 0);
    action.width = {150, false};
    action.minWidth = {150, false};
    action.alignment = Qt::AlignCenter;
    action.enableSorting = false;
    action.columnMenu = false;
    action.filterItem = false;
    return {id,
            sn,
            date,
            voucher,
            purchaseListColumn("supplier", "Supplier", K::text, 15),
            purchaseListColumn("taxableValue", "Taxable Value", K::number, 15),
            purchaseListColumn("taxValue", "Tax Amount", K::number, 10),
            purchaseListColumn("discount", "Discount Amount", K::number, 10),
            purchaseListColumn("dueAmount", "Due Amount", K::number, 10),
            purchaseListColumn("finalTotal", "Total Amount", K::number, 15),
            action};
}

PurchaseReturnsController::PurchaseReturnsController(QObject* parent) : PurchaseListController(QStringLiteral("Return"), parent) {}

void PurchaseReturnsController::deleteHandler(const PurchaseModel& record) {
    if (!SaleActions::permitted(QStringLiteral("Delete Purchase Return"))) return;
    // The record's own id travels, whatever card or row the action came from.
    const QString id = record.id.value_or(QString());
    QPointer<PurchaseReturnsController> self(this);
    SaleActions::guard([self, id] {
        if (!self || !SaleActions::confirm) return;
        SaleActions::confirm(
            QStringLiteral("Are you sure you want to remove"),
            [self, id]() -> QCoro::Task<bool> {
                if (!self) co_return false;
                co_return co_await self->deleteNow(id);
            },
            true);
    });
}

QCoro::Task<bool> PurchaseReturnsController::deleteNow(QString id) {
    QPointer<PurchaseReturnsController> self(this);
    const QString body = QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("_id"), id}}).toJson(QJsonDocument::Compact));
    const bool deleted = co_await PurchaseServices::deletePurchaseReturn(body);
    if (deleted && self) self->getList();
    co_return deleted;
}

}  // namespace kemora
