// The contacts list ("/crm-contacts") and the contact detail page ("/crm-contact-details").
#include "app/modules/crm/crm_contacts/bindings/crm_contact_details_binding.h"
#include "app/modules/crm/crm_contacts/views/crm_contacts_view.h"
#include "app/modules/crm/kit/bindings/crm_contacts_binding.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::crm_contacts {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/crm-contacts"),
                   {.bind = &CrmContactsBinding::dependencies, .page = [] { return new CrmContactsView; }});
    // The detail page reads nothing yet: the contact's id in the arguments is left for it.
    routes.addPage(QStringLiteral("/crm-contact-details"),
                   {.bind = &CrmContactDetailsBinding::dependencies, .page = [] { return new CrmContactDetailsView; }});
}

}  // namespace kemora::crm_contacts
