// The job card wizard's outline, reached by its route name alone.
#include "app/modules/repairs/jobcard_wizard/bindings/jobcard_wizard_binding.h"
#include "app/modules/repairs/jobcard_wizard/views/jobcard_wizard_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::jobcard_wizard {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/jobcard-wizard"),
                   {.bind = &JobcardWizardBinding::dependencies, .page = [] { return jobcardWizardView(); }});
}

}  // namespace kemora::jobcard_wizard
