// The cost categories: a page above the shell, its controller bound with the route. "New" and a
// row's "Edit" open the form; what it saves replaces the list's record, and the list reloads.
#include "app/modules/statements/cost_categories/bindings/cost_categories_binding.h"
#include "app/modules/statements/cost_categories/views/cost_categories_page.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::cost_categories {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/cost-categories"),
                   {.bind = &CostCategoriesBinding::dependencies, .page = costCategoriesPage});
}

}  // namespace kemora::cost_categories
