// The first-generation designer's page.
#include "app/modules/design_studio/views/design_studio_dialogs.h"
#include "app/modules/invoice/controllers/invoice_controller.h"
#include "app/modules/invoice_studio/bindings/invoice_studio_binding.h"
#include "app/modules/invoice_studio/views/invoice_studio_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::invoice_studio {

void registerRoutes(ScreenRoutes& routes) {
    // Both hooks are static members, so the dialogs set here serve every InvoiceController, and a
    // later assignment elsewhere would replace them. They are set before the route is added, so
    // this page cannot open without them.
    InvoiceController::confirm = design_studio::askQuestion;
    InvoiceController::headDialog = design_studio::askHeadTitle;
    routes.addPage(QStringLiteral("/invoice-studio"),
                   {.bind = &InvoiceStudioBinding::dependencies, .page = [] { return new InvoiceStudioView; }});
}

}  // namespace kemora::invoice_studio
