// GSTR-3B: a page above the shell, opened by its name.
#include "app/modules/reports/gstr3b_report/bindings/gstr3b_report_binding.h"
#include "app/modules/reports/gstr3b_report/views/gstr3b_report_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::gstr3b_report {

// Adds one named page; its widgets are made when the page callback runs.
void registerRoutes(ScreenRoutes& routes) {
    // `bind` names GSTR-3B's own binding, so its controller is registered under its own type,
    // apart from GSTR-2's.
    routes.addPage(QStringLiteral("/gstr3b-report"), {.bind = &Gstr3bReportBinding::dependencies, .page = [] {
                                                          PageScaffold frame = makePageScaffold(QString());
                                                          // With stretch 1 the view takes the body's spare
                                                          // space.
                                                          frame.body->addWidget(gstr3bReportView(), 1);
                                                          // Cast so that the lambda returns a plain
                                                          // `QWidget*`.
                                                          return static_cast<QWidget*>(frame.page);
                                                      }});
}

}  // namespace kemora::gstr3b_report
