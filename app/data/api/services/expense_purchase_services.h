// Purchases of expense items and their returns ("expense-purchase"), the twin of PurchaseServices.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/purchase_model.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace kemora {

class ExpensePurchaseServices {
public:
    ExpensePurchaseServices() = delete;

    static QCoro::Task<std::optional<RecordPage<PurchaseModel>>> getPurchasesV2(QueryParams query);
    static QCoro::Task<std::optional<PurchaseModel>> getPurchaseData(QueryParams query);
    // The purchase as its record's writer makes it (every key it knows, sorted).
    static QCoro::Task<bool> postPurchase(const PurchaseModel& purchase);
    static QCoro::Task<bool> editPurchase(const PurchaseModel& purchase);
    // Sent only with the permission "Delete Expense Purchase" ("Delete Expense Purchase Return" for a
    // return, which the same path deletes); true when an answer came, unless its "success" is false
    // (then the server's "response" as an error).
    static QCoro::Task<bool> deletePurchase(QString purchaseId, bool isReturn = false);
    static QCoro::Task<bool> postPurchaseReturn(const PurchaseModel& purchaseReturn);
    static QCoro::Task<bool> editPurchaseReturn(const PurchaseModel& purchaseReturn);
    // Sends {"_id": returnId}.
    static QCoro::Task<bool> deletePurchaseReturn(const QString& returnId);
};

}  // namespace kemora
