#pragma once

#include "app/modules/accounts/kit/views/account_list_views.h"
#include "app/modules/accounts/payment_accounts/controllers/payment_accounts_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The list's controller lives with its route; in the shell one already there is kept.
struct PaymentAccountsBinding {
    static void dependencies() {
        Registry::instance().lazyPut<PaymentAccountsController>(
            &accounts_kit::newAccountList<PaymentAccountsController>);
    }
};

}  // namespace kemora
