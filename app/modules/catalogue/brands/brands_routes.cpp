// The brand list page.
#include "app/modules/catalogue/brands/bindings/brands_binding.h"
#include "app/modules/catalogue/brands/views/brands_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::brands {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/brands"),
                   {.bind = &BrandsBinding::dependencies, .page = [] { return new BrandsView; }});
}

}  // namespace kemora::brands
