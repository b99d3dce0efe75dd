// The table form: a page above table management; a save closes it.
#include "app/modules/point_of_sale/add_table/bindings/add_table_binding.h"
#include "app/modules/point_of_sale/add_table/views/add_table_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/leave_guard.h"

namespace kemora::add_table {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-table"), {.bind = &AddTableBinding::dependencies,
                                                  .page = [] { return askingBeforeLeaving(new AddTableView); }});
}

}  // namespace kemora::add_table
