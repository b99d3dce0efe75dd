// "/manufacturing-model", the side menu's "Production": the production vouchers and the bills of
// materials under the area's own bar.
#include "app/modules/manufacturing/manufacturing_model/bindings/manufacturing_model_binding.h"
#include "app/modules/manufacturing/manufacturing_model/views/manufacturing_model_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::manufacturing_model {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/manufacturing-model"),
                   {.bind = &ManufacturingModelBinding::dependencies, .page = [] {
                        Registry::instance().find<ManufacturingModelController>();
                        return manufacturingModelView();
                    }});
}

}  // namespace kemora::manufacturing_model
