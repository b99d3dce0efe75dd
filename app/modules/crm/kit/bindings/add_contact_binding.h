#pragma once

#include "app/modules/crm/kit/bindings/pipeline_field_editor_binding.h"
#include "app/modules/crm/kit/controllers/add_contact_controller.h"
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/modules/crm/kit/controllers/customize_field_controller.h"
#include "app/modules/crm/kit/views/contact_dialog.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

// The contact dialog of the contacts list, the CRM home and the lead dialog: each opening's fresh
// controller, with its side dialog and closing.
struct AddContactBinding {
    static Controller* build() {
        auto* c = new AddContactController;
        c->openDialog = &crm_kit::showContactDialog;
        c->closeDialog = [] {
            if (Navigator* nav = Navigator::instance()) nav->back();
        };
        c->openFieldEditor = [](QList<CustomFieldWidgetModel> general, QList<CustomFieldWidgetModel> additional) {
            auto t = CustomizeFieldController::shared(&PipelineFieldEditorBinding::contactFields)
                         ->customizeFieldsHandler(std::move(general), std::move(additional));
            Q_UNUSED(t);
        };
        return c;
    }
    // The contact form lines of the CRM settings the CRM home holds; none without a home.
    static custom_field_widget_model::FormLines settingsContactLines() {
        auto* landing = Registry::instance().findIfRegistered<CrmLandingController>();
        if (!landing || !landing->crmSettings.value().contactFormLines) return {};
        return *landing->crmSettings.value().contactFormLines;
    }
    // Every opener's way in: a fresh controller over the CRM settings' contact form lines.
    static void openContactForm(bool edit, std::optional<CrmContactModel> record,
                                std::function<void(std::optional<CrmContactModel>)> callBack = {}) {
        const custom_field_widget_model::FormLines lines = settingsContactLines();
        AddContactController::fresh(&build)->createContactDialog(edit, std::move(record), lines.general,
                                                                 lines.additional, std::move(callBack));
    }
};

}  // namespace kemora
