// The sign-in page: saved sessions, adding an account, the device page.
#include "app/modules/shell/auth/bindings/auth_binding.h"
#include "app/modules/shell/auth/bindings/business_switch_binding.h"
#include "app/modules/shell/auth/controllers/auth_controller.h"
#include "app/modules/shell/auth/views/auth_pages.h"
#include "app/modules/shell/auth/views/saved_sessions_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/userstate_controller.h"

namespace kemora::auth {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/auth"),
                   {.bind = &AuthBinding::dependencies, .page = [] { return new UsersSessionView; }});

    // The pages and dialogs the sign-in and business-switch controllers open (they never include views).
    AuthController::pages = {
        .login = [] { return createLoginView(); },
        .verifyOtp = [] { return createVerifyOtpView(); },
        .deviceUnauthorised = [](const UserDeviceModel& device) { return createDeviceUnauthorisedView(device); },
        .countryPicker = [](AuthController* c) { openCountryPicker(c); },
        .platformChooser = [](AuthController* c) { openPlatformChooser(c); },
    };
    UserstateController::businessSwitch = [](bool narrow) {
        if (auto* c = BusinessSwitchBinding::session()) c->switchToBusinessDialog(narrow);
    };
}

}  // namespace kemora::auth
