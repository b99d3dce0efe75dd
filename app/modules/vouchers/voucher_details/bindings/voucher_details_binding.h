/*
 * Registers a factory for the voucher details controller and fills in its callbacks for
 * confirming, printing and closing, so that the controller itself needs no dialog code.
 */
#pragma once

#include "app/modules/documents/kit/views/document_print_dialogs.h"
#include "app/modules/vouchers/voucher_details/controllers/voucher_details_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/confirmation_helper.h"

namespace kemora {

// A voucher's details: the controller goes with the route.
struct VoucherDetailsBinding {
    static void dependencies() {
        Registry::instance().lazyPut<VoucherDetailsController>([] {
            auto* c = new VoucherDetailsController;
            c->confirm = ConfirmationHelper::askYesNo;
            c->print = [](const VoucherModel& v) { documents_kit::printPaymentVoucherHandler(v); };
            c->close = [] {
                // Deletion finishes asynchronously, and another page may be on top by then; the
                // name check keeps this from closing that one.
                if (Navigator* nav = Navigator::instance();
                    nav && nav->currentName() == QLatin1String("/voucher-details"))
                    nav->back(true);
            };
            return c;
        });
    }
};

}  // namespace kemora
