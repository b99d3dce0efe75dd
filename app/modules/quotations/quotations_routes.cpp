// The quotations list and the quotation form. The list prints through the sales documents' print
// dialog; the form leaves on the next turn after a save.
#include "app/modules/add_quotation/bindings/add_quotation_binding.h"
#include "app/modules/add_quotation/controllers/add_quotation_controller.h"
#include "app/modules/add_quotation/views/add_quotation_view.h"
#include "app/modules/print_invoice/views/pos_print_dialog.h"
#include "app/modules/quotations/bindings/quotations_binding.h"
#include "app/modules/quotations/controllers/quotations_controller.h"
#include "app/modules/quotations/views/quotations_view.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

#include <QCoreApplication>
#include <QTimer>

namespace kemora::quotations {

// Sets the controllers' static hooks first, then adds the routes, so the hooks are in place before
// a screen can be opened through them. The hooks capture nothing and therefore stay valid after
// this call returns.
void registerRoutes(ScreenRoutes& routes) {
    QuotationsController::openFilterMenu = [](QuotationsController* c) { openQuotationsFilter(c); };
    QuotationsController::showPrintDialogue = [](const SaleModel& sale) { print_invoice::PosHelpers::showPrintDialogue(sale); };
    // Without a navigator there is nothing to go back in, so closing does nothing.
    AddQuotationController::closeScreen = [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
    routes.addPage(QStringLiteral("/quotations"),
                   {.bind = &QuotationsBinding::dependencies, .page = [] { return new QuotationsView(true); }});
    // Opening in the shell only makes sure the controller is registered; unlike the purchase
    // lists, this step does not request the list.
    routes.addInShellPage(QStringLiteral("/quotations"), {.open = [] { registerIfMissing<QuotationsController>(); },
                                                          .page = [] { return new QuotationsView; }});
    // The form is added only as a page of its own, with no shell entry here, which fits
    // closeScreen leaving it through the navigator.
    routes.addPage(QStringLiteral("/add-quotation"),
                   {.bind = &AddQuotationBinding::dependencies, .page = [] { return new add_quotation::AddQuotationView; }});
}

}  // namespace kemora::quotations
