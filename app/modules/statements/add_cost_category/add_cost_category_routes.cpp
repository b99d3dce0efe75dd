// The cost category form: a page above the shell; a save closes it with the saved record.
#include "app/modules/statements/add_cost_category/bindings/add_cost_category_binding.h"
#include "app/modules/statements/add_cost_category/views/add_cost_category_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

namespace kemora::add_cost_category {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-cost-category"), {.bind = &AddCostCategoryBinding::dependencies, .page = [] {
                                                              return askingBeforeLeaving(addCostCategoryView());
                                                          }});
}

}  // namespace kemora::add_cost_category
