// The cost centre form: a page above the shell; a save closes it with the saved record.
#include "app/modules/add_cost_centre/bindings/add_cost_centre_binding.h"
#include "app/modules/cost_categories/views/cost_master_views.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/search_picker/server_pickers.h"

#include <QJsonObject>

namespace kemora::add_cost_centre {

// Fills the controller's static close hook along with the route, which lets the controller finish
// a save without knowing the navigator.
void registerRoutes(ScreenRoutes& routes) {
    AddCostCentreController::close = [](const QJsonObject& saved) {
        // Whoever opened the form receives the saved record as a QVariant holding a QJsonObject,
        // and can use it without loading it again. Without a navigator the call does nothing.
        if (Navigator* nav = Navigator::instance()) nav->back(QVariant(saved));
    };
    routes.addPage(QStringLiteral("/add-cost-centre"),
                   {.bind = &AddCostCentreBinding::dependencies, .page = [] {
                        // The lookup depends on the binding named in this route. Name, description
                        // and category texts stay in the controller and the form points to them,
                        // so the controller must live as long as the page.
                        QPointer<AddCostCentreController> c(Registry::instance().find<AddCostCentreController>());
                        return cost_categories::costFormView(
                            {.title = c->isEdit() ? QStringLiteral("Edit Cost Centre") : QStringLiteral("Add Cost Centre"),
                             .cardTitle = QStringLiteral("Cost Centre Creation"),
                             .cardSubtitle = QStringLiteral("Fill in the form to create a new cost centre"),
                             .nameTitle = QStringLiteral("Cost Centre Name"),
                             .name = &c->nameController,
                             .description = &c->descriptionController,
                             .thirdField = [c]() -> QWidget* {
                                 // The category is this form's extra field, handed over as a
                                 // function that makes the picker. The picker shares the
                                 // controller's text and focus node.
                                 QWidget* picker = CostCategoryDropDownSearch({.controller = &c->categoryController, .focusNode = &c->categoryFocusNode},
                                                                              [c](const CostCategoryModel& m) {
                                                                                  // The whole chosen model is passed on, not just the
                                                                                  // text shown in the field. The guard covers a choice
                                                                                  // that arrives after the controller is gone.
                                                                                  if (c) c->chooseCategory(m);
                                                                              },
                                                                              {.hintText = QStringLiteral("Select Cost Category")});
                                 picker->setObjectName(QStringLiteral("categoryField"));
                                 return picker;
                             },
                             .onSave = [c] { if (c) fire(c->saveButtonHandler()); }});
                    }});
}

}  // namespace kemora::add_cost_centre
