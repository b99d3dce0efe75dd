// The masters placeholder page.
#include "app/modules/catalogue/masters/bindings/masters_binding.h"
#include "app/modules/catalogue/masters/views/masters_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::masters {

// The page is given as a factory, so registering the route builds no widget; each call returns a
// new MastersView.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/masters"),
                   {.bind = &MastersBinding::dependencies, .page = [] { return new MastersView; }});
}

}  // namespace kemora::masters
