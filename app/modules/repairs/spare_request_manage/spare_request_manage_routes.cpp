// "Spare Orders" ("/spare-request-manage"), opened from the desk's side menu and settings tile.
#include "app/modules/repairs/spare_request_manage/bindings/spare_request_manage_binding.h"
#include "app/modules/repairs/spare_request_manage/views/spare_request_manage_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::spare_request_manage {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/spare-request-manage"),
                   {.bind = &SpareRequestManageBinding::dependencies, .page = [] { return spareRequestManageView(); }});
}

}  // namespace kemora::spare_request_manage
