// The stock report: a page above the shell (the reports menu opens it so) and the shell's own page
// of the same name; its filter panel and the shared PDF export dialog.
#include "app/modules/stock/stock_report/bindings/stock_report_binding.h"
#include "app/modules/stock/stock_report/views/stock_report_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::stock_report {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/stock-report"), {.bind = &StockReportBinding::dependencies, .page = [] {
                                                         PageScaffold frame = makePageScaffold(QString());
                                                         frame.body->addWidget(new StockReportView(nullptr, true), 1);
                                                         return static_cast<QWidget*>(frame.page);
                                                     }});
    routes.addInShellPage(QStringLiteral("/stock-report"), {.open = [] { StockReportBinding::dependencies(); },
                                                            .page = [] { return new StockReportView; }});
}

}  // namespace kemora::stock_report
