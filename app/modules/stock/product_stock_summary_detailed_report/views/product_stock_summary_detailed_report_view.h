// The page of "/product-stock-summary-detailed-report": from 768 up the title bar (refresh and
// filter) over the loading mark or the grid with its column filters and totals; below 768 the
// switch-to-desktop notice. And its filter panel (the product and the period).
#pragma once

#include <QWidget>

namespace kemora {
class ProductStockSummaryDetailedReportController;
}

namespace kemora::product_stock_summary_detailed_report {

class ProductStockSummaryDetailedReportView : public QWidget {
    Q_OBJECT
public:
    explicit ProductStockSummaryDetailedReportView(QWidget* parent = nullptr);
};

void openStockMovementFilter(ProductStockSummaryDetailedReportController* c);

}  // namespace kemora::product_stock_summary_detailed_report
