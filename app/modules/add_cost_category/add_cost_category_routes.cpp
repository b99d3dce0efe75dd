// The cost category form: a page above the shell; a save closes it with the saved record.
#include "app/modules/add_cost_category/bindings/add_cost_category_binding.h"
#include "app/modules/cost_categories/views/cost_master_views.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

#include <QJsonObject>

namespace kemora::add_cost_category {

// The close hook is static, so it is shared by all instances of the controller and has to be set
// before a form can save.
void registerRoutes(ScreenRoutes& routes) {
    AddCostCategoryController::close = [](const QJsonObject& saved) {
        // The saved record travels back as the page's result, wrapped in a QVariant that holds a
        // QJsonObject. Without a navigator nothing is closed.
        if (Navigator* nav = Navigator::instance()) nav->back(QVariant(saved));
    };
    routes.addPage(QStringLiteral("/add-cost-category"),
                   {.bind = &AddCostCategoryBinding::dependencies, .page = [] {
                        // Relies on the binding having registered the controller. The form gets
                        // pointers to its text controllers, so it must outlive the page; the title
                        // is chosen once, while the page is built.
                        QPointer<AddCostCategoryController> c(Registry::instance().find<AddCostCategoryController>());
                        return cost_categories::costFormView(
                            {.title = c->isEdit() ? QStringLiteral("Edit Cost Category") : QStringLiteral("Add Cost Category"),
                             .cardTitle = QStringLiteral("Cost Category Creation"),
                             .cardSubtitle = QStringLiteral("Fill in the form to create a new cost category"),
                             .nameTitle = QStringLiteral("Cost Category Name"),
                             .name = &c->nameController,
                             .description = &c->descriptionController,
                             .onSave = [c] { if (c) fire(c->saveButtonHandler()); }});
                    }});
}

}  // namespace kemora::add_cost_category
