// One open bill of the bill-wise payables and receivables reports.
#pragma once

#include "app/data/models/record.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::bill_list_report_model {

struct BillListReportModel {
    std::optional<QString> id;
    std::optional<QString> billNo;
    std::optional<QDateTime> date;
    std::optional<QString> customerId;
    std::optional<QString> customerName;
    std::optional<double> taxableValue;
    std::optional<double> dueAmount;
    std::optional<double> taxValue;
    std::optional<double> finalTotal;
    std::optional<QString> type;

    KEMORA_RECORD(BillListReportModel);
};

QList<BillListReportModel> billListReportModelFromJson(const QByteArray& text, ReadContext context = {});

}  // namespace kemora::bill_list_report_model

namespace kemora {
using bill_list_report_model::BillListReportModel;
using bill_list_report_model::billListReportModelFromJson;
}  // namespace kemora
