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
    static QCoro::Task<bool> postPurchase(QString json);
    static QCoro::Task<bool> editPurchase(QString json);
    // Sent only with the permission "Delete Expense Purchase" ("Delete Expense Purchase Return" for a
    // return, which the same path deletes); true when an answer came, unless its "success" is false
    // (then the server's "response" as an error).
    static QCoro::Task<bool> deletePurchase(QString purchaseId, bool isReturn = false);
    static QCoro::Task<bool> postPurchaseReturn(QString json);
    static QCoro::Task<bool> editPurchaseReturn(QString json);
    static QCoro::Task<bool> deletePurchaseReturn(QString json);
};

}  // namespace kemora
