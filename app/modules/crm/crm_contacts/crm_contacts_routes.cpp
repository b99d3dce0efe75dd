// The contacts list ("/crm-contacts"), the contact detail page ("/crm-contact-details") and the
// contact dialog's hooks.
#include "app/modules/crm/crm_contacts/bindings/crm_contact_details_binding.h"
#include "app/modules/crm/crm_contacts/bindings/crm_contacts_binding.h"
#include "app/modules/crm/crm_contacts/views/contact_dialog.h"
#include "app/modules/crm/crm_contacts/views/crm_contacts_view.h"
#include "app/modules/crm/kit/controllers/add_contact_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora::crm_contacts {

void registerRoutes(ScreenRoutes& routes) {
    CrmContactsController::exportPdf = [](QString title, GridSnapshot grid) {
        return plutoToPdf(std::move(title), std::move(grid));
    };
    AddContactController::openDialog = &showContactDialog;
    CrmContactsController::openBatchDialog = &showBatchUpdateDialog;
    CrmContactsController::closeBatchDialog = [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
    AddContactController::closeDialog = [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
    routes.addPage(QStringLiteral("/crm-contacts"),
                   {.bind = &CrmContactsBinding::dependencies, .page = [] { return new CrmContactsView; }});
    // The detail page reads nothing yet: the contact's id in the arguments is left for it.
    routes.addPage(QStringLiteral("/crm-contact-details"),
                   {.bind = &CrmContactDetailsBinding::dependencies, .page = [] { return new CrmContactDetailsView; }});
}

}  // namespace kemora::crm_contacts
