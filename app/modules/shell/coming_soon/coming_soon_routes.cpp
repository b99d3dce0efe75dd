// The placeholder page, also opened by name.
#include "app/modules/shell/coming_soon/bindings/coming_soon_binding.h"
#include "app/modules/shell/kit/views/coming_soon_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::coming_soon {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/coming-soon"), {.bind = &ComingSoonBinding::dependencies, .page = [] { return new shell_kit::ComingSoonView; }});
}

}  // namespace kemora::coming_soon
