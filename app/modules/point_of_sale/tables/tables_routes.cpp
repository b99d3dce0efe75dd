// The restaurant floor in the shell. Opening it puts the order list in place first, whose pages
// colour the tables, then the tables themselves.
#include "app/modules/point_of_sale/tables/bindings/tables_binding.h"
#include "app/modules/point_of_sale/tables/views/tables_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::tables {

void registerRoutes(ScreenRoutes& routes) {
    routes.addInShellPage(QStringLiteral("/tables"),
                          {.open = &TablesBinding::dependencies, .page = [] { return new TablesView; }});
    // The top bar and the More page open the floor above the shell, with a way back.
    routes.addPage(QStringLiteral("/tables"),
                   {.bind = &TablesBinding::dependencies, .page = [] { return new TablesView(true); }});
}

}  // namespace kemora::tables
