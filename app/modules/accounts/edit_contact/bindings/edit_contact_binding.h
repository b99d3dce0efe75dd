#pragma once

#include "app/modules/accounts/edit_contact/controllers/edit_contact_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

// The editor's controller lives with its page; closing the page runs its caller's callback.
struct EditContactBinding {
    static void dependencies() {
        Registry::instance().lazyPut<EditContactController>([] {
            auto* c = new EditContactController;
            c->close = [](const AccountModel& saved) {
                if (Navigator* nav = Navigator::instance()) nav->back(QVariant(saved.toJson()));
            };
            return c;
        });
    }
};

}  // namespace kemora
