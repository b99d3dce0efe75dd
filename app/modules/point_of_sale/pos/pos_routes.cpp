// The keyboard point of sale. Each opening builds its own controller: one left from an earlier
// opening (a sale opened for editing from the sales list above the screen) must never show its
// cart again.
#include "app/modules/documents/kit/views/sale_print_dialog.h"
#include "app/modules/point_of_sale/kit/views/day_register_dialogs.h"
#include "app/modules/point_of_sale/pos/bindings/pos_binding.h"
#include "app/modules/point_of_sale/pos/controllers/pos_controller.h"
#include "app/modules/point_of_sale/pos/views/pos_dialogs.h"
#include "app/modules/point_of_sale/pos/views/pos_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/confirmation_helper.h"

#include <QCoreApplication>
#include <QTimer>

namespace kemora::pos {

void registerRoutes(ScreenRoutes& routes) {
    // Left on the next turn: the screen may still be being built when its controller decides.
    PosController::closeScreen = [] {
        QTimer::singleShot(0, qApp, [] {
            if (Navigator* nav = Navigator::instance()) nav->back();
        });
    };
    PosController::openDayRegisterDialog = [] { point_of_sale_kit::openDayRegisterDialog(true); };
    // After the screen's own deferred back (posted first, so run first): opened at once, the dialog
    // would be the page that back takes away.
    PosController::closeDayRegisterDialog = [] {
        QTimer::singleShot(0, qApp, [] { point_of_sale_kit::openDayRegisterDialog(false); });
    };
    PosController::confirmClear = ConfirmationHelper::askYesNo;
    auto current = [] { return Registry::instance().findIfRegistered<PosController>(); };
    PosController::showCustomerDialog = [current] {
        if (PosController* c = current()) openCustomerDialog(c);
    };
    PosController::showCustomerDialogue = [current] {
        if (PosController* c = current()) openPaymentView(c);
    };
    PosController::showPaymentDialogue = [current] {
        if (PosController* c = current()) openPaymentLines(c);
    };
    PosController::closeTopDialog = [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
    // Never past the first page of the program.
    PosController::goBack = [] {
        if (Navigator* nav = Navigator::instance(); nav && nav->names().size() > 1) nav->back();
    };
    PosController::askYesNo = [](QString question) { return alertBox(std::move(question), ConfirmType::addCustomer); };
    PosController::openPrintDialog = [](const SaleModel& sale) { documents_kit::sale_print::showPrintDialogue(sale); };
    routes.addPage(QStringLiteral("/pos"), {.bind = &PosBinding::dependencies, .page = [] { return new PosView; }});
}

}  // namespace kemora::pos
