// The session's accounts: for now the cash and bank accounts of the current location, which the
// dashboard's small layout sums. The chart-of-accounts screen comes with its own family.
#pragma once

#include "app/data/models/account_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class AccountsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    RxList<AccountModel> paymentAccounts;

    void onInit() override;
    // Reloads the payment accounts ("Cash-in-hand" and "Bank Accounts"); a failure keeps the list.
    QCoro::Task<> getPaymentAccountsHandler();
    // The balance of the payment accounts of one type (an account without a balance counts 0).
    double paymentAccountsBalance(const QString& type) const;
};

}  // namespace kemora
