// The payment vouchers in the shell: the screen is not built yet; opening registers the controller
// when missing and reloads the vouchers.
#include "app/modules/payments/bindings/payments_binding.h"
#include "app/modules/payments/controllers/payments_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::payments {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/payments"), {.open = [] {
        PaymentsBinding::dependencies();
        lookUpAndStart<PaymentsController>([](auto* c) { c->getVouchers(); });
    }});
}

}  // namespace kemora::payments
