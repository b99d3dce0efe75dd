// The purchase return list page: one page of the current location's purchase returns with its
// filters, grid rows, footers, totals, exports and row actions, and the delete behind the permission,
// the passcode and the question.
#pragma once

#include "app/modules/purchases/kit/controllers/purchase_list_controller.h"

namespace kemora {

// The eleven columns of the purchase return grid.
QList<GridColumn> purchaseReturnsColumns();

class PurchaseReturnsController : public PurchaseListController {
    Q_OBJECT
public:
    explicit PurchaseReturnsController(QObject* parent = nullptr);

    RxList<PurchaseModel>& purchaseReturns = records;

    // Needs "Delete Purchase Return" ("You Are Not Authorized For This"), then the passcode, then
    // "Are you sure you want to remove"; "Yes" sends {"_id"} and loads the same page again, no toast.
    void deleteHandler(const PurchaseModel& record);
    void deleteRecord(const PurchaseModel& record) override { deleteHandler(record); }

protected:
    QList<GridColumn> listColumns() const override { return purchaseReturnsColumns(); }
    QString exportTitle() const override { return QStringLiteral("Purchase Returns"); }
};

}  // namespace kemora
