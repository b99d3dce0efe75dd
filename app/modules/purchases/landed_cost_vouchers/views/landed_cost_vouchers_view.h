// The page of "/landed-cost-vouchers": the grid with its pager, refresh and "New Voucher" from 768
// up; below it the notice that the list is for a desktop window.
#pragma once

#include <QWidget>

namespace kemora::landed_cost_vouchers {

class LandedCostVouchersView : public QWidget {
    Q_OBJECT
public:
    explicit LandedCostVouchersView(QWidget* parent = nullptr);
};

}  // namespace kemora::landed_cost_vouchers
