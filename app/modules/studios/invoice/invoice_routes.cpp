// The preview pane on a page of its own, and the editor's colour dialog.
#include "app/modules/studios/invoice/bindings/invoice_binding.h"
#include "app/modules/studios/invoice/views/invoice_page.h"
#include "app/modules/studios/kit/controllers/invoice_controller.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/alert_helper.h"

namespace kemora::invoice {

void registerRoutes(ScreenRoutes& routes) {
    InvoiceController::colorDialog = [](QString current) { return showColorPicker(std::move(current)); };
    routes.addPage(QStringLiteral("/invoice"),
                   {.bind = &InvoiceBinding::dependencies, .page = [] { return invoicePage(); }});
}

}  // namespace kemora::invoice
