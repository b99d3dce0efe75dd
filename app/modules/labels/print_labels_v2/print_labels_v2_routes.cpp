// "/print-labels-v2": above the shell, opened by its name; each opening makes a fresh controller.
#include "app/modules/labels/print_labels_v2/bindings/print_labels_v2_binding.h"
#include "app/modules/labels/print_labels_v2/views/print_labels_v2_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::print_labels_v2 {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/print-labels-v2"),
                   {.bind = &PrintLabelsV2Binding::dependencies, .page = [] { return printLabelsV2View(); }});
}

}  // namespace kemora::print_labels_v2
