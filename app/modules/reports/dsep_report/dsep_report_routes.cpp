// The DSEP report: a page above the shell (the reports menu opens it so) and the shell's page.
#include "app/modules/reports/dsep_report/bindings/dsep_report_binding.h"
#include "app/modules/reports/dsep_report/controllers/dsep_report_controller.h"
#include "app/modules/reports/dsep_report/views/dsep_report_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::dsep_report {

// Registers one path twice, once as a page of its own and once inside the shell. Both entries run
// the binding, which the view needs to find its controller; a controller already registered is
// kept.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/dsep-report"), {.bind = &DsepReportBinding::dependencies, .page = [] {
                                                        // The frame gets an empty title because the view
                                                        // draws its own "DSEP Report" heading.
                                                        PageScaffold frame = makePageScaffold(QString());
                                                        frame.body->addWidget(new DsepReportView, 1);
                                                        return static_cast<QWidget*>(frame.page);
                                                    }});
    // The shell entry returns the bare view, without the scaffold around it.
    routes.addInShellPage(QStringLiteral("/dsep-report"),
                          {.open = [] { DsepReportBinding::dependencies(); },
                           .page = [] { return static_cast<QWidget*>(new DsepReportView); }});
}

}  // namespace kemora::dsep_report
