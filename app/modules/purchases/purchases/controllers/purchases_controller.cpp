/*
 * Defines the purchase grid's columns, how a whole purchase is fetched, and the delete. The list
 * itself is loaded page by page through the service function given to the base constructor. A
 * delete goes from deleteHandler(), which asks, to deleteNow(), which calls the service and
 * reloads the list on success.
 */
#include "app/modules/purchases/purchases/controllers/purchases_controller.h"

#include "app/data/api/services/purchase_services.h"
#include "app/data/api/services/services_common.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/platform/toasts.h"

#include <QPointer>

namespace kemora {

// The percentages add up to 145 (5 + 10 + 10 + eight times 15), more than the full width, unlike a
// grid whose columns share out 100. Date and voucher are frozen at the start so that a row can
// still be identified beside the columns further along.
QList<GridColumn> purchasesColumns() {
    using K = GridColumnKind;
    GridColumn date = centredPercentColumn("date", "Date", K::text, 10);
    date.frozen = GridFrozen::start;
    GridColumn voucher = centredPercentColumn("voucherNo", "Voucher No", K::text, 10);
    voucher.frozen = GridFrozen::start;
    voucher.titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    GridColumn supplier = centredPercentColumn("supplier", "Supplier", K::text, 15);
    supplier.filterItem = false;
    // What is still owed in orange, the totals in green: the cells and their footers.
    GridColumn due = centredPercentColumn("dueAmount", "Due Amount", K::number, 15);
    due.textColor = 0xFFF6761Au;
    due.footerColor = 0xFFF6761Au;
    GridColumn total = centredPercentColumn("finalTotal", "Total Amount", K::number, 15);
    total.textColor = 0xFF3BCF88u;
    total.footerColor = 0xFF3BCF88u;
    return {purchaseListIdColumn(),
            purchaseListSnColumn(5),
            date,
            voucher,
            supplier,
            centredPercentColumn("taxableValue", "Taxable Value", K::number, 15),
            centredPercentColumn("taxValue", "Tax Amount", K::number, 15),
            centredPercentColumn("discount", "Discount Amount", K::number, 15),
            due,
            total,
            centredPercentColumn("roundOffAmount", "Round Off Amount", K::number, 15),
            centredPercentColumn("freightCharges", "Freight", K::number, 15),
            purchaseListActionColumn(K::number)};
}

// The list holds each purchase as it shows it (thousands after "All"); the row and card actions that
// need the whole purchase ask for it by id, as its detail does.
PurchasesController::PurchasesController(QObject* parent)
    : PurchaseListController(QStringLiteral("Purchase"), &PurchaseServices::getPurchaseListPage, &serverFilterTypeTitle,
                             parent) {
    // Captures nothing, so a fetch started through it does not depend on this controller staying
    // alive.
    wholeById = [](QString id) {
        QueryParams query;
        query.add(QStringLiteral("id"), id);
        return PurchaseServices::getPurchaseData(std::move(query));
    };
}

void PurchasesController::deleteHandler(const QString& id) {
    // A record without an id arrives from deleteRecord() as an empty string and ends here, with no
    // question and no request. The same happens while no confirm handler is set.
    if (id.isEmpty() || !documents_kit::document_actions::confirm) return;
    documents_kit::document_actions::askToRemove(
        this, QStringLiteral("Are you sure want to delete?"), [this, id] { return deleteNow(id); }, true);
}

// The id is taken by value: a coroutine keeps its own copy of such a parameter, which stays valid
// while the request is pending.
QCoro::Task<bool> PurchasesController::deleteNow(QString id) {
    // The controller can be destroyed during the wait. The guarded pointer then turns null, so the
    // reload and the message are skipped, while the result is still returned.
    QPointer<PurchasesController> self(this);
    const bool deleted = co_await PurchaseServices::deletePurchase(id);
    if (deleted && self) {
        self->getList();
        snackbarV2(AlertType::success, QStringLiteral("Purchase Has Been Deleted Successfully"));
    }
    // The caller gets false for a failed delete, and in that case the list is left as it was.
    co_return deleted;
}

}  // namespace kemora
