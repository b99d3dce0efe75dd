#include "app/modules/projects/add_project_stage/views/add_project_stage_view.h"

#include "app/modules/projects/add_project_stage/controllers/add_project_stage_controller.h"
#include "app/modules/statements/kit/views/cost_master_views.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

#include <QPointer>

namespace kemora::add_project_stage {

QWidget* addProjectStageView() {
    QPointer<AddProjectStageController> c(Registry::instance().find<AddProjectStageController>());
    QWidget* page = statements_kit::costFormView(
        {.title = c->isEditMode() ? QStringLiteral("Edit Project Stage") : QStringLiteral("Add New Project Stage"),
         .cardTitle = QStringLiteral("Project Stage Information"),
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

}  // namespace kemora::add_project_stage
