// The page of "/stock-summary": the report's permission gate, then the title bar (filter and
// exports; on small windows also the refresh and an export sheet) over the grid; and its filter
// panel (the product and the period).
#pragma once

#include <QWidget>

namespace kemora {
class StockSummaryController;
}

namespace kemora::stock_summary {

class StockSummaryView : public QWidget {
    Q_OBJECT
public:
    explicit StockSummaryView(QWidget* parent = nullptr, bool topLevel = false);
};

void openStockSummaryFilter(StockSummaryController* c);

}  // namespace kemora::stock_summary
