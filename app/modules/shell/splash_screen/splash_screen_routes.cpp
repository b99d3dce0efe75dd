// The start-up page.
#include "app/modules/shell/splash_screen/bindings/splash_screen_binding.h"
#include "app/modules/shell/splash_screen/views/splash_screen_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::splash_screen {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/splash-screen"),
                   {.bind = &SplashScreenBinding::dependencies, .page = [] { return new SplashScreenView; }});
}

}  // namespace kemora::splash_screen
