// The first-generation designer's page.
#include "app/modules/studios/invoice_studio/bindings/invoice_studio_binding.h"
#include "app/modules/studios/invoice_studio/views/invoice_studio_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::invoice_studio {

void registerRoutes(ScreenRoutes& routes) {
    // The binding is passed as a function address and the page as a factory, so registering the
    // route creates no controller and no widget by itself.
    routes.addPage(QStringLiteral("/invoice-studio"),
                   {.bind = &InvoiceStudioBinding::dependencies, .page = [] { return new InvoiceStudioView; }});
}

}  // namespace kemora::invoice_studio
