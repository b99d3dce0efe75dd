/*
 * Registers the factory that makes the studio's controller and plugs in its questions, menu and
 * dialogs as callbacks, so the controller reaches them without including the code of the views.
 */
#pragma once

#include "app/modules/studios/design_studio/controllers/design_studio_controller.h"
#include "app/modules/studios/design_studio/views/design_studio_dialogs.h"
#include "app/modules/studios/design_studio/views/design_studio_view.h"
#include "app/modules/studios/kit/views/studio_questions.h"
#include "app/platform/registry.h"

namespace kemora {

// Each opening of the designer starts from its own controller.
struct DesignStudioBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        // A controller still registered from an earlier opening is removed first, so that its
        // design and selection do not carry over into the new one.
        if (r.isRegistered<DesignStudioController>()) r.remove<DesignStudioController>(true);
        r.lazyPut<DesignStudioController>([] {
            auto* c = new DesignStudioController;
            c->confirm = studios_kit::askQuestion;
            c->contextMenu = design_studio::showRowMenu;
            c->addDialog = design_studio::showLibraryDialog;
            c->settingsDialog = design_studio::openDesignSettings;
            c->colorDialog = design_studio::pickColour;
            c->headDialog = studios_kit::askHeadTitle;
            return c;
        });
    }
};

}  // namespace kemora
