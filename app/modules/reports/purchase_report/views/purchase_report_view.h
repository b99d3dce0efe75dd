// The purchase report's page: on a window 768 wide or more the bar ("Filter", "Print PDF", the grid
// to PDF), the tabs "Summary", "Vouchers" and "Item Wise" and the tab shown; narrower windows get the
// desktop-only notice under the title.
#pragma once

#include <QWidget>

namespace kemora {
class PurchaseReportController;
}

namespace kemora::purchase_report {

class PurchaseReportView : public QWidget {
    Q_OBJECT
public:
    explicit PurchaseReportView(QWidget* parent = nullptr);
};

void openPurchaseReportFilter(PurchaseReportController* c);
void openPurchaseReportPrintOptions(PurchaseReportController* c);

}  // namespace kemora::purchase_report
