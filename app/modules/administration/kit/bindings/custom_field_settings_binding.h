#pragma once

#include "app/modules/administration/kit/controllers/custom_field_settings_controller.h"
#include "app/modules/administration/kit/views/select_custom_field_view.h"
#include "app/platform/registry.h"

namespace kemora {

// The custom field settings, of their page and of the design studio's field picker: registered when
// none is, with the pick-a-field panel.
struct CustomFieldSettingsBinding {
    static Controller* build() {
        auto* c = new CustomFieldSettingsController;
        c->selectDialog = &administration_kit::showSelectCustomFieldDialog;
        return c;
    }
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<CustomFieldSettingsController>(&build);
    }
};

}  // namespace kemora
