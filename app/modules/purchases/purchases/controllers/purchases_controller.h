// The purchase list page: one page of the current location's purchases with its filters, grid rows,
// footers, totals, exports and row actions, and the delete behind its question.
#pragma once

#include "app/modules/purchases/kit/controllers/purchase_list_controller.h"

namespace kemora {

// The thirteen columns of the purchase grid.
QList<GridColumn> purchasesColumns();

class PurchasesController : public PurchaseListController {
    Q_OBJECT
public:
    explicit PurchasesController(QObject* parent = nullptr);

    RxList<PurchaseModel>& purchases = records;

    // "Are you sure want to delete?"; "Yes" deletes (the service checks "Delete Purchase"), then the
    // same page again and "Purchase Has Been Deleted Successfully". The question closes either way.
    void deleteHandler(const QString& id);
    void deleteRecord(const PurchaseModel& record) override { deleteHandler(record.id.value_or(QString())); }

protected:
    QList<GridColumn> listColumns() const override { return purchasesColumns(); }
    QString exportTitle() const override { return QStringLiteral("Purchases"); }

private:
    QCoro::Task<bool> deleteNow(QString id);
};

}  // namespace kemora
