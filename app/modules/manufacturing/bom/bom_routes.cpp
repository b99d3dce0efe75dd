// "/bom": the bills of materials alone (the manufacturing landing shows the same list as a tab).
#include "app/modules/manufacturing/bom/bindings/bom_binding.h"
#include "app/modules/manufacturing/kit/views/bom_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

namespace kemora::bom {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/bom"), {.bind = &BomBinding::dependencies, .page = [] {
                                                PageScaffold frame = makePageScaffold(QStringLiteral("Bill Of Materials"));
                                                frame.body->addWidget(manufacturing_kit::bomView(Registry::instance().find<BomController>()), 1);
                                                return frame.page;
                                            }});
}

}  // namespace kemora::bom
