// The pages this module adds to the routes.
#include "app/modules/payments/controllers/payments_controller.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::payments {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/payments"), {.open = [] {
        registerIfMissing<PaymentsController>();
        lookUpAndStart<PaymentsController>([](auto* c) { c->getVouchers(); });
    }});
}

}  // namespace kemora::payments
