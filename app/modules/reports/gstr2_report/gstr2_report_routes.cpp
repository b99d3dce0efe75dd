// GSTR-2: a page above the shell, opened by its name.
#include "app/modules/reports/gstr2_report/bindings/gstr2_report_binding.h"
#include "app/modules/reports/gstr2_report/views/gstr2_report_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::gstr2_report {

// The route holds only callbacks, so no widget is built at registration.
void registerRoutes(ScreenRoutes& routes) {
    // `bind` only puts a factory in the registry, and the view calls the same function again.
    routes.addPage(QStringLiteral("/gstr2-report"), {.bind = &Gstr2ReportBinding::dependencies, .page = [] {
                                                         PageScaffold frame = makePageScaffold(QString());
                                                         // Stretch 1 gives the report the spare room in the
                                                         // body.
                                                         frame.body->addWidget(gstr2ReportView(), 1);
                                                         // The cast sets the lambda's return type, since none
                                                         // is declared.
                                                         return static_cast<QWidget*>(frame.page);
                                                     }});
}

}  // namespace kemora::gstr2_report
