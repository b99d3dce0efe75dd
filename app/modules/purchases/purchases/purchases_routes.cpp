// The purchase list, in the shell and as a page of its own (the More page opens it so); the list's
// filter panel and PDF export, shared with the purchase returns.
#include "app/modules/purchases/kit/views/purchase_list_views.h"
#include "app/modules/purchases/purchases/bindings/purchases_binding.h"
#include "app/modules/purchases/purchases/controllers/purchases_controller.h"
#include "app/modules/purchases/purchases/views/purchases_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/export/pdf_export_view.h"

namespace kemora::purchases {

void registerRoutes(ScreenRoutes& routes) {
    PurchaseListController::openFilterMenu = [](PurchaseListController* c) {
        purchases_kit::openPurchaseListFilter(c);
    };
    PurchaseListController::exportPdf = [](QString title, GridSnapshot grid) {
        return plutoToPdf(std::move(title), std::move(grid));
    };
    routes.addPage(QStringLiteral("/purchases"),
                   {.bind = &PurchasesBinding::dependencies, .page = [] { return new PurchasesView(nullptr, true); }});
    routes.addInShellPage(QStringLiteral("/purchases"),
                          {.open =
                               [] {
                                   registerIfMissing<PurchasesController>();
                                   lookUpAndStart<PurchasesController>([](auto* c) { c->getList(); });
                               },
                           .page = [] { return new PurchasesView; }});
}

}  // namespace kemora::purchases
