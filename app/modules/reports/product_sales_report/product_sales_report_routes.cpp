// The product-wise sales report: a page above the shell (the reports menu opens it so) and the
// shell's own page of the same name; its filter panel and the shared PDF export dialog.
#include "app/modules/reports/product_sales_report/bindings/product_sales_report_binding.h"
#include "app/modules/reports/product_sales_report/views/product_sales_report_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::product_sales_report {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/product-sales-report"),
                   {.bind = &ProductSalesReportBinding::dependencies, .page = [] {
                        PageScaffold frame = makePageScaffold(QString());
                        frame.body->addWidget(new ProductSalesReportView(nullptr, true), 1);
                        return static_cast<QWidget*>(frame.page);
                    }});
    routes.addInShellPage(
        QStringLiteral("/product-sales-report"),
        {.open = [] { ProductSalesReportBinding::dependencies(); }, .page = [] { return new ProductSalesReportView; }});
}

}  // namespace kemora::product_sales_report
