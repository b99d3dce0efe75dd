/*
 * Defines the grid columns of the purchase return list and the arguments of its delete. The
 * constructor passes "Return" to the shared list controller, which supplies everything else the
 * page does; the header feeds these columns back to it through listColumns().
 */
#include "app/modules/purchases/purchase_returns/controllers/purchase_returns_controller.h"

#include "app/data/api/services/purchase_services.h"

namespace kemora {

// The percentages given here fill the grid exactly: 5 for the serial number, then 10 + 10 + 15 +
// 15 + 10 + 10 + 10 + 15, which makes 100. Widening one column means taking the same amount from
// another.
QList<GridColumn> purchaseReturnsColumns() {
    using K = GridColumnKind;
    GridColumn date = centredPercentColumn("date", "Date", K::text, 10);
    date.frozen = GridFrozen::start;
    GridColumn voucher = centredPercentColumn("voucherNo", "Voucher No", K::text, 10);
    voucher.titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // What is still owed in orange, the totals in green: the cells and their footers.
    GridColumn due = centredPercentColumn("dueAmount", "Due Amount", K::number, 10);
    due.textColor = 0xFFF6761Au;
    due.footerColor = 0xFFF6761Au;
    GridColumn total = centredPercentColumn("finalTotal", "Total Amount", K::number, 15);
    total.textColor = 0xFF3BCF88u;
    total.footerColor = 0xFF3BCF88u;
    return {purchaseListIdColumn(),
            purchaseListSnColumn(5),
            date,
            voucher,
            centredPercentColumn("supplier", "Supplier", K::text, 15),
            centredPercentColumn("taxableValue", "Taxable Value", K::number, 15),
            centredPercentColumn("taxValue", "Tax Amount", K::number, 10),
            centredPercentColumn("discount", "Discount Amount", K::number, 10),
            due,
            total,
            purchaseListActionColumn(K::number)};
}

PurchaseReturnsController::PurchaseReturnsController(QObject* parent)
    : PurchaseListController(QStringLiteral("Return"), parent) {}

// The base class runs the steps; the string is the permission it checks, so it must match the
// permission's name exactly.
void PurchaseReturnsController::deleteHandler(const PurchaseModel& record) {
    deleteReturnAfterAsking(QStringLiteral("Delete Purchase Return"), record, &PurchaseServices::deletePurchaseReturn);
}

}  // namespace kemora
