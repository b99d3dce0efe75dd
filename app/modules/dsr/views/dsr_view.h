// The daily sales report's page: the bill grid over the period, then the totals, the payment-wise
// and the item-wise summaries; the filter panel (period and locations) loads it.
#pragma once

#include <QWidget>

namespace kemora {
class DsrController;
}

namespace kemora::dsr {

class DsrView : public QWidget {
    Q_OBJECT
public:
    explicit DsrView(QWidget* parent = nullptr);
};

void openDsrFilter(DsrController* c);

}  // namespace kemora::dsr
