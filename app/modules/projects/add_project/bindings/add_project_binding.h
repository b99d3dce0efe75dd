#pragma once

#include "app/modules/projects/add_project/controllers/add_project_controller.h"
#include "app/modules/projects/kit/views/add_task_line_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/confirmation_helper.h"

namespace kemora {

// A fresh form each time the route opens; it goes with the route.
struct AddProjectBinding {
    static void dependencies() {
        Registry::instance().lazyPut<AddProjectController>([] {
            auto* c = new AddProjectController;
            c->closeForm = [] {
                if (Navigator* nav = Navigator::instance()) nav->back();
            };
            c->confirm = [](QString message, std::function<void()> onYes, std::function<void()> onNo) {
                // Each answer closes the question first, then does its work.
                auto close = &Navigator::closeTopDialog;
                auto task = ConfirmationHelper::confirmationPopup(
                    std::move(message),
                    [close, onYes] {
                        close();
                        if (onYes) onYes();
                    },
                    [close, onNo] {
                        close();
                        if (onNo) onNo();
                    });
                Q_UNUSED(task);
            };
            c->openTaskLines = [] { return projects_kit::openTaskLinePage(); };
            return c;
        });
    }
};

}  // namespace kemora
