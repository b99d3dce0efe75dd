// The conditions master page; the complaints module fills the dialog both share.
#include "app/modules/repairs/repair_conditions/bindings/repair_conditions_binding.h"
#include "app/modules/repairs/repair_conditions/views/repair_conditions_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::repair_conditions {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/repair-conditions"), {.bind = [] { RepairConditionsBinding::dependencies(); },
                                                          .page = [] { return new RepairConditionsView; }});
}

}  // namespace kemora::repair_conditions
