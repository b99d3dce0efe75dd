// The page of "/stock-report": the report's permission gate, then the title bar with its filter,
// batch switch and exports, the stock tabs and the grid (the large layout from 768 up, else the small
// one with an export sheet); and its filter panel (brand, categories, locations).
#pragma once

#include <QWidget>

namespace kemora {
class StockReportController;
}

namespace kemora::stock_report {

class StockReportView : public QWidget {
    Q_OBJECT
public:
    explicit StockReportView(QWidget* parent = nullptr, bool topLevel = false);
};

void openStockReportFilter(StockReportController* c);

}  // namespace kemora::stock_report
