#include "app/modules/projects/add_new_project_group/views/add_new_project_group_view.h"

#include "app/modules/projects/add_new_project_group/controllers/add_new_project_group_controller.h"
#include "app/modules/projects/kit/views/project_master_form.h"
#include "app/platform/registry.h"

namespace kemora::add_new_project_group {

QWidget* addNewProjectGroupView() {
    return projects_kit::masterFormView(Registry::instance().find<AddNewProjectGroupController>(),
                                        {.add = QStringLiteral("Add New Project Group"),
                                         .edit = QStringLiteral("Edit Project Group"),
                                         .card = QStringLiteral("Project Group Information")});
}

}  // namespace kemora::add_new_project_group
