// Table management: a page above the shell, opened from the floor's settings.
#include "app/modules/point_of_sale/table_management/bindings/table_management_binding.h"
#include "app/modules/point_of_sale/table_management/views/table_management_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::table_management {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/table-management"),
                   {.bind = &TableManagementBinding::dependencies, .page = [] { return new TableManagementView; }});
}

}  // namespace kemora::table_management
