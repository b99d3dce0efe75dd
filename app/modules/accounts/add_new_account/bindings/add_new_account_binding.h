#pragma once

#include "app/modules/accounts/kit/controllers/add_new_account_controller.h"
#include "app/modules/accounts/kit/views/add_new_account_view.h"
#include "app/platform/registry.h"

namespace kemora {

// The editor's controller lives with its page: each opening starts from its own arguments.
struct AddNewAccountBinding {
    static void dependencies() {
        Registry::instance().lazyPut<AddNewAccountController>(&accounts_kit::newAddNewAccountController);
    }
};

}  // namespace kemora
