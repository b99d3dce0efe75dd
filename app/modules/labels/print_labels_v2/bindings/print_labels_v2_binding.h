#pragma once

#include "app/modules/labels/kit/widgets/label_widgets.h"
#include "app/modules/labels/print_labels_v2/controllers/print_labels_v2_controller.h"
#include "app/platform/registry.h"

namespace kemora {

// Each opening starts from a fresh list; the sheet's settings come back from the preferences.
struct PrintLabelsV2Binding {
    static void dependencies() {
        Registry::instance().lazyPut<PrintLabelsV2Controller>([] {
            auto* c = new PrintLabelsV2Controller;
            labels_kit::wireLabelViews(c);
            return c;
        });
    }
};

}  // namespace kemora
