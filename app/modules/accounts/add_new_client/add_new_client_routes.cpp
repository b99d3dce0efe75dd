// The client form: a page above the shell, opened only by its name.
#include "app/modules/accounts/add_new_client/bindings/add_new_client_binding.h"
#include "app/modules/accounts/add_new_client/views/add_new_client_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

namespace kemora::add_new_client {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-new-client"), {.bind = &AddNewClientBinding::dependencies, .page = [] {
                                                           return askingBeforeLeaving(new AddNewClientView);
                                                       }});
}

}  // namespace kemora::add_new_client
