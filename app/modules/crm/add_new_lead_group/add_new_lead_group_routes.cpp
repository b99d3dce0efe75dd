// "/add-new-lead-group".
#include "app/modules/crm/add_new_lead_group/bindings/add_new_lead_group_binding.h"
#include "app/modules/crm/add_new_lead_group/views/add_new_lead_group_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

namespace kemora::add_new_lead_group {

// Registers the path with its binding and a lambda that makes a new view for the page. The view is
// passed through askingBeforeLeaving, so leaving the form is handled there and not in the view.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-new-lead-group"), {.bind = &AddNewLeadGroupBinding::dependencies, .page = [] {
                                                               return askingBeforeLeaving(new AddNewLeadGroupView);
                                                           }});
}

}  // namespace kemora::add_new_lead_group
