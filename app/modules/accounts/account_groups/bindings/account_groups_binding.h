#pragma once

#include "app/modules/accounts/kit/controllers/account_groups_controller.h"
#include "app/modules/accounts/kit/views/account_list_views.h"
#include "app/platform/registry.h"

namespace kemora {

// The account groups are the session's: kept while the business is, dropped with it.
struct AccountGroupsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<AccountGroupsController>(&accounts_kit::newAccountGroups, Scope::Session);
    }
};

}  // namespace kemora
