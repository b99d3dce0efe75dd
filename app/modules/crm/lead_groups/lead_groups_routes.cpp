// "/lead-groups".
#include "app/modules/crm/lead_groups/bindings/lead_groups_binding.h"
#include "app/modules/crm/lead_groups/views/lead_groups_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::lead_groups {

// Registering builds no screen: the table receives the binding's function and a factory that makes
// a new view on each call.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/lead-groups"),
                   {.bind = &LeadGroupsBinding::dependencies, .page = [] { return new LeadGroupsView; }});
}

}  // namespace kemora::lead_groups
