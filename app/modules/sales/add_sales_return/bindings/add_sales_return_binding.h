#pragma once

#include "app/modules/sales/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/modules/sales/add_sales_return/views/add_sales_return_view.h"
#include "app/platform/registry.h"
#include "app/widgets/data_grid/select_variation.h"
#include "app/widgets/picker_helpers.h"

namespace kemora {

// Each opening of the form starts from its own controller: one left from an earlier opening must
// never show its lines again.
struct AddSalesReturnBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (r.isRegistered<AddSalesReturnController>()) r.remove<AddSalesReturnController>(true);
        r.lazyPut<AddSalesReturnController>(&build);
    }

    // The form's controller with the batch chooser, the date and time pickers, the scanner and the
    // note dialog.
    static AddSalesReturnController* build() {
        auto* c = new AddSalesReturnController;
        c->chooseBatch = selectVariationHandlerView;
        c->pickDate = [] { return selectDateHandler(); };
        c->pickTime = selectTimeHandler;
        c->scanBarcode = scanBarcodeHelper;
        c->openNoteDialog = add_sales_return::openReturnNoteDialog;
        return c;
    }
};

}  // namespace kemora
