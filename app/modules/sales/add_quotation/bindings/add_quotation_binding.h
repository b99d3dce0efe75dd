#pragma once

#include "app/modules/documents/kit/views/sale_print_dialog.h"
#include "app/modules/sales/add_quotation/controllers/add_quotation_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"

namespace kemora {

// Each opening of the form starts from the start values: one left from an earlier opening goes first.
struct AddQuotationBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        if (r.isRegistered<AddQuotationController>()) r.remove<AddQuotationController>(true);
        r.lazyPut<AddQuotationController>(&build);
    }

    // The form's controller: a save leaves by the navigator's back and prints the quotation.
    static AddQuotationController* build() {
        auto* c = new AddQuotationController;
        c->closeScreen = [] {
            if (Navigator* nav = Navigator::instance()) nav->back();
        };
        c->showPrintDialogue = [](const SaleModel& sale) { documents_kit::sale_print::showPrintDialogue(sale); };
        return c;
    }
};

}  // namespace kemora
