// The HSN summary of sales on the tax report frame.
#pragma once

#include <QWidget>

namespace kemora::hsn_wise_summary_sales_report {

QWidget* hsnWiseSummarySalesReportView();

}  // namespace kemora::hsn_wise_summary_sales_report
