#pragma once

#include "app/modules/hrm/hrm_attendance/controllers/hrm_attendance_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora {

// The list's state lives for the session: the area's page and the route share it. Its PDF export
// opens the options dialog; the page registers it through `make` too.
struct HrmAttendanceBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<HrmAttendanceController>(&make, Scope::Session);
    }
    static Controller* make() {
        auto* c = new HrmAttendanceController;
        c->exportPdf = [](QString title, GridSnapshot grid) { return plutoToPdf(std::move(title), std::move(grid)); };
        return c;
    }
};

}  // namespace kemora
