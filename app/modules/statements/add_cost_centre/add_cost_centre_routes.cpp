// The cost centre form: a page above the shell; a save closes it with the saved record.
#include "app/modules/statements/add_cost_centre/bindings/add_cost_centre_binding.h"
#include "app/modules/statements/add_cost_centre/views/add_cost_centre_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

namespace kemora::add_cost_centre {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-cost-centre"), {.bind = &AddCostCentreBinding::dependencies, .page = [] {
                                                            return askingBeforeLeaving(addCostCentreView());
                                                        }});
}

}  // namespace kemora::add_cost_centre
