// "/print-labels": above the shell (the purchase screens push it with a purchase) and inside it (the
// side menu). Each opening makes a fresh controller.
#include "app/modules/labels/kit/widgets/label_widgets.h"
#include "app/modules/labels/print_labels/bindings/print_labels_binding.h"
#include "app/modules/labels/print_labels/controllers/print_labels_controller.h"
#include "app/modules/labels/print_labels/views/print_labels_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

#include <QPointer>

namespace kemora::print_labels {

namespace {

// The page above the shell asks before its label lines go.
QWidget* guardedPage() {
    QWidget* page = printLabelsView(false);
    QPointer<PrintLabelsController> c(Registry::instance().find<PrintLabelsController>());
    askBeforeLeaving(page, [c] { return c && !c->labelItems.value().isEmpty(); });
    return page;
}

}  // namespace

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/print-labels"),
                   {.bind = &PrintLabelsBinding::dependencies, .page = [] { return guardedPage(); }});
    routes.addInShellPage(QStringLiteral("/print-labels"),
                          {.open = &PrintLabelsBinding::dependencies, .page = [] { return printLabelsView(true); }});
}

}  // namespace kemora::print_labels
