#pragma once

#include "app/modules/crm/kit/controllers/reminders_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// "/reminders": the reminders the CRM home holds when it is open beneath, else a list of its own.
struct RemindersBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<RemindersController>();
    }
};

}  // namespace kemora
