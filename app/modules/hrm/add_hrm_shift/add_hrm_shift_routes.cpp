// The shift editor, opened without arguments for a new shift or with
// ["/add-hrm-shift", true, the shift] to edit one.
#include "app/modules/hrm/add_hrm_shift/bindings/add_hrm_shift_binding.h"
#include "app/modules/hrm/add_hrm_shift/views/add_hrm_shift_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_hrm_shift {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-hrm-shift"),
                   {.bind = &AddHrmShiftBinding::dependencies, .page = [] { return new AddHrmShiftView; }});
}

}  // namespace kemora::add_hrm_shift
