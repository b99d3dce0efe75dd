// The daily sales report's A4 print: the document of the report as it stands (its print options
// included), and "Print" of the options panel, which shows it in the PDF preview.
#pragma once

#include "app/helpers/export/daily_report_a4.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

namespace kemora {
class DsrController;
}

namespace kemora::dsr {

// The document's bytes; empty (with an error toast) when it cannot be made.
QCoro::Task<QByteArray> generateDsrA4(DailyReportA4Input input);
// Builds the document from the report and pushes the preview titled "#Sales Report".
QCoro::Task<> printDsrA4(DsrController* report);
// The options panel over the report's choices; its "Print" runs printDsrA4.
void openDsrPrintOptions(DsrController* report);

}  // namespace kemora::dsr
