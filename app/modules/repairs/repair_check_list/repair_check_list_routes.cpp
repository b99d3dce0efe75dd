// The check lists master page; its side panel opens over it.
#include "app/modules/repairs/repair_check_list/bindings/repair_check_list_binding.h"
#include "app/modules/repairs/repair_check_list/views/repair_check_list_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::repair_check_list {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/repair-check-list"), {.bind = [] { RepairCheckListBinding::dependencies(); },
                                                          .page = [] { return new RepairCheckListView; }});
}

}  // namespace kemora::repair_check_list
