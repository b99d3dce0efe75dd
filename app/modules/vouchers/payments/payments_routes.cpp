// The payments list: in the shell (opening registers the controller when missing and reloads it)
// and as a page of its own with a back bar.
#include "app/modules/vouchers/kit/controllers/payments_controller.h"
#include "app/modules/vouchers/payments/bindings/payments_binding.h"
#include "app/modules/vouchers/payments/views/payments_page.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::payments {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/payments"),
                   {.bind = &PaymentsBinding::dependencies, .page = [] { return paymentsPage(true); }});
    routes.addInShellPage(QStringLiteral("/payments"),
                          {.open =
                               [] {
                                   PaymentsBinding::dependencies();
                                   lookUpAndStart<PaymentsController>([](auto* c) { c->getVouchers(); });
                               },
                           .page = [] { return paymentsPage(false); }});
}

}  // namespace kemora::payments
