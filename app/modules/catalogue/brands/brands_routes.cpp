// The brand list page, and the brand dialog that its controller opens for an edit.
#include "app/modules/catalogue/brands/bindings/brands_binding.h"
#include "app/modules/catalogue/brands/views/brands_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::brands {

void registerRoutes(ScreenRoutes& routes) {
    BrandsController::openDialog = &showBrandDialog;
    routes.addPage(QStringLiteral("/brands"),
                   {.bind = &BrandsBinding::dependencies, .page = [] { return new BrandsView; }});
}

}  // namespace kemora::brands
