// The repair desk: its landing; the page hands the desk's controller its tabs editor, the job sheet
// cards their delete question and print preview.
#include "app/modules/repairs/repairs/bindings/repairs_binding.h"
#include "app/modules/repairs/repairs/views/repairs_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::repairs {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/repairs"),
                   {.bind = [] { RepairsBinding::dependencies(); }, .page = [] { return new RepairsView; }});
}

}  // namespace kemora::repairs
