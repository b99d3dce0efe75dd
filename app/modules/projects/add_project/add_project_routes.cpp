// "/add-project": opened without arguments for a new project, or with [true, the project, the
// callback run when the form closes] by the projects list and the project detail.
#include "app/modules/projects/add_project/bindings/add_project_binding.h"
#include "app/modules/projects/add_project/views/add_project_view.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/confirmation_helper.h"

namespace kemora::add_project {

void registerRoutes(ScreenRoutes& routes) {
    AddProjectController::closeForm = [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
    AddProjectController::confirm = [](QString message, std::function<void()> onYes, std::function<void()> onNo) {
        // Each answer closes the question first, then does its work.
        auto close = [] {
            Navigator* nav = Navigator::instance();
            if (nav && nav->isDialogOnTop()) nav->back();
        };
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
    routes.addPage(QStringLiteral("/add-project"),
                   {.bind = &AddProjectBinding::dependencies,
                    .page = [] { return addProjectView(Registry::instance().find<AddProjectController>()); }});
}

}  // namespace kemora::add_project
