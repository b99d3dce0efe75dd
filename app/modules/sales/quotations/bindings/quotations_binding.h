#pragma once

#include "app/modules/documents/kit/views/sale_print_dialog.h"
#include "app/modules/sales/kit/controllers/quotations_controller.h"
#include "app/modules/sales/quotations/views/quotations_view.h"
#include "app/platform/registry.h"

namespace kemora {

struct QuotationsBinding {
    static void dependencies() { Registry::instance().lazyPut<QuotationsController>(&build); }

    static QuotationsController* build() {
        auto* c = new QuotationsController;
        wire(c);
        return c;
    }

    // The list's filter panel and print dialog.
    static void wire(QuotationsController* c) {
        c->openFilterMenu = [](QuotationsController* list) { quotations::openQuotationsFilter(list); };
        c->showPrintDialogue = [](const SaleModel& sale) { documents_kit::sale_print::showPrintDialogue(sale); };
    }

    // The registered list, registered when missing. One the quotation form registered first (it only
    // files its saves there) gets the list's panel and print dialog here.
    static QuotationsController* list() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<QuotationsController>(&build);
        QuotationsController* c = r.find<QuotationsController>();
        if (c && !c->openFilterMenu) wire(c);
        return c;
    }
};

}  // namespace kemora
