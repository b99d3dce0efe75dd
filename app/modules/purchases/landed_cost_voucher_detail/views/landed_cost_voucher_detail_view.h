// The page a landed cost voucher's row opens: its title bar and a line saying the page is there.
#pragma once

#include <QWidget>

namespace kemora::landed_cost_voucher_detail {

class LandedCostVoucherDetailView : public QWidget {
    Q_OBJECT
public:
    explicit LandedCostVoucherDetailView(QWidget* parent = nullptr);
};

}  // namespace kemora::landed_cost_voucher_detail
