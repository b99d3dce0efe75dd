/*
 * Registers how the all-in-one ledger's controller is made and hooks the shared PDF preview into
 * it, so the controller can open a preview without including that widget.
 */
#pragma once

#include "app/modules/accounts/ledger_aio/controllers/ledger_aio_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/pdf_preview_common.h"

namespace kemora {

// The all-in-one ledger's controller lives with its route.
struct LedgerAioBinding {
    static void dependencies() {
        Registry::instance().lazyPut<LedgerAioController>([] {
            auto* c = new LedgerAioController;
            // Set before the controller is handed out, because printHandler asserts that it is
            // there.
            c->openPreview = &openPdfPreview;
            return c;
        });
    }
};

}  // namespace kemora
