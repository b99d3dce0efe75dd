// The bank and cash accounts of the current location, one server page at a time.
#pragma once

#include "app/modules/accounts/kit/controllers/account_list_base.h"

namespace kemora {

class PaymentAccountsController : public AccountListBase {
    Q_OBJECT
public:
    explicit PaymentAccountsController(QObject* parent = nullptr);

    void onInit() override;
    // The page again, and the session's payment accounts beside it.
    void refreshData();

protected:
    void addOwnKeys(QueryParams& query) const override;
};

}  // namespace kemora
