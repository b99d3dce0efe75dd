// The contact editor: a page above the shell, its controller bound with the route; an update closes
// it with the account the server returned.
#include "app/modules/accounts/edit_contact/bindings/edit_contact_binding.h"
#include "app/modules/accounts/edit_contact/views/edit_contact_view.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

namespace kemora::edit_contact {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/edit-contact"), {.bind = &EditContactBinding::dependencies,
                                                     .page = [] { return askingBeforeLeaving(new EditContactView); }});
}

}  // namespace kemora::edit_contact
