// The purchase list, in the shell and as a page of its own (the More page opens it so).
#include "app/modules/purchases/kit/views/purchase_list_views.h"
#include "app/modules/purchases/purchases/bindings/purchases_binding.h"
#include "app/modules/purchases/purchases/controllers/purchases_controller.h"
#include "app/modules/purchases/purchases/views/purchases_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::purchases {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/purchases"),
                   {.bind = &PurchasesBinding::dependencies, .page = [] { return new PurchasesView(nullptr, true); }});
    routes.addInShellPage(
        QStringLiteral("/purchases"),
        {.open =
             [] {
                 registerIfMissing<PurchasesController>(&purchases_kit::newPurchaseList<PurchasesController>);
                 lookUpAndStart<PurchasesController>([](auto* c) { c->getList(); });
             },
         .page = [] { return new PurchasesView; }});
}

}  // namespace kemora::purchases
