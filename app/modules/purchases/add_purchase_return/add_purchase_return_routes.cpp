// The purchase-return form's page; its controller is built with its hooks by the binding.
#include "app/modules/purchases/add_purchase_return/bindings/add_purchase_return_binding.h"
#include "app/modules/purchases/add_purchase_return/views/add_purchase_return_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_purchase_return {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-purchase-return"),
                   {.bind = &AddPurchaseReturnBinding::dependencies, .page = [] { return new AddPurchaseReturnView; }});
}

}  // namespace kemora::add_purchase_return
