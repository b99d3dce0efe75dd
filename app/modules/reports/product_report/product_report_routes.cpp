// The product history, a page above the shell (the reports menu and the product detail open it so),
// and its filter panel.
#include "app/modules/reports/product_report/bindings/product_report_binding.h"
#include "app/modules/reports/product_report/views/product_report_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::product_report {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/product-report"), {.bind = &ProductReportBinding::dependencies, .page = [] {
                                                           PageScaffold frame = makePageScaffold(QString());
                                                           frame.body->addWidget(new ProductReportView(nullptr, true),
                                                                                 1);
                                                           return static_cast<QWidget*>(frame.page);
                                                       }});
}

}  // namespace kemora::product_report
