#pragma once

#include "app/modules/crm/kit/bindings/add_contact_binding.h"
#include "app/modules/crm/kit/controllers/crm_contacts_controller.h"
#include "app/modules/crm/kit/views/contact_dialog.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

// "/crm-contacts": the contacts the CRM home holds when it is open beneath (made through `build`
// too), else a list of its own.
struct CrmContactsBinding {
    static Controller* build() {
        auto* c = new CrmContactsController;
        c->exportPdf = [](QString title, GridSnapshot grid) { return plutoToPdf(std::move(title), std::move(grid)); };
        c->openBatchDialog = &crm_kit::showBatchUpdateDialog;
        c->contactFormLines = &AddContactBinding::settingsContactLines;
        c->closeBatchDialog = [] {
            if (Navigator* nav = Navigator::instance()) nav->back();
        };
        return c;
    }
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<CrmContactsController>(&build);
    }
};

}  // namespace kemora
