#pragma once

#include "app/modules/studios/kit/controllers/invoice_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The preview pane on a page of its own: its editor state, built at the pane's first look-up.
struct InvoiceBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<InvoiceController>();
    }
};

}  // namespace kemora
