#pragma once

#include "app/modules/accounts/accounts/views/accounts_view.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The chart of accounts is the session's (the initial services register it for the whole run);
// opened before them, the page builds it at once, so its filters and checked rows outlive a visit.
struct AccountsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (!r.isRegistered<AccountsController>())
            r.put<AccountsController>(&accounts::newAccountsController, Scope::Session);
    }
};

}  // namespace kemora
