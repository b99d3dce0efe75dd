// GSTR-1: a page above the shell (the reports menu opens it so).
#include "app/modules/reports/gstr1_report/bindings/gstr1_report_binding.h"
#include "app/modules/reports/gstr1_report/views/gstr1_report_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::gstr1_report {

void registerRoutes(ScreenRoutes& routes) {
    // The bind step registers the controller's factory, which the page builder's find relies on.
    routes.addPage(QStringLiteral("/gstr1-report"), {.bind = &Gstr1ReportBinding::dependencies, .page = [] {
                                                         Gstr1ReportController* c =
                                                             Registry::instance().find<Gstr1ReportController>();
                                                         // The panel is attached here and not in the binding,
                                                         // which keeps the binding free of the views. It is
                                                         // set before the report view is built.
                                                         if (c) c->filterPanel = &openGstr1Filter;
                                                         PageScaffold frame = makePageScaffold(QString());
                                                         // The stretch of 1 gives the report the height left
                                                         // over in the frame.
                                                         frame.body->addWidget(gstr1ReportView(), 1);
                                                         // The cast makes the lambda return a plain QWidget
                                                         // pointer.
                                                         return static_cast<QWidget*>(frame.page);
                                                     }});
}

}  // namespace kemora::gstr1_report
