#include "app/modules/projects/add_new_project_group/views/add_new_project_group_view.h"

#include "app/modules/projects/add_new_project_group/controllers/add_new_project_group_controller.h"
#include "app/modules/statements/kit/views/cost_master_views.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

#include <QPointer>

namespace kemora::add_new_project_group {

QWidget* addNewProjectGroupView() {
    QPointer<AddNewProjectGroupController> c(Registry::instance().find<AddNewProjectGroupController>());
    QWidget* page = statements_kit::costFormView(
        {.title = c->isEditMode() ? QStringLiteral("Edit Project Group") : QStringLiteral("Add New Project Group"),
         .cardTitle = QStringLiteral("Project Group Information"),
         .cardSubtitle = QStringLiteral("Please fill in the information below, Required *"),
         .nameTitle = QStringLiteral("Name"),
         .name = &c->name,
         .description = &c->description,
         .onSave = [c] {
             if (c) fire(c->saveHandler());
         }});
    Navigator::setBackGuard(page, [c] {
        if (c && c->hasUnsavedEntries())
            askToLeavePage();
        else if (Navigator* nav = Navigator::instance())
            nav->back();
    });
    return page;
}

}  // namespace kemora::add_new_project_group
