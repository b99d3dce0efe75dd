#include "app/modules/purchases/purchase_returns/controllers/purchase_returns_controller.h"

#include "app/data/api/services/purchase_services.h"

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
    deleteReturnAfterAsking(QStringLiteral("Delete Purchase Return"), record, &PurchaseServices::deletePurchaseReturn);
}

}  // namespace kemora
