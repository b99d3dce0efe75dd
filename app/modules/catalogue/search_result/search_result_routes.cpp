// The global search's result page.
#include "app/modules/catalogue/search_result/bindings/search_result_binding.h"
#include "app/modules/catalogue/search_result/views/search_result_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::search_result {

// The records do not pass through here: SearchResultView reads them from the Navigator in its
// constructor, when the page function runs.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/search-result"),
                   {.bind = &SearchResultBinding::dependencies, .page = [] { return new SearchResultView; }});
}

}  // namespace kemora::search_result
