#pragma once

#include "app/modules/administration/kit/controllers/create_custom_field_controller.h"
#include "app/modules/administration/kit/views/create_custom_field_view.h"
#include "app/platform/registry.h"

namespace kemora {

// The custom field editor of the settings page and of the CRM's field editors: registered when none
// is, with its side panel.
struct CreateCustomFieldBinding {
    static Controller* build() {
        auto* c = new CreateCustomFieldController;
        c->openDialog = &administration_kit::showCreateCustomFieldDialog;
        return c;
    }
    static CreateCustomFieldController* editor() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<CreateCustomFieldController>(&build);
        return r.find<CreateCustomFieldController>();
    }
};

}  // namespace kemora
