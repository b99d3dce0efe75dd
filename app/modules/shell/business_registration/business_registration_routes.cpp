// The sign-up of a new business, where a user without one lands after signing in.
#include "app/modules/shell/business_registration/bindings/business_registration_binding.h"
#include "app/modules/shell/business_registration/views/business_registration_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

namespace kemora::business_registration {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/business-registration"),
                   {.bind = &BusinessRegistrationBinding::dependencies,
                    .page = [] { return askingBeforeLeaving(new BusinessRegistrationView); }});
}

}  // namespace kemora::business_registration
