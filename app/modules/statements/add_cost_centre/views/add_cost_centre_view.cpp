#include "app/modules/statements/add_cost_centre/views/add_cost_centre_view.h"

#include "app/modules/statements/add_cost_centre/controllers/add_cost_centre_controller.h"
#include "app/modules/statements/kit/views/cost_master_views.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/search_picker/server_pickers.h"

#include <QJsonObject>

namespace kemora::add_cost_centre {

QWidget* addCostCentreView() {
    QPointer<AddCostCentreController> c(Registry::instance().find<AddCostCentreController>());
    return statements_kit::costFormView(
        {.title = c->isEdit() ? QStringLiteral("Edit Cost Centre") : QStringLiteral("Add Cost Centre"),
         .cardTitle = QStringLiteral("Cost Centre Creation"),
         .cardSubtitle = QStringLiteral("Fill in the form to create a new cost centre"),
         .nameTitle = QStringLiteral("Cost Centre Name"),
         .name = &c->nameController,
         .description = &c->descriptionController,
         .thirdField = [c]() -> QWidget* {
             QWidget* picker =
                 CostCategoryDropDownSearch({.controller = &c->categoryController, .focusNode = &c->categoryFocusNode},
                                            [c](const CostCategoryModel& m) {
                                                if (c) c->chooseCategory(m);
                                            },
                                            {.hintText = QStringLiteral("Select Cost Category")});
             picker->setObjectName(QStringLiteral("categoryField"));
             return picker;
         },
         .onSave =
             [c] {
                 if (c) fire(c->saveButtonHandler());
             }});
}

}  // namespace kemora::add_cost_centre
