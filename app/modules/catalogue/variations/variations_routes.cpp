// The variation types page; the editor is pushed from it as a page of its own.
#include "app/modules/catalogue/variations/bindings/variations_binding.h"
#include "app/modules/catalogue/variations/views/variations_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::variations {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/variations"),
                   {.bind = &VariationsBinding::dependencies, .page = [] { return new VariationsView; }});
}

}  // namespace kemora::variations
