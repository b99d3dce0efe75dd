#pragma once

#include "app/modules/statements/balance_sheet/controllers/balance_sheet_controller.h"
#include "app/modules/statements/kit/views/statement_frame.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/file_share.h"
#include "app/widgets/pdf_preview_common.h"

#include <QPointer>

namespace kemora {

struct BalanceSheetBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPut<BalanceSheetController>([] {
            auto* c = new BalanceSheetController;
            c->openFilterPanel = [](BalanceSheetController* c) {
                QPointer<BalanceSheetController> self(c);
                statements_kit::openStatementLocationsFilter(
                    c, &c->selectedLocations,
                    [self] {
                        if (self) fire(self->getData());
                    },
                    [self] {
                        if (self) self->resetHandler();
                    });
            };
            c->temporaryFolder = [] { return privateTempFolder(); };
            c->openPreview = &openPdfPreview;
            return c;
        });
    }
};

}  // namespace kemora
