#include "app/modules/purchases/expense_purchase_returns/controllers/expense_purchase_returns_controller.h"

#include "app/data/api/services/expense_purchase_services.h"
#include "app/data/api/services/services_common.h"
#include "app/helpers/haptics.h"
#include "app/modules/sales/kit/controllers/sale_actions.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace kemora {

QList<GridColumn> expensePurchaseReturnsColumns() {
    using K = GridColumnKind;
    // The columns keep their shares of one another (S/n 10, Date and Supplier 25, the rest 20),
    // scaled so that the whole grid fits a 1366 window beside the 150-pixel action column.
    auto column = [](const char* key, const char* title, K kind, double share) { return purchaseListColumn(key, title, kind, share); };
    GridColumn id = column("id", "ID", K::text, 0);
    id.hidden = true;
    id.frozen = GridFrozen::start;
    id.titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    GridColumn sn = column("sn", "S/n", K::number, 10);
    sn.format = QStringLiteral("#,###");
    sn.alignment = Qt::AlignCenter;
    sn.frozen = GridFrozen::start;
    GridColumn date = column("date", "Date", K::text, 25);
    date.alignment = Qt::AlignCenter;
    date.frozen = GridFrozen::start;
    GridColumn voucher = column("voucherNo", "Voucher No", K::text, 20);
    voucher.titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    GridColumn action = column("action", "•••", K::text, 0);
    action.width = {150, false};
    action.minWidth = {150, false};
    action.alignment = Qt::AlignCenter;
    action.enableSorting = false;
    action.columnMenu = false;
    action.filterItem = false;
    QList<GridColumn> columns{id,
                              sn,
                              date,
                              voucher,
                              column("supplier", "Supplier", K::text, 25),
                              column("taxableValue", "Taxable Value", K::number, 20),
                              column("taxValue", "Tax Amount", K::number, 20),
                              column("discount", "Discount Amount", K::number, 20),
                              column("dueAmount", "Due Amount", K::number, 20),
                              column("finalTotal", "Total Amount", K::number, 20),
                              action};
    fitPercentWidths(columns, 85.5);
    return columns;
}

// Its server reads the filter kinds by their full names ("Contains").
ExpensePurchaseReturnsController::ExpensePurchaseReturnsController(QObject* parent)
    : PurchaseListController(QStringLiteral("Return"), &ExpensePurchaseServices::getPurchasesV2, &serverFilterTypeTitle, parent) {}

QStringList ExpensePurchaseReturnsController::rowMenuLabels() const {
    return {QStringLiteral("View"), QStringLiteral("Edit"), QStringLiteral("Delete"), QStringLiteral("Print/Share")};
}

QStringList ExpensePurchaseReturnsController::sheetLabels(const PurchaseModel&) const {
    return {QStringLiteral("View"), QStringLiteral("Edit"), QStringLiteral("Print/Share")};
}

bool ExpensePurchaseReturnsController::runAction(const PurchaseModel& p, const QString& label, bool fromCard) {
    if (label == QLatin1String("View")) {
        SaleActions::openRoute(detailRoute(), QVariantList{p.id.value_or(QString())});
    } else if (label == QLatin1String("Edit")) {
        SaleActions::openRoute(QStringLiteral("/add-expense-purchase-return"), QVariantList{true, QVariant(p.toJson())});
    } else if (label == QLatin1String("Delete")) {
        deleteHandler(p);
        if (fromCard) Haptics::vibrate();
    } else {
        return false;
    }
    return true;
}

void ExpensePurchaseReturnsController::deleteHandler(const PurchaseModel& record) {
    if (!SaleActions::permitted(QStringLiteral("Delete Expense Purchase Return"))) return;
    const QString id = record.id.value_or(QString());
    QPointer<ExpensePurchaseReturnsController> self(this);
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

QCoro::Task<bool> ExpensePurchaseReturnsController::deleteNow(QString id) {
    QPointer<ExpensePurchaseReturnsController> self(this);
    const QString body = QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("_id"), id}}).toJson(QJsonDocument::Compact));
    const bool deleted = co_await ExpensePurchaseServices::deletePurchaseReturn(body);
    if (deleted && self) self->getList();
    co_return deleted;
}

}  // namespace kemora
