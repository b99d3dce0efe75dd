// The keyboard point of sale. Each opening builds its own controller: one left from an earlier
// opening (a sale opened for editing from the sales list above the screen) must never show its
// cart again.
#include "app/modules/point_of_sale/pos/bindings/pos_binding.h"
#include "app/modules/point_of_sale/pos/views/pos_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::pos {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/pos"), {.bind = &PosBinding::dependencies, .page = [] { return new PosView; }});
}

}  // namespace kemora::pos
