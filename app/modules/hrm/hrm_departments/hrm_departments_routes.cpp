// The departments of the business.
#include "app/modules/hrm/hrm_departments/bindings/hrm_departments_binding.h"
#include "app/modules/hrm/hrm_departments/views/hrm_departments_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::hrm_departments {

// Binding and view are handed over as functions, so registering the route builds neither of them;
// the view's constructor also registers a missing controller itself.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/hrm-departments"),
                   {.bind = &HrmDepartmentsBinding::dependencies, .page = [] { return new HrmDepartmentsView; }});
}

}  // namespace kemora::hrm_departments
