// The purchase return list, in the shell and as a page of its own (the More page opens it so).
#include "app/modules/purchases/kit/views/purchase_list_views.h"
#include "app/modules/purchases/purchase_returns/bindings/purchase_returns_binding.h"
#include "app/modules/purchases/purchase_returns/controllers/purchase_returns_controller.h"
#include "app/modules/purchases/purchase_returns/views/purchase_returns_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::purchase_returns {

// Registers one path twice, as a page of its own and as a page in the shell. The first passes true
// for topLevel and gets its controller from the binding; the second keeps the default false and
// prepares its controller in the open step.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/purchase-returns"), {.bind = &PurchaseReturnsBinding::dependencies, .page = [] {
                                                             return new PurchaseReturnsView(nullptr, true);
                                                         }});
    routes.addInShellPage(QStringLiteral("/purchase-returns"),
                          {.open =
                               [] {
                                   // Registration has to come before the look-up below, which
                                   // needs a controller to find. An existing one is kept, and the
                                   // list is then requested as part of opening.
                                   registerIfMissing<PurchaseReturnsController>(
                                       &purchases_kit::newPurchaseList<PurchaseReturnsController>);
                                   lookUpAndStart<PurchaseReturnsController>([](auto* c) { c->getList(); });
                               },
                           .page = [] { return new PurchaseReturnsView; }});
}

}  // namespace kemora::purchase_returns
