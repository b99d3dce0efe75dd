#pragma once

#include "app/modules/studios/kit/controllers/invoice_controller.h"
#include "app/modules/studios/kit/views/studio_questions.h"
#include "app/platform/registry.h"
#include "app/widgets/alert_helper.h"

namespace kemora {

// The first-generation editor state, shared by the studio page, its panes and the preview page:
// registered when none is, with the colour dialog and the studio's questions.
struct InvoiceEditorBinding {
    static Controller* build() {
        auto* c = new InvoiceController;
        c->colorDialog = [](QString current) { return showColorPicker(std::move(current)); };
        c->confirm = studios_kit::askQuestion;
        c->headDialog = studios_kit::askHeadTitle;
        return c;
    }
    static void dependencies() { Registry::instance().lazyPutIfMissing<InvoiceController>(&build); }
};

}  // namespace kemora
