// The physical stock vouchers list at "/stock-adjustments": the grid and its pager from 768 wide, the
// switch-to-desktop notice below.
#pragma once

#include <QWidget>

namespace kemora::stock_adjustments {

class StockAdjustmentsView : public QWidget {
    Q_OBJECT
public:
    explicit StockAdjustmentsView(QWidget* parent = nullptr);
};

}  // namespace kemora::stock_adjustments
