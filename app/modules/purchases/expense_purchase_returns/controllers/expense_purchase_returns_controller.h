// The expense purchase return list page: one page of the current location's expense purchase
// returns with the purchase lists' filters, grid, footers, totals and exports, its row menu (view,
// edit in the return form, delete, print) and the delete behind the permission, the passcode and the
// question. The list creates no return: the expense purchases start one.
#pragma once

#include "app/modules/purchases/kit/controllers/purchase_list_controller.h"

namespace kemora {

class ExpensePurchaseReturnsController : public PurchaseListController {
    Q_OBJECT
public:
    explicit ExpensePurchaseReturnsController(QObject* parent = nullptr);

    RxList<PurchaseModel>& purchaseReturns = records;

    // Needs "Delete Expense Purchase Return" ("You Are Not Authorized For This"), then the passcode,
    // then "Are you sure you want to remove"; "Yes" sends {"_id"} and loads the same page again, no toast.
    void deleteHandler(const PurchaseModel& record);
    void deleteRecord(const PurchaseModel& record) override { deleteHandler(record); }

    QString detailRoute() const override { return QStringLiteral("/expense-purchase-detail"); }
    QStringList rowMenuLabels() const override;
    QString rowMenuTitle() const override { return QStringLiteral("Action"); }
    QStringList sheetLabels(const PurchaseModel& p) const override;
    // "Edit" opens the return form with [true, the return]; the rest are the shared actions.
    bool runAction(const PurchaseModel& p, const QString& label, bool fromCard) override;
    bool cardDeletes() const override { return true; }

protected:
    QList<GridColumn> listColumns() const override { return expensePurchaseListColumns(); }
    QString exportTitle() const override { return QStringLiteral("Expense Purchase Returns"); }
};

}  // namespace kemora
