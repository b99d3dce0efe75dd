// The page of "/purchase-returns": the permission gate, then the shared purchase list screens over
// the purchase return list.
#pragma once

#include <QWidget>

namespace kemora::purchase_returns {

class PurchaseReturnsView : public QWidget {
    Q_OBJECT
public:
    explicit PurchaseReturnsView(QWidget* parent = nullptr);
};

}  // namespace kemora::purchase_returns
