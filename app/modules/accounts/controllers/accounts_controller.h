// The session's accounts (registered for the whole run at sign-in): the account list that the
// in-shell page "/accounts" reloads each time it opens, and the cash and bank accounts of the
// current location, which the dashboard's small layout sums.
#pragma once

#include "app/data/models/account_model.h"
#include "app/helpers/list_reload.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class AccountsController : public Controller {
    Q_OBJECT
public:
    explicit AccountsController(QObject* parent = nullptr);

    void onInit() override;
    // Reloads the list 500 ms from now; a newer call within that time replaces the waiting one.
    void getAccounts();
    // Reloads the payment accounts ("Cash-in-hand" and "Bank Accounts"); a failure keeps the list.
    QCoro::Task<> getPaymentAccountsHandler();
    // The balance of the payment accounts of one type (an account without a balance counts 0).
    double paymentAccountsBalance(const QString& type) const;

    ListReload* list;
    RxList<AccountModel> paymentAccounts;
};

}  // namespace kemora
