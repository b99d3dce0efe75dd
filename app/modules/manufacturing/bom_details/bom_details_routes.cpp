// "/bom-details": opened from a bill-of-materials row with the record itself.
#include "app/modules/manufacturing/bom_details/bindings/bom_details_binding.h"
#include "app/modules/manufacturing/bom_details/views/bom_details_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::bom_details {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/bom-details"),
                   {.bind = &BomDetailsBinding::dependencies, .page = [] { return bomDetailsView(); }});
}

}  // namespace kemora::bom_details
