// The project group form over the group list: a save closes it; leaving it with typed text asks first.
#include "app/modules/add_new_project_group/bindings/add_new_project_group_binding.h"
#include "app/modules/cost_categories/views/cost_master_views.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

#include <QPointer>

namespace kemora::add_new_project_group {

// The close hook is static and passes no result back, so the group list cannot learn from it what
// was saved.
void registerRoutes(ScreenRoutes& routes) {
    AddNewProjectGroupController::closeForm = [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    };
    routes.addPage(QStringLiteral("/add-new-project-group"),
                   {.bind = &AddNewProjectGroupBinding::dependencies, .page = [] {
                        // The binding has to have registered the controller by now. The form edits
                        // its name and description through pointers, so the controller must
                        // outlive the page.
                        QPointer<AddNewProjectGroupController> c(Registry::instance().find<AddNewProjectGroupController>());
                        QWidget* page = cost_categories::costFormView(
                            {.title = c->isEditMode() ? QStringLiteral("Edit Project Group") : QStringLiteral("Add New Project Group"),
                             .cardTitle = QStringLiteral("Project Group Information"),
                             .cardSubtitle = QStringLiteral("Please fill in the information below, Required *"),
                             .nameTitle = QStringLiteral("Name"),
                             .name = &c->name,
                             .description = &c->description,
                             .onSave = [c] { if (c) fire(c->saveHandler()); }});
                        // The guard decides what a back request does and must do the leaving
                        // itself. With unsaved entries it asks first; with none, or with the
                        // controller already gone, it goes straight back, as there is nothing left
                        // to lose. The check is made at the time of the request, so text typed
                        // after opening counts.
                        Navigator::setBackGuard(page, [c] {
                            if (c && c->hasUnsavedEntries()) askToLeavePage();
                            else if (Navigator* nav = Navigator::instance()) nav->back();
                        });
                        return page;
                    }});
}

}  // namespace kemora::add_new_project_group
