// The receipts list: in the shell (opening registers the controller when missing and reloads it)
// and as a page of its own with a back bar.
#include "app/modules/vouchers/kit/controllers/receipts_controller.h"
#include "app/modules/vouchers/receipts/bindings/receipts_binding.h"
#include "app/modules/vouchers/receipts/views/receipts_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::receipts {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/receipts"),
                   {.bind = &ReceiptsBinding::dependencies, .page = [] { return receiptsView(true); }});
    routes.addInShellPage(QStringLiteral("/receipts"),
                          {.open =
                               [] {
                                   ReceiptsBinding::dependencies();
                                   lookUpAndStart<ReceiptsController>([](auto* c) { c->getVouchers(); });
                               },
                           .page = [] { return receiptsView(false); }});
}

}  // namespace kemora::receipts
