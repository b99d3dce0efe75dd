// The preview pane on a page of its own.
#include "app/modules/studios/invoice/bindings/invoice_binding.h"
#include "app/modules/studios/invoice/views/invoice_page.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::invoice {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/invoice"),
                   {.bind = &InvoiceBinding::dependencies, .page = [] { return invoicePage(); }});
}

}  // namespace kemora::invoice
