// "/print-labels": above the shell (the purchase screens push it with a purchase) and inside it (the
// side menu). Each opening makes a fresh controller.
#include "app/modules/labels/print_labels/bindings/print_labels_binding.h"
#include "app/modules/labels/print_labels/views/print_labels_view.h"
#include "app/modules/labels/kit/widgets/label_widgets.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::print_labels {

void registerRoutes(ScreenRoutes& routes) {
    labels_kit::installLabelHooks();
    installPrintLabelsHooks();
    routes.addPage(QStringLiteral("/print-labels"),
                   {.bind = &PrintLabelsBinding::dependencies, .page = [] { return printLabelsView(false); }});
    routes.addInShellPage(QStringLiteral("/print-labels"),
                          {.open = &PrintLabelsBinding::dependencies, .page = [] { return printLabelsView(true); }});
}

}  // namespace kemora::print_labels
