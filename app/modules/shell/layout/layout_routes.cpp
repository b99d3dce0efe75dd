// The application shell.
#include "app/modules/shell/layout/bindings/layout_binding.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::layout {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/layout"),
                   {.bind = &LayoutBinding::dependencies, .page = [] { return new LayoutView; }});
}

}  // namespace kemora::layout
