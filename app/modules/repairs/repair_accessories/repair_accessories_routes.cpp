// The accessories master page; its side panel opens over it.
#include "app/modules/repairs/repair_accessories/bindings/repair_accessories_binding.h"
#include "app/modules/repairs/repair_accessories/views/repair_accessories_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::repair_accessories {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/repair-accessories"), {.bind = [] { RepairAccessoriesBinding::dependencies(); },
                                                           .page = [] { return new RepairAccessoriesView; }});
}

}  // namespace kemora::repair_accessories
