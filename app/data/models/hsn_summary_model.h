// Rows of the HSN-wise sales reports, built from the item lines of sale documents.
#pragma once

#include "app/data/models/record.h"
#include "app/data/models/sale_model.h"

#include <QDateTime>

namespace kemora::hsn_summary_model {

// Only written (the reports build it); the members without a key are for the line-by-line report.
struct HsnSummaryModel {
    std::optional<QString> hsn;   // the product's "taxId", "Missing" when it has none
    std::optional<QString> type;  // the product's "type", "N/A" when absent
    double totalQuantity = 0.0;
    double totalTaxableAmount = 0.0;
    double taxRate = 0.0;  // per cent
    double totalCGST = 0.0;
    double totalSGST = 0.0;
    double totalTaxAmount = 0.0;
    double finalAmount = 0.0;
    double totalIGST = 0.0;  // not written
    // Not written, line-by-line report only:
    QString stateOfSupply;  // "State (code)"
    QString payments;       // the payment lines' names, joined by ", "
    QString voucherNo;
    QString partyName;
    QString partyGstin;
    std::optional<QDateTime> date;

    KEMORA_RECORD(HsnSummaryModel);
};

// A sale takes part when its tax block says "GST" and "LGST", or its treatment is "IGST".
bool takesPartInHsnReport(const SaleModel& sale);
// One row per item line of the taking-part sales, in order.
QList<HsnSummaryModel> hsnLineRows(const QList<SaleModel>& sales);
// One row per HSN code and tax rate, in the order the pair first appears; lines without a code
// share the code "Missing". Quantities, values and taxes are summed in 1/10,000 units.
QList<HsnSummaryModel> hsnSummaryRows(const QList<SaleModel>& sales);

}  // namespace kemora::hsn_summary_model

namespace kemora {
using hsn_summary_model::HsnSummaryModel;
}  // namespace kemora
