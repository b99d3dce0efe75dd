// The payment step of the purchase form: on large windows the sheet "Payments Entry" with its table
// of lines and an entry row; on small windows the page "Payment" with the tabs "Quick Pay",
// "Multi Pay" and "Extra".
#pragma once

#include "app/widgets/widget_style.h"

#include <QWidget>
#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

namespace kemora {
class AddPurchaseController;
class FocusNode;
}  // namespace kemora

namespace kemora::add_purchase {

class PurchasePaymentLinesView : public QWidget {
    Q_OBJECT
public:
    explicit PurchasePaymentLinesView(QWidget* parent = nullptr);

private:
    void rebuildTable();
    AddPurchaseController* m_c;
    QGridLayout* m_table = nullptr;
    QWidget* m_tableHost = nullptr;
};

// The accounts to pay from: "Advance Balance", then the session's payment accounts.
class AddPurchasePaymentAccountsSections : public QWidget {
    Q_OBJECT
public:
    explicit AddPurchasePaymentAccountsSections(QWidget* parent = nullptr);

private:
    QWidget* buildPaymentOption(const QString& title, IconKind icon, const QString& accountId);
    void rebuild();
    AddPurchaseController* m_c;
    QVBoxLayout* m_list;
};

class AddPurchasePaymentView : public QWidget {
    Q_OBJECT
public:
    explicit AddPurchasePaymentView(QWidget* parent = nullptr);

private:
    void showTab();
    AddPurchaseController* m_c;
    QVBoxLayout* m_body;
};

// The figures shown on the quick-pay and multi-pay pages.
QWidget* purchaseSummaryBox(AddPurchaseController* c);
QWidget* AddPurchaseQuickPayView(AddPurchaseController* c);
QWidget* AddPurchaseMultiPayView(AddPurchaseController* c);
QWidget* AddPurchaseExtraView(AddPurchaseController* c);

}  // namespace kemora::add_purchase
