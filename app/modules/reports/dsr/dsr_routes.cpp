// The daily sales report: a page above the shell (the reports menu opens it so) and the shell's page.
#include "app/modules/reports/dsr/bindings/dsr_binding.h"
#include "app/modules/reports/dsr/controllers/dsr_controller.h"
#include "app/modules/reports/dsr/views/dsr_view.h"
#include "app/modules/reports/dsr/views/print_dsr_a4_template.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::dsr {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/dsr"), {.bind = &DsrBinding::dependencies, .page = [] {
                                                PageScaffold frame = makePageScaffold(QString());
                                                frame.body->addWidget(new DsrView, 1);
                                                return static_cast<QWidget*>(frame.page);
                                            }});
    routes.addInShellPage(QStringLiteral("/dsr"), {.open = [] { DsrBinding::dependencies(); },
                                                   .page = [] { return static_cast<QWidget*>(new DsrView); }});
}

}  // namespace kemora::dsr
