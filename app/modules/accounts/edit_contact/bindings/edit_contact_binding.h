#pragma once

#include "app/modules/accounts/edit_contact/controllers/edit_contact_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The editor's controller lives with its page; closing the page runs its caller's callback.
struct EditContactBinding {
    static void dependencies() { Registry::instance().lazyPut<EditContactController>(); }
};

}  // namespace kemora
