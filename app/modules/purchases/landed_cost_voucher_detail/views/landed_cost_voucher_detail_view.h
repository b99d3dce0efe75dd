// The screen of one landed cost voucher, read only: a large layout (from 768 wide) with the header
// band, the tables of its purchases, charges and items (each item's cost, charge share and landed
// cost) and the totals, an Edit button and the Escape key; and a small one in a single column of
// cards with Edit in its action sheet. Everything shown comes from LandedCostVoucherDetailController.
#pragma once

#include "app/modules/documents/kit/widgets/detail_frame.h"

#include <QWidget>

namespace kemora {
class LandedCostVoucherDetailController;
}

namespace kemora::landed_cost_voucher_detail {

class LandedCostVoucherDetailView : public QWidget {
    Q_OBJECT
public:
    explicit LandedCostVoucherDetailView(QWidget* parent = nullptr);
};

class LandedCostVoucherDetailLargeView : public QWidget {
    Q_OBJECT
public:
    explicit LandedCostVoucherDetailLargeView(QWidget* parent = nullptr);

private:
    void rebuild();
    LandedCostVoucherDetailController* m_c;
    documents_kit::DetailFrame m_frame;
};

class LandedCostVoucherDetailMobileView : public QWidget {
    Q_OBJECT
public:
    explicit LandedCostVoucherDetailMobileView(QWidget* parent = nullptr);

private:
    void rebuild();
    LandedCostVoucherDetailController* m_c;
    documents_kit::DetailFrame m_frame;
};

}  // namespace kemora::landed_cost_voucher_detail
