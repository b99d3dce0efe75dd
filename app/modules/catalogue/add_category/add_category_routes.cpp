// The category form: a page above the shell, its controller bound with the route.
#include "app/modules/catalogue/add_category/bindings/add_category_binding.h"
#include "app/modules/catalogue/add_category/views/add_category_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

namespace kemora::add_category {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-category"), {.bind = &AddCategoryBinding::dependencies,
                                                     .page = [] { return askingBeforeLeaving(new AddCategoryView); }});
}

}  // namespace kemora::add_category
