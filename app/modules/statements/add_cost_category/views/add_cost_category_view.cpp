#include "app/modules/statements/add_cost_category/views/add_cost_category_view.h"

#include "app/modules/statements/add_cost_category/controllers/add_cost_category_controller.h"
#include "app/modules/statements/kit/views/cost_master_views.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

#include <QJsonObject>

namespace kemora::add_cost_category {

QWidget* addCostCategoryView() {
    QPointer<AddCostCategoryController> c(Registry::instance().find<AddCostCategoryController>());
    return statements_kit::costFormView(
        {.title = c->isEdit() ? QStringLiteral("Edit Cost Category") : QStringLiteral("Add Cost Category"),
         .cardTitle = QStringLiteral("Cost Category Creation"),
         .cardSubtitle = QStringLiteral("Fill in the form to create a new cost category"),
         .nameTitle = QStringLiteral("Cost Category Name"),
         .name = &c->nameController,
         .description = &c->descriptionController,
         .onSave = [c] {
             if (c) fire(c->saveButtonHandler());
         }});
}

}  // namespace kemora::add_cost_category
