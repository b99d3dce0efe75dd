// The HSN-wise sales screen on the tax report frame.
#pragma once

#include <QWidget>

namespace kemora::hsn_wise_report {

QWidget* hsnWiseReportView();

}  // namespace kemora::hsn_wise_report
