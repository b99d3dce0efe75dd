#include "app/modules/purchases/purchase_returns/controllers/purchase_returns_controller.h"

#include "app/data/api/services/purchase_services.h"

namespace kemora {

QList<GridColumn> purchaseReturnsColumns() {
    using K = GridColumnKind;
    GridColumn date = purchaseListColumn("date", "Date", K::text, 10);
    date.frozen = GridFrozen::start;
    GridColumn voucher = purchaseListColumn("voucherNo", "Voucher No", K::text, 10);
    voucher.titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    return {purchaseListIdColumn(),
            purchaseListSnColumn(5),
            date,
            voucher,
            purchaseListColumn("supplier", "Supplier", K::text, 15),
            purchaseListColumn("taxableValue", "Taxable Value", K::number, 15),
            purchaseListColumn("taxValue", "Tax Amount", K::number, 10),
            purchaseListColumn("discount", "Discount Amount", K::number, 10),
            purchaseListColumn("dueAmount", "Due Amount", K::number, 10),
            purchaseListColumn("finalTotal", "Total Amount", K::number, 15),
            purchaseListActionColumn(K::number)};
}

PurchaseReturnsController::PurchaseReturnsController(QObject* parent) : PurchaseListController(QStringLiteral("Return"), parent) {}

void PurchaseReturnsController::deleteHandler(const PurchaseModel& record) {
    deleteReturnAfterAsking(QStringLiteral("Delete Purchase Return"), record, &PurchaseServices::deletePurchaseReturn);
}

}  // namespace kemora
