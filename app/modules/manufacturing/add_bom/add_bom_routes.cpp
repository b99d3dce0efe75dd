// "/add-bom": opened by the bill-of-materials list and the area's "+" with [edit flag, the bill or
// nothing, the list's reload].
#include "app/modules/manufacturing/add_bom/bindings/add_bom_binding.h"
#include "app/modules/manufacturing/add_bom/views/add_bom_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_bom {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-bom"), {.bind = &AddBomBinding::dependencies, .page = [] {
                                                    return addBomView(Registry::instance().find<AddBomController>());
                                                }});
}

}  // namespace kemora::add_bom
