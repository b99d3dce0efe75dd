#pragma once

#include "app/modules/crm/crm_pipelines_settings/controllers/crm_pipelines_settings_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct CrmPipelinesSettingsBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<CrmPipelinesSettingsController>();
    }
};

}  // namespace kemora
