// The daily sales report's figures, as pure functions: the payment-wise and item-wise summaries
// (JSON text in, so that they run on a worker on a copy, entries out in the order their key was first
// met) and the totals of the sales and of the returns. The purchase report reads the same summaries.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace kemora::media_model {
struct MultiSelectItem;
}  // namespace kemora::media_model

namespace kemora::sale_model {
struct SaleModel;
}  // namespace kemora::sale_model

namespace kemora::dsr {

// The amount paid to one receiving account.
struct AccountAmount {
    QString account;
    double amount = 0;
    bool operator==(const AccountAmount&) const = default;
};

// One product: sold (over the documents given as bills) and returned (over the returns given).
struct ItemSummary {
    QString sku;
    QString name;
    double qty = 0;
    double amount = 0;
    double returnQty = 0;
    double returnAmount = 0;
    bool operator==(const ItemSummary&) const = default;
};

template <class Entry>
struct Summary {
    QList<Entry> entries;
    int skippedLines = 0;  // lines left out alone: a payment line without its account, an item line without a product
};

// Both reports' summaries of one run.
struct Summaries {
    Summary<AccountAmount> accounts;
    Summary<ItemSummary> items;
};

// The values ticked in a filter's list, joined by "," as the report queries send them.
QString joinedValues(const QList<media_model::MultiSelectItem>& items);

// Every payment line of the documents (the reports give their bills, never their returns), by the
// name of the account it was paid to.
Summary<AccountAmount> accountWiseReports(const QByteArray& documentsJson);
// Every item line of the documents by product code, then the returns' lines as returned. The reports
// give their bills apart from their returns, so that a returned line counts once.
Summary<ItemSummary> itemWiseReports(const QByteArray& documentsJson, const QByteArray& returnsJson);
// The same over purchases and purchase returns: each payment by the account that paid it (the line's
// "from"), each line at its quantity ("qty") and what it came to as sent (`purchase_model::lineValue`).
Summary<AccountAmount> purchaseAccountWiseReports(const QByteArray& documentsJson);
Summary<ItemSummary> purchaseItemWiseReports(const QByteArray& documentsJson, const QByteArray& returnsJson);

struct DsrTotals {
    double totalQuantity = 0;
    double grandTotalValue = 0;
    double totalDiscountValue = 0;
    double totalTaxValue = 0;
    double totalTaxableValue = 0;
    double totalDueValue = 0;
    double rGrandTotalValue = 0;
    double rTotalDiscountValue = 0;
    double rTotalTaxValue = 0;
    double rTotalTaxableValue = 0;
    // What the screens and prints show as "Final": the sales less the returns.
    double finalValue() const { return grandTotalValue - rGrandTotalValue; }
};

// The totals of `documents`: one whose return flag (`isReturn`) is set adds to the returns' figures,
// any other to the bills' figures, its quantity added by `addQuantity(total, document)`.
template <class Model, class AddQuantity>
DsrTotals documentTotals(const QList<Model>& documents, std::optional<bool> Model::*isReturn, AddQuantity addQuantity) {
    DsrTotals t;
    for (const Model& doc : documents) {
        if ((doc.*isReturn).value_or(false)) {
            t.rGrandTotalValue += doc.finalTotal.value_or(0);
            t.rTotalDiscountValue += doc.discount.value_or(0);
            t.rTotalTaxValue += doc.taxValue.value_or(0);
            t.rTotalTaxableValue += doc.taxableValue.value_or(0);
            continue;
        }
        t.grandTotalValue += doc.finalTotal.value_or(0);
        t.totalDiscountValue += doc.discount.value_or(0);
        t.totalTaxValue += doc.taxValue.value_or(0);
        t.totalTaxableValue += doc.taxableValue.value_or(0);
        t.totalDueValue += doc.dueAmount.value_or(0);
        addQuantity(t.totalQuantity, doc);
    }
    return t;
}

// Sales are the documents not marked as returns; returns are never subtracted inside a total.
DsrTotals dsrTotals(const QList<sale_model::SaleModel>& documents);

}  // namespace kemora::dsr
