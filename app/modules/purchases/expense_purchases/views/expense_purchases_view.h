// The page of "/expense-purchases": the permission gate, then the shared purchase list screens over
// the expense purchase list (the grid from 768, else the cards with the page's totals). In the shell
// its refusal page has no back arrow; opened over the window (`topLevel`) it has one.
#pragma once

#include <QWidget>

namespace kemora::expense_purchases {

class ExpensePurchasesView : public QWidget {
    Q_OBJECT
public:
    explicit ExpensePurchasesView(QWidget* parent = nullptr, bool topLevel = false);
};

}  // namespace kemora::expense_purchases
