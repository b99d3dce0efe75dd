// The purchase report: a page above the shell (the reports menu opens it so).
#include "app/modules/reports/purchase_report/bindings/purchase_report_binding.h"
#include "app/modules/reports/purchase_report/controllers/purchase_report_controller.h"
#include "app/modules/reports/purchase_report/views/purchase_report_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::purchase_report {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/purchase-report"), {.bind = &PurchaseReportBinding::dependencies, .page = [] {
                                                            PageScaffold frame = makePageScaffold(QString());
                                                            frame.body->addWidget(new PurchaseReportView, 1);
                                                            // Opened on today's purchases as the server has them, not
                                                            // on totals of zero until "Filter" is pressed (without a
                                                            // location there is nothing to ask for yet).
                                                            auto* c =
                                                                Registry::instance().find<PurchaseReportController>();
                                                            if (c && !c->selectedLocations.isEmpty()) {
                                                                auto load = c->getReports();
                                                                Q_UNUSED(load);
                                                            }
                                                            return static_cast<QWidget*>(frame.page);
                                                        }});
}

}  // namespace kemora::purchase_report
