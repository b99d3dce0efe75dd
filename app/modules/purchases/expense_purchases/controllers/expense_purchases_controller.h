// The expense purchase list page: one page of the current location's expense purchases with the
// purchase lists' filters, grid, footers, totals and exports, its own columns, row menu and the
// delete behind the permission and the question.
#pragma once

#include "app/modules/purchases/kit/controllers/purchase_list_controller.h"

namespace kemora {

class ExpensePurchasesController : public PurchaseListController {
    Q_OBJECT
public:
    explicit ExpensePurchasesController(QObject* parent = nullptr);

    RxList<PurchaseModel>& purchases = records;

    // Nothing for an empty id; needs "Delete Expense Purchase" ("You Are Not Authorized For This"),
    // then "Are you sure want to delete?"; "Yes" deletes, asks the same page again and says
    // "Expense Purchase Has Been Deleted Successfully". The question closes either way.
    void deletePurchase(const QString& id);
    void deleteRecord(const PurchaseModel& record) override { deletePurchase(record.id.value_or(QString())); }

    // "Reset" clears supplier and dates; the search text stays.
    void resetHandler() override;

    QString detailRoute() const override { return QStringLiteral("/expense-purchase-detail"); }
    QStringList rowMenuLabels() const override;
    QStringList sheetLabels(const PurchaseModel& p) const override;
    // View, Edit, Purchase Return and Delete; "Print/Share" is the shared voucher print.
    bool runAction(const PurchaseModel& p, const QString& label, bool fromCard) override;
    bool cardDeletes() const override { return true; }
    bool openNewForm() override;

protected:
    QList<GridColumn> listColumns() const override { return expensePurchaseListColumns(); }
    QString exportTitle() const override { return QStringLiteral("Expense Purchases"); }
    // Missing amounts read 0 and a purchase without a supplier's name reads "N/A".
    GridRow rowOf(const PurchaseModel& p, int position) const override;

private:
    QCoro::Task<bool> deleteNow(QString id);
};

}  // namespace kemora
