// The payment step of the expense purchase form: the "Payment Entry" dialog of large windows and
// the "Payment" page of small ones with its tabs "Quick Pay", "Multi Pay" and "Extra".
#pragma once

#include <QWidget>

class QGridLayout;
class QVBoxLayout;

namespace kemora {
class AddExpensePurchaseController;
}  // namespace kemora

namespace kemora::add_expense_purchase {

class ExpensePurchasePaymentLinesView : public QWidget {
    Q_OBJECT
public:
    explicit ExpensePurchasePaymentLinesView(QWidget* parent = nullptr);

private:
    void rebuildTable();
    AddExpensePurchaseController* m_c;
    QGridLayout* m_table = nullptr;
};

class ExpPurchasePaymentView : public QWidget {
    Q_OBJECT
public:
    explicit ExpPurchasePaymentView(QWidget* parent = nullptr);

private:
    QWidget* quickPay();
    QWidget* multiPay();
    QWidget* extra();
    QWidget* summary();
    void rebuildLines(QVBoxLayout* list);
    AddExpensePurchaseController* m_c;
};

}  // namespace kemora::add_expense_purchase
