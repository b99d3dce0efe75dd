// The DSEP report's page: the bar (refresh, "Filter"), then the main table and the "Payment Accounts"
// table; a narrow window stacks the same tables under a compact bar.
#pragma once

#include <QWidget>

namespace kemora {
class DsepReportController;
}

namespace kemora::dsep_report {

class DsepReportView : public QWidget {
    Q_OBJECT
public:
    explicit DsepReportView(QWidget* parent = nullptr);
};

void openDsepFilter(DsepReportController* c);

}  // namespace kemora::dsep_report
