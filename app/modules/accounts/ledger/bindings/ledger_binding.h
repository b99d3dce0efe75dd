#pragma once

#include "app/modules/accounts/ledger/controllers/ledger_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/export/pdf_export_view.h"
#include "app/widgets/pdf_preview_common.h"

namespace kemora {

// The ledger's controller lives with its route: each opening loads its own account.
struct LedgerBinding {
    static void dependencies() {
        Registry::instance().lazyPut<LedgerController>([] {
            auto* c = new LedgerController;
            c->exportPdf = [](QString title, GridSnapshot grid) {
                return plutoToPdf(std::move(title), std::move(grid));
            };
            c->openPreview = &openPdfPreview;
            return c;
        });
    }
};

}  // namespace kemora
