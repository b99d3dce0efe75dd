// The receipt vouchers in the shell: the screen is not built yet; opening registers the controller
// when missing and reloads the vouchers.
#include "app/modules/receipts/bindings/receipts_binding.h"
#include "app/modules/receipts/controllers/receipts_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::receipts {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/receipts"), {.open = [] {
        ReceiptsBinding::dependencies();
        lookUpAndStart<ReceiptsController>([](auto* c) { c->getVouchers(); });
    }});
}

}  // namespace kemora::receipts
