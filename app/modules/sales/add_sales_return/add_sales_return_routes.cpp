// The sales-return form: its page; the binding hands the controller this program's pickers and
// dialogs.
#include "app/modules/sales/add_sales_return/bindings/add_sales_return_binding.h"
#include "app/modules/sales/add_sales_return/views/add_sales_return_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_sales_return {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-sales-return"),
                   {.bind = &AddSalesReturnBinding::dependencies, .page = [] { return new AddSalesReturnView; }});
}

}  // namespace kemora::add_sales_return
