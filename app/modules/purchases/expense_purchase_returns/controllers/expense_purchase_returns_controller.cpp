/*
 * Supplies what sets the expense purchase return list apart from the shared purchase list: its
 * record kind, its labels and the actions behind them. runAction tells actions apart by label text
 * alone, so a label changed in one of the lists has to change in its comparison too.
 */
#include "app/modules/purchases/expense_purchase_returns/controllers/expense_purchase_returns_controller.h"

#include "app/data/api/services/expense_purchase_services.h"
#include "app/data/api/services/services_common.h"
#include "app/helpers/haptics.h"
#include "app/modules/documents/kit/controllers/document_actions.h"

namespace kemora {

// Its server reads the filter kinds by their full names ("Contains").
ExpensePurchaseReturnsController::ExpensePurchaseReturnsController(QObject* parent)
    : PurchaseListController(QStringLiteral("Return"), &ExpensePurchaseServices::getPurchasesV2, &serverFilterTypeTitle,
                             parent) {}

QStringList ExpensePurchaseReturnsController::rowMenuLabels() const {
    return {QStringLiteral("View"), QStringLiteral("Edit"), QStringLiteral("Delete"), QStringLiteral("Print/Share")};
}

// "Delete" is left out here though the row menu has it; cardDeletes() is true for this list, and
// runAction takes the label with fromCard set.
QStringList ExpensePurchaseReturnsController::sheetLabels(const PurchaseModel&) const {
    return {QStringLiteral("View"), QStringLiteral("Edit"), QStringLiteral("Print/Share")};
}

bool ExpensePurchaseReturnsController::runAction(const PurchaseModel& p, const QString& label, bool fromCard) {
    if (label == QLatin1String("View")) {
        documents_kit::document_actions::openRoute(detailRoute(), QVariantList{p.id.value_or(QString())});
    } else if (label == QLatin1String("Edit")) {
        // The leading true marks an edit; the expense purchase list opens this same route with
        // false to start a return from a purchase.
        documents_kit::document_actions::openRoute(QStringLiteral("/add-expense-purchase-return"),
                                                   QVariantList{true, QVariant(p.toJson())});
    } else if (label == QLatin1String("Delete")) {
        deleteHandler(p);
        if (fromCard) Haptics::vibrate();
    } else {
        // "Print/Share" ends here: false reports that this class did not handle the label.
        return false;
    }
    return true;
}

void ExpensePurchaseReturnsController::deleteHandler(const PurchaseModel& record) {
    deleteReturnAfterAsking(QStringLiteral("Delete Expense Purchase Return"), record,
                            &ExpensePurchaseServices::deletePurchaseReturn);
}

}  // namespace kemora
