// The portal's staff page by name (the portal shows it in its shell).
#include "app/modules/myportal_detail/bindings/myportal_detail_binding.h"
#include "app/modules/myportal_detail/views/myportal_detail_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::myportal_detail {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/myportal-detail"), {.bind = &MyportalDetailBinding::dependencies, .page = [] { return new MyportalDetailView; }});
}

}  // namespace kemora::myportal_detail
