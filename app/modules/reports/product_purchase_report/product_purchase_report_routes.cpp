// The product-wise purchase report: a page above the shell (the reports menu opens it so) and the
// shell's own page of the same name; its filter panel and the shared PDF export dialog.
#include "app/modules/reports/product_purchase_report/bindings/product_purchase_report_binding.h"
#include "app/modules/reports/product_purchase_report/views/product_purchase_report_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::product_purchase_report {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/product-purchase-report"),
                   {.bind = &ProductPurchaseReportBinding::dependencies, .page = [] {
                        PageScaffold frame = makePageScaffold(QString());
                        frame.body->addWidget(new ProductPurchaseReportView(nullptr, true), 1);
                        return static_cast<QWidget*>(frame.page);
                    }});
    routes.addInShellPage(QStringLiteral("/product-purchase-report"),
                          {.open = [] { ProductPurchaseReportBinding::dependencies(); },
                           .page = [] { return new ProductPurchaseReportView; }});
}

}  // namespace kemora::product_purchase_report
