// Purchases and purchase returns (of goods and of expense items): supplier, lines with their batches,
// payments, the split over projects, the tax block and the totals.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/record.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/transaction_model.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::purchase_model {

using transaction_model::ProjectLine;
using transaction_model::TransactionModel;

// One product line of a purchase with the variations (batches) it buys.
struct ItemLine {
    Box<ProductModel> product;
    std::optional<QList<ProductVariationModel>> variations;
    std::optional<QString> id;
    std::optional<double> qty;
    std::optional<double> unitPrice;
    std::optional<double> unitMrp;
    std::optional<double> unitPriceIncTax;
    std::optional<double> unitPriceExcTax;
    std::optional<double> itemTax;

    KEMORA_RECORD(ItemLine);
};

struct PurchaseModel {
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> location;
    std::optional<QString> addedBy;
    std::optional<double> purchaseReturnTotal;
    std::optional<QDateTime> purchaseDate;
    std::optional<QDateTime> refDate;  // the supplier's bill date
    std::optional<QString> financialYear;
    Box<AccountModel> supplier;
    std::optional<bool> isPurchaseReturn;  // required
    std::optional<QString> status;
    std::optional<QString> type;  // "Purchase" or "Return"
    std::optional<QString> paymentStatus;
    std::optional<bool> isPaid;  // required
    std::optional<QString> voucherNo;
    std::optional<QString> refNo;  // the supplier's bill number
    std::optional<double> taxableValue;
    std::optional<double> freightCharges;
    std::optional<double> taxValue;
    std::optional<QString> gstType;
    std::optional<double> discount;
    std::optional<double> subTotal;
    std::optional<double> finalTotal;
    std::optional<double> dueAmount;
    std::optional<double> roundOffAmount;
    std::optional<QString> staffNote;
    std::optional<QList<ItemLine>> itemLines;
    std::optional<QList<TransactionModel>> paymentLines;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<QString> returnPurchaseId;
    std::optional<QString> ogPurchaseId;
    std::optional<double> amoundPaid;  // spelt so on the server
    QList<ProjectLine> projectLines;
    Box<sale_model::TaxData> taxData;
    std::optional<QString> voucherSeries;

    KEMORA_RECORD(PurchaseModel);
};

// A purchase as the purchase list holds it, read from a page of the list: what its grid, cards,
// totals and badges show, and the id its actions fetch the whole purchase by. The lines, payments,
// the supplier's details (its id and name kept) and every other key are left in the answer, so such
// a record is never sent back as it stands.
struct PurchaseListEntry : PurchaseModel {
    static PurchaseListEntry fromJson(const QJsonObject& json, ReadContext context = {});
    static PurchaseListEntry fromJsonText(records::JsonText& text, ReadContext context);
};

PurchaseModel purchaseModelFromJson(const QByteArray& text, ReadContext context = {});
QList<PurchaseModel> purchaseModelsFromJson(const QByteArray& text, ReadContext context = {});
QByteArray purchaseModelToJson(const PurchaseModel& purchase);

// What a purchase line comes to, as the purchase forms send it: its value before tax (quantity ×
// "unit_price_exc_tax"), its tax (quantity × "item_tax") and its total (quantity ×
// "unit_price_inc_tax"; the two together when that is missing). The line's "unit_price" is the
// selling price it sets, not what was paid.
struct LineValue {
    double taxable = 0.0;
    double tax = 0.0;
    double total = 0.0;
};
LineValue lineValue(const ItemLine& line);

// The fixed values that the purchase forms set when they save a purchase, or a return of
// `returnedPurchaseId`.
void markAsPurchase(PurchaseModel& purchase);
void markAsReturn(PurchaseModel& purchase, const QString& returnedPurchaseId);

}  // namespace kemora::purchase_model

namespace kemora {
using purchase_model::PurchaseListEntry;
using purchase_model::PurchaseModel;
using purchase_model::purchaseModelFromJson;
using purchase_model::purchaseModelsFromJson;
using purchase_model::purchaseModelToJson;
}  // namespace kemora
