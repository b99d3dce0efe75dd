// The lead sources page ("/lead-source"), opened from the CRM home's settings.
#include "app/modules/crm/lead_source/bindings/lead_source_binding.h"
#include "app/modules/crm/lead_source/views/lead_source_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::lead_source {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/lead-source"),
                   {.bind = &LeadSourceBinding::dependencies, .page = [] { return new LeadSourceView; }});
}

}  // namespace kemora::lead_source
