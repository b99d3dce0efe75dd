#pragma once

#include "app/modules/studios/invoice_studio/controllers/invoice_studio_controller.h"
#include "app/modules/studios/kit/bindings/invoice_editor_binding.h"
#include "app/platform/registry.h"

namespace kemora {

// The page's tab state and the editor state both live with the studio page: every opening edits
// afresh what the gallery handed over.
struct InvoiceStudioBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<InvoiceStudioController>();
        InvoiceEditorBinding::dependencies();
    }
};

}  // namespace kemora
