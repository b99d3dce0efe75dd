#pragma once

#include "app/modules/labels/print_labels/controllers/print_labels_controller.h"
#include "app/modules/labels/print_labels/views/print_labels_view.h"
#include "app/platform/registry.h"

namespace kemora {

// Each opening starts from a fresh list (or the purchase's lines).
struct PrintLabelsBinding {
    static void dependencies() {
        Registry::instance().lazyPut<PrintLabelsController>(&print_labels::newPrintLabelsController);
    }
};

}  // namespace kemora
