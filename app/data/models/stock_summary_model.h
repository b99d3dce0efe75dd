// One product row of the stock summary report.
#pragma once

#include "app/data/models/record.h"

#include <QByteArray>
#include <QStringList>

namespace kemora::stock_summary_model {

// "openingStock", "quantityIn" and "currentStock" are required: a missing one is reported and reads
// as 0, so the row still shows.
struct StockSummaryModel {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> sku;
    std::optional<double> openingStock;
    std::optional<double> quantityIn;
    std::optional<double> quantityOut;
    std::optional<double> closingStock;
    std::optional<double> currentStock;
    std::optional<double> journalIn;
    std::optional<double> journalOut;
    std::optional<double> purchaseIn;
    std::optional<double> purchaseOut;
    std::optional<double> saleIn;
    std::optional<double> saleOut;
    QStringList errors;  // the server's remarks

    KEMORA_RECORD(StockSummaryModel);
};

QList<StockSummaryModel> stockSummaryModelFromJson(const QByteArray& text, ReadContext context = {});

}  // namespace kemora::stock_summary_model

namespace kemora {
using stock_summary_model::StockSummaryModel;
using stock_summary_model::stockSummaryModelFromJson;
}  // namespace kemora
