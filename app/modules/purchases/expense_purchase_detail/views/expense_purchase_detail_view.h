// The screen of one expense purchase or expense purchase return: a large layout (from 768 wide) with
// the header card, the item grid, the "Final", "Payments", payment-line and project tables, the
// export buttons and the "Action" menu; and a small one in a single column of cards, the items as
// cards or as the grid, with an action sheet. Everything shown comes from
// ExpensePurchaseDetailController.
#pragma once

#include "app/modules/documents/kit/widgets/detail_frame.h"

#include <QWidget>

namespace kemora {
class ExpensePurchaseDetailController;
}

namespace kemora::expense_purchase_detail {

// Runs the document action of that label (menu, sheet) on the shown document.
void runExpenseDetailAction(ExpensePurchaseDetailController* c, const QString& label);

class ExpensePurchaseDetailView : public QWidget {
    Q_OBJECT
public:
    explicit ExpensePurchaseDetailView(QWidget* parent = nullptr);
};

class ExpensePurchaseDetailLargeView : public QWidget {
    Q_OBJECT
public:
    explicit ExpensePurchaseDetailLargeView(QWidget* parent = nullptr);

private:
    void rebuild();
    ExpensePurchaseDetailController* m_c;
    documents_kit::DetailFrame m_frame;
};

class ExpensePurchaseDetailMobileView : public QWidget {
    Q_OBJECT
public:
    explicit ExpensePurchaseDetailMobileView(QWidget* parent = nullptr);

private:
    void rebuild();
    ExpensePurchaseDetailController* m_c;
    documents_kit::DetailFrame m_frame;
};

}  // namespace kemora::expense_purchase_detail
