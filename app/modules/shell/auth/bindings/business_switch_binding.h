/*
 * Creates the business switch controller and connects it to its dialog, so the controller itself
 * needs no view. Callers go through session(), which registers build() as the factory and returns
 * the controller.
 */
#pragma once

#include "app/modules/shell/auth/controllers/business_switch_controller.h"
#include "app/modules/shell/auth/views/business_switch_dialog.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"

#include <QPointer>

namespace kemora {

// The business switch is the session's: the first switch registers it, with its chooser.
struct BusinessSwitchBinding {
    static Controller* build() {
        auto* c = new BusinessSwitchController;
        c->openChooser = [](BusinessSwitchController* controller, bool narrow) {
            Navigator* nav = Navigator::instance();
            if (!nav) return;
            // The dialog's builder holds a QPointer because it may run after the controller is
            // gone; it then passes on null instead of a dangling pointer.
            QPointer<BusinessSwitchController> shown(controller);
            auto dialog = nav->showDialog([shown] { return auth::businessSwitchDialog(shown); },
                                          {.dismissible = true, .bottomSheet = narrow});
            Q_UNUSED(dialog);
        };
        return c;
    }
    static BusinessSwitchController* session() {
        Registry& r = Registry::instance();
        // Registers only when missing, so later calls in the same session get the same controller
        // and its loaded list.
        r.lazyPutIfMissing<BusinessSwitchController>(&build, Scope::Session);
        return r.find<BusinessSwitchController>();
    }
};

}  // namespace kemora
