// The daily sales report's page: on wide windows the bill grid over the period, then the sales, sale
// return and final totals and the payment-wise beside the item-wise summary; on narrow ones the totals
// first and the bills last, the exports and prints in an options sheet. A floating button scrolls the
// page; the filter panel loads the report.
#pragma once

#include "app/data/models/media_model.h"
#include "app/platform/rx.h"
#include "app/widgets/widget_style.h"

#include <QWidget>
#include <functional>

class QVBoxLayout;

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
