/*
 * Registers the controller that owns the form's date text, so that the view can find it in the
 * shared registry.
 */
#pragma once

#include "app/modules/crm/add_new_client_log_activity/controllers/add_new_client_log_activity_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct AddNewClientLogActivityBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<AddNewClientLogActivityController>();
    }
};

}  // namespace kemora
