// The stand-alone "Add New Brand" page.
#include "app/modules/catalogue/add_new_brand/bindings/add_new_brand_binding.h"
#include "app/modules/catalogue/add_new_brand/views/add_new_brand_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

namespace kemora::add_new_brand {

// Both entries are functions, so registering builds no page. Each call of the page function makes
// a new view and hands it to askingBeforeLeaving for its wrapper.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-new-brand"), {.bind = &AddNewBrandBinding::dependencies,
                                                      .page = [] { return askingBeforeLeaving(new AddNewBrandView); }});
}

}  // namespace kemora::add_new_brand
