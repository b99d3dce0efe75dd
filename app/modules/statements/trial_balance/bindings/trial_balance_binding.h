/*
 * Tells the registry how to build the trial balance's controller, with the filter panel, temporary
 * folder and print preview plugged in as callbacks. The controller calls them through its
 * std::function members and so needs no knowledge of the view or the preview.
 */
#pragma once

#include "app/modules/statements/trial_balance/controllers/trial_balance_controller.h"
#include "app/modules/statements/trial_balance/views/trial_balance_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/file_share.h"
#include "app/widgets/pdf_preview_common.h"

namespace kemora {

struct TrialBalanceBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPut<TrialBalanceController>([] {
            auto* c = new TrialBalanceController;
            c->openFilterPanel = [](TrialBalanceController* c) { trial_balance::openTrialBalanceFilter(c); };
            c->temporaryFolder = [] { return privateTempFolder(); };
            c->openPreview = &openPdfPreview;
            return c;
        });
    }
};

}  // namespace kemora
