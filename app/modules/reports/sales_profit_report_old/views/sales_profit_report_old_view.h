// The pages of "/sales-profit-report-old": the permission gate around the large layout (the filter
// box, a bill table with each line's cost and profit, the pager and six totals) and the small one
// (a card per sale, the filters in a bottom sheet).
#pragma once

#include "app/widgets/scroll_end_button.h"
#include "app/widgets/swap_body.h"

#include <QWidget>

namespace kemora {
class SalesProfitReportOldController;
}  // namespace kemora

namespace kemora::sales_profit_report_old {

// The small layout's filter sheet: "Customer", "Select Staff", "Select Date", the period, then
// "Reset" and "Search".
void openFilterSheet(SalesProfitReportOldController* c);

class SalesProfitReportOldView : public QWidget {
    Q_OBJECT
public:
    explicit SalesProfitReportOldView(QWidget* parent = nullptr);
};

class SalesProfitReportOldLargeView : public QWidget {
    Q_OBJECT
public:
    explicit SalesProfitReportOldLargeView(QWidget* parent = nullptr);

private:
    void showBody();
    SalesProfitReportOldController* m_c;
    SwapBody m_body;
    ScrollEndButton* m_scroll;
};

class SalesProfitReportOldMobileView : public QWidget {
    Q_OBJECT
public:
    explicit SalesProfitReportOldMobileView(QWidget* parent = nullptr);

private:
    void showBody();
    SalesProfitReportOldController* m_c;
    SwapBody m_body;
    ScrollEndButton* m_scroll;
};

}  // namespace kemora::sales_profit_report_old
