// The stock journals list and its delivery challan dialog.
#include "app/modules/stock/stock_journal/bindings/stock_journal_binding.h"
#include "app/modules/stock/stock_journal/views/stock_journals_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::stock_journal {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/stock-journal"),
                   {.bind = &StockJournalBinding::dependencies, .page = [] { return new StockJournalsView; }});
}

}  // namespace kemora::stock_journal
