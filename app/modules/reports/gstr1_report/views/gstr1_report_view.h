// GSTR-1's screen on the tax report frame, and its filter panel with the "Type" choice.
#pragma once

#include <QWidget>

namespace kemora {
class TaxReportController;
}

namespace kemora::gstr1_report {

QWidget* gstr1ReportView();
void openGstr1Filter(TaxReportController* c);

}  // namespace kemora::gstr1_report
