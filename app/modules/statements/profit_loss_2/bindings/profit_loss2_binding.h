/*
 * Registers a factory that makes the controller and hands it the two functions it opens views
 * with, so the controller's own code names neither the filter panel nor the preview.
 */
#pragma once

#include "app/modules/statements/profit_loss_2/controllers/profit_loss_2_controller.h"
#include "app/modules/statements/profit_loss_2/views/profit_loss_2_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/pdf_preview_common.h"

namespace kemora {

struct ProfitLoss2Binding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPut<ProfitLoss2Controller>([] {
            // Both functions are set before the controller is handed over.
            auto* c = new ProfitLoss2Controller;
            c->openFilterPanel = [](ProfitLoss2Controller* c) { profit_loss_2::openProfitLossFilter(c); };
            c->openPreview = &openPdfPreview;
            return c;
        });
    }
};

}  // namespace kemora
