#pragma once

#include "app/modules/labels/print_labels/controllers/print_labels_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// Each opening starts from a fresh list (or the purchase's lines).
struct PrintLabelsBinding {
    static void dependencies() { Registry::instance().lazyPut<PrintLabelsController>(); }
};

}  // namespace kemora
