// The department editor, opened without arguments for a new department or with
// ["/add-hrm-department", true, the department] to edit one.
#include "app/modules/hrm/add_hrm_department/bindings/add_hrm_department_binding.h"
#include "app/modules/hrm/add_hrm_department/views/add_hrm_department_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_hrm_department {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-hrm-department"),
                   {.bind = &AddHrmDepartmentBinding::dependencies, .page = [] { return new AddHrmDepartmentView; }});
}

}  // namespace kemora::add_hrm_department
