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
    // The same page as the purchase list holds it: each purchase read as a PurchaseListEntry (what the
    // list shows and its id); the whole purchase is asked by id (getPurchaseData) where it is needed.
    static QCoro::Task<std::optional<RecordPage<PurchaseModel>>> getPurchaseListPage(QueryParams query);
    // `query` is "id" = purchase id.
    static QCoro::Task<std::optional<PurchaseModel>> getPurchaseData(QueryParams query);
    // The purchase as its record's writer makes it (every key it knows, sorted).
    static QCoro::Task<bool> postPurchase(const PurchaseModel& purchase);
    static QCoro::Task<bool> editPurchase(const PurchaseModel& purchase);
    // Sent only with the permission "Delete Purchase".
    static QCoro::Task<bool> deletePurchase(QString purchaseId);
    static QCoro::Task<bool> postPurchaseReturn(const PurchaseModel& purchaseReturn);
    static QCoro::Task<bool> editPurchaseReturn(const PurchaseModel& purchaseReturn);
    // Sends {"_id": returnId}.
    static QCoro::Task<bool> deletePurchaseReturn(const QString& returnId);
};

}  // namespace kemora
