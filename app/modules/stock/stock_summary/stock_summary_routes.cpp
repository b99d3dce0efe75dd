// The stock summary, a page above the shell (the reports menu opens it so); its filter panel and
// the shared PDF export dialog.
#include "app/modules/stock/stock_summary/bindings/stock_summary_binding.h"
#include "app/modules/stock/stock_summary/views/stock_summary_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::stock_summary {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/stock-summary"), {.bind = &StockSummaryBinding::dependencies, .page = [] {
                                                          PageScaffold frame = makePageScaffold(QString());
                                                          frame.body->addWidget(new StockSummaryView(nullptr, true), 1);
                                                          return static_cast<QWidget*>(frame.page);
                                                      }});
}

}  // namespace kemora::stock_summary
