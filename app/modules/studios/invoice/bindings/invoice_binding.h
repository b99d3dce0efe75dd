#pragma once

#include "app/modules/studios/kit/bindings/invoice_editor_binding.h"

namespace kemora {

// The preview pane on a page of its own: its editor state, built at the pane's first look-up.
struct InvoiceBinding {
    static void dependencies() { InvoiceEditorBinding::dependencies(); }
};

}  // namespace kemora
