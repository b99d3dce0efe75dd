// The stock journal form: its page, and the controller's batch picker.
#include "app/modules/stock/add_stock_journal/bindings/add_stock_journal_binding.h"
#include "app/modules/stock/add_stock_journal/views/add_stock_journal_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_stock_journal {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-stock-journal"),
                   {.bind = &AddStockJournalBinding::dependencies, .page = [] { return new AddStockJournalView; }});
}

}  // namespace kemora::add_stock_journal
