// Purchases of stock items and their returns ("purchase").
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/purchase_model.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace kemora {

class PurchaseServices {
public:
    PurchaseServices() = delete;

    // A supplier's unpaid purchases at the current location (the payment voucher's list).
    static QCoro::Task<std::optional<RecordPage<PurchaseModel>>> getPurchases(QString supplierId);
    // The caller's filters, then the current location; nothing when "data" is null.
    static QCoro::Task<std::optional<RecordPage<PurchaseModel>>> getPurchasesV2(QueryParams query);
    // `query` is "id" = purchase id.
    static QCoro::Task<std::optional<PurchaseModel>> getPurchaseData(QueryParams query);
    static QCoro::Task<bool> postPurchase(QString json);
    static QCoro::Task<bool> editPurchase(QString json);
    // Sent only with the permission "Delete Purchase".
    static QCoro::Task<bool> deletePurchase(QString purchaseId);
    static QCoro::Task<bool> postPurchaseReturn(QString json);
    static QCoro::Task<bool> editPurchaseReturn(QString json);
    // `json` is {"_id": return id}.
    static QCoro::Task<bool> deletePurchaseReturn(QString json);
};

}  // namespace kemora
