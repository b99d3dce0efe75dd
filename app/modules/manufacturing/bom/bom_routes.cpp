// "/bom": the bills of materials alone (the manufacturing landing shows the same list as a tab).
#include "app/modules/manufacturing/bom/bindings/bom_binding.h"
#include "app/modules/manufacturing/bom/views/bom_page.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::bom {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/bom"), {.bind = &BomBinding::dependencies, .page = [] { return bomPage(); }});
}

}  // namespace kemora::bom
