// The page of "/expense-purchase-returns": the permission gate, then the shared purchase list screens
// over the expense purchase return list (the grid from 768, else the cards with the page's totals).
// Opened over the window (`topLevel`) its refusal page has a back arrow.
#pragma once

#include <QWidget>

namespace kemora::expense_purchase_returns {

class ExpensePurchaseReturnsView : public QWidget {
    Q_OBJECT
public:
    explicit ExpensePurchaseReturnsView(QWidget* parent = nullptr, bool topLevel = false);
};

}  // namespace kemora::expense_purchase_returns
