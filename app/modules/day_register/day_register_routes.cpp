// The list of cash-register days; its controller lives with the page.
#include "app/modules/day_register/controllers/day_register_controller.h"
#include "app/modules/day_register/views/day_register_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::day_register {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/day-register"), {.bind = [] {
                                                         Registry& r = Registry::instance();
                                                         // An existing registration is kept, so opening the
                                                         // page again does not replace its controller. The
                                                         // bind step has to come before the page is made,
                                                         // because the DayRegisterView constructor looks the
                                                         // controller up and uses its grid at once.
                                                         if (!r.isRegistered<DayRegisterController>())
                                                             r.lazyPut<DayRegisterController>();
                                                     },
                                                     .page = [] { return new DayRegisterView; }});
}

}  // namespace kemora::day_register
