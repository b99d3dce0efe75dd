// "/add-lead".
#include "app/modules/crm/add_lead/bindings/add_lead_binding.h"
#include "app/modules/crm/add_lead/views/add_lead_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

namespace kemora::add_lead {

// Ties the page to its binding, so the controller's registration travels with the path. The form
// is created inside the lambda and handed to askingBeforeLeaving instead of being returned bare.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-lead"), {.bind = &AddLeadBinding::dependencies,
                                                 .page = [] { return askingBeforeLeaving(new AddLeadView); }});
}

}  // namespace kemora::add_lead
