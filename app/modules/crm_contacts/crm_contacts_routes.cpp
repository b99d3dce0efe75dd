// The contacts list ("/crm-contacts"), the contact detail page ("/crm-contact-details") and the
// contact dialog's hooks.
#include "app/modules/crm_contacts/controllers/add_contact_controller.h"
#include "app/modules/crm_contacts/views/contact_dialog.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::crm_contacts {

void registerRoutes(ScreenRoutes& routes) {
    Q_UNUSED(routes);
    AddContactController::openDialog = &showContactDialog;
    AddContactController::closeDialog = [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
}

}  // namespace kemora::crm_contacts
