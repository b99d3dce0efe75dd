// The sign-in page: saved sessions, adding an account, the device page.
#include "app/modules/shell/auth/bindings/auth_binding.h"
#include "app/modules/shell/auth/controllers/auth_controller.h"
#include "app/modules/shell/auth/views/auth_pages.h"
#include "app/modules/shell/auth/views/saved_sessions_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::auth {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/auth"),
                   {.bind = &AuthBinding::dependencies, .page = [] { return new UsersSessionView; }});

    // The pages and dialogs the sign-in controller opens (it never includes views).
    AuthController::pages = {
        .login = [] { return createLoginView(); },
        .verifyOtp = [] { return createVerifyOtpView(); },
        .deviceUnauthorised = [](const UserDeviceModel& device) { return createDeviceUnauthorisedView(device); },
        .countryPicker = [](AuthController* c) { openCountryPicker(c); },
        .platformChooser = [](AuthController* c) { openPlatformChooser(c); },
    };
}

}  // namespace kemora::auth
