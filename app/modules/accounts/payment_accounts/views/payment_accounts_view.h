// Bank and cash accounts: the grid from 768 wide, account cards below.
#pragma once

#include <QWidget>

namespace kemora::payment_accounts {

class PaymentAccountsView : public QWidget {
    Q_OBJECT
public:
    explicit PaymentAccountsView(QWidget* parent = nullptr);
};

}  // namespace kemora::payment_accounts
