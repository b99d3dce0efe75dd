#pragma once

#include "app/modules/accounts/kit/controllers/customers_suppliers_controller.h"
#include "app/modules/accounts/kit/views/account_list_views.h"
#include "app/platform/registry.h"

namespace kemora {

// The list's controller lives with its route; in the shell one already there is kept.
struct CustomersSuppliersBinding {
    static void dependencies() {
        Registry::instance().lazyPut<CustomersSuppliersController>(
            &accounts_kit::newAccountList<CustomersSuppliersController>);
    }
};

}  // namespace kemora
