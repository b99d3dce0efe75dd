// The check lists master page; its side panel opens over it.
#include "app/modules/repairs/kit/widgets/grid_master_page.h"
#include "app/modules/repairs/repair_check_list/bindings/repair_check_list_binding.h"
#include "app/modules/repairs/repair_check_list/views/repair_check_list_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::repair_check_list {

void registerRoutes(ScreenRoutes& routes) {
    repairs_kit::installDeleteQuestion();
    AddRepairCheckListController::openPanel = [](AddRepairCheckListController* c) { showCheckListPanel(c); };
    routes.addPage(QStringLiteral("/repair-check-list"), {.bind = [] { RepairCheckListBinding::dependencies(); },
                                                          .page = [] { return new RepairCheckListView; }});
}

}  // namespace kemora::repair_check_list
