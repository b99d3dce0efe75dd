// "/add-hrm-user": a placeholder page, reached by its name only.
#include "app/modules/hrm/add_hrm_user/bindings/add_hrm_user_binding.h"
#include "app/modules/hrm/add_hrm_user/views/add_hrm_user_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_hrm_user {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-hrm-user"),
                   {.bind = &AddHrmUserBinding::dependencies, .page = [] { return new AddHrmUserView; }});
}

}  // namespace kemora::add_hrm_user
