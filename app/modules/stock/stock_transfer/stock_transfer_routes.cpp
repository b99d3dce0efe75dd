// The stock transfers list, and the transfer form it pushes as a page of its own.
#include "app/modules/stock/stock_transfer/bindings/stock_transfer_binding.h"
#include "app/modules/stock/stock_transfer/views/stock_transfer_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::stock_transfer {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/stock-transfer"),
                   {.bind = &StockTransferBinding::dependencies, .page = [] { return new StockTransferView; }});
}

}  // namespace kemora::stock_transfer
