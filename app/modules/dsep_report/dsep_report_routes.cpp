// The daily sales, expense and purchase report in the shell: the screen is not built yet; opening
// registers its controller.
#include "app/modules/dsep_report/bindings/dsep_report_binding.h"
#include "app/modules/dsep_report/controllers/dsep_report_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::dsep_report {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/dsep-report"), {.open = [] { DsepReportBinding::dependencies(); }});
}

}  // namespace kemora::dsep_report
