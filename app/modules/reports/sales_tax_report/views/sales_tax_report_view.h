// The sales ledger's screen on the tax report frame.
#pragma once

#include <QWidget>

namespace kemora::sales_tax_report {

QWidget* salesTaxReportView();

}  // namespace kemora::sales_tax_report
