// The purchase form's page; its controller is built with its hooks by the binding.
#include "app/modules/purchases/add_purchase/bindings/add_purchase_binding.h"
#include "app/modules/purchases/add_purchase/views/add_purchase_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_purchase {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-purchase"),
                   {.bind = &AddPurchaseBinding::dependencies, .page = [] { return new AddPurchaseView; }});
}

}  // namespace kemora::add_purchase
