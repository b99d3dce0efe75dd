// "/lead-detail".
#include "app/modules/crm/lead_detail/bindings/lead_detail_binding.h"
#include "app/modules/crm/lead_detail/views/lead_detail_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::lead_detail {

// The page function makes the view without a parent, so whatever shows the page has to take
// ownership of it.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/lead-detail"),
                   {.bind = &LeadDetailBinding::dependencies, .page = [] { return new LeadDetailView; }});
}

}  // namespace kemora::lead_detail
