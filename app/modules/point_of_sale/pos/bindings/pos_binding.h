#pragma once

#include "app/modules/documents/kit/views/sale_print_dialog.h"
#include "app/modules/point_of_sale/kit/views/day_register_dialogs.h"
#include "app/modules/point_of_sale/pos/controllers/pos_controller.h"
#include "app/modules/point_of_sale/pos/views/pos_dialogs.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/confirmation_helper.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace kemora {

// Each opening builds its own controller: one left from an earlier opening (a sale opened for
// editing from the sales list above the screen) must never show its cart again.
struct PosBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (r.isRegistered<PosController>()) r.remove<PosController>(true);
        r.lazyPut<PosController>(&build);
    }

    // The screen's controller with its dialogs, the register dialogs and the ways back.
    static PosController* build() {
        auto* c = new PosController;
        wire(c);
        return c;
    }

    static void wire(PosController* c) {
        // Left on the next turn: the screen may still be being built when its controller decides.
        c->closeScreen = [] {
            QTimer::singleShot(0, qApp, [] {
                if (Navigator* nav = Navigator::instance()) nav->back();
            });
        };
        c->openDayRegisterDialog = [] { point_of_sale_kit::openDayRegisterDialog(true); };
        // After the screen's own deferred back (posted first, so run first): opened at once, the
        // dialog would be the page that back takes away.
        c->closeDayRegisterDialog = [] {
            QTimer::singleShot(0, qApp, [] { point_of_sale_kit::openDayRegisterDialog(false); });
        };
        c->confirmClear = ConfirmationHelper::askYesNo;
        QPointer<PosController> self(c);
        c->showCustomerDialog = [self] {
            if (self) pos::openCustomerDialog(self);
        };
        c->showCustomerDialogue = [self] {
            if (self) pos::openPaymentView(self);
        };
        c->showPaymentDialogue = [self] {
            if (self) pos::openPaymentLines(self);
        };
        c->closeTopDialog = [] {
            if (Navigator* nav = Navigator::instance()) nav->back();
        };
        // Never past the first page of the program.
        c->goBack = [] {
            if (Navigator* nav = Navigator::instance(); nav && nav->names().size() > 1) nav->back();
        };
        c->askYesNo = [](QString question) { return alertBox(std::move(question), ConfirmType::addCustomer); };
        c->openPrintDialog = [](const SaleModel& sale) { documents_kit::sale_print::showPrintDialogue(sale); };
    }
};

}  // namespace kemora
