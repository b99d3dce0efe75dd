// The page of "/purchase-returns": the permission gate, then the shared purchase list screens over
// the purchase return list. In the shell its refusal page has no back arrow; opened over the window
// (`topLevel`) it has one.
#pragma once

#include <QWidget>

namespace kemora::purchase_returns {

class PurchaseReturnsView : public QWidget {
    Q_OBJECT
public:
    explicit PurchaseReturnsView(QWidget* parent = nullptr, bool topLevel = false);
};

}  // namespace kemora::purchase_returns
