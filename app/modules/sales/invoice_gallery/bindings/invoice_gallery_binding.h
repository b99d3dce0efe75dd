#pragma once

#include "app/modules/sales/invoice_gallery/controllers/invoice_gallery_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// The gallery's controller lives with its page and is built when the screen first asks for it.
struct InvoiceGalleryBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<InvoiceGalleryController>(Scope::Session);
    }
};

}  // namespace kemora
