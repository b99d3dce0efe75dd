// The global search page.
#include "app/modules/catalogue/search/bindings/search_binding.h"
#include "app/modules/catalogue/search/views/search_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::search {

// SearchView registers the controller itself if it is missing, so the page can also be built
// without this binding.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/search"),
                   {.bind = &SearchBinding::dependencies, .page = [] { return new SearchView; }});
}

}  // namespace kemora::search
