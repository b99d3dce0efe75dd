// The quotation form; it leaves on the next turn after a save.
#include "app/modules/sales/add_quotation/bindings/add_quotation_binding.h"
#include "app/modules/sales/add_quotation/controllers/add_quotation_controller.h"
#include "app/modules/sales/add_quotation/views/add_quotation_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_quotation {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-quotation"),
                   {.bind = &AddQuotationBinding::dependencies, .page = [] { return new AddQuotationView; }});
}

}  // namespace kemora::add_quotation
