// "/add-spares": the spares form (the kit's) as a page; its batch chooser and out-of-stock question
// are set by its factory (repairs_kit::newAddSparesController). The page opened by name carries no job
// sheet: its save is refused by the services.
#include "app/modules/repairs/add_spares/bindings/add_spares_binding.h"
#include "app/modules/repairs/add_spares/views/add_spares_page.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_spares {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-spares"),
                   {.bind = &AddSparesBinding::dependencies, .page = [] { return addSparesPage(); }});
}

}  // namespace kemora::add_spares
