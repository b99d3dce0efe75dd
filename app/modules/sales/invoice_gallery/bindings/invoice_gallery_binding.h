#pragma once

#include "app/modules/sales/invoice_gallery/controllers/invoice_gallery_controller.h"
#include "app/modules/sales/invoice_gallery/views/invoice_gallery_view.h"
#include "app/platform/registry.h"
#include "app/widgets/confirmation_helper.h"

namespace kemora {

// The gallery's controller lives with its page and is built when the screen first asks for it.
struct InvoiceGalleryBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<InvoiceGalleryController>(&build, Scope::Session);
    }

    // The gallery's question, sample picker and image dialog, and the sample sources installed
    // with the route table.
    static InvoiceGalleryController* build() {
        auto* c = new InvoiceGalleryController;
        c->confirm = ConfirmationHelper::askYesNo;
        c->openPicker = [](InvoiceGalleryController* gallery, TemplateModel t) {
            invoice_gallery::openSamplePicker(gallery, std::move(t));
        };
        c->openImage = [](QString url) { invoice_gallery::openPreviewImage(url); };
        c->kotSamples = InvoiceGalleryController::installedSamples.kots;
        c->purchaseSamples = InvoiceGalleryController::installedSamples.purchases;
        return c;
    }
};

}  // namespace kemora
