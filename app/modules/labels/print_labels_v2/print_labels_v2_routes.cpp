// "/print-labels-v2": above the shell, opened by its name; each opening makes a fresh controller.
#include "app/modules/labels/print_labels_v2/bindings/print_labels_v2_binding.h"
#include "app/modules/labels/print_labels_v2/controllers/print_labels_v2_controller.h"
#include "app/modules/labels/print_labels_v2/views/print_labels_v2_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

#include <QPointer>

namespace kemora::print_labels_v2 {

namespace {

// The page above the shell asks before its label lines go.
QWidget* guardedPage() {
    QWidget* page = printLabelsV2View();
    QPointer<PrintLabelsV2Controller> c(Registry::instance().find<PrintLabelsV2Controller>());
    askBeforeLeaving(page, [c] { return c && !c->labelItems.value().isEmpty(); });
    return page;
}

}  // namespace

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/print-labels-v2"),
                   {.bind = &PrintLabelsV2Binding::dependencies, .page = [] { return guardedPage(); }});
}

}  // namespace kemora::print_labels_v2
